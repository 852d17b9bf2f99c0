// Junkabelle: wakes on camera 8 after a wait, drains the power unless shocked in time, and once the
// power is out, for whatever reason, runs to the office and kills.
#pragma once

#include "roster/contract.h"

namespace game {

class oJunkabelle : public RosterObject {
  NG_OBJECT(oJunkabelle, RosterObject)
 public:
  static constexpr int kCamera = 8;
  static constexpr int kRunFrame = 60, kKillFrame = 330;  // of the power-out run

  double Timer = 0;             // frames since the last reset, counting while its level is above 0
  bool Active = false;          // awake on camera 8
  double ShockTimer = 0;        // seconds of the shock left; 0 when none
  bool ShowWarning = false;     // draining power, the warning shown
  double PoweroutSeqTimer = 0;  // frames since the power went out
  NG_FIELDS(Timer, Active, ShockTimer, ShowWarning, PoweroutSeqTimer)

  oJunkabelle();

  // The frames of its wait at level ai and factor r: 60 x (95 -> 35 by level) x r.
  static double wait_frames(int ai, double r) { return 60 * (95 + (35.0 - 95) * ai / 20) * r; }

 protected:
  void reset() override;
  void tick() override;
  void draw_art() override;
  void post_draw_art() override;
  void release() override;

 private:
  void stop_clatter();
  rt::SoundId clatter_ = -1;
};

}  // namespace game
