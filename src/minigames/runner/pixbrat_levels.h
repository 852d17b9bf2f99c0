// The runner's screens: a screen as 5 rows of 10 cells of tile types, the screens of the office runner
// in their groups and those of PLATFORM! by level (read from runner/data/runner_screens.json), and the
// queues of screens drawn from them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/instance.h"
#include "runtime/reflect.h"

namespace game {

constexpr int kPixbratColumns = 10, kPixbratRows = 5;
constexpr double kPixbratCell = 32;

// One cell: the tile type made there, or none for an empty cell.
struct PixbratTile {
  rt::TypeInfo* type = nullptr;
  bool operator==(const PixbratTile&) const = default;
};
using PixbratRow = std::array<PixbratTile, kPixbratColumns>;
// A screen, its rows top to bottom.
using PixbratLevel = std::array<PixbratRow, kPixbratRows>;

// A screen of the table: its key, its group ("1" to "5" and "L" for the office runner, "P0" to "P2" for
// PLATFORM!'s levels) and its cells.
struct PixbratScreen {
  std::string key, group;
  PixbratLevel cells;
};

// Reads the screens (once).
void load_pixbrat_screens();
// Every screen in table order.
const std::vector<PixbratScreen>& pixbrat_screens();
// The screens of a group in table order.
std::vector<PixbratLevel> pixbrat_group(const std::string& group);
// The tile type of a one-letter name of the table, or null for 'O' or an unknown letter.
rt::TypeInfo* pixbrat_tile_type(char letter);

// A new queue: one random screen of each of groups 1 to 5; or, long, one of group 1, every screen of
// groups 2, 3, 4 and L in a random order, then one of group 5.
std::vector<PixbratLevel> get_pixbrat_levels(bool long_queue);
// PLATFORM!'s two screens at a level (0 to 2, clamped), in order.
std::vector<PixbratLevel> platform_levels(int level);

}  // namespace game

namespace rt {

// A cell crosses the registry as its tile type's name, or null for an empty cell; a name must be a
// registered tile type.
template <>
struct ValueTraits<game::PixbratTile> {
  static Value to(const game::PixbratTile& t);
  static bool from(const Value& v, game::PixbratTile& out, std::string& err);
};

}  // namespace rt
