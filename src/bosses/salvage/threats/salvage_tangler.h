// One strand of the salvage boss's wire tangle: it shoots in along its angle from behind an edge of the
// screen, stops 80 px short of the edge point, and swings back out when the tangle pulls away.
#pragma once

#include "runtime/instance.h"

namespace game {

class oSalvage_Tangler : public rt::Instance {
  NG_OBJECT(oSalvage_Tangler, rt::Instance)

  double BaseX = 0, BaseY = 0;  // its edge point
  double Dist = -800;           // along its angle from the edge point
  double DistSpeed = 5;
  bool Retreating = false;
  double Angleness = 0.5;  // how far it swings while pulling back
  NG_FIELDS(BaseX, BaseY, Dist, DistSpeed, Retreating, Angleness)

  void on_create() override;
  void on_draw() override {}
  void on_post_draw() override;  // moves and draws it into the UI surface
};

void register_salvage_tangler();

}  // namespace game
