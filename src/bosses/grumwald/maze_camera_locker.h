// Holds the 3D microgames' camera on the figure a microgame placed: every step it locks the camera on the
// interaction point nearest to it, so the guard faces the figure, and cannot walk or look away, for as
// long as the locker exists. With no point in the room it locks nothing.
#pragma once

#include "runtime/instance.h"

namespace game {

class o3DMaze_CameraLocker : public rt::Instance {
  NG_OBJECT(o3DMaze_CameraLocker, rt::Instance)

 public:
  void on_step() override;
  void on_draw() override {}
};

void register_maze_camera_locker();

}  // namespace game
