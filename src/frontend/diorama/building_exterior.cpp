// The building's exterior, piece by piece from its table.
#include "frontend/diorama/building_exterior.h"

#include <array>

#include "foundation/game_manager.h"
#include "foundation/tables.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"

namespace game {

namespace {

// Draws the outside of a building from a table of pieces that pieces() reads once and keeps.
// on_draw walks the records and sends each to draw_pillar or draw_plane, which fill a mesh with
// local corner points and submit it with the current atlas frame. The overridden fx, fy and fz
// turn those local points into world ones. The ground sprite follows once the pieces are drawn.
constexpr const char* kPieceTable = "src/frontend/diorama/data/exterior_pieces.json";
// The atlas is 15 tiles wide and 22 tall, so dividing a tile position by these gives a texture
// fraction: column 13 becomes 13 / 15, about 0.867.
constexpr double kColumns = 15, kRows = 22;
// Every pillar face shows this window of the atlas.
constexpr double kPillarU1 = 13 / kColumns, kPillarU2 = 1, kPillarTop = 7 / kRows, kPillarBottom = 15 / kRows;

// A pillar leaves u and v at zero, since its faces use the fixed window above.
struct ExteriorPiece {
  bool pillar = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, z1 = 0, z2 = 0;
  double u1 = 0, u2 = 0, v1 = 0, v2 = 0;  // in tiles
};

const tables::Registry<ExteriorPiece>& pieces() {
  static const tables::Registry<ExteriorPiece> table =
      tables::load_keyed<ExteriorPiece>(kPieceTable, [](tables::Row& row) {
        ExteriorPiece p;
        // The choice is compared as a position in the list, so the order of the two names matters:
        // 1 is the pillar.
        p.pillar = row.one_of("call", {"plane", "pillar"}, 0) == 1;
        const auto from = row.pair("from"), to = row.pair("to"), z = row.pair("heights");
        p.x1 = from.first;
        p.y1 = from.second;
        p.x2 = to.first;
        p.y2 = to.second;
        p.z1 = z.first;
        p.z2 = z.second;
        if (!p.pillar) {
          const auto u = row.pair("u"), v = row.pair("v");
          p.u1 = u.first;
          p.u2 = u.second;
          p.v1 = v.first;
          p.v2 = v.second;
        }
        return p;
      });
  return table;
}

}  // namespace

void oTitle_BuildingExterior::on_create() {
  oTitleObjectParent::on_create();
  // A negative index means no sprite was assigned; an instance that already has one keeps it.
  if (sprite_index < 0) sprite_index = sTitle_ExteriorGround;
}

// The y axis points down, so at angle 90 and scale 1 the local point (10, 0) lands at (x, y - 10).
double oTitle_BuildingExterior::fx(double lx, double ly) const {
  const double a = lx * image_xscale, b = ly * image_yscale;
  return rt::round_even(x + a * rt::dcos(image_angle) + b * rt::dsin(image_angle));
}

double oTitle_BuildingExterior::fy(double lx, double ly) const {
  const double a = lx * image_xscale, b = ly * image_yscale;
  return rt::round_even(y - a * rt::dsin(image_angle) + b * rt::dcos(image_angle));
}

double oTitle_BuildingExterior::fz(double lz) const {
  return rt::round_even(depth + lz * image_xscale);
}

int oTitle_BuildingExterior::atlas_frame() {
  return global::GrumwaldMode ? 1 : 0;
}

void oTitle_BuildingExterior::draw_plane(double x1, double y1, double x2, double y2, double z1, double z2,
                                         double uA, double vTop, double uB, double vBottom) const {
  if (y1 != y2 && x1 != x2) return;
  PropMesh m;
  // Corners go in as the top pair, then the bottom pair, both in the same direction; z2 is
  // therefore the upper height.
  m.quad(at(x1, y1, z2, uA, vTop), at(x2, y2, z2, uB, vTop), at(x1, y1, z1, uA, vBottom),
         at(x2, y2, z1, uB, vBottom));
  m.submit_texture(rt::sprite_get_texture(sTitleTex_Exterior, atlas_frame()));
}

void oTitle_BuildingExterior::draw_pillar(double x1, double y1, double x2, double y2, double z1,
                                          double z2) const {
  PropMesh m;
  auto face = [&](double ax, double ay, double bx, double by) {
    m.quad(at(ax, ay, z2, kPillarU1, kPillarTop), at(bx, by, z2, kPillarU2, kPillarTop),
           at(ax, ay, z1, kPillarU1, kPillarBottom), at(bx, by, z1, kPillarU2, kPillarBottom));
  };
  face(x1, y1, x1, y2);
  face(x1, y2, x2, y2);
  face(x2, y1, x2, y2);
  m.submit_texture(rt::sprite_get_texture(sTitleTex_Exterior, atlas_frame()));
}

void oTitle_BuildingExterior::on_draw() {
  oTitleObjectParent::on_draw();
  for (const ExteriorPiece& p : pieces().records()) {
    if (p.pillar)
      draw_pillar(p.x1, p.y1, p.x2, p.y2, p.z1, p.z2);
    else
      draw_plane(p.x1, p.y1, p.x2, p.y2, p.z1, p.z2, p.u1 / kColumns, p.v1 / kRows, p.u2 / kColumns,
                 p.v2 / kRows);
  }
  // Has to follow the pieces, because fz adds depth to their heights.
  depth = 0;
  rt::draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, image_angle, rt::c_white, 1);
}

void register_building_exterior() {
  // Loads the table at registration instead of in the middle of the first draw.
  pieces();
  rt::register_type<oTitle_BuildingExterior>();
}

}  // namespace game
