// Spikes: the guard dies on overlapping any member of this family. oMTD_Spike is the floor spike (its
// mask the lower part of its tile), oMTD_SpikeSB the same picture with a mask round its middle, for the
// spikes that spike blocks drive. Both are drawn about their centre (origin 8, 8) and turn with their
// rotation. They do nothing each frame.
#pragma once

#include "bosses/platformer/level/merrytide_object.h"

namespace game {

class oMTD_Spike : public oMerrytideObject {
  NG_OBJECT(oMTD_Spike, oMerrytideObject)
 public:
  void on_create() override;
};

}  // namespace game
