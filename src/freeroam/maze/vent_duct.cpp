// The vent duct.
#include "freeroam/maze/vent_duct.h"

#include "freeroam/maze/maze_wall.h"
#include "freeroam/maze/wall_blocks.h"
#include "runtime/gfx/shader.h"

namespace game {

// Creation fixes the footprint and depth, and drawing turns the scales into side repeats and the
// choice of open ends.
void oMazeWall_Vent::on_create() {
  give_own_picture(*this, sMazeBlockTop);
  fix_footprint(rt::sprite_get_texture(sMazeTex_Vent, 0));
  depth = kMazeTableTop;
}

void oMazeWall_Vent::on_draw() {
  // Strict comparisons let a square duct fail both; a 1 by 3 duct blanks ns and keeps ew.
  const bool along_y = image_xscale < image_yscale, along_x = image_yscale < image_xscale;
  const rt::Texture ns = along_y ? rt::kNoTexture : Texture, ew = along_x ? rt::kNoTexture : Texture;
  draw_sides_and_top(kMazeTableTop, kMazeFloor, 0, 1, image_xscale, image_yscale, ns, ew, ns, ew);
}

}  // namespace game
