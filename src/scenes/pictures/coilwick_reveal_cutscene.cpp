// The reveal's two layers easing in from the left, and the guard pictures it owns.
#include "scenes/pictures/coilwick_reveal_cutscene.h"

#include <algorithm>

#include "dialogue/addons/import_media.h"
#include "foundation/save_data.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"

namespace game {

namespace {

constexpr double kGuardLayerLead = 1.2;  // the guard's layer starts this much further out
constexpr double kEase = 0.05;

}  // namespace

void oCoilwickRevealCutscene::on_create() {
  GuardSprites = import_guard_sprites("Coilwick");
}

void oCoilwickRevealCutscene::on_draw() {
  if (GuardSprites >= 0) {
    const int last = rt::sprite_get_number(GuardSprites) - 1;
    rt::draw_sprite(GuardSprites, 0, Offset + kRestX, 0);
    rt::draw_sprite(GuardSprites, std::clamp(global::Guard + 1, 1, std::max(1, last)),
                    kGuardLayerLead * Offset + kRestX, 0);
  }
  Offset -= kEase * Offset;
}

void oCoilwickRevealCutscene::on_clean_up() {
  if (GuardSprites >= 0) rt::sprite_delete(GuardSprites);
  GuardSprites = -1;
}

}  // namespace game
