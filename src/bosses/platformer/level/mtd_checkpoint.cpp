/*
 * Holds a flag at picture 0 until the guard sets Active, then loops the waving pictures.
 */
#include "bosses/platformer/level/mtd_checkpoint.h"

#include <cmath>

#include "runtime/assets.h"

namespace game {

namespace {
const rt::SpriteRef sMTD_Checkpoint{"sMTD_Checkpoint"};
}  // namespace

void oMTD_Checkpoint::on_create() {
  oMerrytideObject::on_create();
  sprite_index = sMTD_Checkpoint;
  Active = false;
  Frame = 0;
}

void oMTD_Checkpoint::on_step() {
  image_index = 0;
  if (!Active) return;
  Frame += kRate;
  // Picture 0 stays out of the loop: Frame 5.8 gives picture 6, and Frame 6 wraps to picture 1.
  image_index = 1 + static_cast<int>(std::floor(Frame + 1e-9)) % kLoop;
}

}  // namespace game
