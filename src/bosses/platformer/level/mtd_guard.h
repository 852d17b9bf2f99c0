// The guard on the handheld: runs on left and right, jumps on confirm, stomps walking enemies, lands on
// one-way bridges, rides platforms, is launched by spring pots, raises checkpoints, and dies on spikes
// and enemies' sides (back to its respawn point, at the office heat's cost). It walks itself into the goal
// zone, then starts the kid's talk (levels 1 to 4, once the handheld is raised) or ends the fight (the
// last level). It makes each camera zone it enters the host's. Input is read with the handheld lowered too.
//
// The collision box (sMTD_GuardMask) is 8 x 15 pixels about the sheet's origin (8, 8): from 4 left to 4
// right of x and from 7 above to 8 below y, the figure's body and legs; its feet are at y + 8.
// The host draws it with the guard sheet: global::Guard x 4, plus 1 or 2 for the steps of the walk,
// plus 3 in the air.
#pragma once

#include "bosses/platformer/level/merrytide_object.h"

namespace game {

class oMTD_Guard : public oMTD_PhysicsObject {
  NG_OBJECT(oMTD_Guard, oMTD_PhysicsObject)
 public:
  double XVelocity = 0, YVelocity = 0;  // pixels a frame, y downward
  int XMove = 0;                        // this frame's input: -1, 0, 1, or 10 walking into a goal
  bool SpringJump = false;              // the rise is a spring's or a stomp's: letting go does not cut it
  double RespawnX = 0, RespawnY = 0;
  double WalkTimer = 0;
  int LockFrames = 0;                   // frames left without moving after a death
  rt::InstanceId LockZone = rt::noone;  // the camera zone last entered
  NG_FIELDS(XVelocity, YVelocity, XMove, SpringJump, RespawnX, RespawnY, WalkTimer, LockFrames, LockZone)

  // The guard's death: locked 30 frames at its respawn point, fallen platforms and stomped enemies back,
  // the punishing sound, and the heat's penalty.
  void die();

  void on_create() override;
  void on_step() override;

 private:
  void goal_or_input();
  void enter_camera_zones();
};

}  // namespace game
