// The gift box (solid): a body 28 square and 16 high under a lid 32 square from 16 to 24, a bow standing
// across the middle up to 32; the same size at every scale (the scale grows only its footprint).
#pragma once

#include "freeroam/props/prop_sets.h"

namespace game {

class oMazeProp_GiftBox : public MazeRaisedProp<oMaze_PropSolid> {
  NG_OBJECT(oMazeProp_GiftBox, MazeRaisedProp<oMaze_PropSolid>)

  // Depth := Height; the lid's top and underside (the box seen from above), then the bow, the lid's and
  // the body's sides, through the transparency shader.
  void on_draw() override;
};

}  // namespace game
