// The sofa (solid): 112 wide and 48 deep whatever its scale (the scale only grows its footprint, its
// own picture), a seat at 24, arms to 40 and a backrest to 56 along its +b side; 17 quads of a picture
// addressed in tiles of 1/20 by 1/16.
#pragma once

#include "freeroam/props/prop_sets.h"

namespace game {

class oMazeProp_Sofa : public MazeRaisedProp<oMaze_PropSolid> {
  NG_OBJECT(oMazeProp_Sofa, MazeRaisedProp<oMaze_PropSolid>)

  // Depth := Height; the 17 quads through the transparency shader.
  void on_draw() override;
};

}  // namespace game
