/*
 * Gives the floor spike one sprite to show and another to collide with, so the deadly area can
 * differ from the picture.
 */
#include "bosses/platformer/level/mtd_spike.h"

#include "runtime/assets.h"

namespace game {

namespace {
const rt::SpriteRef sMTD_Spike{"sMTD_Spike"};
const rt::SpriteRef sMTD_SpikeMask{"sMTD_SpikeMask"};
}  // namespace

void oMTD_Spike::on_create() {
  oMerrytideObject::on_create();
  sprite_index = sMTD_Spike;
  mask_index = sMTD_SpikeMask;
}

}  // namespace game
