// "MASH!": the golden bear's claw holds a door open, oGrumwaldAttack_Claw. It hangs in the doorway of its
// side on the wall layer "OnWall" with his face behind it; each press of that door's key pushes the door
// down against the claw, which pulls it back up a pixel a step. Pushed past 200 px the door is shut and
// the claw lets go; otherwise it strikes when its time runs out. The door reads Active, Side and YOffset.
#pragma once

#include "bosses/grumwald/grumwald_attack_parent.h"

namespace game {

class oGrumwaldAttack_Claw : public oGrumwaldAttack_Parent {
  NG_OBJECT(oGrumwaldAttack_Claw, oGrumwaldAttack_Parent)

 public:
  static constexpr double kShut = 200;         // YOffset past which the door is won
  static constexpr int kRetreatFrames = 30;    // frames the claw stays once the door is shut
  static constexpr double kDoorX = 1344, kDoorSpread = 512, kClawY = 576;

  int Side = -1;             // -1 the left door, 1 the right
  double YOffset = 0;        // how far the door is pushed down against the claw
  double YSpeed = 0;
  bool Active = true;        // the claw still holds the door
  int KillFrames = 0;        // frames since the door was shut
  double TimeUntilKill = 10;  // seconds
  double Frame = 0;          // animation clock, +1/30 a step
  double Difficulty = 0;
  double DrawDepth = 0;
  rt::InstanceId Face = rt::noone;  // his face at the door, on "Behind_Wall"
  NG_FIELDS(Side, YOffset, YSpeed, Active, KillFrames, TimeUntilKill, Frame, Difficulty, DrawDepth)
  NG_READ_FIELDS(Face)

  // The push one press of the door key adds to YSpeed.
  double push() const;
  // The door this claw holds: 0 the left, 1 the right.
  int door() const { return Side < 0 ? 0 : 1; }

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void on_clean_up() override;

 private:
  rt::SoundId sound_ = -1;
};

// The claw at a door (0 the left, 1 the right), or null.
oGrumwaldAttack_Claw* grumwald_claw_at(int door);

void register_grumwald_claw();

}  // namespace game
