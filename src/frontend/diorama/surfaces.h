// The diorama's flat surfaces: wall panels (and the unfogged test panel), floor tiles and wall shelves.
#pragma once

#include <array>

#include "frontend/diorama/diorama_textures.h"
#include "frontend/diorama/sprite_field.h"
#include "frontend/diorama/title_object_parent.h"

namespace game {

// A vertical panel 16·sx wide at b = +8 from Bottom to Top; the texture's full height covers the room's
// height 0 to 128, so a short panel shows the band at its own heights.
class oTitle_Wall : public oTitleObjectParent {
  NG_OBJECT(oTitle_Wall, oTitleObjectParent)

  double Top = 128, Bottom = 0;
  SpriteField Tex{sTitleTex_Wall};  // the texture sprite
  NG_FIELDS(Top, Bottom, Tex)

  void on_create() override;
  void on_draw() override;

 protected:
  // The panel's quad with u from the width of Tex, textured with the sprite given.
  void draw_panel(int sprite) const;
};

// A panel left in the rooms to try textures on: always sTitleTex_Wall_Test, drawn without fog.
class oTitle_Wall_Test : public oTitle_Wall {
  NG_OBJECT(oTitle_Wall_Test, oTitle_Wall)

  void on_draw() override;
};

// A floor tile from its origin corner to (32·sx, 32·sy) in its local frame, always at the floor.
class oTitle_Floor : public oTitleObjectParent {
  NG_OBJECT(oTitle_Floor, oTitleObjectParent)

  SpriteField Tex{sTitleTex_Floor_Carpet};
  NG_FIELDS(Tex)

  void on_draw() override;
};

// A slab 4 thick with its top at Height, never turned; it selects no shader of its own, so it is
// fogged only while a prop drawn before it has left the fog selected.
class oTitle_Shelf : public oTitleObjectParent {
  NG_OBJECT(oTitle_Shelf, oTitleObjectParent)

  double Height = 0;
  std::array<double, 8> Corners{};  // (x, y) of (-, -), (+, -), (-, +), (+, +), fixed on creation
  NG_FIELDS(Height)

  void on_create() override;
  void on_draw() override;
};

// Registers the surfaces.
void register_surfaces();

}  // namespace game
