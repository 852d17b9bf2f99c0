// The mine-sweeping board's rules on their own: where the mines go, the counts, and the flood fill's
// order with flags in its way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigames/sweep/sweep_board.h"
#include "runtime/math.h"

namespace {

using game::sweep::Board;
using game::sweep::kMine;

// The board works on this struct's own two vectors, so a test can write to grid or covers directly
// and the board sees it. They are declared before board because members are built in that order.
struct Grids {
  std::vector<int> grid, covers;
  Board board;
  Grids(int w, int h) : board{w, h, grid, covers} { board.clear(); }
  // A board drawn row by row: '*' a mine, '.' a safe tile; every count is filled in.
  Grids(const std::vector<std::string>& rows)
      : board{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), grid, covers} {
    // The vectors start empty and get their size here, so this has to come before any indexing.
    board.clear();
    for (int y = 0; y < board.height; ++y)
      for (int x = 0; x < board.width; ++x)
        if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '*')
          grid[static_cast<size_t>(board.at(x, y))] = kMine;
    // Counting needs a second pass because a tile's number also depends on mines to its right and
    // below. The row "..*" ends as 0, 1, mine.
    for (int y = 0; y < board.height; ++y)
      for (int x = 0; x < board.width; ++x)
        if (grid[static_cast<size_t>(board.at(x, y))] != kMine)
          grid[static_cast<size_t>(board.at(x, y))] = count(x, y);
  }
  // Counts neighbouring mines without the board's own counting, so it can check what lay_mines
  // wrote. The tile itself is left out and places past the edge are skipped, so a corner looks at
  // three tiles.
  int count(int x, int y) const {
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if ((dx || dy) && board.on_board(x + dx, y + dy) &&
            grid[static_cast<size_t>(board.at(x + dx, y + dy))] == kMine)
          ++n;
    return n;
  }
  // Returns a reference so that a test can also set a cover: 0 is open, 1 covered, 2 flagged.
  int& cover(int x, int y) { return covers[static_cast<size_t>(board.at(x, y))]; }
};

TEST(SweepBoard, TheMinesKeepAwayFromTheFirstTileAndEveryCountIsRight) {
  struct Case {
    int w, h, mines, cx, cy;
  };
  // Both boards, clicked in a corner, on an edge and inside; the crowded small board leaves 71 tiles free.
  const Case cases[] = {{10, 8, 10, 0, 0},   {10, 8, 10, 9, 7},   {10, 8, 10, 4, 0},   {10, 8, 71, 5, 4},
                        {20, 16, 50, 0, 15}, {20, 16, 50, 10, 8}, {20, 16, 311, 19, 0}};
  for (const Case& c : cases)
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(testing::Message()
                   << c.w << "x" << c.h << " at " << c.cx << "," << c.cy << " seed " << seed);
      rt::rng::seed(seed);
      Grids g(c.w, c.h);
      g.board.lay_mines(c.mines, c.cx, c.cy);
      int mines = 0;
      bool two_away = false;
      for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
          int v = g.grid[static_cast<size_t>(g.board.at(x, y))];
          // Squared distance to the clicked tile. Inside its three-by-three block this is 0, 1 or
          // 2, and no tile gives 3, so 4 or more means outside the block.
          int d2 = (x - c.cx) * (x - c.cx) + (y - c.cy) * (y - c.cy);
          if (v == kMine) {
            ++mines;
            ASSERT_GE(d2, 4) << "a mine at " << x << "," << y;
            two_away |= d2 == 4;
          } else {
            ASSERT_EQ(v, g.count(x, y)) << "the count at " << x << "," << y;
          }
        }
      ASSERT_EQ(mines, c.mines);
      // On the 10 by 8 board clicked at (5, 4), 80 - 9 = 71 tiles lie outside the block, so 71
      // mines fill them all, (7, 4) included. A sparse board may have no mine that near, so it is
      // not asked.
      if (c.mines > 60) {
        EXPECT_TRUE(two_away) << "a crowded board reaches two steps away";
      }
    }
}

TEST(SweepBoard, TheFirstOpenedTileIsBlankAndOpensAtLeastItsThreeByThreeBlock) {
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    rt::rng::seed(seed);
    Grids g(20, 16);
    g.board.lay_mines(50, 7, 0);
    ASSERT_EQ(g.grid[static_cast<size_t>(g.board.at(7, 0))], 0);
    g.board.flood_fill(7, 0);
    // (7, 0) is on the top edge, so only six tiles of its block exist.
    for (int y = 0; y <= 1; ++y)
      for (int x = 6; x <= 8; ++x) EXPECT_EQ(g.cover(x, y), 0) << x << "," << y << " seed " << seed;
    for (int i = 0; i < g.board.size(); ++i)
      if (g.grid[static_cast<size_t>(i)] == kMine) {
        ASSERT_NE(g.covers[static_cast<size_t>(i)], 0) << "a mine opened";
      }
  }
}

TEST(SweepBoard, TheFillOpensFlaggedNeighboursButAFlaggedBlankDoesNotSpread) {
  // Boards drawn row by row ('*' a mine), flags set by '!' in the flags picture, the fill's start, and
  // the covers after it: 'o' open, 'c' covered, 'f' flagged.
  struct Case {
    const char* name;
    std::vector<std::string> rows, flags;
    int x, y;
    std::vector<std::string> after;
  };
  // In the second case the fill opens tiles 0, 1 and the flagged 2 and goes no further. In the
  // field, columns 3 and 5 are numbers beside the mines, so the fill ends at column 3 and never
  // reaches column 5. The split literals join into rows of six.
  const std::vector<Case> cases = {
      {"a blank row opens end to end", {"....."}, {"....."}, 0, 0, {"ooooo"}},
      {"a flagged blank opens but the fill stops there", {"....."}, {"..!.."}, 0, 0, {"ooocc"}},
      {"a flagged number beside a blank opens", {"..*"}, {".!."}, 0, 0, {"ooc"}},
      {"a flagged mine beside a number stays", {"...*"}, {"...!"}, 0, 0, {"ooof"}},
      {"the field opens round a flagged blank and up to the mines",
       {"....*.", "....*.", "....*.", "....*."},
       {"...!..", ".!....", "......", "......"},
       0,
       3,
       {"ooooc"
        "c",
        "ooooc"
        "c",
        "ooooc"
        "c",
        "ooooc"
        "c"}},
      {"a number starts no fill", {".*"}, {".."}, 0, 0, {"oc"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grids g(c.rows);
    for (int y = 0; y < g.board.height; ++y)
      for (int x = 0; x < g.board.width; ++x)
        if (c.flags[static_cast<size_t>(y)][static_cast<size_t>(x)] == '!') g.cover(x, y) = 2;
    g.board.flood_fill(c.x, c.y);
    // The covers are turned back into pictures, so a failure prints rows that can be compared by
    // eye.
    std::vector<std::string> after;
    for (int y = 0; y < g.board.height; ++y) {
      std::string row;
      for (int x = 0; x < g.board.width; ++x) row += "ocf"[g.cover(x, y)];
      after.push_back(row);
    }
    EXPECT_EQ(after, c.after);
  }
}

}  // namespace
