// Joins the subsystems into one game: registration tables first, then the start-up units in order.
#include "rooms/game_boot.h"

#include "dialogue/guards.h"
#include "dialogue/tips.h"
#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/input_slots.h"
#include "foundation/music.h"
#include "foundation/registration.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/sound_helpers.h"
#include "foundation/tables.h"
#include "foundation/trophies.h"
#include "foundation/ui_functions.h"
#include "foundation/warning_screen.h"
#include "office/monitor/games_page.h"
#include "office/monitor/monitor.h"
#include "office/night/ai_schedule.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/props/office_props.h"
#include "office/screens/game_over.h"
#include "office/screens/jumpscare.h"
#include "office/screens/night_clear.h"
#include "office/screens/night_opening.h"
#include "office/shop/items/item_effects.h"
#include "office/shop/items/kings_prize.h"
#include "office/shop/shop_catalogue.h"
#include "office/shop/shopkeeper.h"
#include "office/view/office_view.h"
#include "rooms/rooms.h"
#include "roster/animatronic_table.h"
#include "roster/contract.h"
#include "roster/descriptions.h"
#include "run/upgrade_ids.h"
#include "run/upgrades.h"

namespace game {

namespace {

// Every content table, read once before anything looks a row up, so that start-up knows their problems.
void read_content_tables() {
  load_animatronic_table();
  load_timetables();
  load_descriptions();
  load_shop_catalogue();
  load_upgrade_table();
  load_trophy_titles();
  load_tips();
  load_input_tables();
  load_music_loops();
  load_kings_prize_table();
  load_arcade_games();
  load_night_tips();
}

void register_all() {
  read_content_tables();
  // The run file's ID lists name rows of these tables.
  set_id_table("_Salvages", [](int id) { return animatronic_row(id) != nullptr; });
  set_id_table("_Upgrades", [](int id) { return id >= 0 && id < kUpgradeCount; });
  register_room_code();
  register_foundation();
  register_animatronic_data();
  register_roster_contract();
  register_descriptions();
  register_night_state();
  register_night_controller();
  register_office_view();
  register_monitor();
  register_shop();
  register_office_props();
  register_item_effects();
  register_shop_extras();
  register_office_actions();
  register_block_script();
  register_compositing_types();
  register_night_opening();
  register_night_clear();
  register_jumpscare();
  register_game_over();
}

// The script units' start-up, in its fixed order; each unit sets the globals it owns.
void startup_units() {
  tables::show_errors();     // the content tables were read at registration; the good rows stand
  warning_screen_launch();   // a new launch: the warning screen's one restart is still to come
  shader_script_init();      // 1. shader unit: the UI surface handles and the drawing globals
  generate_custom_guards();  // 2. addons unit: the four built-in guards, then the description table
  block_script_init();       // 3. 3D kit: the vertex format and the wall colour
  office_actions_init();     // 4. shared library: the summons,
  ui_functions_init();       //    the minigame window and the night's high scores,
  run_predicates_init();     //    the custom-night and microgame values,
  night_state_init();       //    and the night's values (the last attacker among them) before the first night
  font_generator_init();    // 5. the four sprite fonts; the black one becomes the current font
  animatronic_data_init();  // 6. roster unit: AI levels, audio groups, guard 0 (the save unit writes it)
  sound_scripts_init();     // 7. sound unit: the pool and special buses
  game::save_data_init();   // 8. save unit, last: a fresh run file is written from the values above
  // 9. The mouse lock comes with the game window, which the platform layer opens before these units.
}

}  // namespace

const rt::GameBoot& boot() {
  static const rt::GameBoot b{register_all, startup_units, "Night Guard", "night-guard"};
  return b;
}

}  // namespace game
