// Joins the subsystems into one game: registration tables first, then the start-up units in order.
#include "rooms/game_boot.h"

#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/office_actions.h"
#include "foundation/registration.h"
#include "foundation/save_data.h"
#include "foundation/sound_helpers.h"
#include "office/night_clear.h"
#include "office/night_controller.h"
#include "office/night_opening.h"
#include "office/night_state.h"
#include "rooms/rooms.h"
#include "roster/animatronic_table.h"
#include "roster/contract.h"
#include "roster/descriptions.h"

namespace game {

namespace {

void register_all() {
  register_room_code();
  register_foundation();
  register_animatronic_data();
  register_roster_contract();
  register_descriptions();
  register_night_state();
  register_night_controller();
  register_office_actions();
  register_block_script();
  register_compositing_types();
  register_night_opening();
  register_night_clear();
}

void startup_units() {
  shader_script_init();     // shader unit: the UI surface handles and the drawing globals
  reset_descriptions();     // addons unit: the guard names, then the description table
  block_script_init();      // 3D kit: the vertex format and the wall colour
  office_actions_init();    // shared library: the last attacker and the summons
  night_state_init();       // the night's values before the first night
  animatronic_data_init();  // roster unit: AI levels, audio groups, guard 0 (the save unit writes the guard)
  sound_scripts_init();     // sound unit: the pool and special buses
  game::save_data_init();   // keep last: a fresh run file is written from values the earlier units set
}

}  // namespace

const rt::GameBoot& boot() {
  static const rt::GameBoot b{register_all, startup_units};
  return b;
}

}  // namespace game
