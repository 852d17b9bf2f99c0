/*
 * Gives a camera zone the sprite that sets its rectangle, and hides it.
 */
#include "bosses/platformer/level/mtd_cam_zone.h"

#include "runtime/assets.h"

namespace game {

namespace {
const rt::SpriteRef sMTD_CamZone{"sMTD_CamZone"};
}  // namespace

void oMTD_CamZone::on_create() {
  oMerrytideObject::on_create();
  sprite_index = sMTD_CamZone;
  visible = false;
}

}  // namespace game
