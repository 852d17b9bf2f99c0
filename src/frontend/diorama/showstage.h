// The show stage: a D-shaped platform 32 high whose rounded front is hung with curtains up to 128.
#pragma once

#include "frontend/diorama/title_object_parent.h"

namespace game {

// The stage's straight side lies along its local a = 0 and has no face: it stands against a wall.
class oTitle_Showstage : public oTitleObjectParent {
  NG_OBJECT(oTitle_Showstage, oTitleObjectParent)

  double Top = 128, Bottom = 0;  // kept for the room's creation code; they shape nothing
  NG_FIELDS(Top, Bottom)

  void on_draw() override;
};

// Registers the stage.
void register_showstage();

}  // namespace game
