// The stairs (solid): a flight rising toward +b over the whole footprint (16 times the placed scales on
// each side of the position), one 8-unit step per 8 units of b, drawn as dark risers and light treads.
// A step's height counts its Height once in the step and once more as the base, so the first riser's
// foot is at twice the Height.
#pragma once

#include "freeroam/props/prop_sets.h"

namespace game {

class oMazeProp_Stairs : public MazeBoxProp<oMaze_PropSolid> {
  NG_OBJECT(oMazeProp_Stairs, MazeBoxProp<oMaze_PropSolid>)

  static constexpr double kStep = 8;

  // Depth := Height; every step's riser and tread in one buffer.
  void on_draw() override;

  // Steps while i < 4 times the vertical scale (the last may run past the +b edge).
  int steps() const;
};

}  // namespace game
