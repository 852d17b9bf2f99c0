#include "freeroam/interaction/animatronic_spot.h"

#include <cmath>

#include "foundation/block_script.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/matrix.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/vertex.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// The atlas of every spot: 10 columns by 5 rows of tiles, ID n at column n mod 10, row n / 10.
const rt::SpriteRef sMaze_Animatronics{"sMaze_Animatronics"};
constexpr int kAtlasColumns = 10, kAtlasRows = 5;
// The default Sprite: 32 wide, so a spot keeps its box's width.
const rt::SpriteRef sMazeTobbin{"sMazeTobbin"};
constexpr double kScaleWidth = 32;
// A spot's box: 48 units across and 16 deep about its foot, turned to face the guard, so that its width
// spans the cut-out (the cut-out's half-width is the box width / 1.5) and the reticle's 8-unit box meets
// it from the front wherever the guard aims at the figure's body.
const rt::SpriteRef sInteractionAnimatronicMask{"sInteractionAnimatronicMask"};
// How tall a tile stands in the world, before breathing.
constexpr double kTileHeight = 128;

// Where the guard stands: the location camera, else the eye of the view in use (the boss's room).
void viewer(const rt::Instance& spot, double& vx, double& vy) {
  if (const oCamera3DMaze* cam = rt::instance_first<oCamera3DMaze>()) {
    vx = cam->x;
    vy = cam->y;
    return;
  }
  const rt::Matrix v = rt::matrix_get(rt::matrix_view);
  const double t0 = v[12], t1 = v[13], t2 = v[14];
  vx = -(v[0] * t0 + v[1] * t1 + v[2] * t2);
  vy = -(v[4] * t0 + v[5] * t1 + v[6] * t2);
  if (!std::isfinite(vx) || !std::isfinite(vy)) {
    vx = spot.x;
    vy = spot.y + 1;
  }
}

}  // namespace

oInteraction_Animatronic::oInteraction_Animatronic() : Sprite(sMazeTobbin) {}

void oInteraction_Animatronic::on_create() {
  if (mask_index < 0) mask_index = sInteractionAnimatronicMask;
  oInteractionPoint::on_create();
  Height = DepthOffset + get_animatronic_height(AnimatronicID);
}

void oInteraction_Animatronic::on_draw() {
  if (marked_to_go()) return;
  double vx = 0, vy = 0;
  viewer(*this, vx, vy);
  const double a = rt::point_direction(x, y, vx, vy) + 90;
  image_angle = a;
  const int width = Sprite.id >= 0 ? rt::sprite_get_width(Sprite.id) : 0;
  image_xscale = width > 0 ? width / kScaleWidth : 1;

  const double e = rt::round_even(Frame * 12) * 15;
  const double m = 1 + rt::dcos(e) / 25;
  const int box = mask_index >= 0 ? rt::sprite_get_width(mask_index) : 0;
  const double hw = box * std::abs(image_xscale) * m / 1.5;
  const double ca = rt::dcos(a), sa = rt::dsin(a);
  const double x1 = x - hw * ca, y1 = y + hw * sa;  // (x, y) - (hw cos a, -hw sin a)
  const double x2 = x + hw * ca, y2 = y - hw * sa;
  const double foot = DepthOffset, top = DepthOffset + kTileHeight / m;

  const int id = AnimatronicID;
  const int column = ((id % kAtlasColumns) + kAtlasColumns) % kAtlasColumns;
  const int row = id >= 0 ? id / kAtlasColumns : -1;
  const double u1 = static_cast<double>(column) / kAtlasColumns, u2 = (column + 1.0) / kAtlasColumns;
  const double v1 = static_cast<double>(row) / kAtlasRows, v2 = (row + 1.0) / kAtlasRows;

  if (rt::vertex_data_used() && row >= 0 && row < kAtlasRows) {
    const int buf = rt::vertex_create_buffer();
    rt::vertex_begin(buf, global::VertexFormat);
    vertex_set_point(buf, x1, y1, top, u1, v1);
    vertex_set_point(buf, x2, y2, foot, u2, v2);
    vertex_set_point(buf, x1, y1, foot, u1, v2);
    vertex_set_point(buf, x1, y1, top, u1, v1);
    vertex_set_point(buf, x2, y2, foot, u2, v2);
    vertex_set_point(buf, x2, y2, top, u2, v1);
    rt::vertex_end(buf);
    rt::shader_set(TransparencyShader);
    rt::vertex_submit(buf, rt::pr_trianglelist, rt::sprite_get_texture(sMaze_Animatronics, 0));
    rt::shader_reset();
    rt::vertex_delete_buffer(buf);
  }
  Frame += 1.0 / 60;
}

}  // namespace game
