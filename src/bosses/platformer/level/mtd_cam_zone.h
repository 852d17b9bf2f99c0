// A camera zone: a rectangle the size of its scaled sprite (16 x 16 at scale 1, from its top left corner).
// The guard makes the zone it enters the one that bounds the handheld's camera. The host never draws it.
#pragma once

#include "bosses/platformer/level/merrytide_object.h"

namespace game {

class oMTD_CamZone : public oMerrytideObject {
  NG_OBJECT(oMTD_CamZone, oMerrytideObject)
 public:
  void on_create() override;
};

}  // namespace game
