// The strips: the tiled wall strip, its picture repeated along a wall from Bottom to Top (a strip reaching
// above the ceiling repeats it upward), and the sagging strip, a garland or a wire hung between two ends
// in half-unit segments that alternate the picture's halves.
#pragma once

#include "freeroam/maze/maze_wall.h"
#include "freeroam/maze/partial_walls.h"
#include "freeroam/maze/upright_pictures.h"

namespace game {

class oMazeWall_Flat_Loop : public oMazeWall {
  NG_OBJECT(oMazeWall_Flat_Loop, oMazeWall)

  SpriteField Sprite{sMazeWall};
  double Top = 128, Bottom = 0;  // the strip's z range
  bool FacePlayer = false;       // kept for the rooms; the strip never turns
  NG_FIELDS(Sprite, Top, Bottom, FacePlayer)

  void on_create() override;
  // Depth 0; one buffer of six vertices, its ends and heights rounded to whole units.
  void on_draw() override;
};

class oMazeSign_Looping : public oMazeSign {
  NG_OBJECT(oMazeSign_Looping, oMazeSign)

  static constexpr double kEndDrop = 24, kSag = 32;

  // The segments between its ends, one buffer through the transparency shader.
  void on_draw() override;
};

}  // namespace game
