// Two views of the handheld screen for trying a game out of its hosts: the boss monitor's frame, and a
// bare screen at scale 1 in a window of twice its size. Nothing in the game creates them.
#pragma once

#include "runtime/instance.h"

namespace game {

// The screen at (160, 36) at scale 2 under the microgame border, over the room's own image; it goes
// once the final boss's manager exists.
class oTestTobbMinigameDrawer : public rt::Instance {
  NG_OBJECT(oTestTobbMinigameDrawer, rt::Instance)

  void on_create() override;
  void on_step() override;
  void on_gui() override;
  void on_draw() override {}
};

// A 320x288 window whose orthographic camera eases toward the room's centre by an eighth a frame at
// whole pixels, with the screen at (0, 0) at scale 1.
class oTestCamera : public rt::Instance {
  NG_OBJECT(oTestCamera, rt::Instance)

  double CameraX = 0, CameraY = 0;  // the camera's centre in the room
  NG_FIELDS(CameraX, CameraY)

  void on_create() override;
  void on_step() override;
  void on_draw_begin() override;
  void on_gui() override;
  void on_draw() override {}
};

void register_test_views();

}  // namespace game
