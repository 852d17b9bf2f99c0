#include "bosses/platformer/level/mtd_puff.h"

#include <cmath>

#include "runtime/assets.h"
#include "runtime/world.h"

namespace game {

namespace {
const rt::SpriteRef sMTD_Puff{"sMTD_Puff"};
}  // namespace

void oMTD_Puff::on_create() {
  oMerrytideObject::on_create();
  sprite_index = sMTD_Puff;
  Frame = 0;
}

void oMTD_Puff::on_step() {
  image_index = std::floor(Frame);
  Frame += kFrames / kLife;
  // Whole frames of 4/15 add up a hair short of 4 at the 15th.
  if (Frame >= kFrames - 1e-9) rt::instance_destroy(this);
}

}  // namespace game
