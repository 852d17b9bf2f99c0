// Stand-ins for the objects the office actions reach by name (roster objects, shop items, the monitor), a
// test Office room that places them with the game's own night controller and jumpscare, and a fixture that
// boots the real game on a save folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "dialogue/phone/zeduz_adi.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/trophies.h"
#include "office/monitor/monitor.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/screens/jumpscare.h"
#include "office/shop/items/ar_mask.h"
#include "office/shop/items/clocks.h"
#include "office/shop/items/death_coin.h"
#include "office/shop/items/kings_prize.h"
#include "office/shop/items/passive_items.h"
#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "roster/contract.h"
#include "roster/door_attackers/jollock_tobbin.h"
#include "roster/nuisances/pippit.h"
#include "roster/stage/tobbin.h"
#include "runtime/harness.h"
#include "runtime/instance.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace officetest {

// The game's own night controller: the office actions reach it by name.
using oCamera = game::oCamera;

// The game's own parent of the roster: the office actions destroy the roster through it by name.
using oAnimatronicParent = game::oAnimatronicParent;

// A roster object with the contract's start state: create resets everything, and a strike set from
// outside is made from its own step handler, as the real attackers do.
class RosterStandIn : public oAnimatronicParent {
 public:
  std::string Stage;
  double RandomValue = 0;
  double Frame = 0;
  int Side = 0;
  int Strike = kNoStrike;
  static constexpr int kNoStrike = -99;
  void on_create() override {
    Stage = "Start";
    RandomValue = rt::random_range(0.75, 1.25);
    Frame = 0;
    Strike = kNoStrike;
  }
  void on_step() override {
    Frame += 1;
    if (Strike == kNoStrike) return;
    int id = Strike;
    Strike = kNoStrike;
    game::jumpscare(id, Side);
  }
};
#define OFFICETEST_ROSTER(Name)       \
  class Name : public RosterStandIn { \
    NG_OBJECT(Name, RosterStandIn)    \
  };
OFFICETEST_ROSTER(oStrikerStandIn)

// The game's own animatronic 30, which never attacks: its ID's attack is another animatronic's feint.
using oPippit = game::oPippit;
// The game's own first walker, placed by the test Office room (idle at level 0).
using game::oTobbin;

// The game's own Jollock Tobbin, the attacker of these tests: its strike comes from its own tick.
using game::oJollockTobbin;
// Readies the room's Jollock Tobbin to strike from a side in its next tick: a level above 0, its attack
// line over and the door of that side open.
void strike_with_jollock_tobbin(int side);

// The game's own held items.
using game::oShopItem;
using game::oShopItem_Beartrap;
using game::oShopItem_DeathCoin;
using game::oShopItem_DistortionClock;
using game::oShopItem_KingsPrize;
using game::oShopItem_RewindClock;

using game::oJumpscare;
using game::oJumpscareTransition;

// The game's own phone caller.
using game::oZeduzAdi;

// The game's own monitor: the static is raised on it by name.
using oCameraUI = game::oCameraUI;

// The game's own AR-mask marker.
using game::oMarriMask;

// The game's notices, which the block toast makes.
using game::oNotificationWindow;

// Registers the stand-ins and the test Office room (layers "Room" and "Camera"; a controller, a monitor,
// the phone caller and three roster objects).
void register_standins();
// The custom-night menu's choice of challenge.
inline std::optional<int>& chosen_challenge() {
  return global::Challenge;
}

class Office : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Boots the game (fresh globals from the start-up units) and enters the test Office room.
  void enter(const std::string& room = "Office");

  template <class T>
  T* first() {
    return rt::instance_first<T>();
  }
  template <class T>
  int count() {
    return rt::instance_number<T>();
  }
  template <class T>
  T* add(double x = 0, double y = 0) {
    return rt::instance_create_depth<T>(x, y, 0);
  }
  // The JSON of a save file as written now ("null" when missing).
  nlohmann::json run_file() const;
  nlohmann::json records_file() const;
  // Number of "GAME SAVED! " lines since the last call (one per file written).
  int saves_since_mark();

  std::string dir;
  std::unique_ptr<rt::Harness> h;

 private:
  size_t debug_mark_ = 0;
};

}  // namespace officetest
