// Every content table and object type of the office night, one line each.
#include "office/registration.h"

#include "office/monitor/games_page.h"
#include "office/monitor/monitor.h"
#include "office/night/ai_schedule.h"
#include "office/night/night_controller.h"
#include "office/night/night_pictures.h"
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

namespace game {

void register_office() {
  // The content tables come before the type registrations, so registration code that reads one
  // finds it loaded. Keep new tables in this first group.
  load_timetables();
  load_shop_catalogue();
  load_kings_prize_table();
  load_arcade_games();
  load_night_tips();

  register_night_state();
  register_night_controller();
  register_night_pictures();
  register_office_view();
  register_monitor();
  register_shop();
  // This one call also covers the doors, the garlands, the TVs and the props' art, so they need no
  // line of their own here. A new prop of that kind belongs inside register_office_props.
  register_office_props();
  register_item_effects();
  register_shop_extras();
  register_office_actions();
  register_night_opening();
  register_night_clear();
  register_jumpscare();
  register_game_over();
}

}  // namespace game
