// Every global, content table and picture drawn in code of the salvage locations, one line each.
#include "freeroam/registration.h"

#include "freeroam/art/billboard_art.h"
#include "freeroam/art/side_quest_art.h"
#include "freeroam/billboard_heights.h"
#include "freeroam/camera/billboard_sprite.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/chaser/registration.h"
#include "freeroam/dazuvodezo/dazuvodezo_mesh.h"
#include "freeroam/dazuvodezo/dazuvodezo_prop.h"
#include "freeroam/dazuvodezo/escape_point.h"
#include "freeroam/figures/disappear_zone.h"
#include "freeroam/figures/disappearing_figure.h"
#include "freeroam/figures/klonkle_jumpscare.h"
#include "freeroam/interaction/registration.h"
#include "freeroam/location_globals.h"
#include "freeroam/locks/keyboard_input.h"
#include "freeroam/locks/keypad.h"
#include "freeroam/maze/registration.h"
#include "freeroam/props/registration.h"
#include "freeroam/prototype/registration.h"
#include "freeroam/shop/interaction_shop.h"
#include "freeroam/shop/shop_menu.h"
#include "freeroam/startup/minigame_startup.h"
#include "freeroam/wipe/transition_minigame.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace global {

bool HasGift = false;
int SalvageQuota = 1;
// Starts empty, so a reader must check for entries before indexing it.
std::vector<double> FreeRoamStart;

}  // namespace global

namespace game {

// Areas with a registration function of their own are called through it, while single types are
// registered directly here. A new type needs a line in one of the two places.
void register_freeroam() {
  NG_GLOBAL(HasGift);
  NG_GLOBAL(SalvageQuota);
  NG_GLOBAL(FreeRoamStart);
  register_transition_minigame();
  load_billboard_heights();
  register_billboard_art();
  register_minigame_startup();
  register_maze();
  register_props();
  register_camera_3d_maze();
  rt::register_type<oBillboardSprite>();
  register_interaction();
  // The keeper and its menu belong together: the keeper holds the rows on offer, and the menu
  // works on that same list.
  rt::register_type<oInteraction_Shop>();
  rt::register_type<oShopMenu>();
  register_chaser();
  // Registers the wall, the figure and the enemy, then their pictures; only the picture part
  // guards itself against a second call.
  register_prototype();
  // Called ahead of the registration of oDazuvodezoProp below.
  load_dazuvodezo_mesh();
  register_side_quest_art();
  rt::register_type<oDazuvodezoProp>();
  rt::register_type<oInteraction_Escape>();
  rt::register_type<oKeypad>();
  rt::register_type<oKeyboardInput>();
  rt::register_type<oInteraction_Disappearing>();
  rt::register_type<oDisappearZone>();
  rt::register_type<oKlonkleJumpscare>();
}

}  // namespace game
