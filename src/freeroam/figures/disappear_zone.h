// A vanish zone: an invisible rectangle (its mask, as placed) with a direction, its own angle. While the
// reticle lies in it and the guard looks within 45 degrees of that direction, every child figure that may
// be seen starts vanishing, all over the room.
#pragma once

#include "runtime/instance.h"

namespace game {

class oDisappearZone : public rt::Instance {
  NG_OBJECT(oDisappearZone, rt::Instance)

 public:
  static constexpr double kCone = 45;  // the look must differ from the zone's angle by less

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
};

}  // namespace game
