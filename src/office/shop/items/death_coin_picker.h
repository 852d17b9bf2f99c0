// What the Death Coin offers, how its picker lays the offers out (the window's size for a number of
// entries, the places of the tiles in it) and what a pick does to the night.
#pragma once

#include <vector>

namespace game {

namespace death_coin {

constexpr int kMaxWidth = 8;  // tiles per row
constexpr int kArtTiles = 5;  // tiles across that the window's art holds at its own size
constexpr int kTile = 48;     // one tile's cell
constexpr int kTileLeft = 6;  // first tile, from the window's corner
constexpr int kTileTop = 48;
constexpr int kTitleX = 11, kTitleY = 23;
constexpr int kNameX = 11, kNameY = 101;  // the hovered name, below the tiles of the art's single row

struct Layout {
  int columns = 0, rows = 0;
  double width = 0, height = 0;  // of the stretched window
};

// The IDs the coin may remove now, in this order: every roster ID taking part in the night below the
// special level 21, then the salvage boss while it is in the office.
std::vector<int> kill_list();

// The window for n entries: as many columns as entries up to a row's eight, rows of eight; the art
// grows by one tile for every column past five and every row past the first.
Layout layout(int n, double art_width, double art_height);

// The top-left corner of entry k's tile, relative to the window's corner.
double tile_x(int k);
double tile_y(int k);

// What picking an ID does to the night, before the coin is spent: the vent crawler Mr. Gorrum sitting in
// the office answers with a joke and stays; the salvage boss loses one phase of health (nothing when its
// damage factor would make that no number); removing Jollock Vimsy earns a trophy; any other pick removes
// every instance of its object and the night controller speaks its line (also when nothing of it is
// left).
void eliminate(int id);

// The window's resting place: centred on the screen.
double window_x(const Layout& l);
double window_rest_y(const Layout& l);

}  // namespace death_coin

}  // namespace game
