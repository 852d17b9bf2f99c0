// The arcade cabinet.
#include "freeroam/props/arcade_cabinet.h"

#include "foundation/block_script.h"
#include "freeroam/props/prop_frame.h"
#include "freeroam/props/prop_textures.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/math.h"

namespace game {

namespace {

constexpr double kTop = 80;
constexpr double kAtlasW = 64, kAtlasH = 96;

// The cabinet's named points: the footprint's corners 1 (L, T), 2 (R, T), 3 (L, B), 4 (R, B); 5 (L, T/4),
// 6 (R, T/4), 7 (L, 0), 8 (R, 0); and the inner body's back corners, taken in whole units: 9 (14, 14),
// 10 (-14, 14).
enum Pt { P1 = 1, P2, P3, P4, P5, P6, P7, P8, In9, In10 };

// A corner: a point at a height, with its texture point in atlas pixels.
struct Corner {
  int pt;
  double z, p, q;
};
struct Tri {
  Corner c[3];
};

// The front pieces, in order: lower front, control ledge, cavity ceiling, inner back, inner left and
// right sides, bezel, marquee underside, marquee front.
constexpr Tri kFront[] = {
    {{{P2, 32, 32, 48}, {P1, 0, 64, 80}, {P2, 0, 32, 80}}},
    {{{P2, 32, 32, 48}, {P1, 0, 64, 80}, {P1, 32, 64, 48}}},
    {{{P6, 34, 32, 80}, {P1, 32, 64, 92}, {P2, 32, 32, 92}}},
    {{{P5, 34, 64, 80}, {P1, 32, 64, 92}, {P6, 34, 32, 80}}},
    {{{P4, 66, 0, 0}, {P5, 66, 0, 0}, {P6, 66, 0, 0}}},
    {{{P3, 66, 0, 0}, {P5, 66, 0, 0}, {P4, 66, 0, 0}}},
    // Inner back panel: quad 9[0], 9[66], 10[0], 10[66].
    {{{In9, 0, 0, 0}, {In9, 66, 0, 0}, {In10, 0, 0, 0}}},
    {{{In9, 66, 0, 0}, {In10, 0, 0, 0}, {In10, 66, 0, 0}}},
    // Inner left side: quad 10[0], 10[66], 5[34], 7[66].
    {{{In10, 0, 0, 0}, {In10, 66, 0, 0}, {P5, 34, 0, 0}}},
    {{{In10, 66, 0, 0}, {P5, 34, 0, 0}, {P7, 66, 0, 0}}},
    // Inner right side: quad 9[0], 9[66], 6[34], 8[66].
    {{{In9, 0, 0, 0}, {In9, 66, 0, 0}, {P6, 34, 0, 0}}},
    {{{In9, 66, 0, 0}, {P6, 34, 0, 0}, {P8, 66, 0, 0}}},
    {{{P8, 66, 32, 12}, {P5, 34, 64, 48}, {P6, 34, 32, 48}}},
    {{{P7, 66, 64, 12}, {P5, 34, 64, 48}, {P8, 66, 32, 12}}},
    {{{P2, 68, 0, 80}, {P7, 66, 32, 92}, {P8, 66, 0, 92}}},
    {{{P1, 68, 32, 80}, {P7, 66, 32, 92}, {P2, 68, 0, 80}}},
    {{{P2, 80, 32, 0}, {P1, 68, 64, 12}, {P2, 68, 32, 12}}},
    {{{P2, 80, 32, 0}, {P1, 68, 64, 12}, {P1, 80, 64, 0}}},
};

constexpr Tri kBack[] = {
    {{{P3, 80, 0, 92}, {P4, 0, 4, 96}, {P3, 0, 0, 96}}},
    {{{P3, 80, 0, 92}, {P4, 0, 4, 96}, {P4, 80, 4, 92}}},
};

// The right side, in the plane a = R, as point[height]; its texture points follow from the point.
struct SideCorner {
  int pt;
  double z;
};
constexpr SideCorner kSide[][3] = {
    {{P4, 80}, {P8, 0}, {P4, 0}},  {{P8, 80}, {P8, 0}, {P4, 80}},   // the back part
    {{P8, 80}, {P2, 68}, {P8, 68}}, {{P2, 80}, {P2, 68}, {P8, 80}},  // the marquee's side
    {{P8, 68}, {P2, 68}, {P8, 66}},                                   // the wedge under the marquee
    {{P8, 66}, {P8, 34}, {P6, 34}},                                   // the wedge beside the bezel
    {{P8, 34}, {P6, 32}, {P8, 32}}, {{P6, 34}, {P6, 32}, {P8, 34}},  // the strip below it
    {{P6, 34}, {P6, 32}, {P2, 32}},                                   // the wedge beside the ledge
    {{P8, 32}, {P2, 0}, {P8, 0}},  {{P2, 32}, {P2, 0}, {P8, 32}},    // the lower front part
};

// The same point on the left side (a = L).
int mirrored(int pt) {
  switch (pt) {
    case P4: return P3;
    case P8: return P7;
    case P2: return P1;
    case P6: return P5;
    default: return pt;
  }
}

// A side corner's p: 32 at the front edge, 20 at T/4, 16 at the middle line, 0 at the back.
double side_p(int pt) {
  switch (pt) {
    case P1: case P2: return 32;
    case P5: case P6: return 20;
    case P7: case P8: return 16;
    default: return 0;
  }
}

}  // namespace

void oMazeProp_ArcadeCabinet::on_create() {
  oMaze_PropSolid::on_create();
  sprite_index = sMazeTex_Ceiling;
  image_angle += 180;
  Frame = 0;
}

int oMazeProp_ArcadeCabinet::screen_frame(bool playable, int frame) {
  return playable ? frame / kScreenFrames + 1 : 0;
}

void oMazeProp_ArcadeCabinet::on_draw() {
  depth = kTop;
  // The footprint: the ceiling tile about its centre, as placed.
  const double L = -16 * image_xscale, R = 16 * image_xscale, T = -16 * image_yscale, B = 16 * image_yscale;
  const double inner_a = 14 * image_xscale, inner_b = 14 * image_yscale;
  const double c = rt::dcos(image_angle), s = rt::dsin(image_angle);
  const PropFrame f(*this);
  auto point = [&](int pt, double z, double u, double v) -> MeshPoint {
    double a = 0, b = 0;
    switch (pt) {
      case In9:
      case In10: {
        const double ia = pt == In9 ? inner_a : -inner_a;
        return {f.fx(ia, inner_b), f.fy(ia, inner_b), z, u, v};
      }
      case P1: a = L, b = T; break;
      case P2: a = R, b = T; break;
      case P3: a = L, b = B; break;
      case P4: a = R, b = B; break;
      case P5: a = L, b = T / 4; break;
      case P6: a = R, b = T / 4; break;
      case P7: a = L, b = 0; break;
      default: a = R, b = 0; break;
    }
    return {x + a * c + b * s, y - a * s + b * c, z, u, v};
  };
  auto pixel = [&](const Corner& k) { return point(k.pt, k.z, k.p / kAtlasW, k.q / kAtlasH); };
  auto tris = [&](PropMesh& m, const auto& table) {
    if (!m.filling()) return;
    for (const Tri& t : table) m.triangle(pixel(t.c[0]), pixel(t.c[1]), pixel(t.c[2]));
  };
  auto side = [&](PropMesh& m, bool left) {
    if (!m.filling()) return;
    for (const auto& t : kSide) {
      MeshPoint p[3];
      for (int k = 0; k < 3; ++k) {
        const int pt = left ? mirrored(t[k].pt) : t[k].pt;
        p[k] = point(pt, t[k].z, side_p(pt) / kAtlasW, (80 - t[k].z) / kAtlasH);
      }
      m.triangle(p[0], p[1], p[2]);
    }
  };
  const int art = rt::sprite_exists(TextureSprite) ? static_cast<int>(TextureSprite)
                                                   : static_cast<int>(sMazeTex_ArcadeCabinet_Tobbin);
  const rt::Texture atlas = prop_texture(art);
  const rt::Texture screen = rt::sprite_get_texture(sMazeTex_ArcadeScreen, screen_frame(Playable, Frame));
  draw_prop_layers(true, {{atlas, [&](PropMesh& m) { tris(m, kFront); }},
                          {atlas, [&](PropMesh& m) { tris(m, kBack); }},
                          {atlas, [&](PropMesh& m) { side(m, false); }},
                          {atlas, [&](PropMesh& m) { side(m, true); }},
                          {screen, [&](PropMesh& m) {
                             if (!m.filling()) return;
                             m.triangle(point(P4, 54, 0, 0), point(P5, 34, 1, 1), point(P6, 34, 0, 1));
                             m.triangle(point(P3, 54, 1, 0), point(P5, 34, 1, 1), point(P4, 54, 0, 0));
                           }}});
  rt::draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, rt::c_white, 1);
  Frame = (Frame + 1) % (2 * kScreenFrames);
}

}  // namespace game
