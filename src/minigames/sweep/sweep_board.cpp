// The board's rules: the mines, the counts and the flood fill.
#include "minigames/sweep/sweep_board.h"

#include "runtime/math.h"

namespace game::sweep {

namespace {

// The neighbours in the order the fill visits them (y grows down the screen).
constexpr int kSteps[8][2] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};

}  // namespace

void Board::clear() {
  grid.assign(static_cast<size_t>(size()), 0);
  covers.assign(static_cast<size_t>(size()), Covered);
}

void Board::lay_mines(int mines, int cx, int cy) {
  for (int m = 0; m < mines; ++m) {
    int tile = 0;
    for (;;) {
      tile = static_cast<int>(rt::irandom(size() - 1));
      int dx = tile % width - cx, dy = tile / width - cy;
      if (grid[static_cast<size_t>(tile)] != kMine && dx * dx + dy * dy >= 4) break;
    }
    grid[static_cast<size_t>(tile)] = kMine;
  }
  count_mines();
}

void Board::count_mines() {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int& n = grid[static_cast<size_t>(at(x, y))];
      if (n == kMine) continue;
      n = 0;
      for (const auto& s : kSteps)
        if (on_board(x + s[0], y + s[1]) && grid[static_cast<size_t>(at(x + s[0], y + s[1]))] == kMine) ++n;
    }
}

void Board::flood_fill(int x, int y) {
  covers[static_cast<size_t>(at(x, y))] = Open;
  if (grid[static_cast<size_t>(at(x, y))] != 0) return;
  for (const auto& s : kSteps) {
    int nx = x + s[0], ny = y + s[1];
    if (!on_board(nx, ny)) continue;
    size_t n = static_cast<size_t>(at(nx, ny));
    // Each call opens its tile first, so the depth never passes the board's size.
    if (grid[n] == 0 && covers[n] == Covered) flood_fill(nx, ny);
    covers[n] = Open;
  }
}

int Board::tiles_cleared() const {
  int n = 0;
  for (int i = 0; i < size(); ++i)
    n += covers[static_cast<size_t>(i)] == Open && grid[static_cast<size_t>(i)] != kMine;
  return n;
}

void Board::reveal() {
  covers.assign(static_cast<size_t>(size()), Open);
}

}  // namespace game::sweep
