// A platform that gives way: once the guard stands on it, it leaves a respawner of itself and shakes
// (its draw offset a random whole number of pixels up to Shakiness either way, fading by a fiftieth a
// frame from 1.49), and from its 61st frame it sinks a pixel a frame for good, carrying the guard and
// pushing it as a moving platform does. The guard's death removes a falling one; its respawner puts a
// fresh one back in its place.
#pragma once

#include "bosses/platformer/level/mtd_wall.h"

namespace game {

class oMTD_FallingPlatform : public oMTD_Wall {
  NG_OBJECT(oMTD_FallingPlatform, oMTD_Wall)
 public:
  static constexpr int kShakeFrames = 60;
  static constexpr double kShake = 1.49, kShakeFade = 1.0 / 50;

  int Frame = 0;  // frames since the guard stepped on it
  bool Falling = false;
  double Shakiness = 0;
  NG_FIELDS(Frame, Falling, Shakiness)

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
};

}  // namespace game
