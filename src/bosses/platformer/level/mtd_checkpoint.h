// A checkpoint flag (16 x 16 from its top left corner). The guard raises it by touching it: from then on
// it waves, a loop of six pictures of five frames each, and the guard comes back at its centre after a
// death. Idle it shows picture 0.
#pragma once

#include "bosses/platformer/level/merrytide_object.h"

namespace game {

class oMTD_Checkpoint : public oMerrytideObject {
  NG_OBJECT(oMTD_Checkpoint, oMerrytideObject)
 public:
  static constexpr double kRate = 0.2;
  static constexpr int kLoop = 6;
  bool Active = false;
  double Frame = 0;
  NG_FIELDS(Active, Frame)

  void on_create() override;
  void on_step() override;
};

}  // namespace game
