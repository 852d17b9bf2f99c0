// Two small drawing helpers: a filled pie for circular timers, and the 47-tile blob autotiler of the wall
// blocks.
#pragma once

#include <array>

#include "runtime/instance.h"

namespace game {

// A filled pie of `radius` pixels about (x, y) showing value / max of a full turn, in whole sections of
// 6 degrees, starting at 12 o'clock and growing counter-clockwise. One section or less draws nothing.
// Whenever value is above 0 the drawing colour and alpha end as white and 1. A value above max goes on
// past the full turn (up to two turns, which look the same as one); a max of 0 or less draws nothing.
void draw_pie(double x, double y, double value, double max, int colour, double radius, double alpha);

// The eight neighbour directions of a block, as bits of the autotile key.
namespace tile_dir {
constexpr int Up = 1, Right = 2, Down = 4, Left = 8;
constexpr int UpLeft = 16, UpRight = 32, DownLeft = 64, DownRight = 128;
}  // namespace tile_dir

// One entry of the blob tile table: the edges present, the corners that count, and the tile.
struct AutotileEntry {
  int edges;    // Up | Right | Down | Left
  int corners;  // UpLeft | UpRight | DownLeft | DownRight, each only with both of its edges
  int tile;
};
extern const std::array<AutotileEntry, 47> kAutotileTable;

// The tile of a block from the neighbours present (any bits of tile_dir); a corner counts only when both
// of its edges are present.
int autotile_index(int neighbours);
// The tile index 0 to 46 of a wall block from its eight neighbours of its own object type, each tested by
// moving its collision mask by one sprite width (scaled).
int autotile(const rt::Instance& self);

}  // namespace game
