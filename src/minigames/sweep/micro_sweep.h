// SWEEP!, the final boss's mine-sweeping turn: the small board cut down to a half-solved puzzle with its
// mines laid in advance, won by opening its last covered safe tiles, lost by opening a mine.
#pragma once

#include <string>
#include <vector>

#include "minigames/micro/microgame.h"
#include "minigames/sweep/sweep_games.h"

namespace game {

// One puzzle: its level, its name within the level, the top-left tile of the rectangle in play and its
// rows top to bottom ('.' open, 'c' covered safe, 'M' covered mine, 'F' flagged mine, 'x' out of play).
struct SweepPuzzle {
  int level = 0;
  std::string name;
  int left = 0, top = 0;
  std::vector<std::string> rows;

  int mines() const;
  // The safe tiles still covered.
  int safe_tiles() const;
};
// Reads the puzzles from minigames/data/sweep_puzzles.json (once).
void load_sweep_puzzles();
const std::vector<SweepPuzzle>& sweep_puzzles();

// "SWEEP!": a do-it turn on the monitor stage; no records, no trophy, no fresh board after the end.
class oMicrogame_Zuravuvazed : public oMinigame_TobbinPollisweep {
  NG_OBJECT(oMicrogame_Zuravuvazed, oMinigame_TobbinPollisweep)

  void on_create() override;

  // Replaces the board with a puzzle: every other tile out of play, every safe tile counted.
  void lay_puzzle(const SweepPuzzle& puzzle);
  // The puzzle on the board.
  const SweepPuzzle& puzzle() const { return puzzle_; }

 protected:
  double frame_seconds() const override;
  int count_cleared() override;
  void board_lost() override;
  void clear_board() override;
  bool restarts() const override { return false; }

 private:
  MicrogameTurn turn_;
  SweepPuzzle puzzle_;
};

void register_micro_sweep();

}  // namespace game
