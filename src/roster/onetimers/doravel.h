// Doravel: at its activation time it hides four Teenels on four cameras; the guard must click each on
// its camera picture before the time runs out.
#pragma once

#include <vector>

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"

namespace game {

class oDoravel : public RosterObject {
  NG_OBJECT(oDoravel, RosterObject)

  static constexpr int kTeenels = 4;
  static constexpr double kWarningSeconds = 10;  // left on the clock when the warning plays

  oDoravel() : RosterObject(anim::Doravel) {}

  double ActivationTime = 5;                        // game minute from which it acts; the schedule sets it
  bool Active = false;                              // the Teenels are out
  std::vector<bool> SliceLocations = blank_cams();  // by camera 1 to 8 (entry 0 unused): a Teenel hides there
  int SlicesFound = 0;
  int Defeated = 0;  // 1 once all four are found
  double Timer = 0;  // seconds since the Teenels came out
  NG_FIELDS(ActivationTime, Active, SliceLocations, SlicesFound, Defeated, Timer)

  // The seconds the guard has for the four at the current level: 90 -> 45 by level.
  double max_time() const { return by_level(90, 45); }
  // True when the monitor pointer's hitbox meets an opaque pixel of camera cam's Teenel picture, as it
  // stands at the camera feed's corner.
  static bool pointer_on_teenel(int cam);
  // True when a Teenel hides on camera cam.
  bool holds(int cam) const {
    return cam >= 1 && cam < static_cast<int>(SliceLocations.size()) &&
           SliceLocations[static_cast<size_t>(cam)];
  }

 protected:
  void reset() override;
  void tick() override;
  void draw_art() override;

 private:
  static std::vector<bool> blank_cams() { return std::vector<bool>(9, false); }
  void send_out();
  void find_teenel(int cam);
  void silence();

  rt::SoundId music_box_ = -1;
  rt::SoundId warning_ = -1;
};

void register_doravel();

}  // namespace game
