// A solid tile of a level (16 x 16, origin at its top left corner). On its first step it picks its tile
// of the 47 blob tiles from the plain walls among its eight neighbours one tile away; it looks once.
// The platforms, the spring pot and the spike block are walls too (children of this type), so the guard
// stands on them and stops at their sides, but they keep their own pictures and leave the plain walls'
// tiles alone.
#pragma once

#include "bosses/platformer/level/merrytide_object.h"

namespace game {

class oMTD_Wall : public oMTD_WallParent {
  NG_OBJECT(oMTD_Wall, oMTD_WallParent)
 public:
  bool CheckNeighbors = true;  // the tile is still to be picked
  int Image = 0;               // the tile, 0 to 46
  NG_FIELDS(CheckNeighbors, Image)

  void on_create() override;
  void on_step() override;
};

}  // namespace game
