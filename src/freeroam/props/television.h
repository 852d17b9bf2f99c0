// The television: a box 48 wide, 32 deep and 32 tall (solid) with its front on the +b side, a screen
// 2 units behind the front that switches between two patches of its picture every 60 drawn frames, and
// an antenna across the middle of its top.
#pragma once

#include "freeroam/props/prop_sets.h"

namespace game {

class oMazeProp_TavikTV : public MazeBoxProp<oMaze_PropSolid> {
  NG_OBJECT(oMazeProp_TavikTV, MazeBoxProp<oMaze_PropSolid>)

  static constexpr int kBlinkFrames = 60;

  int Frame = 0;  // drawn frames, 0 to 119; the second patch shows from 60 to 119
  NG_FIELDS(Frame)

  void on_create() override;
  // Depth := Height; cover and three sides, the front, the screen, the antenna; then Frame advances.
  void on_draw() override;

  // The v of the screen's patch at a count of drawn frames.
  static double screen_v(int frame);
};

}  // namespace game
