/*
 * Sets up the one-way platform's picture; the guard's step decides when it holds.
 */
#include "bosses/platformer/level/mtd_bridge.h"

#include "runtime/assets.h"

namespace game {

namespace {
const rt::SpriteRef sMTD_Bridge{"sMTD_Bridge"};
}  // namespace

void oMTD_Bridge::on_create() {
  oMerrytideObject::on_create();
  sprite_index = sMTD_Bridge;
}

}  // namespace game
