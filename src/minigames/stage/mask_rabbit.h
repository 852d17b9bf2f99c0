// MASK!: a survive turn of the boss's chain on the office stage: the withered rabbit steps in front of
// the guard (sooner at each level) and knocks the monitor down; the mask, or the monitor once it may go
// up again, keeps the guard safe. Too long without either is a death.
#pragma once

#include <string>

#include "minigames/micro/microgame.h"
#include "roster/suitspot/withered_zibbet.h"
#include "runtime/instance.h"

namespace game {

class oMicrogame_WitheredZibbet : public rt::Instance {
  NG_OBJECT(oMicrogame_WitheredZibbet, rt::Instance)
 public:
  static constexpr double kStareFrames = 240, kStaySeconds = 4;

  std::string Mode = "Reset";  // "Reset", "Waiting", "Attack", then "Kill" and "Dead"
  double Timer = 0;            // seconds: the wait before it enters, then its stay
  double Exposure = 0;         // frames (at the chain's speed) of the visit without protection
  double ExposureLimit = 90;   // more than this kills
  bool MaskOn = false;         // protected once: the turn is over
  NG_FIELDS(Mode, Timer, Exposure, ExposureLimit, MaskOn)

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_clean_up() override;

  // The seconds it waits before entering and its exposure limit at a level.
  static double entry_delay(int level);
  static double exposure_limit(int level);
  // True while its five parts stand in the office.
  bool standing() const;

 private:
  void enter();
  void attack_step();
  void kill();
  void drop_parts();

  MicrogameTurn turn_;
  WitheredZibbetParts parts_;
};

void register_mask_rabbit();

}  // namespace game
