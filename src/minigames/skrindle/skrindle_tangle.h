// Skrindle Tangle Mania: the broken fox crawls a 16 x 16 board a cell each 8 frames, turned left or right
// by the mouse buttons (queued, one turn a cell), grows two pieces a gear and dies on the board's edge or
// its own body.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "minigames/minigame_parent.h"

namespace game {

// The board's columns and rows, and the pixel centre of a cell: under a 16-px header, 8 px a cell.
inline constexpr int kSkrindleFirstColumn = 2, kSkrindleLastColumn = 17, kSkrindleRows = 16;
inline double skrindle_cell_x(double cx) {
  return cx * 8 + 4;
}
inline double skrindle_cell_y(double cy) {
  return cy * 8 + 20;
}

class oMinigame_SkrindleTangleMania : public oMinigameParent {
  NG_OBJECT(oMinigame_SkrindleTangleMania, oMinigameParent)

  double SkrindleX = 10, SkrindleY = 4;  // the head in cells, whole at each cycle start
  int TravelDirection = 270;             // 0 right, 90 up, 180 left, 270 down
  int Frame = 0;                         // within the cycle
  int CycleFrames = 8;                   // frames a cell
  int Length = 0;                        // body pieces, two a gear
  // The trail, newest first: entry 0 is the cell the head stood on at the last cycle start; the first
  // Length entries are the body. Dir is the direction / 90 (-1 in the starting trail), Turn the turn
  // taken there (-1, 0 or +1).
  std::vector<int> PieceX, PieceY, PieceDir, PieceTurn;
  int AppleX = 10, AppleY = 8;   // the gear's cell; off the board while no cell is free
  std::deque<int> ControlQueue;  // turns waiting, +90 left, -90 right, oldest first
  int Multiplier = 1;            // tokens a gear
  int BonusFrames = 0;           // frames left of the multiplier banner
  bool Dead = false;
  int DeathFrames = 0;       // frames to the restart
  bool WaitForClick = true;  // halted: before the start, paused, or after a restart
  int SpawnInDelay = 1;      // frames before a click may start it
  bool Initialize = true;
  NG_FIELDS(Length, Dead, DeathFrames, WaitForClick, Multiplier, SkrindleX, SkrindleY, TravelDirection,
            SpawnInDelay)

  void on_draw() override;

  // True when the cell holds a body entry: entries Length - 1 down to 1, or to 0 with_head.
  bool touching_skrindle(double cx, double cy, bool with_head) const;
  // Puts the gear on a cell the body leaves free, or off the board when none is.
  void place_gear();
  // The header's text this frame: the pieces, or the multiplier while its banner shows.
  std::string header_text() const;
  // True while a gear is on the board.
  bool gear_on_board() const { return AppleX >= kSkrindleFirstColumn; }

 private:
  void start();
  void take_input();
  void cycle_start();
  void eat();
  void draw_board() const;
  bool hits_something() const;
};

void register_skrindle_tangle();

}  // namespace game
