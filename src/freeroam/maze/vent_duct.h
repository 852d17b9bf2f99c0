// The vent duct: a block 32 tall with the vent texture on its long faces and its short ends open, a
// crouch-only passage (an upright guard is stopped, a crouching one crawls along it).
#pragma once

#include "freeroam/maze/block.h"
#include "freeroam/maze/maze_object.h"
#include "runtime/assets.h"

namespace game {

inline const rt::SpriteRef sMazeTex_Vent{"sMazeTex_Vent"};

class oMazeWall_Vent : public MazeBlock<oMazeWallParent> {
  NG_OBJECT(oMazeWall_Vent, MazeBlock<oMazeWallParent>)

  void on_create() override;
  // North and south are left out when it runs north-south (sx < sy), east and west when it runs east-west;
  // a square duct shows all four.
  void on_draw() override;
};

}  // namespace game
