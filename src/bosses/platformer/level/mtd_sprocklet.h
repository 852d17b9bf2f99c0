// The walking enemy: it paces along the ground at Speed pixels a frame, turning at a wall and at a ledge
// (it never walks off), and never falls. The guard dies touching it from the side and destroys it coming
// down on it from above; then it leaves a puff and a respawner, which brings it back where it was stomped,
// walking left, at the guard's next death. Drawn about its centre (origin 8, 8), facing its Direction.
#pragma once

#include "bosses/platformer/level/merrytide_object.h"

namespace game {

class oMTD_Sprocklet : public oMerrytideObject {
  NG_OBJECT(oMTD_Sprocklet, oMerrytideObject)
 public:
  int Direction = -1;  // -1 left, 1 right
  double Speed = 0.5;
  NG_FIELDS(Direction, Speed)

  void on_create() override;
  void on_step() override;
  void on_destroy() override;

 private:
  double walked_ = 0;  // pixels walked, for the two walking pictures
};

}  // namespace game
