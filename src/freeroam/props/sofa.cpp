// The sofa.
#include "freeroam/props/sofa.h"

#include "freeroam/props/prop_frame.h"
#include "freeroam/props/prop_textures.h"

namespace game {

namespace {

// A corner in local units with its texture point in tiles (U, V).
struct SofaCorner {
  double a, b, z, U, V;
};
struct SofaQuad {
  SofaCorner p[4];
};

// The corners of a face on a plane, from the table's (first, second) pairs.
constexpr SofaQuad on_b(double b, double a0, double z0, double U0, double V0, double a1, double z1, double U1,
                        double V1, double a2, double z2, double U2, double V2, double a3, double z3, double U3,
                        double V3) {
  return {{{a0, b, z0, U0, V0}, {a1, b, z1, U1, V1}, {a2, b, z2, U2, V2}, {a3, b, z3, U3, V3}}};
}
constexpr SofaQuad on_z(double z, double a0, double b0, double U0, double V0, double a1, double b1, double U1,
                        double V1, double a2, double b2, double U2, double V2, double a3, double b3, double U3,
                        double V3) {
  return {{{a0, b0, z, U0, V0}, {a1, b1, z, U1, V1}, {a2, b2, z, U2, V2}, {a3, b3, z, U3, V3}}};
}
constexpr SofaQuad on_a(double a, double b0, double z0, double U0, double V0, double b1, double z1, double U1,
                        double V1, double b2, double z2, double U2, double V2, double b3, double z3, double U3,
                        double V3) {
  return {{{a, b0, z0, U0, V0}, {a, b1, z1, U1, V1}, {a, b2, z2, U2, V2}, {a, b3, z3, U3, V3}}};
}

// The backrest's ends above the arms and the arms' sides share their corners, on different planes.
constexpr SofaQuad backrest_end(double a) {
  return on_a(a, 24, 40, 16, 2, 24, 56, 16, 0, 8, 40, 14, 2, 8, 56, 14, 0);
}
constexpr SofaQuad arm_side(double a) {
  return on_a(a, 24, 0, 20, 7, 24, 40, 20, 2, -24, 0, 14, 7, -24, 40, 14, 2);
}

constexpr SofaQuad kQuads[] = {
    on_b(-24, 48, 0, 13, 7, 48, 24, 13, 4, -48, 0, 1, 7, -48, 24, 1, 4),         // seat front
    on_b(24, 48, 0, 13, 14, 48, 56, 13, 7, -48, 0, 1, 14, -48, 56, 1, 7),        // back
    on_z(24, 48, 8, 13, 4, 48, -24, 13, 0, -48, 8, 1, 4, -48, -24, 1, 0),        // seat top
    on_b(8, 48, 24, 13, 4, 48, 56, 13, 0, -48, 24, 1, 4, -48, 56, 1, 0),         // backrest front
    on_z(56, 48, 24, 1, 1, 48, 8, 1, 0, -48, 24, 0, 1, -48, 8, 0, 0),            // backrest top
    backrest_end(-48),
    backrest_end(48),
    on_z(40, -48, 24, 15, 13, -48, -24, 15, 7, -56, 24, 14, 13, -56, -24, 14, 7),  // left arm top
    arm_side(-56),                                                                 // left arm, outer
    arm_side(-48),                                                                 //   and inner side
    on_b(-24, -48, 0, 1, 7, -48, 40, 1, 2, -56, 0, 0, 7, -56, 40, 0, 2),         // left arm front
    on_b(24, -48, 0, 1, 14, -48, 40, 1, 9, -56, 0, 0, 14, -56, 40, 0, 9),        // left arm back
    on_z(40, 56, 24, 15, 13, 56, -24, 15, 7, 48, 24, 14, 13, 48, -24, 14, 7),      // right arm top
    arm_side(48),                                                                  // right arm, inner
    arm_side(56),                                                                  //   and outer side
    on_b(-24, 56, 0, 14, 7, 56, 40, 14, 2, 48, 0, 13, 7, 48, 40, 13, 2),         // right arm front
    on_b(24, 56, 0, 14, 14, 56, 40, 14, 9, 48, 0, 13, 14, 48, 40, 13, 9),        // right arm back
};

constexpr double kTileU = 1.0 / 20, kTileV = 1.0 / 16;

}  // namespace

void oMazeProp_Sofa::on_draw() {
  depth = Height;
  const PropFrame f(*this);
  draw_prop_layers(true, {{prop_texture(sMazeTex_Sofa), [&](PropMesh& m) {
                             if (!m.filling()) return;
                             for (const SofaQuad& q : kQuads) {
                               MeshPoint p[4];
                               for (int k = 0; k < 4; ++k) {
                                 const SofaCorner& c = q.p[k];
                                 p[k] = f.at(c.a, c.b, c.z, kTileU * c.U, kTileV * c.V);
                               }
                               m.quad(p[0], p[1], p[2], p[3]);
                             }
                           }}});
}

}  // namespace game
