// The exit of locations 1 to 4: an interaction point ("Escape") that waits outside the map until the
// Dazuvodezo's mask is taken, then stands at its spot. A room without a Dazuvodezo keeps it outside.
#pragma once

#include "freeroam/interaction/interaction_point.h"

namespace game {

class oInteraction_Escape : public oInteractionPoint {
  NG_OBJECT(oInteraction_Escape, oInteractionPoint)

 public:
  static constexpr double kAway = -512;

  double OriginalX = 0, OriginalY = 0;  // its spot
  NG_FIELDS(OriginalX, OriginalY)

  // Remembers its spot and waits outside the map.
  void on_create() override;
  // At its spot once the Dazuvodezo is activated.
  void on_begin_step() override;
};

}  // namespace game
