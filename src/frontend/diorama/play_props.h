// The diorama's play corner: the puppet box with its lid flung open, and the ball pit.
#pragma once

#include "frontend/diorama/title_object_parent.h"

namespace game {

// A box 48 high whose two lid flaps hang open over its ±a sides.
class oTitle_PuppetBox : public oTitleObjectParent {
  NG_OBJECT(oTitle_PuppetBox, oTitleObjectParent)

  double HalfWidth = 16, HalfDepth = 16;  // fixed from the scales on creation
  NG_FIELDS(HalfWidth, HalfDepth)

  void on_create() override;
  void on_draw() override;
};

// A walled pit with an 8-wide rim, filled with balls up to 24.
class oTitle_Ballpit : public oTitleObjectParent {
  NG_OBJECT(oTitle_Ballpit, oTitleObjectParent)

  void on_draw() override;
};

// Registers the play corner's types.
void register_play_props();

}  // namespace game
