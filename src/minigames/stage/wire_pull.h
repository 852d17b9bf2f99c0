// YANK!: a do-it turn of the boss's chain on the office stage: one to three wires drop one after another
// in front of the guard, bobbing on their springs; each must be grabbed, pulled down and let go to be
// yanked away. The turn is won once none is left.
#pragma once

#include <array>
#include <string>

#include "minigames/micro/microgame.h"
#include "runtime/instance.h"

namespace game {

// The turn: hangs the danglers round the night controller and wins once they are all gone.
class oMicrogame_SalvageWirePull : public rt::Instance {
  NG_OBJECT(oMicrogame_SalvageWirePull, rt::Instance)
 public:
  void on_create() override;
  void on_step() override;
  void on_clean_up() override;

  bool decided() const { return turn_.decided(); }

 private:
  MicrogameTurn turn_;
};

// One wire hanging 128 units from the controller at its angle (0 straight ahead, positive to the right).
// Its clock counts up from below 0; at 0 it drops and springs round its rest height, bobbing.
class oSalvageDangler_Grumwald : public rt::Instance {
  NG_OBJECT(oSalvageDangler_Grumwald, rt::Instance)
 public:
  static constexpr double kRadius = 128, kOutOfSight = 512, kRest = 256, kBob = 16;
  static constexpr double kReach = 48;       // screen pixels from the grab point
  static constexpr double kYankBelow = 240;  // a release lower than this yanks it
  static constexpr double kGoneAt = 400;     // a yanked wire's height when it is removed

  double Angle = 0;  // degrees round the controller
  double Frame = 0;  // seconds; below 0 it has not dropped yet
  double Height = kOutOfSight;
  double HeightSpeed = 0;
  std::string Mode = "Free";  // "Free", "Held" or "Yanked"
  bool Dropped = false;       // its drop sound has played
  NG_FIELDS(Angle, Frame, Height, HeightSpeed, Mode, Dropped)

  void on_step() override;
  void on_post_draw() override;

  // Its point on the office plan, 128 units out from the controller at its angle; and the grab point
  // (that point at its height) on the 640 x 360 screen.
  void place();
  std::array<double, 2> grab_point() const;
  // The rest height of a free wire at its clock.
  double rest() const;

 private:
  void spring();
  void hold();
  // The frame of the wire sheet shown: the swing while free, then held and yanked.
  int sheet_frame() const;
};

void register_wire_pull();

}  // namespace game
