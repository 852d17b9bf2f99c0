// The carousel and its pieces.
#include "freeroam/props/carousel.h"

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

// Draws a turning carousel from a table of four-cornered pieces that describe one side, repeated
// round the centre, and adds four horses as upright signs. on_draw advances MainAngle before
// anything else; fx, fy and horse_bottom then read it, so the platform and the horses agree within
// a frame.
constexpr const char* kPath = "src/freeroam/props/data/carousel.json";
// 360 / 16, so the sides close the ring exactly when Sides is 16.
constexpr double kSideTurn = 22.5;

// Where a corner sits on its side: at the side's starting angle, at its ending angle, or on the
// axis, where the radius is ignored.
enum class At { Start, End, Centre };

struct PieceCorner {
  At at = At::Centre;
  double r = 0, z = 0, u = 0, v = 0;
  bool stripe = false;
};
using Piece = std::array<PieceCorner, 4>;

const tables::Registry<Piece>& pieces() {
  static const auto t = tables::load_rows<Piece>(kPath, [](tables::Row& row) {
    Piece p{};
    const nlohmann::json corners = row.list("corners");
    // Returning here leaves all four corners at the centre on the floor, so the piece has no area.
    if (corners.size() != 4) {
      row.problem("corners", "wants four corners");
      return p;
    }
    for (size_t k = 0; k < 4; ++k) {
      const nlohmann::json& c = corners[k];
      // The shape is checked before any get, which throws on a wrong type, and the size is tested
      // before c[5] is read.
      const bool shaped = c.is_array() && (c.size() == 5 || c.size() == 6) && c[0].is_string() &&
                          c[1].is_number() && c[2].is_number() && c[3].is_number() && c[4].is_number();
      const std::string at = shaped ? c[0].get<std::string>() : "";
      if (!shaped || (at != "S" && at != "N" && at != "C") ||
          (c.size() == 6 && c[5] != "stripe")) {
        row.problem("corners", "wants [S, N or C, radius, height, u, v] with an optional \"stripe\"");
        continue;
      }
      p[k] = {at == "S" ? At::Start : at == "N" ? At::End : At::Centre, c[1].get<double>(), c[2].get<double>(),
              c[3].get<double>(), c[4].get<double>(), c.size() == 6};
    }
    return p;
  });
  return t;
}

}  // namespace

void load_carousel() {
  pieces();
}

void oMazeProp_Carousel::on_create() {
  oMaze_PropSolid::on_create();
  sprite_index = sMazeTex_Ceiling;
  image_angle = 0;
  // 32 / 16 = 2. Set after the base on_create, so the placed angle and scales do not survive.
  image_xscale = image_yscale = Radius / 16;
  MainAngle = 0;
}

double oMazeProp_Carousel::fx(double r, double t) const {
  return x + r * rt::dcos(t + MainAngle);
}

// y grows downwards, hence the minus: at radius 24 and a total angle of 90 the point is y - 24.
double oMazeProp_Carousel::fy(double r, double t) const {
  return y - r * rt::dsin(t + MainAngle);
}

double oMazeProp_Carousel::horse_bottom(int i) const {
  // Swings between 0 and 16: at MainAngle 90 horse 0 is at 16 and horse 2 at 0.
  return 8 * rt::dsin(MainAngle + 90 * i) + 8;
}

void oMazeProp_Carousel::on_draw() {
  MainAngle += 1;
  rt::shader_set(TransparencyShader);
  {
    PropMesh m;
    if (m.filling()) {
      for (int k = 0; k < Sides; ++k) {
        // Half a side back, so side 0 spans -11.25 to 11.25 and is centred on angle 0.
        const double a = kSideTurn * k - kSideTurn / 2;
        const double stripe = k % 2 == 0 ? 0.05 : 0.025;
        for (const Piece& piece : pieces().records()) {
          MeshPoint p[4];
          for (size_t c = 0; c < 4; ++c) {
            const PieceCorner& q = piece[c];
            const double t = q.at == At::End ? a + kSideTurn : a;
            const double r = q.at == At::Centre ? 0 : q.r;
            p[c] = {fx(r, t), fy(r, t), q.z, q.u, q.v + (q.stripe ? stripe : 0)};
          }
          m.quad(p[0], p[1], p[2], p[3]);
        }
      }
    }
    m.submit(sMazeTex_CarouselRim);
  }
  const double w = rt::sprite_get_width(sMazeTex_CarouselHorse);
  for (int i = 0; i < 4; ++i) {
    const double h = 90.0 * i;
    const double mx = fx(kHorseRadius, h), my = fy(kHorseRadius, h);
    // At right angles to the radius: with MainAngle 0, horse 0 stands at x + 24 and d is -90, so
    // its sign runs along y.
    const double d = MainAngle + h - 90;
    const double dx = rt::dcos(d) * w / 2, dy = -rt::dsin(d) * w / 2;
    const double bottom = horse_bottom(i);
    draw_3d_sign(mx - dx, my - dy, mx + dx, my + dy, bottom + kHorseTall, bottom,
                 rt::sprite_get_texture(sMazeTex_CarouselHorse, i), 1, 1);
  }
  rt::shader_reset();
}

}  // namespace game
