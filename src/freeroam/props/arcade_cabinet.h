// The arcade cabinet (solid): 80 tall on the ceiling tile's footprint, turned half round when placed so
// its front faces +y at angle 0; a lower front, a control ledge at 32 to 34, a screen sloping back from
// the bezel behind a recess open at both sides, and a marquee from 68 to 80 overhanging it. One cabinet
// of a location is Playable: its screen animates, the others show the dark screen.
#pragma once

#include "freeroam/props/prop_sets.h"
#include "frontend/diorama/sprite_field.h"

namespace game {

class oMazeProp_ArcadeCabinet : public oMaze_PropSolid {
  NG_OBJECT(oMazeProp_ArcadeCabinet, oMaze_PropSolid)

  static constexpr int kScreenFrames = 30;  // drawn frames each animation frame of the screen shows

  SpriteField TextureSprite;  // the 64 x 96 atlas (the first cabinet's when unset or unknown)
  bool Playable = false;      // the one cabinet whose game the location's arcade point plays
  int Frame = 0;              // the screen's clock, 0 to 59, one step per drawn frame
  NG_FIELDS(TextureSprite, Playable, Frame)

  // The ceiling tile as its own picture, the angle turned by 180.
  void on_create() override;
  // Five buffers through the transparency shader (front pieces, back, right side, left side, screen),
  // the top flat at 80; then Frame advances.
  void on_draw() override;

  // The frame of the screen picture shown at a clock reading.
  static int screen_frame(bool playable, int frame);
};

}  // namespace game
