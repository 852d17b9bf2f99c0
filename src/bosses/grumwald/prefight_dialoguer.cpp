// The pre-fight dialoguer.
#include "bosses/grumwald/prefight_dialoguer.h"

#include "bosses/grumwald/grumwald_manager.h"
#include "dialogue/box/text_box.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace game {

namespace {

// Waits in the draw event for the manager, opening the dialogue in the meantime and handing over
// the application surface's automatic drawing at the end.
const rt::SpriteRef sNOTHING{"sNOTHING"};

}  // namespace

void oGrumwaldPrefightDialoguer::on_create() {
  rt::World::get().app_surface_auto_draw = true;
}

void oGrumwaldPrefightDialoguer::on_draw() {
  if (rt::instance_exists<oGrumwaldManager>()) {
    rt::draw_clear_alpha(0, 0);
    rt::World::get().app_surface_auto_draw = false;
    rt::instance_destroy(this);
    return;
  }
  // Without this test a new box would be made every frame.
  if (rt::instance_exists<oTextBox>()) return;
  // The lower depth puts the box in front of this instance.
  auto* box = rt::instance_create_depth<oTextBox>(0, 0, depth - 1);
  box->TextBoxSprite = sNOTHING;
  game_text(*box, "GrumwaldFightOpener");
}

void register_grumwald_prefight_dialoguer() {
  rt::register_type<oGrumwaldPrefightDialoguer>();
}

}  // namespace game
