// What surrounds the building in the diorama: the black blocks of the neighbourhood, the ceiling plane,
// the drifting sky that rains round the title camera, the raindrop, and the arch left in for placement
// tests.
#pragma once

#include <random>

#include "frontend/diorama/title_object_parent.h"

namespace game {

inline const rt::SpriteRef sTitleTex_BLACK{"sTitleTex_BLACK"};
// The placed sprites the blocks' roofs and the sky draw flat.
inline const rt::SpriteRef sTitle_BlockRoof{"sTitle_BlockRoof"};
inline const rt::SpriteRef sTitle_Sky{"sTitle_Sky"};

// A box of the placed footprint, never turned, from the ground to Height, its sides black and unfogged;
// its roof is its own sprite at the height it had when it was created.
class oTitleProp_Building : public oTitleObjectParent {
  NG_OBJECT(oTitleProp_Building, oTitleObjectParent)

  double Height = 0;
  double RoofHeight = 0;  // fixed on creation
  NG_FIELDS(Height)
  NG_READ_FIELDS(RoofHeight)

  void on_create() override;
  void on_draw() override;
};

// Its own sprite drawn flat at the top of the rooms, 128, in the fog.
class oTitle_Ceiling : public oTitleObjectParent {
  NG_OBJECT(oTitle_Ceiling, oTitleObjectParent)

  void on_create() override;
  void on_draw() override;
};

// The night sky 256 up over the room's centre, unfogged and 99 times its sprite's size, drifting south
// 0.25 a frame within 0 to 512; every frame it drops 8 raindrops within 64 of the title camera.
class oTitleProp_Sky : public oTitleObjectParent {
  NG_OBJECT(oTitleProp_Sky, oTitleObjectParent)

  void on_create() override;
  void on_draw() override;

 private:
  // The rain's own draws, seeded from the game's seed: how long the title screen rained must not change
  // what the game's random draws give afterwards.
  std::mt19937 rain_;
};

// A thin white streak 4 tall at half alpha falling 8 a frame from 160; gone once below the ground, so it
// is drawn 21 times.
class oRaindrop : public rt::Instance {
  NG_OBJECT(oRaindrop, rt::Instance)

  double Height = 160;
  NG_FIELDS(Height)

  void on_draw() override;
};

// A flat outline on the ground: a half ring from 32 to 48 in six chords with the radial lines between
// them, and a filled disc of 8 at the centre.
class oTitle_Archway : public oTitleObjectParent {
  NG_OBJECT(oTitle_Archway, oTitleObjectParent)

  void on_draw() override;
};

// Registers the scenery.
void register_scenery();

}  // namespace game
