// The shelf board: an 8-unit slab whose top is at Height, its sides of the shelf texture, its underside
// dark, its own (dark) picture as its top. A board is furniture on a shelf wall, not a wall: it takes part
// in the zones' culling but in no collision set.
#pragma once

#include "freeroam/maze/block.h"
#include "freeroam/maze/maze_object.h"
#include "runtime/assets.h"

namespace game {

inline const rt::SpriteRef sMazeTex_Shelf{"sMazeTex_Shelf"};

class oMazeShelf : public MazeBlock<oMaze_Object> {
  NG_OBJECT(oMazeShelf, MazeBlock<oMaze_Object>)

  static constexpr double kThickness = 8;

  double Height = 0;  // z of its top
  NG_FIELDS(Height)

  void on_create() override;
  // Depth := Height; the sides, the underside, then the top.
  void on_draw() override;
};

}  // namespace game
