// The plain wall block: sides of the wall texture from the floor to the ceiling, repeated once per 32
// units, its own picture as its top at 128. Every block that must stop a crouching guard too derives
// from it.
#pragma once

#include "freeroam/maze/block.h"
#include "freeroam/maze/maze_object.h"
#include "runtime/assets.h"

namespace game {

// The top picture of the blocks: a 32-unit square centred on its origin, also their collision shape.
inline const rt::SpriteRef sMazeBlockTop{"sMazeBlockTop"};

// Heights of a location: the floor and the ceiling of the ordinary rooms.
constexpr double kMazeFloor = 0, kMazeCeiling = 128;

class oMazeWall : public MazeBlock<oMazeWallParent> {
  NG_OBJECT(oMazeWall, MazeBlock<oMazeWallParent>)

  // The own picture unless the room gave one, the footprint with the wall texture, depth 128.
  void on_create() override;
  // The four sides from 0 to 128 and the top.
  void on_draw() override;
};

// Gives a maze object its own picture when the room placed it with none.
void give_own_picture(rt::Instance& inst, int sprite);

}  // namespace game
