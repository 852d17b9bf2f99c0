// The diorama's props laid out round a centre: the party hat, the carousel that stands still, the spiral
// slide and the curtained round stage.
#pragma once

#include "frontend/diorama/title_object_parent.h"

namespace game {

inline const rt::SpriteRef sTitleTex_PartyHat{"sTitleTex_PartyHat"};
inline const rt::SpriteRef sTitleTex_CarouselRim{"sTitleTex_CarouselRim"};
inline const rt::SpriteRef sTitleTex_CarouselHorse{"sTitleTex_CarouselHorse"};

// The polar corners: r out from the centre in direction d (degrees) plus the angle, not rounded; az is
// the rounded height over the depth.
class oTitlePolarProp : public oTitleObjectParent {
  NG_OBJECT(oTitlePolarProp, oTitleObjectParent)

  double ax(double r, double d) const;
  double ay(double r, double d) const;
  double az(double c) const;
  MeshPoint polar(double r, double d, double c, double u, double v) const;
};

// A cone of 8 triangles, base radius 8 at Height and apex 16 above it; the texture tiles twice each way.
class oTitle_PartyHat : public oTitlePolarProp {
  NG_OBJECT(oTitle_PartyHat, oTitlePolarProp)

  double Height = 32;
  double Image = 0;  // the frame of the hat's texture
  NG_FIELDS(Height, Image)

  void on_draw() override;
};

// Sixteen sides of radius 40, its bands in one buffer, and four horse signs at fixed heights between 0
// and 16 that their directions give.
class oTitle_Carousel : public oTitlePolarProp {
  NG_OBJECT(oTitle_Carousel, oTitlePolarProp)

  void on_draw() override;
};

// A trough winding half a turn up from 56 to 104 round the instance's axis, with a straight run-out
// falling from 56 to 48; it does not turn with its angle.
class oTitle_Slide : public oTitleObjectParent {
  NG_OBJECT(oTitle_Slide, oTitleObjectParent)

  // Offsets a (along direction d) and b (across it) from the axis, rounded.
  double ax(double a, double b, double d) const;
  double ay(double a, double b, double d) const;

  void on_draw() override;
};

// A round stage of 16 sides and radius 80, 32 high, hung with curtains to 128 on every side but the open
// one, centred on the angle.
class oTitle_PiratesCove : public oTitlePolarProp {
  NG_OBJECT(oTitle_PiratesCove, oTitlePolarProp)

  void on_draw() override;
};

// Reads the carousel's bands and registers the round props.
void register_polar_props();

}  // namespace game
