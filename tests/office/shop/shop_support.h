// Shared rig of the vent map, shop, games page and held-item tests: the monitor rig, stand-ins for the
// objects those pages read by name (the rival with its scores, a game under the games' parent), and small
// readings of the pages.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bosses/salvage/threats/salvage_vent_crawler.h"
#include "foundation/run_predicates.h"
#include "foundation/ui_functions.h"
#include "minigames/air/air_adventure.h"
#include "minigames/minigame_parent.h"
#include "minigames/pairs/hare_pairs.h"
#include "minigames/sweep/sweep_games.h"
#include "office/monitor/games_page.h"
#include "office/monitor/monitor_support.h"
#include "office/monitor/vents.h"
#include "office/night/office_actions.h"
#include "office/shop/shop_catalogue.h"
#include "roster/nuisances/snerkle.h"
#include "roster/vents/bb.h"
#include "roster/vents/jj.h"
#include "roster/vents/mr_gorrum.h"
#include "roster/vents/plain_crawlers.h"
#include "roster/vents/sinnet.h"
#include "runtime/collision.h"
#include "runtime/world.h"

namespace shoptest {

// ---- stand-ins, with the fields their own units give them ----

// The vent crawlers are the game's own.
using game::oBB;
using game::oJJ;
using game::oMrGorrum;
using game::oSinnet;
using game::oToyZibbet;
using game::oWitheredVimsy;

// The salvage boss's wire is the game's own.
using game::oSalvage_VentCrawler;

// The game's own animatronic 25, which takes the shop over while its instance exists and its level is
// above 0.
using oSnerkle = game::oSnerkle;

// The games' parent, the small mine-sweeping game, Air Adventure and Hare Pairs are the game's own, as
// every game these tests open.
using game::oMinigame_AirAdventure;
using game::oMinigame_HarePairs;
using game::oMinigame_TobbinPollisweep;
using game::oMinigameParent;

// Registers the stand-ins (once per process) with their reflected fields.
void register_standins();

// ---- the rig ----

class ShopTest : public monitortest::MonitorTest {
 protected:
  // The monitor rig's start with the stand-ins registered first: the room places the roster's among them
  // (the crawlers, animatronic 25, the rival) as it places every roster object.
  void start(const std::function<void()>& prepare = {}, bool gl = false);
  // The monitor up on a system (the monitor must be down).
  void open(const std::string& system);
  // A left click at a monitor position: the frame that sees the press and the one of the release, so
  // that clicks follow each other.
  void click(monitortest::Spot s);
  // A cell's centre, a shop row's centre, a game row's centre (monitor positions).
  static monitortest::Spot cell_spot(int vx, int vy);
  static monitortest::Spot row_spot(const game::oCamButtonShopItem& row);
  static monitortest::Spot game_spot(const game::oCamButtonMinigame& row);
  // The monitor position of a control (its place on the page, whatever the page shown).
  static double mx(const rt::Instance& i);
  static double my_base(double base_y);

  game::oVentButton* cell(int vx, int vy);
  game::oCamButtonShopItem* row(const std::string& text) { return game::shop_row(text); }
  std::vector<game::oCamButtonMinigame*> game_rows() { return rt::instances_of<game::oCamButtonMinigame>(); }

  // How many times a sound started since the trace was last cleared.
  static int starts(const std::string& name);
  // The records file as written now (null when missing).
  nlohmann::json records_file() const;
};

}  // namespace shoptest
