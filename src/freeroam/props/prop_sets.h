// The two sets every prop of the locations belongs to, and the fields the box props share.
//
// oMaze_PropSolid: furniture. It stops the guard as a plain wall does, upright or crouched, and blocks
// the chaser (it is a member of the wall set), over its own picture as its footprint.
// oMaze_PropWalkthrough: what the guard walks through or under: door and window frames, the roof, the
// hanging cupboard. Both sets take part in the zones' culling and get the camera's view flag.
#pragma once

#include "freeroam/maze/maze_object.h"
#include "frontend/diorama/diorama_textures.h"
#include "runtime/instance.h"

namespace game {

class oMaze_PropSolid : public oMazeWallParent {
  NG_OBJECT(oMaze_PropSolid, oMazeWallParent)
};

class oMaze_PropWalkthrough : public oMaze_Object {
  NG_OBJECT(oMaze_PropWalkthrough, oMaze_Object)
};

// A box prop: its base height and variant, set by the room, and the ceiling tile as its own picture,
// never drawn, the footprint the zones and the collision sets test (scaled as placed).
template <class SetT>
class MazeBoxProp : public SetT {
 public:
  double Height = 0;  // the base height, the depth at every draw
  int Size = 0;       // the variant (only the dresser reads it)
  NG_FIELDS(Height, Size)

  void on_create() override { this->sprite_index = sMazeTex_Ceiling; }
};

// The roof and the sofa: a base height set by the room and the ceiling tile as their own picture, as
// the box props have, without a variant.
template <class SetT>
class MazeRaisedProp : public SetT {
 public:
  double Height = 0;  // the base height, the depth at every draw
  NG_FIELDS(Height)

  void on_create() override { this->sprite_index = sMazeTex_Ceiling; }
};

}  // namespace game
