// Joins the subsystems into one game: their registration tables first, then the start-up units in order.
#include "rooms/game_boot.h"

#include "bosses/platformer/level/level_files.h"
#include "bosses/registration.h"
#include "dialogue/guards.h"
#include "dialogue/registration.h"
#include "extras/registration.h"
#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/registration.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/sound_helpers.h"
#include "foundation/tables.h"
#include "foundation/ui_functions.h"
#include "foundation/warning_screen.h"
#include "freeroam/registration.h"
#include "frontend/registration.h"
#include "minigames/registration.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/registration.h"
#include "rooms/rooms.h"
#include "roster/animatronic_table.h"
#include "roster/registration.h"
#include "run/registration.h"
#include "runtime/room_checks.h"
#include "scenes/registration.h"

namespace game {

namespace {

// One registration table per folder: each reads its content tables (so that start-up knows their
// problems), then registers its object types and globals.
void register_all() {
  register_room_code();
  register_foundation();
  register_roster();
  register_dialogue();
  register_run();
  register_office();
  register_frontend();
  register_scenes();
  register_freeroam();
  register_minigames();
  register_bosses();
  register_extras();
  rt::rooms::check_types();  // every room file against the types just registered
}

// The script units' start-up, in its fixed order; each unit sets the globals it owns.
void startup_units() {
  tables::show_errors();     // the content tables were read at registration; the good rows stand
  warning_screen_launch();   // a new launch: the warning screen's one restart is still to come
  level_files::new_launch();  //   and a damaged level file is reported again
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
