// The two mine-sweeping games of the handheld screen, the small board and its large golden variant: one
// set of rules on a board of hidden Nubbets, scored by the time a board takes to clear.
#pragma once

#include <string>
#include <vector>

#include "minigames/minigame_parent.h"
#include "minigames/sweep/sweep_board.h"

namespace game {

// What a variant fixes: its board, mines, payout, trophy rule and tile sheet.
struct SweepVariant {
  int width = 10, height = 8, tile_size = 16, mines = 10, tokens = 30;
  int trophy_seconds = -1;  // the trophy on a clear at or under this many whole seconds (-1: every clear)
  std::string tiles;
};
// Reads the variants from minigames/data/sweep_games.json (once).
void load_sweep_variants();
// The variant of a game object by its name; the small board's for any other name.
const SweepVariant& sweep_variant(const std::string& object);

// The height of the status bar above the board, in screen pixels.
constexpr int kSweepBarHeight = 16;

// The rules both games play by. Everything happens in the draw: the pause, the board, the clicks, the
// clear, the status bar, the clocks.
class SweepGame : public oMinigameParent {
 public:
  using Parent = oMinigameParent;  // where the field lists above this one are found

  int BoardWidth = 10, BoardHeight = 8, TileSize = 16, BoardSize = 80;
  NG_READ_FIELDS(BoardWidth, BoardHeight, TileSize, BoardSize)
  std::vector<int> TileGrid;    // mines around each tile, 9 a mine
  std::vector<int> TileCovers;  // 0 open, 1 covered, 2 flagged, 3 out of play
  bool WaitForClick = true;     // no mines yet
  double Timer = 0;             // seconds on this board
  bool Dead = false;            // the board is over, lost or cleared
  double DeathFrames = 0;       // seconds since it ended
  int TilesCleared = 0;         // open tiles that are not mines, counted before the frame's clicks
  int Mines = 10;
  bool Initialize = true;  // a fresh board at the next draw
  bool Paused = false;
  NG_FIELDS(TileGrid, TileCovers, WaitForClick, Timer, Dead, DeathFrames, TilesCleared, Mines, Initialize,
            Paused)

  void on_create() override;
  void on_draw() override;

  // The safe tiles still covered (the status bar's number).
  int tiles_left() const { return BoardSize - (Mines + TilesCleared); }
  // The game's index in the games table.
  int index() const { return index_; }
  // The tokens a cleared board pays.
  int payout() const { return tokens_; }
  // The grids as the board's rules see them.
  sweep::Board board() { return {BoardWidth, BoardHeight, TileGrid, TileCovers}; }

 protected:
  // What the board's clocks move by in a frame.
  virtual double frame_seconds() const;
  // The tiles that count as cleared.
  virtual int count_cleared();
  // A mine opened: the board is already over.
  virtual void board_lost() {}
  // Every safe tile open: the board ends, pays and records.
  virtual void clear_board();
  // True when a fresh board follows an ended one.
  virtual bool restarts() const { return true; }

 private:
  void fresh_board();
  // A press on the tile (x, y), when the board is in play.
  void handle_mouse(int x, int y);
  void draw_status_bar() const;

  int index_ = 0;
  int tokens_ = 30, trophy_seconds_ = -1, tiles_ = -1;
};

// "Zuravuvazed": a 10 x 8 board of 16-px tiles with 10 mines.
class oMinigame_TobbinPollisweep : public SweepGame {
  NG_OBJECT(oMinigame_TobbinPollisweep, SweepGame)
};

// "Golden Zuravuvazed": four times the tiles, 20 x 16 of 8 px, with 50 mines.
class oMinigame_GoldenPollisweep : public SweepGame {
  NG_OBJECT(oMinigame_GoldenPollisweep, SweepGame)
};

void register_sweep_games();

}  // namespace game
