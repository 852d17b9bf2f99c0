// Toy Vimsy and its cupcakes: the roll on each lowering of the monitor and its cooldown, the spot rules,
// the count by level (faster with the monitor up, slower for a left-wall cupcake under the mask), the
// click that knocks a cupcake away, and the strike, blocked or not.
#include <set>

#include "haunts_rig.h"
#include "office/shop/items/passive_items.h"
#include "roster/haunts/toy_vimsy.h"
#include "roster/haunts/vespereen.h"
#include "roster/vents/mr_gorrum.h"

namespace rostertest {
namespace {

using game::oCupcake;
using game::oToyVimsy;

class ToyVimsy : public HauntNight {
 protected:
  oToyVimsy* tv() { return first<oToyVimsy>(); }
  void start_at(int level, std::map<int, int> more = {}) {
    more[anim::ToyVimsy] = level;
    more.try_emplace(anim::Vespereen, 0);  // a custom night keeps levels from the last one
    more.try_emplace(anim::MrGorrum, 0);
    night_with(more);
    ASSERT_NE(tv(), nullptr);
    h->mouse(320, 300);
  }
  // The monitor up for a frame, then down for a frame: one choice and one roll.
  void up_and_down() {
    monitor(true);
    run(1);
    monitor(false);
    run(1);
  }
  oCupcake* place_at(int spot) {
    const game::CupcakeSpot& s = game::cupcake_spot(spot);
    return rt::instance_create_layer<oCupcake>(s.x, s.y, game::kLayerInFrontOfWall);
  }
  // Frames until the first attack (-1 past max). The count is tested before it falls, so the strike
  // comes one or two frames after the count's length (two where its sum lands a hair above 0).
  long frames_to_attack(long max) {
    for (long n = 1; n <= max; ++n) {
      run(1);
      if (!attacks().empty()) return n;
    }
    return -1;
  }
};

TEST_F(ToyVimsy, AtLevelZeroNoCupcakeIsEverPlaced) {
  start_at(0);
  for (int k = 0; k < 40; ++k) {
    up_and_down();
    run(60 * 16);
  }
  EXPECT_EQ(count<oCupcake>(), 0);
}

TEST_F(ToyVimsy, AtLevelTwentyEveryLoweringPlacesOneWhenNoneIsOutAndTheCooldownIsOver) {
  start_at(20);
  up_and_down();
  ASSERT_EQ(count<oCupcake>(), 1);
  EXPECT_EQ(tv()->CupcakePosition, 0) << "one roll per lowering";
  EXPECT_NEAR(tv()->Cooldown, 15 - 1.0 / 60, 1e-9);
  up_and_down();
  EXPECT_EQ(count<oCupcake>(), 1) << "one cupcake at a time";

  h->click(20, 20);
  run(40);
  ASSERT_EQ(count<oCupcake>(), 0);
  // Within 15 s of the first nothing comes; once they have passed, the next lowering places one.
  run(60 * 15 - 50);
  up_and_down();
  EXPECT_EQ(count<oCupcake>(), 0);
  run(10);
  up_and_down();
  EXPECT_EQ(count<oCupcake>(), 1);
}

TEST_F(ToyVimsy, TheSpotFollowsTheLevelVespereenAndMrGorrum) {
  struct Case {
    const char* what;
    int level;
    int vespereen_side;  // 0: Vespereen takes no part
    bool gorrum_in_office;
    std::set<int> allowed;
  } cases[] = {
      {"level 1", 1, 0, false, {3}},
      {"level 5, Vespereen on the right", 5, 1, false, {3}},
      {"level 8", 8, 0, false, {2, 3, 4}},
      {"level 15", 15, 0, false, {1, 2, 3, 4, 5}},
      {"Vespereen on the right", 15, 1, false, {1, 2, 3}},
      {"Vespereen on the left", 15, -1, false, {3, 4, 5}},
      {"Mr. Gorrum in an office vent", 15, -1, true, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::map<int, int> more;
    if (c.vespereen_side != 0) more[anim::Vespereen] = 1;
    if (c.gorrum_in_office) more[anim::MrGorrum] = 1;
    start_at(c.level, more);
    std::set<int> seen;
    for (int k = 0; k < 60; ++k) {
      if (c.vespereen_side != 0) first<game::oVespereen>()->Side = c.vespereen_side;
      if (c.gorrum_in_office) first<game::oMrGorrum>()->Mode = "Office";
      monitor(true);
      run(1);
      seen.insert(tv()->CupcakePosition);
      monitor(false);
      run(1);
      rt::instance_destroy_all<oCupcake>();
    }
    EXPECT_EQ(seen, c.allowed);
  }
}

TEST_F(ToyVimsy, TheCountShortensWithTheLevelAndEndsInTheAttackFromTheCupcakesSide) {
  struct Case {
    int level;
    int spot;
    double seconds;
    int side;
  } cases[] = {{1, 3, 14.5, 0}, {10, 2, 10, -1}, {20, 4, 5, 1}, {21, 5, 4.5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    start_at(c.level);
    place_at(c.spot);
    long n = frames_to_attack(2000);
    EXPECT_GE(n, c.seconds * 60 + 1);
    EXPECT_LE(n, c.seconds * 60 + 2);
    ASSERT_FALSE(attacks().empty());
    EXPECT_EQ(attacks().front().id, anim::ToyVimsy);
    EXPECT_EQ(attacks().front().side, c.side);
    EXPECT_TRUE(died());
    EXPECT_EQ(count<oCupcake>(), 0);
  }
}

TEST_F(ToyVimsy, TheMonitorDoublesTheCountsSpeedAndTheMaskHalvesItOnTheLeftWall) {
  struct Case {
    const char* what;
    int spot;
    bool up, mask;
    double seconds;
  } cases[] = {
      {"monitor up", 3, true, false, 5},
      {"mask on, left wall", 1, false, true, 20},
      {"mask on, second left spot", 2, false, true, 20},
      {"mask on, front", 3, false, true, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start_at(10);
    place_at(c.spot);
    monitor(c.up);
    global::MaskDown = c.mask ? 1 : 0;
    long n = frames_to_attack(2000);
    EXPECT_GE(n, c.seconds * 60 + 1);
    EXPECT_LE(n, c.seconds * 60 + 2);
  }
}

TEST_F(ToyVimsy, AnyLeftClickKnocksAWaitingCupcakeAwayForAToken) {
  struct Case {
    const char* what;
    int x, y;
    bool up;
  } cases[] = {{"on the cupcake's wall", 320, 300, false},
               {"in a corner", 5, 5, false},
               {"on a monitor button, monitor up", 560, 300, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start_at(20);
    rt::InstanceId cake = place_at(3)->id();
    monitor(c.up);
    run(2);
    double tokens = global::Tokens;
    h->click(c.x, c.y);
    run(1);
    ASSERT_TRUE(rt::instance_exists(cake));
    EXPECT_EQ(first<oCupcake>()->Mode, "Fadeout");
    EXPECT_DOUBLE_EQ(global::Tokens, tokens + 1);
    monitor(false);
    long n = 0;
    while (rt::instance_exists(cake) && n < 100) {
      run(1);
      ++n;
    }
    EXPECT_NEAR(n, 29, 1) << "the fade-out";
    run(60 * 10);
    EXPECT_TRUE(attacks().empty());
  }
}

TEST_F(ToyVimsy, ABeartrapThatBlocksTheStrikeTakesTheCupcakeWithToyVimsysReset) {
  start_at(20);
  rt::InstanceId before = tv()->id();
  rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  place_at(3)->DeathTimer = 0.02;
  run(3);
  ASSERT_EQ(attacks().size(), 1u);
  EXPECT_TRUE(attacks().front().blocked);
  EXPECT_EQ(count<oCupcake>(), 0);
  ASSERT_NE(tv(), nullptr);
  EXPECT_NE(tv()->id(), before) << "a fresh Toy Vimsy";
  EXPECT_FALSE(died());
  // The night goes on: the next lowering may place a cupcake again.
  up_and_down();
  EXPECT_EQ(count<oCupcake>(), 1);
}

TEST_F(ToyVimsy, ACupcakeWithoutToyVimsyRemovesItself) {
  start_at(20);
  rt::InstanceId cake = place_at(4)->id();
  rt::instance_destroy_all<oToyVimsy>();
  EXPECT_FALSE(rt::instance_exists(cake)) << "Toy Vimsy takes its cupcakes along";
  cake = place_at(4)->id();
  run(1);
  EXPECT_FALSE(rt::instance_exists(cake));
  EXPECT_TRUE(attacks().empty());
}

}  // namespace
}  // namespace rostertest
