// Shared rig of the held-item tests: the real game booted on a save folder of its own (with a GL context
// on the offscreen driver when a test looks at pixels), room Office entered on night 3, and the roster
// objects and the salvage boss that the items reach: the real types where the game has them, else
// stand-ins with their names and fields. Room Office places one instance of every roster type (the
// monitor's and the shop's tests' stand-ins among them, all idle here).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/props/doors.h"
#include "office/shop/items/ar_mask.h"
#include "office/shop/items/death_coin.h"
#include "office/shop/items/kings_prize_support.h"
#include "office/shop/items/laser_doors.h"
#include "office/shop/items/snowcone.h"
#include "office/shop/shop_support.h"
#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "roster/contract.h"
#include "roster/door_attackers/withered_tobbin.h"
#include "roster/haunts/toy_vimsy.h"
#include "roster/risers/endoskeleton.h"
#include "roster/risers/withered_skarvo.h"
#include "roster/stage/eyed_walkers.h"
#include "roster/stage/skarvo.h"
#include "roster/suitspot/golden_tobbin.h"
#include "roster/suitspot/shadow_tobbin.h"
#include "roster/suitspot/withered_zibbet.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/surface.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace itemstest {

// The roster objects the items see, the game's own.
using game::oEndoskeleton;    // 5
using game::oGoldenTobbin;    // 4
using game::oShadowTobbin;    // 17
using game::oToyVimsy;        // 8
using game::oWitheredSkarvo;  // 13
using game::oWitheredZibbet;  // 11

// The game's own walkers and Skarvo (1, 2, 3).
using game::oSkarvo;
using game::oVimsy;
using game::oZibbet;

// The vent crawler of ID 32 (the game's own) and the salvage boss, shared with the monitor's and the
// shop's tests (one type a name in the test program).
using oMrGorrum = game::oMrGorrum;
using oSalvage = monitortest::oSalvage;
using game::oJollockVimsy;  // 47, the game's own
using monitortest::with_salvage_boss;
// The game's own roster objects among the IDs below.
using game::oWitheredTobbin;  // 10

// The IDs of the roster objects above, stand-ins and real, in ID order.
inline const std::vector<int>& standin_ids() {
  static const std::vector<int> ids = {1, 2, 3, 4, 5, 8, 10, 11, 13, 17, 32, 47};
  return ids;
}

inline void register_standins() {
  monitortest::register_standins();
  shoptest::register_standins();
}

class ItemsTest : public ::testing::Test {
 protected:
  virtual bool gl() const { return false; }
  void SetUp() override {
    register_standins();
    dir = rt::make_temp_dir("ng-items-");
  }
  void TearDown() override {
    h.reset();
    rt::remove_tree(dir);
  }

  // Boots, lets prepare set up the run (before room Office starts: night, levels, upgrades), enters
  // Office on night 3 unless prepare chose otherwise, with the pointer in a corner of the screen.
  void start(const std::function<void()>& prepare = {}) {
    h.reset();
    rt::Harness::Options o;
    o.save_dir = dir;
    o.gl = gl();
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    if (gl()) {
      ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
    }
    global::Difficulty = 1;
    global::Night = game::NightValue(3);
    if (prepare) prepare();
    h->mouse(630, 350);
    h->goto_room("Office");
    ASSERT_NE(cam(), nullptr);
  }

  // As start, then the night's speed-up (a numbered night starts at 1).
  void start_at_speed(double speedup, const std::function<void()>& prepare = {}) {
    start(prepare);
    global::NightSpeedup = speedup;
  }

  game::oCamera* cam() { return rt::instance_first<game::oCamera>(); }
  template <class T>
  static int count() {
    return rt::instance_number<T>();
  }

  // A held item as a purchase makes it, given time to drop into its slot.
  template <class T>
  T* hold() {
    T* item = rt::instance_create_depth<T>(0, 0, 0);
    h->run(20);
    return item;
  }
  // The centre of slot n of the item row (slot 0 at (104, 18)).
  static double slot_x(int n) { return 104 + 32 * n; }
  static constexpr double kSlotY = 18;
  // A left click on slot n: the frame that sees the press, and the frame of the release.
  void click_slot(int n) {
    h->click(slot_x(n), kSlotY);
    h->run(2);
  }
  // Frames run until the instance is gone (at most max); -1 when it stays.
  long frames_until_gone(rt::InstanceId id, long max) {
    for (long n = 1; n <= max; ++n) {
      h->run(1);
      if (!rt::instance_exists(id)) return n;
    }
    return -1;
  }

  // Names of the sounds started since the last clear of the audio trace, but for the wall clock's tick.
  static std::vector<std::string> started_sounds() {
    std::vector<std::string> out;
    for (const auto& r : rt::audio::trace())
      if (r.start && r.name != "sfxClockTicking") out.push_back(r.name);
    return out;
  }
  static int started(const std::string& name) {
    int n = 0;
    for (const std::string& s : started_sounds()) n += s == name;
    return n;
  }

  std::string dir;
  std::unique_ptr<rt::Harness> h;
};

class ItemsGlTest : public ItemsTest {
 protected:
  bool gl() const override { return true; }
};

}  // namespace itemstest
