// The doors.
#include "freeroam/maze/doors.h"

#include <algorithm>
#include <cmath>

#include "foundation/block_script.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "frontend/diorama/diorama_textures.h"
#include "runtime/collision.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

template <class ParentT>
void MazeDoorBody<ParentT>::set_up_door() {
  give_own_picture(*this, sMazeDoorSlab);
  TextureFace = rt::sprite_get_texture(sMazeDoor, 0);
  Texture = rt::sprite_get_texture(sMazeTex_Ceiling, 0);
  // Taken once, at creation: both swing targets are measured from this angle.
  OriginalAngle = this->image_angle;
  RotationTarget = 0;
}

template <class ParentT>
void MazeDoorBody<ParentT>::draw_slab() {
  const int pic = this->sprite_index;
  const double sx = this->image_xscale, sy = this->image_yscale;
  // Edges relative to the picture's origin, so the rotation below turns the slab about its hinge.
  const double left = -rt::sprite_get_xoffset(pic) * sx, top = -rt::sprite_get_yoffset(pic) * sy;
  const double right = left + rt::sprite_get_width(pic) * sx, bottom = top + rt::sprite_get_height(pic) * sy;
  const double t = this->image_angle * rt::kPi / 180, c = std::cos(t), s = std::sin(t);
  // With y pointing down, a positive angle turns counter-clockwise: at 90 degrees the local point
  // (10, 0) lands at (x, y - 10).
  auto px = [&](double a, double b) { return this->x + a * c + b * s; };
  auto py = [&](double a, double b) { return this->y - a * s + b * c; };
  draw_3d_square(px(left, top), py(left, top), px(right, top), py(right, top), px(left, bottom), py(left, bottom),
                 px(right, bottom), py(right, bottom), kDoorTop, kMazeFloor, sx, sy, TextureFace, Texture,
                 TextureFace, Texture);
  this->draw_self();
}

// The template bodies live in this source file, so the two parents in use are instantiated here;
// another parent needs its own line.
template class MazeDoorBody<oMaze_Object>;
template class MazeDoorBody<oMazeWall>;

void oMazeDoor::on_create() {
  set_up_door();
  depth = kDoorTop;
}

void oMazeDoor::on_draw() {
  depth = kDoorTop;
  if (const rt::Instance* guard = rt::instance_first<oCamera3DMaze>()) {
    const double gap = rt::distance_to_instance(*this, *guard);
    // From 128 to 196 inclusive neither branch runs and the target holds, so a guard hovering near
    // one limit doesn't make the door flutter. With no guard it holds too.
    if (gap < kDoorOpenGap)
      RotationTarget = kDoorSwing;
    else if (gap > kDoorCloseGap)
      RotationTarget = 0;
  }
  // Each draw covers a fifteenth of what is left: from 0 towards 90 the first step is 6 degrees,
  // the next 5.6, slowing as it nears the target.
  image_angle += (OriginalAngle + RotationTarget - image_angle) / kDoorEase;
  draw_slab();
}

void oMazeDoor_Unmoving::on_create() {
  set_up_door();
  depth = kDoorTop;
}

void oMazeDoor_Unmoving::on_draw() {
  depth = kDoorTop;
  draw_slab();
}

}  // namespace game
