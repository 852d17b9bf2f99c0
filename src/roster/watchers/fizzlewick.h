// Fizzlewick: waits on camera 1, betrays there the camera it will go to, moves to camera 2, 3, 7 or 8
// and must be shocked there before its time runs out. Its cameras' foregrounds are drawn over it.
#pragma once

#include "roster/contract.h"

namespace game {

class oFizzlewick : public RosterObject {
  NG_OBJECT(oFizzlewick, RosterObject)
 public:
  int CurrentCam = 1;         // its camera
  int TargetCam = 1;          // the camera it will go to; 1 while none is chosen
  int PreviousTargetCam = 0;  // the camera it was shocked on
  double WaitFrame = 0;       // seconds since it last left or came back to camera 1
  double Randomizer = 1;      // factor of the wait
  bool Active = false;        // on its target camera
  double ShockTimer = 0;      // seconds of the shock left
  NG_FIELDS(CurrentCam, TargetCam, PreviousTargetCam, WaitFrame, Randomizer, Active, ShockTimer)

  oFizzlewick();

  // The figure frame for camera 1, 2, 3, 7 or 8: 0, 1, 2, 3, 4 (0 for any other).
  static int cam_to_sprite(int camera);
  // Seconds of its wait at level ai and factor r: (120 -> 40 by level) x r.
  static double wait_time(int ai, double r) { return (120 + (40.0 - 120) * ai / 20) * r; }
  // Seconds on its target camera that kill at level ai: 60 -> 20 by level.
  static double kill_time(int ai) { return 60 + (20.0 - 60) * ai / 20; }

 protected:
  void reset() override;
  void tick() override;
  void draw_art() override;
};

}  // namespace game
