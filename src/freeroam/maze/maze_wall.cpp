// The plain wall block.
#include "freeroam/maze/maze_wall.h"

#include "office/props/garlands.h"
#include "runtime/gfx/shader.h"

namespace game {

// Builds the full-height block; a negative sprite index means no picture was placed, and drawing
// runs v from 0 at the ceiling to 1 at the floor, whatever the scale.
void give_own_picture(rt::Instance& inst, int sprite) {
  if (inst.sprite_index < 0) inst.sprite_index = sprite;
}

void oMazeWall::on_create() {
  give_own_picture(*this, sMazeBlockTop);
  fix_footprint(rt::sprite_get_texture(sMazeWall, 0));
  depth = kMazeCeiling;
}

void oMazeWall::on_draw() {
  draw_sides_and_top(kMazeCeiling, kMazeFloor, 0, 1, image_xscale, image_yscale, Texture, Texture, Texture,
                     Texture);
}

}  // namespace game
