/*
 * Marks the goal in a room that draws it: the kid at a fixed offset first, then the zone's own
 * scaled sprite over it.
 */
#include "bosses/platformer/level/mtd_cutscene_zone.h"

#include "runtime/assets.h"
#include "runtime/gfx/draw.h"

namespace game {

namespace {
const rt::SpriteRef sMTD_CamZone{"sMTD_CamZone"};
const rt::SpriteRef sMTD_Kid{"sMTD_Kid"};
}  // namespace

void oMTD_CutsceneZone::on_create() {
  oMerrytideObject::on_create();
  sprite_index = sMTD_CamZone;
}

void oMTD_CutsceneZone::on_draw() {
  rt::draw_sprite(sMTD_Kid, 0, x + kKidX, y + kKidY);
  draw_self();
}

}  // namespace game
