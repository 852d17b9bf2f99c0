// The dresser (solid): its Size picks its picture and shape, 32 wide and 32 tall at Size 0, 64 wide and
// 32 times Size tall from 1 to 3; the long faces show its picture up to w, the ends the rest.
#pragma once

#include "freeroam/props/prop_sets.h"

namespace game {

class oMazeProp_Dresser : public MazeBoxProp<oMaze_PropSolid> {
  NG_OBJECT(oMazeProp_Dresser, MazeBoxProp<oMaze_PropSolid>)

  static constexpr int kSizes = 4;

  // Depth := Height; the box, texel cover, in one buffer of the Size's picture.
  void on_draw() override;

  // The variant drawn: Size, kept to 0 to 3.
  int variant() const;
};

}  // namespace game
