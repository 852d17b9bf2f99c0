// The pie of the circular timers and the blob autotiler.
#include "foundation/pie_autotile.h"

#include <algorithm>
#include <cmath>

#include "runtime/collision.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"

namespace game {

namespace {

// Two independent helpers live here. draw_pie turns a ratio into a triangle fan and restores the
// drawing state. autotile probes the eight surrounding positions for blocks of the same type,
// packs the hits into one byte and hands it to autotile_index, which reads a 256-entry lookup
// expanded from kAutotileTable on first use.
constexpr int kSections = 60;                 // of 6 degrees each
constexpr int kMostSections = 2 * kSections;  // beyond a full turn the fan only overlaps itself

}  // namespace

void draw_pie(double x, double y, double value, double max, int colour, double radius, double alpha) {
  if (value <= 0) return;
  // A max of 0 or less gives no sections, which also avoids the division. With value 15 and max
  // 60, n is 15 and the fan ends at 180 degrees, a quarter turn.
  double n = max > 0 ? value / max * kSections : 0;
  if (n > 1) {
    rt::draw_set_colour(colour);
    rt::draw_set_alpha(alpha);
    int last = static_cast<int>(std::floor(std::min(n, static_cast<double>(kMostSections))));
    rt::draw_primitive_begin(rt::pr_trianglefan);
    rt::draw_vertex(x, y);
    // The bound is inclusive because k sections need k + 1 rim points: an n of 1.5 gives two
    // points and one triangle.
    for (int i = 0; i <= last; ++i) {
      double a = 90 + 6.0 * i;
      // Screen y grows downwards, so the sine is subtracted; 90 degrees is then the top and
      // growing angles run counter-clockwise.
      rt::draw_vertex(x + radius * rt::dcos(a), y - radius * rt::dsin(a));
    }
    rt::draw_primitive_end();
  }
  rt::draw_set_alpha(1);
  rt::draw_set_colour(0xFFFFFF);
}

// ---- autotile ----

namespace {
using namespace tile_dir;
constexpr int U = Up, R = Right, D = Down, L = Left;
constexpr int UL = UpLeft, UR = UpRight, DL = DownLeft, DR = DownRight;
}  // namespace

// Edges and corners use separate bits, so their OR identifies an entry. A corner listed without
// both its edges would make a key that no lookup reaches.
const std::array<AutotileEntry, 47> kAutotileTable = {{
    {0, 0, 44},
    {L, 0, 3},
    {D, 0, 2},
    {D | L, 0, 6},
    {D | L, DL, 10},
    {R, 0, 1},
    {R | L, 0, 46},
    {R | D, 0, 5},
    {R | D, DR, 9},
    {R | D | L, 0, 13},
    {R | D | L, DR, 19},
    {R | D | L, DL, 20},
    {R | D | L, DL | DR, 21},
    {U, 0, 0},
    {U | L, 0, 7},
    {U | L, UL, 11},
    {U | D, 0, 45},
    {U | D | L, 0, 14},
    {U | D | L, DL, 22},
    {U | D | L, UL, 23},
    {U | D | L, UL | DL, 24},
    {U | R, 0, 4},
    {U | R, UR, 8},
    {U | R | L, 0, 15},
    {U | R | L, UR, 25},
    {U | R | L, UL, 26},
    {U | R | L, UL | UR, 27},
    {U | R | D, 0, 12},
    {U | R | D, UR, 16},
    {U | R | D, DR, 17},
    {U | R | D, UR | DR, 18},
    {U | R | D | L, 0, 28},
    {U | R | D | L, UR, 29},
    {U | R | D | L, DR, 30},
    {U | R | D | L, DL, 31},
    {U | R | D | L, UL, 32},
    {U | R | D | L, UR | DR, 33},
    {U | R | D | L, DL | DR, 34},
    {U | R | D | L, UL | DL, 35},
    {U | R | D | L, UL | UR, 36},
    {U | R | D | L, DL | UR, 37},
    {U | R | D | L, UL | DR, 38},
    {U | R | D | L, UR | DR | DL, 39},
    {U | R | D | L, UL | UR | DR, 40},
    {U | R | D | L, UL | UR | DL, 41},
    {U | R | D | L, UL | DR | DL, 42},
    {U | R | D | L, UL | UR | DL | DR, 43},
}};

namespace {

// Every combination of the eight neighbour bits, resolved once through the table.
struct AutotileLookup {
  std::array<int, 256> tile{};
  AutotileLookup() {
    std::array<int, 256> by_key;
    // Marks keys without an entry. The 47 entries cover every key the reduction below can produce,
    // so removing one would let -1 out as a tile.
    by_key.fill(-1);
    for (const AutotileEntry& e : kAutotileTable) by_key[static_cast<size_t>(e.edges | e.corners)] = e.tile;
    for (int n = 0; n < 256; ++n) {
      int edges = n & (U | R | D | L);
      int corners = 0;
      // A diagonal counts only between two present edges: Up + UpLeft (17) reduces to 1, tile 0,
      // while adding Left (25) keeps the corner and gives tile 11.
      if ((n & UL) && (edges & U) && (edges & L)) corners |= UL;
      if ((n & UR) && (edges & U) && (edges & R)) corners |= UR;
      if ((n & DL) && (edges & D) && (edges & L)) corners |= DL;
      if ((n & DR) && (edges & D) && (edges & R)) corners |= DR;
      tile[static_cast<size_t>(n)] = by_key[static_cast<size_t>(edges | corners)];
    }
  }
};

}  // namespace

int autotile_index(int neighbours) {
  static const AutotileLookup lookup;
  return lookup.tile[static_cast<size_t>(neighbours & 0xFF)];
}

int autotile(const rt::Instance& self) {
  // The scaled width is also the vertical step, so the probes fit square blocks.
  double s = rt::sprite_get_width(self.sprite_index) * self.image_xscale;
  struct Probe {
    int bit;
    double dx, dy;
  };
  const Probe probes[8] = {{U, 0, -s},   {R, s, 0},   {D, 0, s},   {L, -s, 0},
                           {UL, -s, -s}, {DL, -s, s}, {UR, s, -s}, {DR, s, s}};
  int n = 0;
  for (const Probe& p : probes)
    if (rt::place_meeting(self, self.x + p.dx, self.y + p.dy, self.type())) n |= p.bit;
  return autotile_index(n);
}

}  // namespace game
