// The gabled house roof (walk-through: it sits on the walls, from 128 up): two 8-thick slabs from eaves
// at 128 on the a sides to a ridge along b, reaching 8 beyond the scaled cell on every side, an attic
// ceiling under them, and the house's outer wall filling the gable at the -b end only.
#pragma once

#include "freeroam/props/prop_sets.h"

namespace game {

class oMazeProp_HouseRoof : public MazeRaisedProp<oMaze_PropWalkthrough> {
  NG_OBJECT(oMazeProp_HouseRoof, MazeRaisedProp<oMaze_PropWalkthrough>)

  static constexpr double kEaves = 128, kOverhang = 8, kThickness = 8;

  // Depth := Height; the slabs and ceiling, then the gable.
  void on_draw() override;

  // The ridge's height: 128 + 8 times the horizontal scale.
  double ridge() const { return kEaves + 8 * image_xscale; }
};

}  // namespace game
