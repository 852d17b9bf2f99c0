// The upright pictures.
#include "freeroam/maze/upright_pictures.h"

#include <cmath>

#include "foundation/block_script.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/dazuvodezo/dazuvodezo_prop.h"
#include "office/props/garlands.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Turns the picture square to the guard's line of sight when it faces the guard.
void face_guard(rt::Instance& p, bool face) {
  if (!face) return;
  if (const rt::Instance* guard = rt::instance_first<oCamera3DMaze>())
    p.image_angle = rt::point_direction(p.x, p.y, guard->x, guard->y) + 90;
}

// The quad of a picture frame from half-width h either side of the position along the angle, standing on
// z bottom, as tall as the picture, through the transparency shader.
void upright_quad(const rt::Instance& p, int sprite, int frame, double half, double bottom) {
  const double t = p.image_angle * rt::kPi / 180, dx = half * std::cos(t), dy = -half * std::sin(t);
  rt::shader_set(TransparencyShader);
  draw_3d_sign(p.x - dx, p.y - dy, p.x + dx, p.y + dy, bottom + rt::sprite_get_height(sprite), bottom,
               rt::sprite_get_texture(sprite, frame), 1, 1);
  rt::shader_reset();
}

// A flat's draw: it faces the guard, takes the scale of its picture, and shows the picture unless it is
// the empty one. Its collision shape follows the scale and angle of the draw.
template <class Flat>
void draw_flat(Flat& f) {
  face_guard(f, f.FacePlayer);
  f.image_xscale = rt::sprite_get_width(f.Sprite) / 32.0;
  if (f.Sprite == static_cast<int>(sMazeNothing) || !rt::sprite_exists(f.Sprite)) return;
  const double half = rt::sprite_get_width(f.sprite_index) * f.image_xscale / 2;
  upright_quad(f, f.Sprite, 0, half, f.Height);
}

}  // namespace

bool dazuvodezo_roused() {
  const oDazuvodezoProp* d = rt::instance_first<oDazuvodezoProp>();
  return d && d->Activated;
}

void oMazeWall_Flat::on_create() {
  give_own_picture(*this, sMazeFlatShape);
}

void oMazeWall_Flat::on_draw() {
  draw_flat(*this);
}

void oMazeWall_Invisible::on_create() {
  give_own_picture(*this, sMazeFlatShape);
}

void oMazeWall_VentSeal::on_create() {
  give_own_picture(*this, sMazeFlatShape);
  OriginalX = x;
  OriginalY = y;
  // Outside the location from the start, so that it bars nothing before its first draw either.
  if (!dazuvodezo_roused()) x = y = kAway;
}

void oMazeWall_VentSeal::on_draw() {
  draw_flat(*this);
  const bool roused = dazuvodezo_roused();
  x = roused ? OriginalX : kAway;
  y = roused ? OriginalY : kAway;
}

void oMazeSign::on_create() {
  give_own_picture(*this, sMazeFlatShape);
}

void oMazeSign::on_draw() {
  face_guard(*this, FacePlayer);
  if (!rt::sprite_exists(Sprite)) return;
  image_xscale = rt::sprite_get_width(Sprite) / 32.0;
  upright_quad(*this, Sprite, static_cast<int>(ImageIndex), rt::sprite_get_width(Sprite) / 2.0, Height);
}

void oMazeSign_Poster::on_create() {
  oMazeSign::on_create();
  const double t = image_angle * rt::kPi / 180;
  x += std::sin(t);
  y += std::cos(t);
}

}  // namespace game
