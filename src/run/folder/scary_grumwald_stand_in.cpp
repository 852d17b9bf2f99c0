// The monologue's stand-in host.
#include "run/folder/scary_grumwald_stand_in.h"

#include "dialogue/box/text_box.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace game {

namespace {

// Opens the monologue's text box on creation and does nothing more. The box gets the depth the
// host was created with, since the host moves to 10 only after the box exists.
const rt::SpriteRef sNOTHING{"sNOTHING"};

}  // namespace

void oScaryGrumwald::on_create() {
  auto* box = rt::instance_create_depth<oTextBox>(0, 0, depth);
  box->TextBoxSprite = sNOTHING;
  game_text(*box, "GrumwaldMonologue");
  depth = kDepth;
  rt::audio_stop_all();
}

void register_scary_grumwald_stand_in() {
  rt::register_type<oScaryGrumwald>();
}

}  // namespace game
