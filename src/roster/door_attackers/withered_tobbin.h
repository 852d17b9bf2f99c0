// Withered Tobbin (ID 10): walks to and fro behind the front window between the doorways; at the doorway
// it walks toward, the door on that side must be shut within a short grace, else it attacks from there.
#pragma once

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"

namespace game {

class oWitheredTobbin : public RosterObject {
  NG_OBJECT(oWitheredTobbin, RosterObject)
 public:
  // The walk runs over Frame from kWalkStart to kDoorway, in position units.
  static constexpr double kWalkStart = -580, kDoorway = 460;

  oWitheredTobbin() : RosterObject(anim::WitheredTobbin) {}

  int Direction = 1;      // the side it walks toward and attacks from: 1 right, -1 left
  double KillTimer = 0;   // frames spent at the doorway
  int Delay = 0;          // frames to stand still after being turned away
  double StepTimer = 40;  // position units to the next footstep
  // The body's office parts on "Behind_Wall".
  rt::InstanceId ArmFront = rt::noone, Head = rt::noone, Jaw = rt::noone, Torso = rt::noone,
                 ArmBack = rt::noone;
  NG_FIELDS(Direction, KillTimer, Delay, StepTimer)
  NG_READ_FIELDS(ArmFront, Head, Jaw, Torso, ArmBack)

  // Frames at the doorway it lets pass before it attacks: 180 -> 90 by level (it attacks once KillTimer
  // is past this).
  double grace() const { return by_level(180, 90); }

 protected:
  void reset() override;
  void tick() override;
  void draw_art() override;

 private:
  // Turned away by the shut door of the side it walks toward.
  void turn_back();
};

}  // namespace game
