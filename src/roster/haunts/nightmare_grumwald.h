// Nightmare Grumwald (ID 22): never seen; while the office is hotter than its limit its level rises and
// the HUD's jaws close in, cooling lets it fall, and at the full level it kills.
#pragma once

#include "foundation/animatronic_ids.h"
#include "roster/contract.h"

namespace game {

class oNightmareGrumwald : public RosterObject {
  NG_OBJECT(oNightmareGrumwald, RosterObject)
 public:
  oNightmareGrumwald() : RosterObject(anim::NightmareGrumwald) {}

  double GrumwaldLevel = 0;  // 0 to 1; kills at 1
  NG_FIELDS(GrumwaldLevel)

  // The temperature above which its level rises, and the seconds above it that kill.
  double limit() const { return 30 - AI; }
  double time_to_kill() const { return 10 - AI / 4.0; }

 protected:
  void tick() override;
  void release() override;
};

}  // namespace game
