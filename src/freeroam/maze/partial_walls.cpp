// The partial walls.
#include "freeroam/maze/partial_walls.h"

#include "office/props/garlands.h"
#include "runtime/gfx/shader.h"

namespace game {

// Draws the two halves of a cut wall, taking depth from Height again in every draw so that a moved
// cut shifts both the sides and the flat face.
void oMazeWall_Partial::on_create() {
  give_own_picture(*this, sMazeBlockTop);
  fix_footprint(rt::sprite_get_texture(sMazeWall, 0));
  depth = Height;
}

void oMazeWall_Partial::on_draw() {
  depth = Height;
  draw_sides_and_top(kMazeCeiling, Height, wall_v(kMazeCeiling), wall_v(Height), image_xscale, image_yscale,
                     Texture, Texture, Texture, Texture);
}

void oMazeWall_PartialBottom::on_create() {
  oMazeWall::on_create();
  // Must follow the base create, which sets depth to 128.
  depth = Height;
}

void oMazeWall_PartialBottom::on_draw() {
  depth = Height;
  // With Height 64, v runs from 0.5 to 1, the lower half of the texture.
  draw_sides_and_top(Height, kMazeFloor, wall_v(Height), wall_v(kMazeFloor), image_xscale, image_yscale, Texture,
                     Texture, Texture, Texture);
}

}  // namespace game
