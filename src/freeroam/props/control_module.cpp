// The control module and its pieces.
#include "freeroam/props/control_module.h"

#include <array>

#include <nlohmann/json.hpp>

#include "foundation/block_script.h"
#include "foundation/tables.h"
#include "freeroam/props/prop_frame.h"
#include "freeroam/props/prop_textures.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"

namespace game {

namespace {

// Draws a world-aligned machine, the hall walls beside it and a spinning fan. The pieces come from
// one table, parsed once, whose rows are marked as body or hall; on_draw walks it separately for
// each kind because every mesh is submitted with one picture. The fan is computed in code from
// Frame, which advances only after drawing, so a new module shows its fan at angle 0 first.
constexpr const char* kPath = "src/freeroam/props/data/control_module.json";
// The halls' two sides: the wall's foot s and its top s', as offsets from the module.
constexpr double kHallSides[2][2] = {{-80, -72}, {80, 72}};

struct ModuleCorner {
  double x = 0;        // the offset across, or for a hall piece 0 at s and 1 at s'
  double y = 0, z = 0;
  double U = 0, V = 0;  // in tiles
};
// The hall flag decides how the corners' x is read and which mesh takes the piece.
struct ModulePiece {
  bool hall = false;
  std::array<ModuleCorner, 4> c{};
};

const tables::Registry<ModulePiece>& pieces() {
  static const auto t = tables::load_rows<ModulePiece>(kPath, [](tables::Row& row) {
    ModulePiece p;
    const std::string part = row.text("part");
    // An unknown part is reported and then read as a body piece.
    if (part != "body" && part != "hall") row.problem("part", "wants \"body\" or \"hall\"");
    p.hall = part == "hall";
    const nlohmann::json corners = row.list("corners");
    if (corners.size() != 4) {
      row.problem("corners", "wants four corners");
      return p;
    }
    for (size_t k = 0; k < 4; ++k) {
      const nlohmann::json& c = corners[k];
      bool ok = c.is_array() && c.size() == 5 && c[1].is_number() && c[2].is_number() && c[3].is_number() &&
                c[4].is_number();
      double across = 0;
      // Hall corners name s or s' instead of giving a number, because the same piece serves both
      // walls and the real offset is known only when drawing.
      if (ok && p.hall) {
        ok = c[0] == "s" || c[0] == "s'";
        across = c[0] == "s'" ? 1 : 0;
      } else if (ok) {
        ok = c[0].is_number();
        if (ok) across = c[0].get<double>();
      }
      if (!ok) {
        row.problem("corners", p.hall ? "wants [s or s', y, height, U, V]" : "wants [x, y, height, U, V]");
        // The skipped corner keeps its zeros, which puts it at the module's own position on the
        // floor, or at the wall's foot for a hall piece.
        continue;
      }
      p.c[k] = {across, c[1].get<double>(), c[2].get<double>(), c[3].get<double>(), c[4].get<double>()};
    }
    return p;
  });
  return t;
}

}  // namespace

void load_control_module() {
  pieces();
}

void oMazeProp_ControlModule::on_create() {
  oMaze_PropSolid::on_create();
  sprite_index = sMazeTex_Ceiling;
  image_angle = 0;
  image_xscale = image_yscale = 4;
  Frame = 0;
}

double oMazeProp_ControlModule::spin_x(double p, double q) const {
  return x + rt::round_even(p * rt::dcos(Frame) + q * rt::dsin(Frame));
}

// Gives a height, not a map y: the fan turns in the upright x and height plane. With p 32 and q 0
// it gives 72 at Frame 0 and 40 at Frame 90.
double oMazeProp_ControlModule::spin_y(double p, double q) const {
  return kHubZ + rt::round_even(q * rt::dcos(Frame) - p * rt::dsin(Frame));
}

void oMazeProp_ControlModule::on_draw() {
  rt::shader_set(TransparencyShader);
  // The body and its outer panels, in tiles of 1/8 by 1/5.
  {
    PropMesh m;
    if (m.filling())
      for (const ModulePiece& piece : pieces().records()) {
        if (piece.hall) continue;
        MeshPoint p[4];
        for (size_t k = 0; k < 4; ++k) {
          const ModuleCorner& c = piece.c[k];
          // Turns tiles into texture points: U 8 and V 5 both reach 1.
          p[k] = {x + c.x, y + c.y, c.z, 0.125 * c.U, 0.2 * c.V};
        }
        m.quad(p[0], p[1], p[2], p[3]);
      }
    m.submit(sMazeTex_ControlModule);
  }
  // The hall's walls on both sides, in tiles of 1/4.
  {
    PropMesh m;
    if (m.filling())
      for (const auto& side : kHallSides)
        for (const ModulePiece& piece : pieces().records()) {
          if (!piece.hall) continue;
          MeshPoint p[4];
          for (size_t k = 0; k < 4; ++k) {
            const ModuleCorner& c = piece.c[k];
            // x 0 picks the foot and 1 the top, so the walls go from -80 to -72 and from 80 to 72,
            // each leaning 8 units inwards.
            p[k] = {x + side[c.x > 0 ? 1 : 0], y + c.y, c.z, 0.25 * c.U, 0.25 * c.V};
          }
          m.quad(p[0], p[1], p[2], p[3]);
        }
    m.submit(sMazeTex_QarnVentWall);
  }
  // The fan, 4 units before the front.
  {
    PropMesh m;
    if (m.filling()) {
      const double fan_y = y + kFanY, h = kFanHalf;
      auto corner = [&](double p, double q, double u, double v) -> MeshPoint {
        return {spin_x(p, q), fan_y, spin_y(p, q), u, v};
      };
      // The two triangles share the diagonal from (h, h) to (-h, -h) and together fill the fan's
      // square.
      m.triangle(corner(h, -h, 1, 1), corner(h, h, 1, 0), corner(-h, -h, 0, 1));
      m.triangle(corner(h, h, 1, 0), corner(-h, -h, 0, 1), corner(-h, h, 0, 0));
    }
    m.submit(sMazeTex_BigFan);
  }
  rt::shader_reset();
  // Wrapping keeps Frame within 0 to 350; a full turn takes 36 draws.
  Frame = (Frame + 10) % 360;
}

}  // namespace game
