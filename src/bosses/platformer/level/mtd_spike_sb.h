// A spike with the other mask (round its middle), the kind a spike block drives in and out.
#pragma once

#include "bosses/platformer/level/mtd_spike.h"

namespace game {

class oMTD_SpikeSB : public oMTD_Spike {
  NG_OBJECT(oMTD_SpikeSB, oMTD_Spike)
 public:
  void on_create() override;
};

}  // namespace game
