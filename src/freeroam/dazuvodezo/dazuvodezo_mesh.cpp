// The Dazuvodezo's mesh table.
#include "freeroam/dazuvodezo/dazuvodezo_mesh.h"

#include <string>

#include "foundation/tables.h"

namespace game {

namespace {

constexpr const char* kPath = "src/freeroam/dazuvodezo/data/dazuvodezo_mesh.json";
constexpr int kAtlasTiles = 4;
constexpr size_t kCornerNumbers = 12;

bool in_atlas(double v) {
  // The range is tested before the cast, because casting a double too large for an int is
  // undefined. NaN fails the comparisons too.
  return v >= 0 && v < kAtlasTiles && v == static_cast<int>(v);
}

// A field of atlas tiles, column and row in turn; a problem (and none read) unless every one is a tile.
std::vector<MeshTile> tiles(tables::Row& row, const char* field) {
  const std::vector<double> v = row.numbers(field);
  std::vector<MeshTile> out;
  if (v.empty() || v.size() % 2 != 0) {
    row.problem(field, "column and row numbers in pairs");
    return out;
  }
  for (size_t i = 0; i < v.size(); i += 2) {
    if (!in_atlas(v[i]) || !in_atlas(v[i + 1])) {
      row.problem(field, "whole numbers from 0 to 3");
      // One bad number drops the whole field, including the tiles already gathered.
      return {};
    }
    out.push_back({static_cast<int>(v[i]), static_cast<int>(v[i + 1])});
  }
  return out;
}

MeshTile one_tile(tables::Row& row, const char* field) {
  const std::vector<MeshTile> t = tiles(row, field);
  if (t.size() != 1) {
    // An empty list was already reported by tiles(), so only a surplus of tiles adds a problem
    // here.
    if (!t.empty()) row.problem(field, "one tile");
    return {0, 0};
  }
  return t[0];
}

const tables::Registry<DazuvodezoQuad>& mesh() {
  // The static is filled on the first call, and later calls return the same table.
  static const auto t = tables::load_keyed<DazuvodezoQuad>(kPath, [](tables::Row& row) {
    DazuvodezoQuad q;
    q.tile = one_tile(row, "tile");
    // Read after tile, which is its fallback when the field is absent.
    q.activated_tile = row.has("activated_tile") ? one_tile(row, "activated_tile") : q.tile;
    q.held_mask = row.has("held_mask") && row.flag("held_mask", false);
    if (row.has("tiles_by_night")) q.tiles_by_night = tiles(row, "tiles_by_night");
    const std::vector<double> c = row.numbers("corners");
    if (c.size() != kCornerNumbers) {
      row.problem("corners", "12 numbers");
      return q;
    }
    // The flat list holds three numbers per corner, so corner 2 takes c[6], c[7] and c[8].
    for (size_t k = 0; k < 4; ++k)
      for (size_t i = 0; i < 3; ++i) q.corners[k][i] = c[k * 3 + i];
    return q;
  });
  return t;
}

}  // namespace

const std::vector<DazuvodezoQuad>& dazuvodezo_mesh() {
  return mesh().records();
}

void load_dazuvodezo_mesh() {
  // Called only for the load, so that it happens here and not in the first draw.
  mesh();
}

}  // namespace game
