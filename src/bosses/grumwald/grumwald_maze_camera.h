// The first-person camera of the boss's 3D microgames (room Grumwald_3DMaze): the locations' guard cut
// down to his body and his eyes. He walks, sprints, sneaks, bumps into the maze walls, bobs his head,
// looks with the mouse and turns to a locked point, but there is no music, no palette by location, no
// salvage, no opening scene, no animatronics, no culling, no load zones, no overlay and no pause object.
// The room is shown in the greys (palette row 6) by the boss's manager, which composes the screen.
// Being a kind of oCamera3DMaze, every lookup of the location camera in the room finds it, and a second
// camera of either kind removes itself.
#pragma once

#include "freeroam/camera/camera_3d_maze.h"

namespace game {

class oCamera3DMaze_Grumwald : public oCamera3DMaze {
  NG_OBJECT(oCamera3DMaze_Grumwald, oCamera3DMaze)

 public:
  static constexpr int kGreys = 6;  // the palette row the room is shown in

  // The mouse's turn per pixel of travel from the window's centre, over 6: sensitivity / 4.
  static double mouse_strength(double sensitivity) { return sensitivity / 4; }

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_post_draw() override;
  void on_gui() override {}
  void on_gui_end() override {}
};

void register_grumwald_maze_camera();

}  // namespace game
