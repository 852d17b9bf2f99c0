/*
 * Runs the parent spike's creation first, so the mask set here is the one that stays.
 */
#include "bosses/platformer/level/mtd_spike_sb.h"

#include "runtime/assets.h"

namespace game {

namespace {
const rt::SpriteRef sMTD_SpikeMaskAlt{"sMTD_SpikeMaskAlt"};
}  // namespace

void oMTD_SpikeSB::on_create() {
  oMTD_Spike::on_create();
  mask_index = sMTD_SpikeMaskAlt;
}

}  // namespace game
