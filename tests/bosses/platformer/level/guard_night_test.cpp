// The platformer guard on the boss night: with the handheld lowered it still runs, jumps and dies (at the
// heat's cost); checkpoints cool the office once; a goal reached lowered waits for the raise before the
// kid's talk; the last level's goal ends the fight once.
#include <gtest/gtest.h>

#include "bosses/platformer/level/level_support.h"
#include "bosses/platformer/level/mtd_checkpoint.h"
#include "bosses/platformer/level/mtd_cutscene_zone.h"
#include "bosses/platformer/level/mtd_spike.h"
#include "bosses/platformer/level/mtd_wall.h"
#include "bosses/platformer/platformer_support.h"
#include "foundation/input_slots.h"
#include "office/night/night_state.h"
#include "roster/platformer/nightmare_tobbin.h"
#include "runtime/collision.h"

namespace platformertest {
namespace {

using namespace game;
namespace screen = game::merrytide_screen;
using leveltest::kTile;

class GuardNight : public PlatformerNight {
 public:
  // The rematch (its host awake at once) on level `level`'s screen, with the handheld lowered, and a floor
  // along tile row 20 with the guard on it at column 5.
  oMTD_Guard* level(int n, const NightSetup& night = {"Custom", 1, 1}) {
    start(night);
    empty_level();
    oMerrytideDrawer* d = host();
    d->Level = n;
    d->Screen = screen::kLevel;
    d->Timer = 0;
    if (!heat()) rt::instance_create_depth<oNightmare>(0, 0, 0);
    for (int tx = 0; tx < 40; ++tx) rt::instance_create_depth<oMTD_Wall>(tx * kTile, 20 * kTile, 0);
    auto* g = rt::instance_create_depth<oMTD_Guard>(5 * kTile + 8, 20 * kTile - 8, 0);
    h->run(2);
    return g;
  }
  static oMTD_Guard* guard() { return rt::instance_first<oMTD_Guard>(); }
  void hold(int slot) { h->press(input_binding(slot)); }
  void let_go(int slot) { h->release(input_binding(slot)); }
  void raise() {
    tap(slot::Monitor);
    ASSERT_TRUE(h->run_until([] { return host()->InGame; }, 5));
  }
};

TEST_F(GuardNight, WithTheHandheldLoweredTheGuardStillRunsJumpsAndDiesAtTheHeatsCost) {
  oMTD_Guard* g = level(1);
  ASSERT_FALSE(controller()->HandheldUp);
  ASSERT_FALSE(host()->InGame);
  const double x = g->x, ground = g->y;
  hold(slot::Right);
  h->run(10);
  EXPECT_GT(guard()->x, x + 10) << "runs";
  let_go(slot::Right);
  tap(slot::Confirm);
  EXPECT_LT(guard()->y, ground - 10) << "jumps";
  h->run(200);
  ASSERT_NEAR(guard()->y, ground, 1) << "down again";

  rt::instance_create_depth<oMTD_Spike>(guard()->x, guard()->y, 0);
  global::Temperature = 10;
  const double penalty = heat()->DeathPenalty;
  ASSERT_GT(penalty, 0);
  h->run(1);
  EXPECT_EQ(guard()->LockFrames, 30);
  EXPECT_EQ(guard()->x, x) << "back at its start";
  EXPECT_NEAR(global::Temperature, 10 + penalty + heat()->RiseRate / 60, 1e-6);
  EXPECT_EQ(starts_of("sfxBitPunish").size(), 1u);
  EXPECT_EQ(host()->Screen, screen::kLevel) << "the level goes on";
}

TEST_F(GuardNight, ASecondTouchOfACheckpointNeitherSoundsNorCoolsButKeepsTheRespawnPoint) {
  level(1);
  auto* cp = rt::instance_create_depth<oMTD_Checkpoint>(8 * kTile, 19 * kTile, 0);
  global::Temperature = 20;
  rt::audio::clear_trace();
  hold(slot::Right);
  ASSERT_TRUE(h->run_until([cp] { return cp->Active; }, 120));
  EXPECT_LT(global::Temperature, 0.1) << "cooled";
  EXPECT_EQ(starts_of("sfxBitBoost").size(), 1u);
  EXPECT_EQ(guard()->RespawnX, cp->x + 8);
  EXPECT_EQ(guard()->RespawnY, cp->y + 8);
  let_go(slot::Right);
  h->run(40);
  // Back, and through it again.
  guard()->x = 5 * kTile;
  global::Temperature = 20;
  guard()->RespawnX = 0;
  hold(slot::Right);
  ASSERT_TRUE(h->run_until([] { return guard()->RespawnX != 0; }, 120));
  EXPECT_GT(global::Temperature, 19.9) << "not cooled again";
  EXPECT_EQ(starts_of("sfxBitBoost").size(), 1u) << "no second sound";
  EXPECT_EQ(guard()->RespawnX, cp->x + 8);
  h->run(20);
  EXPECT_GE(cp->image_index, 1) << "waving";
}

TEST_F(GuardNight, AGoalReachedLoweredHoldsTheGuardTillTheRaiseThenTheKidTalksFromTheFirstLine) {
  level(2);
  auto* goal = rt::instance_create_depth<game::oMTD_CutsceneZone>(12 * kTile, 16 * kTile, 0);
  goal->image_xscale = 6, goal->image_yscale = 4;
  hold(slot::Right);
  ASSERT_TRUE(h->run_until([] { return guard()->XMove == 10; }, 200)) << "walks itself in";
  let_go(slot::Right);
  ASSERT_TRUE(h->run_until([] { return guard()->XMove == 0; }, 100));
  EXPECT_GE(guard()->x, goal->x + 32);
  // Lowered: it waits in the goal, the talk's line kept at its start.
  host()->TextNum = 3;
  host()->TextType = 5;
  hold(slot::Left);
  h->run(60);
  EXPECT_EQ(host()->Screen, screen::kLevel);
  EXPECT_EQ(host()->TextNum, 0);
  EXPECT_EQ(host()->TextType, 0);
  EXPECT_GE(guard()->x, goal->x + 32) << "input is ignored in the goal";
  let_go(slot::Left);
  raise();
  h->run(1);
  EXPECT_EQ(host()->Screen, screen::kKidTalk);
  EXPECT_EQ(host()->TextNum, 0) << "from the first line";
}

TEST_F(GuardNight, TheLastLevelsGoalEndsTheFightOnce) {
  level(5, {"6", 1, 5});  // a night resumed at the last level (a rematch would be won at once)
  ASSERT_NE(host(), nullptr);
  ASSERT_NE(heat(), nullptr);
  ASSERT_TRUE(rt::instance_exists<oNightmareTobbin>()) << "the cast is there";
  auto* goal = rt::instance_create_depth<game::oMTD_CutsceneZone>(4 * kTile, 16 * kTile, 0);
  goal->image_xscale = 6, goal->image_yscale = 4;
  global::Temperature = 30;
  ASSERT_TRUE(h->run_until([] { return !rt::instance_exists<oNightmareTobbin>(); }, 120));
  EXPECT_EQ(global::Temperature, 0);
  EXPECT_NEAR(heat()->Timer, oNightmare::kEndFlicker, 1e-9);
  EXPECT_EQ(host()->Screen, screen::kLevel) << "no kid talk on the last level";
  h->run(5);
  EXPECT_LT(heat()->Timer, oNightmare::kEndFlicker - 0.05) << "the flicker runs on, not started again";
}

}  // namespace
}  // namespace platformertest
