// The platformer guard in a level built in code, played by held keys: the jump and its early release,
// stomps, deadly sides, one-way bridges, the lock after a death, the walk and airborne pictures and the
// camera zones.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "bosses/platformer/level/level_support.h"
#include "bosses/platformer/level/mtd_bridge.h"
#include "bosses/platformer/level/mtd_cam_zone.h"
#include "bosses/platformer/level/mtd_spike.h"
#include "bosses/platformer/level/mtd_sprocklet.h"
#include "bosses/platformer/level/mtd_wall.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "runtime/audio/audio.h"
#include "runtime/collision.h"

namespace leveltest {
namespace {

using namespace game;
namespace slot = game::slot;

size_t starts(const char* name) {
  size_t n = 0;
  for (const auto& r : rt::audio::trace())
    if (r.kind == rt::audio::TraceKind::Start && r.name == name) ++n;
  return n;
}

class GuardLevel : public PlatformerLevel {
 public:
  // A floor along tile row 20, the guard standing on it at column 5, settled.
  oMTD_Guard* floor_and_guard() {
    walls(0, 20, 40, 1);
    oMTD_Guard* g = guard_on(5, 20);
    h->run(2);
    return g;
  }
  // The highest the guard's feet rise above `from` while frames run (up to `max`), the jump key held for
  // the first `held` of them.
  double peak(double from, int held, int max = 200) {
    hold(slot::Confirm);
    double best = 0;
    for (int f = 0; f < max; ++f) {
      if (f == held) let_go(slot::Confirm);
      h->run(1);
      best = std::max(best, from - feet(*the_guard()));
    }
    return best;
  }
};

TEST_F(GuardLevel, OneWallStretchedOverAHundredThousandTilesIsAFloorLikeAnyOther) {
  auto* floor = make<oMTD_Wall>(-50000, 20);
  floor->image_xscale = 100000;
  oMTD_Guard* g = guard_on(5, 20);
  const double ground = feet(*g);
  hold(slot::Right);
  h->run(30);
  EXPECT_NEAR(feet(*the_guard()), ground, 1e-9) << "held up while it runs";
  EXPECT_GT(the_guard()->x, g->RespawnX + 50);
}

TEST_F(GuardLevel, AJumpHeldThreeFramesPeaksAboutEightyTwoPixelsUpAndLongerHoldsGoHigher) {
  oMTD_Guard* g = floor_and_guard();
  const double ground = feet(*g);
  EXPECT_EQ(starts("sfxBitJump"), 0u);
  EXPECT_NEAR(peak(ground, 3), 81.94, 0.01);
  EXPECT_EQ(starts("sfxBitJump"), 1u);
  // Landed back: a fall stops a pixel at a time, so the feet end within a pixel over the floor.
  EXPECT_NEAR(feet(*the_guard()), ground, 1);
  EXPECT_LE(feet(*the_guard()), ground);
  const double tap = peak(ground, 1);
  const double full = peak(ground, 200, 260);
  EXPECT_LT(tap, 81.94);
  EXPECT_GT(tap, 40);
  EXPECT_GT(full, 700) << "held, the rise only slows by gravity";
}

TEST_F(GuardLevel, AStompBouncesByTheJumpKeyAndLettingGoDoesNotCutTheBounce) {
  struct Case {
    bool held;
    double bounce;
  } cases[] = {{true, -4}, {false, -2}};
  for (const Case& c : cases) {
    walls(0, 20, 40, 1);
    auto* e = make<oMTD_Sprocklet>(10, 19, true);
    e->Speed = 0;
    oMTD_Guard* g = guard_on(10, 20);
    g->y = e->y - 40;
    if (c.held) hold(slot::Confirm);
    ASSERT_TRUE(h->run_until([] { return rt::instance_number<oMTD_Sprocklet>() == 0; }, 60));
    g = the_guard();
    EXPECT_NEAR(g->YVelocity, c.bounce + 0.2, 1e-9) << c.held;
    EXPECT_TRUE(g->SpringJump);
    EXPECT_EQ(g->LockFrames, 0) << "a stomp is no death";
    EXPECT_EQ(starts("sfxBitThud"), 1u);
    let_go(slot::Confirm);
    h->run(1);
    EXPECT_NEAR(the_guard()->YVelocity, c.bounce + 0.4, 1e-9) << "not halved once let go";
    for (rt::Instance* i : rt::instances_of<oMerrytideObject>()) rt::instance_destroy(i, false);
    h->run(1);
    rt::audio::clear_trace();
  }
}

TEST_F(GuardLevel, TouchingAWalkingEnemyFromTheSideOrBeingWalkedIntoKills) {
  struct Case {
    const char* what;
    bool run_right;
    double enemy_tx;
    double speed;
  } cases[] = {{"running into it", true, 8, 0}, {"walked into", false, 7, 0.5}};
  for (const Case& c : cases) {
    walls(0, 20, 40, 1);
    auto* e = make<oMTD_Sprocklet>(c.enemy_tx, 19, true);
    e->Speed = c.speed;
    oMTD_Guard* g = guard_on(5, 20);
    g->RespawnX = 30;
    g->RespawnY = 20 * kTile - 8;
    if (c.run_right) hold(slot::Right);
    ASSERT_TRUE(h->run_until([] { return the_guard()->LockFrames > 0; }, 120)) << c.what;
    g = the_guard();
    EXPECT_EQ(g->x, 30) << c.what << ": back at its respawn point";
    EXPECT_EQ(starts("sfxBitPunish"), 1u) << c.what;
    EXPECT_EQ(rt::instance_number<oMTD_Sprocklet>(), 1) << c.what << ": the enemy lives on";
    let_go(slot::Right);
    for (rt::Instance* i : rt::instances_of<oMerrytideObject>()) rt::instance_destroy(i, false);
    h->run(1);
    rt::audio::clear_trace();
  }
}

TEST_F(GuardLevel, AfterADeathTheGuardIsHeldThirtyFramesWhileHazardsMoveOn) {
  oMTD_Guard* g = floor_and_guard();
  auto* spike = make<oMTD_Spike>(8, 19, true);
  (void)spike;
  g->RespawnX = g->x;
  hold(slot::Right);
  ASSERT_TRUE(h->run_until([] { return the_guard()->LockFrames > 0; }, 60));
  const double x = the_guard()->x;
  h->run(30);
  EXPECT_EQ(the_guard()->x, x) << "held 30 frames with the key down";
  EXPECT_EQ(the_guard()->LockFrames, 0);
  h->run(2);
  EXPECT_GT(the_guard()->x, x) << "free again";
}

TEST_F(GuardLevel, ABridgeIsPassedFromBelowAndStoodOnFromAboveAndOnlyItsTopIsGroundToJumpFrom) {
  oMTD_Guard* g = floor_and_guard();
  for (int tx = 3; tx <= 7; ++tx) make<oMTD_Bridge>(tx, 16);
  const double bridge_top = 16 * kTile;
  // A held jump goes up through it; coming down from above it lands on it and stays.
  hold(slot::Confirm);
  h->run(5);
  let_go(slot::Confirm);
  g = the_guard();
  EXPECT_LT(feet(*g), bridge_top) << "passed through it upward";
  h->run(120);
  g = the_guard();
  EXPECT_NEAR(feet(*g), bridge_top, 1);
  EXPECT_LE(feet(*g), bridge_top);
  EXPECT_EQ(g->YVelocity, 0.2) << "standing: the frame's gravity only";
  EXPECT_EQ(g->image_index, global::Guard * 4) << "on the ground, not in the air";
  // On its top it can jump.
  hold(slot::Confirm);
  h->run(1);
  let_go(slot::Confirm);
  EXPECT_LT(the_guard()->YVelocity, -10);
  h->run(120);
  ASSERT_NEAR(feet(*the_guard()), bridge_top, 1);

  // Inside it, with nothing else below, it can't jump and falls through to the floor.
  g = the_guard();
  g->y += bridge_top + 3 - feet(*g);
  hold(slot::Confirm);
  h->run(1);
  let_go(slot::Confirm);
  EXPECT_GT(the_guard()->YVelocity, 0) << "no jump from inside a bridge";
  h->run(60);
  EXPECT_NEAR(feet(*the_guard()), 20 * kTile, 1) << "fell through onto the floor";
}

TEST_F(GuardLevel, WalkingShowsTheTwoStepsAndTheAirTheJumpPicture) {
  global::Guard = 2;
  oMTD_Guard* g = floor_and_guard();
  const int first = 2 * 4;
  EXPECT_EQ(g->image_index, first);
  hold(slot::Right);
  std::set<int> seen;
  for (int f = 0; f < 90; ++f) {
    h->run(1);
    seen.insert(static_cast<int>(the_guard()->image_index));
  }
  EXPECT_EQ(seen, (std::set<int>{first, first + 1, first + 2}));
  EXPECT_NEAR(the_guard()->XVelocity, 0.425 / 0.15, 0.01) << "top speed";
  EXPECT_EQ(the_guard()->image_xscale, 1);
  let_go(slot::Right);
  hold(slot::Left);
  h->run(20);
  EXPECT_EQ(the_guard()->image_xscale, -1);
  let_go(slot::Left);
  h->run(40);
  EXPECT_EQ(the_guard()->image_index, first) << "standing still";
  EXPECT_EQ(the_guard()->WalkTimer, 0);
  hold(slot::Confirm);
  h->run(3);
  EXPECT_EQ(the_guard()->image_index, first + 3) << "in the air";
  global::Guard = 0;
}

TEST_F(GuardLevel, EnteringACameraZoneMakesItTheGuardsAndTheOneHeldStaysWhileBothAreTouched) {
  oMTD_Guard* g = floor_and_guard();
  auto* a = make<oMTD_CamZone>(0, 10);
  a->image_xscale = 8, a->image_yscale = 11;  // tiles 0 to 7
  auto* b = make<oMTD_CamZone>(7, 10);
  b->image_xscale = 10, b->image_yscale = 11;  // tiles 7 to 16, overlapping a by one tile
  h->run(1);
  EXPECT_EQ(the_guard()->LockZone, a->id());
  hold(slot::Right);
  ASSERT_TRUE(h->run_until([] { return rt::bbox_right(*the_guard()) > 7 * kTile + 2; }, 120));
  EXPECT_EQ(the_guard()->LockZone, a->id()) << "in both: the held one stays";
  ASSERT_TRUE(h->run_until([] { return rt::bbox_left(*the_guard()) > 8 * kTile; }, 120));
  EXPECT_EQ(the_guard()->LockZone, b->id());
  (void)g;
}

}  // namespace
}  // namespace leveltest
