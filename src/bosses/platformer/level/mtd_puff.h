// The puff a stomped enemy leaves: four frames over 15 frames, then it goes.
#pragma once

#include "bosses/platformer/level/merrytide_object.h"

namespace game {

class oMTD_Puff : public oMerrytideObject {
  NG_OBJECT(oMTD_Puff, oMerrytideObject)
 public:
  static constexpr double kFrames = 4, kLife = 15;
  double Frame = 0;
  NG_FIELDS(Frame)

  void on_create() override;
  void on_step() override;
};

}  // namespace game
