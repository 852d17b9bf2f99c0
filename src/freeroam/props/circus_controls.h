// The circus controls (solid): a control desk 96 wide, 40 deep and 48 tall with a sloping panel, laid
// out on the map's own axes whatever its angle, from the floor whatever its Height (which only orders
// its drawing). Its back is not drawn.
#pragma once

#include "freeroam/props/prop_sets.h"

namespace game {

class oMazeProp_CircusControls : public MazeBoxProp<oMaze_PropSolid> {
  NG_OBJECT(oMazeProp_CircusControls, MazeBoxProp<oMaze_PropSolid>)

  // Depth := Height; the front, the panel, the top strip, then each end's lower and upper part.
  void on_draw() override;
};

}  // namespace game
