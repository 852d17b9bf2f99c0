// The opening's manager: the locks while it plays, and the skip into the fight.
#include "bosses/salvage/salvage_opener.h"

#include "bosses/salvage/opener_dead_marrit.h"
#include "bosses/salvage/opener_marrit.h"
#include "bosses/salvage/opener_salvage.h"
#include "bosses/salvage/salvage.h"
#include "dialogue/phone/boss_callers.h"
#include "foundation/compositing.h"
#include "foundation/save_data.h"
#include "foundation/ui_functions.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/view/office_box.h"
#include "roster/door_attackers/molten_tobbin.h"
#include "roster/stage/coilwick.h"
#include "roster/vents/sinnet.h"
#include "roster/watchers/junkabelle.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/input.h"
#include "runtime/world.h"

namespace game {

namespace {


// Renewed every step, so the locks hold while the scene lasts and end soon after it.
constexpr double kLockSeconds = 0.1;

}  // namespace

void oSalvageOpener_Manager::on_create() {
  rt::instance_create_layer<oSalvageOpener_Marrit>(0, 0, kLayerBehindWall);
}

void oSalvageOpener_Manager::on_step() {
  disable_camera(kLockSeconds);
  disable_doors(kLockSeconds);
  disable_fan(kLockSeconds);
  disable_flashlight(kLockSeconds);
  global::Temperature = 0;
  if (rt::instance_exists<oSalvage>()) rt::instance_destroy(this);
  rt::instance_destroy_all<oCoilwick>();
  rt::instance_destroy_all<oSinnet>();
  rt::instance_destroy_all<oJunkabelle>();
  rt::instance_destroy_all<oMoltenTobbin>();
}

void oSalvageOpener_Manager::skip() {
  rt::audio_stop_all();
  if (oCamera* c = rt::instance_first<oCamera>()) c->start_salvage_fight();
  rt::instance_destroy_all<oSalvageOpener_Marrit>();
  rt::instance_destroy_all<oSalvageOpener_Salvage>();
  rt::instance_destroy_all<oSalvageOpener_DeadMarrit>();
}

void oSalvageOpener_Manager::on_post_draw() {
  for (oSalvageOpener_Marrit* m : rt::instances_of<oSalvageOpener_Marrit>()) m->post_draw_subtitles();
  const bool clicked = rt::mouse_check_button_pressed(rt::mb::left) &&
                       mouse_in_zone(kSkipLeft, PhoneButtonY, kSkipWidth, kSkipHeight);
  // Once the fight runs the manager goes at its next step; it never starts a second one.
  if (!rt::instance_exists<oSalvage>() && (global::BossPhase > 0 || global::Night.is_custom() || clicked))
    skip();
  PhoneButtonY += (kSkipTop - PhoneButtonY) / 10;
  set_target_to_ui();
  draw_skip_button(kSkipLeft, PhoneButtonY, kSkipWidth, kSkipHeight);
  rt::surface_reset_target();
}

void register_salvage_opener() {
  rt::register_type<oSalvageOpener_Manager>();
}

}  // namespace game
