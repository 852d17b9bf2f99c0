// What the tests of the final boss's 3D room share: the room's greys, the room's own camera, and
// talk_to(), which does what the reticle does with the confirm action.
#pragma once

#include <string>

#include "bosses/grumwald/grumwald_maze_camera.h"
#include "bosses/grumwald/maze_camera_locker.h"
#include "dialogue/box/text_box.h"
#include "foundation/palettes.h"
#include "freeroam/interaction/animatronic_spot.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace minitest {

// The room's greys, lightest to darkest, in place of the handheld's colours.
inline constexpr game::PaletteRow kMazeGreys = game::kPalettes[game::oCamera3DMaze_Grumwald::kGreys];

// The billboard points are the game's own animatronic spots.
using game::o3DMaze_CameraLocker;
using game::oCamera3DMaze_Grumwald;
using game::oInteraction_Animatronic;

// The room's camera, which the room places.
inline oCamera3DMaze_Grumwald* maze_camera() {
  return rt::instance_first<oCamera3DMaze_Grumwald>();
}

// The confirm action on a point with no dialogue box present: an ordinary box runs the point's scene and
// the camera locks on the point. Null when a box is already there.
inline game::oTextBox* talk_to(oInteraction_Animatronic* point) {
  if (rt::instance_exists<game::oTextBox>()) return nullptr;
  auto* box = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
  game::game_text(*box, point->Text);
  if (auto* cam = maze_camera()) {
    cam->LockOnTarget = point->id();
    cam->LockX = point->x;
    cam->LockY = point->y;
    cam->LockZ = point->Height;
  }
  return box;
}

}  // namespace minitest
