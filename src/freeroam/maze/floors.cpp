// The pictures lying flat.
#include "freeroam/maze/floors.h"

#include "foundation/block_script.h"
#include "freeroam/maze/maze_wall.h"
#include "freeroam/maze/wall_blocks.h"
#include "frontend/diorama/diorama_textures.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/world.h"

namespace game {

// Each object here fills in a default picture only if it has none, then takes its z as depth.
// Floors, decals and the ceiling set that depth again every step, so a later change of Height
// takes effect; the vent sets it once and passes its picture and transform to a floor piece it
// creates.
double maze_ceiling_height() {
  return rt::room_name() == "MinigameMaze_5" ? 192 : kMazeCeiling;
}

void oMazeFloor::on_create() {
  give_own_picture(*this, sMazeFloor);
  depth = Height;
}

void oMazeFloor::on_step() {
  depth = Height;
}

void oMazeFloorDecoration::on_create() {
  give_own_picture(*this, sMazeFloorDecor);
  depth = lift();
}

void oMazeFloorDecoration::on_step() {
  depth = lift();
}

void oMazeFloorDecoration::on_draw() {
  rt::shader_set(TransparencyShader);
  draw_self();
  rt::shader_reset();
}

void oMazeFloorDecoration_Hatchet::on_create() {
  // Set before the base create, which then finds a picture and leaves it alone; the other order
  // would give the hatchet the plain decal.
  give_own_picture(*this, sMazeDecor_Hatchet);
  oMazeFloorDecoration::on_create();
}

void oMazeCeiling::on_create() {
  give_own_picture(*this, sMazeTex_Ceiling);
  on_step();
}

void oMazeCeiling::on_step() {
  x = y = kCentre;
  image_xscale = image_yscale = kScale;
  depth = maze_ceiling_height();
}

void oMazeVent::on_create() {
  give_own_picture(*this, sMazeVentOpening);
  depth = kMazeTableTop;
  const double sx = image_xscale, sy = image_yscale, angle = image_angle;
  const int picture = sprite_index;
  rt::instance_create_depth<oMazeFloor_Vent>(x, y, depth, [&](oMazeFloor_Vent* f) {
    f->sprite_index = picture;
    f->image_xscale = sx;
    f->image_yscale = sy;
    f->image_angle = angle;
  });
}

void oMazeVent::on_draw() {
  // The override covers only the first copy; it must be reset before the second, which then lands
  // at the vent's own depth.
  rt::gpu_set_depth(kMazeFloor);
  draw_self();
  rt::gpu_reset_depth();
  draw_self();
}

}  // namespace game
