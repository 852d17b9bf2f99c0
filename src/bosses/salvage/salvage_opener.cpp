// The fight's opening: the skip into the fight.
#include "bosses/salvage/salvage_opener.h"

#include "bosses/salvage/salvage.h"
#include "office/night/night_controller.h"
#include "runtime/audio/audio.h"
#include "runtime/world.h"

namespace game {

void oSalvageOpener_Manager::on_step() {
  if (rt::instance_exists<oSalvage>()) rt::instance_destroy(this);
}

void oSalvageOpener_Manager::on_post_draw() {
  if (Started) return;
  oCamera* c = rt::instance_first<oCamera>();
  if (!c) return;
  Started = true;
  rt::audio_stop_all();
  c->start_salvage_fight();
}

void register_salvage_opener() {
  rt::register_type<oSalvageOpener_Manager>();
}

}  // namespace game
