// Every scene family of the catalogue, one line each.
#include "scenes/registration.h"

#include "scenes/closer_scenes.h"
#include "scenes/credits_end.h"
#include "scenes/dazuvodezo_scenes.h"
#include "scenes/final_boss_scenes.h"
#include "scenes/game_text.h"
#include "scenes/game_text_midnight.h"
#include "scenes/guard_intro.h"
#include "scenes/guide_scenes.h"
#include "scenes/location_notes.h"
#include "scenes/meeting_scenes.h"
#include "scenes/microgame_scenes.h"
#include "scenes/midnight/boss_call.h"
#include "scenes/midnight/brevin_nights.h"
#include "scenes/midnight/ending_argument.h"
#include "scenes/midnight/failed_route.h"
#include "scenes/midnight/marrit_nights.h"
#include "scenes/midnight/night1.h"
#include "scenes/midnight/ultimate_nights.h"
#include "scenes/pause_scenes.h"
#include "scenes/pictures/art/story_picture_art.h"
#include "scenes/pictures/coilwick_reveal_cutscene.h"
#include "scenes/pictures/coilwick_slash_cutscene.h"
#include "scenes/pictures/qve_cutscene.h"
#include "scenes/pictures/tillwick_reveal.h"
#include "scenes/quiz_scenes.h"
#include "scenes/route_choice.h"
#include "scenes/salvage_scenes.h"
#include "scenes/scene_conventions.h"
#include "scenes/shop_scenes.h"
#include "scenes/stairs_arcade_lock_scenes.h"
#include "scenes/test_scenes.h"

namespace game {

// Fills the scene catalogue by calling each family's registration in turn, then returns with
// nothing kept here. The scene keys and overrides are loaded ahead of the first family, and the
// midnight keys ahead of the route choice and the calls and nights after it. A new family belongs
// below the load whose keys it uses.
void register_scenes() {
  load_scene_keys();
  load_scene_overrides();
  register_test_scenes();
  register_guard_intro();
  register_salvage_scenes();
  register_meeting_scenes();
  register_dazuvodezo_scenes();
  register_guide_scenes();
  register_final_boss_scenes();
  register_microgame_scenes();
  register_stairs_arcade_lock_scenes();
  register_shop_scenes();
  load_midnight_keys();
  register_route_choice_scenes();
  register_boss_call();
  register_failed_route();
  register_ending_argument();
  register_closer_scenes();
  register_pause_scenes();
  register_credits_end();
  register_night1_call();
  register_marrit_nights();
  // The story pictures: addon scripts put them up, steer them and take them down as the built-in
  // conversations do.
  register_story_picture_art();
  // The strings must match the field names the class lists in NG_FIELDS. Scripts may write any
  // slide number, which is why shown_frame() clamps it to 0 to 7 before picking a frame.
  rt::register_type<oQVECutscene>().open_to_scripts(rt::kScriptCreate, {"CurrentSlide", "FadeTarget"});
  // No fields are opened here or for the reveal below: both animate from their own starting
  // values, and the slash card also destroys itself when its cover is full.
  rt::register_type<oCoilwickSlashCutscene>().open_to_scripts(rt::kScriptCreate);
  rt::register_type<oCoilwickRevealCutscene>().open_to_scripts(rt::kScriptCreate);
  // PuppetReveal is the only field opened; the angle and the fade follow from it and from the
  // defaults.
  rt::register_type<oTillwickReveal>().open_to_scripts(rt::kScriptCreate, {"PuppetReveal"});
  register_ultimate_nights();
  register_quiz_scenes();
  register_location_notes();
  register_brevin_nights();
}

}  // namespace game
