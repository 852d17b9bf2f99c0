// The partial walls: a block cut at Height. The hanging wall fills Height to the ceiling and lets a
// crouching guard pass under it; the low wall fills the floor to Height and stops a crouching guard too.
// Both crop the wall texture as a full wall would show it at those heights, so a hanging wall over a low
// wall at the same Height shows the texture exactly once from the floor to the ceiling.
#pragma once

#include "freeroam/maze/maze_wall.h"

namespace game {

class oMazeWall_Partial : public MazeBlock<oMazeWallParent> {
  NG_OBJECT(oMazeWall_Partial, MazeBlock<oMazeWallParent>)

  double Height = 64;  // where it is cut; read in every draw
  NG_FIELDS(Height)

  void on_create() override;
  // Depth := Height; the sides from 128 down to Height, then its underside at Height.
  void on_draw() override;
};

class oMazeWall_PartialBottom : public oMazeWall {
  NG_OBJECT(oMazeWall_PartialBottom, oMazeWall)

  double Height = 64;  // where it is cut; read in every draw
  NG_FIELDS(Height)

  void on_create() override;
  // Depth := Height; the sides from Height down to the floor, then its top at Height.
  void on_draw() override;
};

// v of the wall texture at height z on a full wall.
inline double wall_v(double z) {
  return (kMazeCeiling - z) / kMazeCeiling;
}

}  // namespace game
