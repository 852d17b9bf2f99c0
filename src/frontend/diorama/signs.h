// The diorama's billboards and strips: the sign (trees, cut-outs, posters, toys) that may turn to the
// title camera, the rope fence, and the garland sagging between its two ends.
#pragma once

#include "frontend/diorama/sprite_field.h"
#include "frontend/diorama/title_object_parent.h"
#include "office/props/garlands.h"

namespace game {

inline const rt::SpriteRef sTitleTex_RopeFence{"sTitleTex_RopeFence"};

// One vertical quad centred on the sign along its angle, a quarter of the sprite's pixel size, standing
// on Height; with FacePlayer it turns square to the title camera in every draw and keeps that angle.
class oTitleSign : public oTitleObjectParent {
  NG_OBJECT(oTitleSign, oTitleObjectParent)

  SpriteField Sprite{sMazeWall};
  double Height = 0;
  double ImageIndex = 0;  // the frame of Sprite
  bool FacePlayer = false;
  NG_FIELDS(Sprite, Height, ImageIndex, FacePlayer)

  void on_draw() override;
};

// A strip as wide as the placed footprint, a quarter of the sprite's height tall, its texture repeated
// once per unit of horizontal scale.
class oTitle_RopeFence : public oTitleObjectParent {
  NG_OBJECT(oTitle_RopeFence, oTitleObjectParent)

  SpriteField Sprite{sTitleTex_RopeFence};
  double Height = 0;
  double ImageIndex = 1;
  NG_FIELDS(Sprite, Height, ImageIndex)

  void on_draw() override;
};

// A strip 16 tall as wide as the placed footprint, in segments of half a scale unit whose top sags from
// Height at the ends to ValleyHeight below it in the middle; a scale that is no multiple of a half makes
// the last segment reach past the end.
class oTitle_HangingDecor : public oTitleObjectParent {
  NG_OBJECT(oTitle_HangingDecor, oTitleObjectParent)

  SpriteField Sprite{sMazeWall};
  double Height = 128;
  double ValleyHeight = 32;
  NG_FIELDS(Sprite, Height, ValleyHeight)

  void on_draw() override;
};

// Registers the billboards and strips.
void register_signs();

}  // namespace game
