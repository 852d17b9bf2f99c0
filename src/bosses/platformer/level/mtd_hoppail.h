// The spring pot: a solid pot (16 x 16 from its top left corner) the guard can stand on. The guard arms it
// by standing on it (Active, Frame 1); while active Frame grows by 0.2 a frame and the picture is its whole
// part; at Frame 2, five frames after arming, it launches the guard (YVelocity -6, a spring rise), even
// one that has stepped off since; at Frame 7 it is idle again and can be armed anew.
#pragma once

#include "bosses/platformer/level/mtd_wall.h"

namespace game {

class oMTD_Hoppail : public oMTD_Wall {
  NG_OBJECT(oMTD_Hoppail, oMTD_Wall)
 public:
  static constexpr double kArmed = 1, kRate = 0.2, kLaunchAt = 2, kDoneAt = 7;
  bool Active = false;
  double Frame = 0;
  NG_FIELDS(Active, Frame)

  void on_create() override;
  void on_step() override;
};

}  // namespace game
