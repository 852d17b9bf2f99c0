// Every scene family of the catalogue, one line each.
#include "scenes/registration.h"

#include "scenes/dazuvodezo_scenes.h"
#include "scenes/final_boss_scenes.h"
#include "scenes/game_text.h"
#include "scenes/game_text_midnight.h"
#include "scenes/guard_intro.h"
#include "scenes/guide_scenes.h"
#include "scenes/meeting_scenes.h"
#include "scenes/microgame_scenes.h"
#include "scenes/midnight/boss_call.h"
#include "scenes/midnight/brevin_nights.h"
#include "scenes/route_choice.h"
#include "scenes/salvage_scenes.h"
#include "scenes/scene_conventions.h"
#include "scenes/shop_scenes.h"
#include "scenes/stairs_arcade_lock_scenes.h"
#include "scenes/test_scenes.h"

namespace game {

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
  register_brevin_nights();
}

}  // namespace game
