// The rules of a mine-sweeping board, apart from any game: a grid of mine counts (9 a mine) and a grid of
// covers, row by row, with the laying of the mines around the first opened tile and the flood fill.
#pragma once

#include <vector>

namespace game::sweep {

constexpr int kMine = 9;
// A tile's cover; a tile out of play is never opened by a click nor flagged.
enum Cover : int { Open = 0, Covered = 1, Flagged = 2, OutOfPlay = 3 };

// A board's two grids as a game keeps them, index y * width + x.
struct Board {
  int width, height;
  std::vector<int>& grid;
  std::vector<int>& covers;

  int size() const { return width * height; }
  bool on_board(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  int at(int x, int y) const { return y * width + x; }

  // Every count 0 and every tile covered.
  void clear();
  // Lays the mines anywhere but within a distance of less than 2 tiles of (cx, cy), then counts every
  // other tile's neighbouring mines. There must be room for them (at most nine tiles are barred).
  void lay_mines(int mines, int cx, int cy);
  // Gives every tile that is not a mine the number of mines among its eight neighbours.
  void count_mines();
  // Opens (x, y); from a blank tile it spreads to its neighbours east, north-east, north, north-west,
  // west, south-west, south, south-east: a covered blank neighbour spreads on first, then the neighbour
  // opens whatever its cover (so a flagged blank opens but does not spread).
  void flood_fill(int x, int y);
  // The open tiles that are not mines.
  int tiles_cleared() const;
  // Every tile opened.
  void reveal();
};

}  // namespace game::sweep
