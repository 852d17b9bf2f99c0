// Every content table and object type of the boss fights, one line each.
#include "bosses/registration.h"

#include "bosses/grumwald/art/grumwald_art.h"
#include "bosses/grumwald/art/grumwald_stage_art.h"
#include "bosses/grumwald/grumwald.h"
#include "bosses/grumwald/grumwald_attack_parent.h"
#include "bosses/grumwald/grumwald_claw.h"
#include "bosses/grumwald/grumwald_ending_scare.h"
#include "bosses/grumwald/grumwald_game_over.h"
#include "bosses/grumwald/grumwald_manager.h"
#include "bosses/grumwald/grumwald_maze_camera.h"
#include "bosses/grumwald/grumwald_nubbets.h"
#include "bosses/grumwald/grumwald_office_camera.h"
#include "bosses/grumwald/grumwald_popups.h"
#include "bosses/grumwald/grumwald_power_out.h"
#include "bosses/grumwald/grumwald_window.h"
#include "bosses/grumwald/maze_camera_locker.h"
#include "bosses/grumwald/prefight_dialoguer.h"
#include "bosses/grumwald/scary_grumwald.h"
#include "bosses/grumwald/scary_grumwald_reveal.h"
#include "bosses/platformer/art/merrytide_art.h"
#include "bosses/platformer/level/level_types.h"
#include "bosses/platformer/level_editor.h"
#include "bosses/platformer/merrytide_drawer.h"
#include "bosses/platformer/merrytide_tables.h"
#include "bosses/platformer/nightmare_heat.h"
#include "bosses/salvage/art/defeat_art.h"
#include "bosses/salvage/art/opener_art.h"
#include "bosses/salvage/art/salvage_art.h"
#include "bosses/salvage/art/threats_art.h"
#include "bosses/salvage/opener_dead_marrit.h"
#include "bosses/salvage/opener_kit.h"
#include "bosses/salvage/opener_marrit.h"
#include "bosses/salvage/opener_salvage.h"
#include "bosses/salvage/salvage.h"
#include "bosses/salvage/salvage_closer_upclose.h"
#include "bosses/salvage/salvage_closer_window.h"
#include "bosses/salvage/salvage_item_grabber.h"
#include "bosses/salvage/salvage_opener.h"
#include "bosses/salvage/salvage_scene_tables.h"
#include "bosses/salvage/salvage_summoner.h"
#include "bosses/salvage/salvage_table.h"
#include "bosses/salvage/test_object.h"
#include "bosses/salvage/threats/salvage_dangler.h"
#include "bosses/salvage/threats/salvage_head.h"
#include "bosses/salvage/threats/salvage_jumpscarer.h"
#include "bosses/salvage/threats/salvage_tangler.h"
#include "bosses/salvage/threats/salvage_vent_crawler.h"
#include "foundation/run_predicates.h"
#include "runtime/world.h"

namespace game {

// Runs straight through with no conditions and returns nothing, so no step here can report a
// failure to the caller. In each group the content table is loaded before the object types that
// follow it; keep a new loader ahead of its types in the same way.
void register_bosses() {
  merrytide::load_merrytide_tables();
  register_merrytide_drawer();
  register_nightmare_heat();
  register_merrytide_art();
  salvage::load_salvage_tables();
  register_salvage();
  register_salvage_opener();
  register_salvage_head();
  register_salvage_vent_crawler();
  register_salvage_dangler();
  register_salvage_jumpscarer();
  register_salvage_tangler();
  // The camera sheet packs five phases per camera into frames 0 to 39, then four breaker pictures.
  // Camera 3 in phase 2 is frame (3 - 1) * 5 + 1 = 11, and frame 41 is the breaker on camera 6.
  register_salvage_art();
  register_salvage_threats_art();
  // The summon banner's painter, registered below with the defeat pictures, reads its screen
  // positions through salvage::banner_layout, so these tables have to be in place before it
  // paints.
  salvage::load_salvage_scene_tables();
  register_salvage_closer_window();
  register_salvage_closer_upclose();
  register_test_object();
  register_salvage_summoner();
  register_salvage_item_grabber();
  // The banner's frames run by layer, then by number of sets: frame 7 gives 7 % 5 + 1 = 3 sets and
  // layer 7 / 5 = 1, the cables. In the face sheet, frames 0 to 7 are expressions and later ones
  // overlays, so frame 9 is overlay 1.
  register_salvage_defeat_art();
  salvage::load_opener_tables();
  register_salvage_opener_marrit();
  register_salvage_opener_dead_marrit();
  register_salvage_opener_salvage();
  register_salvage_opener_art();
  register_merrytide_level();
  register_level_editor();
  register_grumwald_manager();
  // Nothing is looked up here: the lambda searches for a live oGrumwaldManager each time it is
  // called, so its answer follows the manager's creation and destruction. The second entry hands
  // over the function itself without calling it.
  set_microgame_manager_calls({[] { return rt::instance_exists<oGrumwaldManager>(); }, cut_microgame_time});
  register_scary_grumwald();
  register_scary_grumwald_reveal();
  register_grumwald_prefight_dialoguer();
  register_grumwald_art();
  register_grumwald_game_over();
  load_grumwald_attack_table();
  register_grumwald();
  register_grumwald_attack_parent();
  register_grumwald_window();
  register_grumwald_ending_scare();
  register_grumwald_stage_art();
  register_grumwald_claw();
  register_grumwald_power_out();
  // Loaded ahead of the nubbets' own registration, as the attack table is ahead of Grumwald's.
  load_grumwald_nubbet_slots();
  register_grumwald_nubbets();
  register_grumwald_popups();
  register_grumwald_office_camera();
  register_grumwald_maze_camera();
  register_maze_camera_locker();
}

}  // namespace game
