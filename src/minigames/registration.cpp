// Every content table and object type of the minigames unit, one line each, and the cabinet's test room.
#include "minigames/registration.h"

#include "foundation/save_data.h"
#include "minigames/air/air_adventure.h"
#include "minigames/art/handheld_art.h"
#include "minigames/art/maze_micro_art.h"
#include "minigames/art/microgame_stage_art.h"
#include "minigames/cabinet/minigame_drawer.h"
#include "minigames/chomping/chomping.h"
#include "minigames/cupcake/cupcake.h"
#include "minigames/micro/microgame.h"
#include "minigames/minigame_parent.h"
#include "minigames/minigame_table.h"
#include "minigames/maze/finder.h"
#include "minigames/maze/keyboard_input.h"
#include "minigames/maze/keypad.h"
#include "minigames/maze/quiz.h"
#include "minigames/pairs/hare_pairs.h"
#include "minigames/plunder/pirate_plunder.h"
#include "minigames/puppet/puppet_patrol.h"
#include "minigames/runner/pixbrat_player.h"
#include "minigames/screen/close_popups.h"
#include "minigames/screen/paddleball.h"
#include "minigames/screen/pick_me.h"
#include "minigames/skrindle/skrindle_tangle.h"
#include "minigames/slots/gumberts_slots.h"
#include "minigames/sorter/circus_sorter.h"
#include "minigames/stage/cupcake_kick.h"
#include "minigames/stage/mask_rabbit.h"
#include "minigames/stage/scare_minions.h"
#include "minigames/stage/shock_dog.h"
#include "minigames/stage/stage_levels.h"
#include "minigames/stage/wire_pull.h"
#include "minigames/sweep/micro_sweep.h"
#include "minigames/sweep/sweep_games.h"
#include "minigames/test_views.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace game {

namespace {

// The cabinet's test room: tonight's cabinet game and the cabinet, as the cabinet scene makes them. A
// game not built yet is stood in for by the small mine-sweeping board, so the screen shows a game.
void cabinet_test_room() {
  // A custom night uses night 1's entry. The game number found there is used directly as an index
  // into arcade_games(), so the two tables must agree.
  const ArcadeGame& tonight =
      arcade_games()[static_cast<size_t>(cabinet_game(global::Night.custom ? 1 : global::Night.number).game)];
  rt::TypeInfo* game = rt::find_type(tonight.object);
  if (game)
    rt::World::get().create(*game, 0, 0, 0, -1, nullptr, nullptr);
  else
    rt::instance_create_depth<oMinigame_TobbinPollisweep>(0, 0, 0);
  // The cabinet is made in either case, after the game and at the same place and depth.
  rt::instance_create_depth<oMinigameDrawer>(0, 0, 0);
}

}  // namespace

void register_minigames() {
  load_arcade_games();
  register_handheld_art();
  register_microgame_stage_art();
  register_maze_micro_art();
  register_minigame_parent();
  load_microgames();
  register_sweep_games();
  register_micro_sweep();
  register_chomping();
  register_cupcake();
  register_air_adventure();
  register_gumberts_slots();
  register_skrindle_tangle();
  register_circus_sorter();
  register_pirate_plunder();
  register_paddleball();
  register_close_popups();
  register_pick_me();
  load_stage_levels();
  register_cupcake_kick();
  register_wire_pull();
  register_mask_rabbit();
  register_shock_dog();
  register_scare_minions();
  register_quiz();
  register_keyboard_input();
  register_keypad();
  register_finder();
  register_runner();
  register_puppet_patrol();
  register_hare_pairs();
  register_cabinet();
  register_test_views();
  rt::rooms::register_room_code("ArcadeCabinetTest", cabinet_test_room);
}

}  // namespace game
