// The diorama's games: the arcade cabinet with its stepped front and the skee-ball lane. Both carry the
// ceiling tile as their sprite and are turned half round when placed, so their fronts face the +y side of
// their placement.
#pragma once

#include "frontend/diorama/diorama_textures.h"
#include "frontend/diorama/sprite_field.h"
#include "frontend/diorama/title_object_parent.h"

namespace game {

// A cabinet 80 high on the ceiling tile's footprint; every face is mapped one texel per unit from its
// 64 x 96 art (TextureSprite).
class oTitle_ArcadeCabinet : public oTitleObjectParent {
  NG_OBJECT(oTitle_ArcadeCabinet, oTitleObjectParent)

  SpriteField TextureSprite{sTitleTex_ArcadeCabinet};
  NG_FIELDS(TextureSprite)

  void on_create() override;
  void on_draw() override;
  // Corners are not rounded, and heights are absolute.
  double fx(double a, double b) const override;
  double fy(double a, double b) const override;
  double fz(double c) const override;
};

// A lane 48 wide and 96 long, rising to a target board and a marquee 80 high at its back.
class oTitle_SkeeBall : public oTitleObjectParent {
  NG_OBJECT(oTitle_SkeeBall, oTitleObjectParent)

  int TextureSprite = -1;  // kept for the room's creation code; it shapes nothing
  NG_FIELDS(TextureSprite)

  void on_create() override;
  void on_draw() override;
};

// Registers the games.
void register_arcade();

}  // namespace game
