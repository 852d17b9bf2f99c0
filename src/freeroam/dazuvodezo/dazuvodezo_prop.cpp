// The Dazuvodezo.
#include "freeroam/dazuvodezo/dazuvodezo_prop.h"

#include <cmath>

#include "foundation/block_script.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "freeroam/dazuvodezo/dazuvodezo_mesh.h"
#include "freeroam/location_globals.h"
#include "runtime/assets.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/vertex.h"
#include "runtime/math.h"

namespace game {

namespace {

const rt::SpriteRef sMazeTex_Dazuvodezo{"sMazeTex_Dazuvodezo"};  // a 4 x 4 atlas
constexpr double kAtlas = 4;
constexpr double kHover = 2;          // units up and down
constexpr double kHoverRate = 0.5;    // degrees of the hover a frame
constexpr double kLower = 20, kRaise = 10;  // fractions of the way a frame

// The tile a quad shows in this state.
MeshTile tile_of(const DazuvodezoQuad& q, bool activated) {
  if (activated) return q.activated_tile;
  if (q.held_mask) {
    // A custom night counts as 0 and falls through to the plain tile, as does a night past the end
    // of the list. Night 3 takes entry 2.
    const int n = global::Night.is_custom() ? 0 : global::Night.number;
    if (n >= 1 && n <= static_cast<int>(q.tiles_by_night.size())) return q.tiles_by_night[static_cast<size_t>(n - 1)];
  }
  return q.tile;
}

}  // namespace

void oDazuvodezoProp::on_create() {
  oInteractionPoint::on_create();
  // The spot must be saved before x and y are overwritten, as on_draw brings the prop back from
  // these two fields.
  OriginalX = x;
  OriginalY = y;
  x = y = kAway;
}

bool oDazuvodezoProp::can_appear() const {
  const bool quota = static_cast<int>(global::SalvagesCurrent.size()) >= global::SalvageQuota;
  // Holding the mask stands in for the quota, but has_been_good() is required in both cases.
  return (quota || Holding == kHoldingMask) && has_been_good();
}

double oDazuvodezoProp::hover_height() const {
  // The sine turns half a degree a frame: Timer 180 gives the full 2 units up, and a whole cycle
  // takes 720 frames.
  return kHover * std::sin(Timer * kHoverRate * rt::kPi / 180) + HeightOffset;
}

void oDazuvodezoProp::on_draw() {
  const double z = hover_height();
  depth = z;
  const double t = image_angle * rt::kPi / 180, ct = std::cos(t), st = std::sin(t);
  const int buf = rt::vertex_create_buffer();
  rt::vertex_begin(buf, global::VertexFormat);
  for (const DazuvodezoQuad& q : dazuvodezo_mesh()) {
    // Skipped quads add no vertices, so the held mask vanishes as soon as Activated is set.
    if (q.held_mask && (Activated || Holding != kHoldingMask)) continue;
    const MeshTile tile = tile_of(q, Activated);
    // Tile {1, 2} covers u 0.25 to 0.5 and v 0.5 to 0.75.
    const double u0 = tile[0] / kAtlas, u1 = (tile[0] + 1) / kAtlas;
    const double v0 = tile[1] / kAtlas, v1 = (tile[1] + 1) / kAtlas;
    const double uv[4][2] = {{u1, v1}, {u1, v0}, {u0, v1}, {u0, v0}};
    // Triangles (0, 1, 2) and (1, 2, 3).
    for (int k : {0, 1, 2, 1, 2, 3}) {
      const auto& c = q.corners[static_cast<size_t>(k)];
      // Turns the corner about the prop's origin in the floor plane, then moves it to the prop's
      // place. At 90 degrees a corner 1 unit forward lands at x - 1.
      vertex_set_point(buf, x + c[0] * ct - c[1] * st, y + c[1] * ct + c[0] * st, z + c[2], uv[k][0], uv[k][1]);
    }
  }
  rt::vertex_end(buf);
  rt::shader_set(TransparencyShader);
  rt::vertex_submit(buf, rt::pr_trianglelist, rt::sprite_get_texture(sMazeTex_Dazuvodezo, 0));
  rt::shader_reset();
  // A new buffer is made in each draw, so it has to be freed here or they would pile up.
  rt::vertex_delete_buffer(buf);

  Timer += 1;
  // From 128 the first lowering frame gives 121.6; from 0 the first rising frame gives 12.8. Only
  // the lowering branch sets x and y, so a rising prop goes up from where it stands.
  if (can_appear() && Holding != kHoldingRising) {
    HeightOffset += (0 - HeightOffset) / kLower;
    x = OriginalX;
    y = OriginalY;
  } else {
    HeightOffset += (kPulledUp - HeightOffset) / kRaise;
  }
}

}  // namespace game
