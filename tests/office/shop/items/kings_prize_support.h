// Shared rig of the King's Prize tests: the real game in room Office, stand-ins for the animatronics the
// wheel removes or summons, for Jollock Vimsy and for the held items it gives, and wheels made until one
// holds the prize a test wants.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/save_data.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/shop/items/death_coin.h"
#include "office/shop/items/golden_cupcake.h"
#include "office/shop/items/kings_prize.h"
#include "office/shop/items/laser_doors.h"
#include "office/shop/items/passive_items.h"
#include "office/shop/items/shop_item.h"
#include "office/shop/items/snowcone.h"
#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "roster/contract.h"
#include "roster/descriptions.h"
#include "roster/haunts/vespereen.h"
#include "roster/intruders/gnarlfang.h"
#include "roster/intruders/mossby.h"
#include "roster/onetimers/jollock_vimsy.h"
#include "roster/risers/grislow.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace prizetest {

// ---- the roster objects the wheel works on ----

// Animatronics the wheel can remove (active) or summon (present, level 0). None of them is salvaged in a
// fresh run, so only a level makes one active.
// Mossby, Gnarlfang, Grislow and Vespereen: the game's own.
using game::oGnarlfang;
using game::oGrislow;
using game::oMossby;
using game::oVespereen;
constexpr int kMossby = game::anim::Mossby, kVespereen = game::anim::Vespereen,
              kGnarlfang = game::anim::Gnarlfang, kGrislow = game::anim::Grislow;

// Jollock Vimsy, whom the wheel arms and makes strike: the game's own.
using game::oJollockVimsy;

using game::oShopItem_Beartrap;
using game::oShopItem_DeathCoin;
using game::oShopItem_GoldenCupcake;
using game::oShopItem_LaserDoors;
using game::oShopItem_Snowcone;

// ---- the rig ----

class PrizeTest : public ::testing::Test {
 public:
  void SetUp() override { dir = rt::make_temp_dir("ng-prize-"); }
  void TearDown() override {
    h.reset();
    rt::remove_tree(dir);
  }

  // Boots, lets prepare set up the run, enters Office and runs its first frame.
  void start(const std::function<void()>& prepare = {}, bool gl = false, uint64_t seed = 1);

  game::oCamera* cam() { return rt::instance_first<game::oCamera>(); }
  // A wheel as a purchase makes it.
  game::oShopItem_KingsPrize* buy();
  // Wheels bought (and taken back) until one holds the prize; fails the test after many tries.
  game::oShopItem_KingsPrize* buy_until(const std::function<bool(const game::PrizeRecord&)>& wanted);
  game::oShopItem_KingsPrize* buy_prize(game::KingsPrize prize) {
    return buy_until([prize](const game::PrizeRecord& p) { return p.Function == prize; });
  }
  // Runs the wheel's frames until it reaches frame n (the frame about to run next).
  void run_to(game::oShopItem_KingsPrize* wheel, int n);

  static std::vector<std::string> started_sounds();
  static int started(const std::string& name);

  std::string dir;
  std::unique_ptr<rt::Harness> h;
};

}  // namespace prizetest
