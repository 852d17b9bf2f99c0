// Every global, content table and picture drawn in code of the salvage locations, one line each.
#include "freeroam/registration.h"

#include "freeroam/art/billboard_art.h"
#include "freeroam/billboard_heights.h"
#include "freeroam/camera/billboard_sprite.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/chaser/registration.h"
#include "freeroam/interaction/registration.h"
#include "freeroam/location_globals.h"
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

}  // namespace global

namespace game {

void register_freeroam() {
  NG_GLOBAL(HasGift);
  NG_GLOBAL(SalvageQuota);
  register_transition_minigame();
  load_billboard_heights();
  register_billboard_art();
  register_minigame_startup();
  register_maze();
  register_props();
  register_camera_3d_maze();
  rt::register_type<oBillboardSprite>();
  register_interaction();
  rt::register_type<oInteraction_Shop>();
  rt::register_type<oShopMenu>();
  register_chaser();
  register_prototype();
}

}  // namespace game
