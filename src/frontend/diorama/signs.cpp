// Signs, rope fences and garlands.
#include "frontend/diorama/signs.h"

#include "foundation/block_script.h"
#include "frontend/title/title_camera.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// The placed footprint's width: 32 units per unit of horizontal scale.
constexpr double kFootprint = 32;

// A vertical quad of that width centred on the prop along its angle.
void centred_strip(const rt::Instance& p, double width, double bottom, double top, rt::Texture tex,
                   double repeat) {
  // Half the width to each side: 128 at angle 0 runs from x - 64 to x + 64. This function takes
  // bottom before top, while draw_3d_sign takes top first.
  const double dx = rt::lengthdir_x(width / 2, p.image_angle), dy = rt::lengthdir_y(width / 2, p.image_angle);
  draw_3d_sign(p.x - dx, p.y - dy, p.x + dx, p.y + dy, top, bottom, tex, repeat, 1);
}

}  // namespace

// A sign whose sprite does not exist draws nothing and leaves its scale and angle alone.
void oTitleSign::on_draw() {
  oTitleObjectParent::on_draw();
  if (!rt::sprite_exists(Sprite)) return;
  // Replaces any placed scale. A sprite 256 pixels wide gives 2, and 2 times 32 is 64 units, a
  // quarter of its pixels.
  image_xscale = rt::sprite_get_width(Sprite) / 128.0;
  // The strip lies along image_angle, so the 90 degrees set it across the line to the camera;
  // without them it would be seen edge on. With no camera the last angle stays.
  if (FacePlayer)
    if (const auto* cam = rt::instance_first<oCameraTitleScreen>())
      image_angle = rt::point_direction(x, y, cam->x, cam->y) + 90;
  centred_strip(*this, kFootprint * image_xscale, Height, Height + rt::sprite_get_height(Sprite) / 4.0,
                rt::sprite_get_texture(Sprite, static_cast<int>(ImageIndex)), 1);
}

// Unlike the sign, the width comes from the placed scale: 3 gives a strip 96 wide with 3 repeats,
// one per 32 units. A fractional ImageIndex is cut to the whole frame below.
void oTitle_RopeFence::on_draw() {
  oTitleObjectParent::on_draw();
  if (!rt::sprite_exists(Sprite)) return;
  centred_strip(*this, kFootprint * image_xscale, Height, Height + rt::sprite_get_height(Sprite) / 4.0,
                rt::sprite_get_texture(Sprite, static_cast<int>(ImageIndex)), image_xscale);
}

// The two ends lie half the footprint either side of the position, and the sag is worked out
// between them in world units on every draw.
void oTitle_HangingDecor::on_draw() {
  oTitleObjectParent::on_draw();
  const double half = kFootprint * image_xscale / 2;
  const double dx = rt::lengthdir_x(half, image_angle), dy = rt::lengthdir_y(half, image_angle);
  PropMesh m;
  const auto strip =
      garland_vertices(x - dx, y - dy, x + dx, y + dy, image_xscale, Height, ValleyHeight, kGarlandStrip, 0);
  // Three vertices make a triangle. Adding 3 to k, rather than taking it from the unsigned size,
  // keeps an empty strip from wrapping round.
  for (size_t k = 0; k + 3 <= strip.size(); k += 3) {
    auto p = [&](size_t i) { return MeshPoint{strip[i].x, strip[i].y, strip[i].z, strip[i].u, strip[i].v}; };
    m.triangle(p(k), p(k + 1), p(k + 2));
  }
  // A missing sprite falls back to sMazeWall instead of hiding the garland. The casts give both
  // arms one type.
  m.submit(rt::sprite_exists(Sprite) ? static_cast<int>(Sprite) : static_cast<int>(sMazeWall));
}

void register_signs() {
  rt::register_type<oTitleSign>();
  rt::register_type<oTitle_RopeFence>();
  rt::register_type<oTitle_HangingDecor>();
}

}  // namespace game
