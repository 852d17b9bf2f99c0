// The office garlands and their hanging variant.
#include "office/props/garlands.h"

#include <cmath>

#include "foundation/block_script.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/vertex.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

// Builds sagging textured strips and draws them as upright quads between two plan points. Each
// draw recomputes the vertices from the instance's position, angle, scale and heights, so changed
// fields show on the next draw. The derived type reuses that drawing through its strip height and
// texture offset overrides. Dressing reaches only garlands that already exist, so it has to follow
// their creation.
std::vector<GarlandVertex> garland_vertices(double x1, double y1, double x2, double y2, double n,
                                            double height, double valley, double strip, double tex_offset) {
  std::vector<GarlandVertex> out;
  if (n <= 0) return out;
  int k = 0;
  for (double s = 0; s < n; s += 0.5, ++k) {
    const double r1 = s / n, r2 = (s + 0.5) / n;
    const double t1 = height - std::sin(r1 * rt::kPi) * valley, t2 = height - std::sin(r2 * rt::kPi) * valley;
    const double b1 = t1 - strip, b2 = t2 - strip;
    const double q1x = x1 + r1 * (x2 - x1), q1y = y1 + r1 * (y2 - y1);
    const double q2x = x1 + r2 * (x2 - x1), q2y = y1 + r2 * (y2 - y1);
    // Offset 0.95 gives an odd segment u from 1.45 to 1.95, so a scrolled pattern counts on the
    // texture repeating past 1.
    const double u1 = (k % 2) / 2.0 + tex_offset, u2 = u1 + 0.5;
    out.push_back({q1x, q1y, t1, u1, 0});
    out.push_back({q2x, q2y, b2, u2, 1});
    out.push_back({q1x, q1y, b1, u1, 1});
    out.push_back({q1x, q1y, t1, u1, 0});
    out.push_back({q2x, q2y, b2, u2, 1});
    out.push_back({q2x, q2y, t2, u2, 0});
  }
  return out;
}

void oTitle_HangingDecor_Office::on_create() {
  if (sprite_index < 0) sprite_index = sHangingDecor;
  if (Sprite < 0) Sprite = sMazeWall;
}

void oTitle_HangingDecor_Office::on_draw() {
  if (FacePlayer) {
    // Only the salvage locations' garlands turn to their player; none in the office does.
    if (const rt::Instance* player = rt::instance_first<oCamera3DMaze>())
      image_angle = rt::point_direction(x, y, player->x, player->y) + 90;
  }
  rt::shader_set(TransparencyShader);
  const rt::Texture tex = rt::sprite_get_texture(Sprite, 0);
  if (rt::vertex_data_used()) {
    // The x scale sets both length and segment count, so a segment stays half a sprite width long
    // at any scale.
    const double half = rt::sprite_get_width(sprite_index) * image_xscale / 2;
    const double dx = rt::lengthdir_x(half, image_angle), dy = rt::lengthdir_y(half, image_angle);
    const int buffer = rt::vertex_create_buffer();
    rt::vertex_begin(buffer, global::VertexFormat);
    for (const GarlandVertex& v : garland_vertices(x - dx, y - dy, x + dx, y + dy, image_xscale, Height,
                                                   ValleyHeight, strip_height(), texture_offset()))
      vertex_set_point(buffer, v.x, v.y, v.z, v.u, v.v);
    rt::vertex_end(buffer);
    rt::vertex_submit(buffer, rt::pr_trianglelist, tex);
    rt::vertex_delete_buffer(buffer);
  }
  rt::shader_reset();
}

void oTitle_HangingDecor_Office_Salvage::on_draw() {
  Parent::on_draw();
  // Advances after drawing, once per draw; the wrap keeps the offset below 1.
  TexOffset = rt::fmod_floor(TexOffset + 0.05, 1);
}

void dress_office_garlands() {
  rt::with<oTitle_HangingDecor_Office>([](oTitle_HangingDecor_Office* g) {
    // The visit also reaches derived types, hence the exact type comparison.
    if (&g->type() != &oTitle_HangingDecor_Office::static_type()) return;  // not the hanging variant
    // With the 16 strip, the lower edge runs from 432 at the ends to 344 mid-length.
    g->Height = 448;
    g->ValleyHeight = 88;
    g->Sprite = sTitleTex_StarLine;
  });
}

void register_garlands() {
  rt::register_type<oTitle_HangingDecor_Office>();
  rt::register_type<oTitle_HangingDecor_Office_Salvage>();
}

}  // namespace game
