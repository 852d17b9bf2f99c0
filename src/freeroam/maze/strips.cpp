// The strips.
#include "freeroam/maze/strips.h"

#include <cmath>

#include "foundation/block_script.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "office/props/garlands.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/vertex.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

// Builds both strips as triangle lists in a temporary buffer that is created, filled, submitted
// and deleted within one draw. The tiled strip is a single flat quad whose texture coordinates run
// past one picture to repeat it; the sagging one takes its vertices from the garland code. Neither
// creates a buffer until its early exits are passed.
void oMazeWall_Flat_Loop::on_create() {
  give_own_picture(*this, sMazeFlatShape);
}

void oMazeWall_Flat_Loop::on_draw() {
  depth = 0;
  if (!rt::sprite_exists(Sprite) || !rt::vertex_data_used()) return;
  const double half = rt::sprite_get_width(sprite_index) * image_xscale / 2;
  const double t = image_angle * rt::kPi / 180, c = std::cos(t), s = std::sin(t);
  // The signs on y differ from those on x because y grows down the map while angles turn
  // counter-clockwise: at 90 degrees with half 64, a is at y + 64 and b at y - 64.
  const double ax = std::round(x - half * c), ay = std::round(y + half * s);
  const double bx = std::round(x + half * c), by = std::round(y - half * s);
  const double top = std::round(Top), bottom = std::round(Bottom);
  // Scale 4 on the 32-wide shape spans 128 units, so a picture 64 wide gives 4 / 2 = 2 repeats.
  const double u_end = image_xscale / (rt::sprite_get_width(Sprite) / 32.0);
  // Above the ceiling v turns negative: top 256 and bottom 0 give -1 and 1, two repeats upward.
  const double v_top = wall_v(top), v_bottom = wall_v(bottom);
  const int buf = rt::vertex_create_buffer();
  rt::vertex_begin(buf, global::VertexFormat);
  vertex_set_point(buf, bx, by, bottom, u_end, v_bottom);
  vertex_set_point(buf, bx, by, top, u_end, v_top);
  vertex_set_point(buf, ax, ay, bottom, 0, v_bottom);
  vertex_set_point(buf, bx, by, top, u_end, v_top);
  vertex_set_point(buf, ax, ay, bottom, 0, v_bottom);
  vertex_set_point(buf, ax, ay, top, 0, v_top);
  rt::vertex_end(buf);
  rt::vertex_submit(buf, rt::pr_trianglelist, rt::sprite_get_texture(Sprite, 0));
  rt::vertex_delete_buffer(buf);
}

void oMazeSign_Looping::on_draw() {
  if (FacePlayer)
    if (const rt::Instance* guard = rt::instance_first<oCamera3DMaze>())
      image_angle = rt::point_direction(x, y, guard->x, guard->y) + 90;
  if (!rt::sprite_exists(Sprite) || !rt::vertex_data_used()) return;
  const double half = rt::sprite_get_width(sprite_index) * image_xscale / 2;
  const double dx = rt::lengthdir_x(half, image_angle), dy = rt::lengthdir_y(half, image_angle);
  const double tall = rt::sprite_get_height(Sprite);
  // The garlands' segments: the upper edge sags from Height + 24 + the picture's height by 32 mid-way.
  const std::vector<GarlandVertex> strip =
      garland_vertices(x - dx, y - dy, x + dx, y + dy, image_xscale, Height + kEndDrop + tall, kSag, tall, 0);
  if (strip.empty()) return;
  const int buf = rt::vertex_create_buffer();
  rt::vertex_begin(buf, global::VertexFormat);
  for (const GarlandVertex& g : strip) vertex_set_point(buf, g.x, g.y, g.z, g.u, g.v);
  rt::vertex_end(buf);
  rt::shader_set(TransparencyShader);
  rt::vertex_submit(buf, rt::pr_trianglelist, rt::sprite_get_texture(Sprite, 0));
  rt::shader_reset();
  rt::vertex_delete_buffer(buf);
}

}  // namespace game
