// CUPCAKE!: a do-it turn of the boss's chain on the office stage: a cupcake pops up on the office wall
// (further out to the side at each level) and any left press kicks it away, wherever the guard looks.
#pragma once

#include <string>

#include "minigames/micro/microgame.h"
#include "office/view/office_box.h"

namespace game {

// The cupcake itself, painted on the walls from layer "OnWall".
class oMicrogame_ToyVimsyCupcake : public oOfficeSprite {
  NG_OBJECT(oMicrogame_ToyVimsyCupcake, oOfficeSprite)
 public:
  std::string Mode = "Wait";  // "Wait", then "Fadeout" once kicked
  NG_FIELDS(Mode)

  void on_create() override;
  void on_step() override;

  bool decided() const { return turn_.decided(); }

 private:
  void fade_out();

  MicrogameTurn turn_;
};

void register_cupcake_kick();

}  // namespace game
