// The platformer's level pieces played in a level built in code: walls picking their tiles, the sine
// paths, platforms carrying and lifting the guard, the falling platform's shake, fall and return, the
// walking enemy's patrol, the spike block's cycle, the respawner, the spring pot and the puff.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bosses/platformer/level/level_support.h"
#include "bosses/platformer/level/mtd_falling_platform.h"
#include "bosses/platformer/level/mtd_hoppail.h"
#include "bosses/platformer/level/mtd_moving_platform.h"
#include "bosses/platformer/level/mtd_moving_spike.h"
#include "bosses/platformer/level/mtd_puff.h"
#include "bosses/platformer/level/mtd_respawner.h"
#include "bosses/platformer/level/mtd_spike_block.h"
#include "bosses/platformer/level/mtd_spike_sb.h"
#include "bosses/platformer/level/mtd_sprocklet.h"
#include "bosses/platformer/level/mtd_wall.h"
#include "foundation/input_slots.h"
#include "foundation/pie_autotile.h"
#include "runtime/collision.h"

namespace leveltest {
namespace {

using namespace game;

TEST_F(PlatformerLevel, EveryWallPicksTheTileItsNeighboursGiveOnItsFirstStepAndKeepsIt) {
  // A ring of walls round a hole, a lone wall and a bar: every kind of edge and inner corner.
  walls(2, 2, 4, 1);
  walls(2, 3, 1, 2);
  walls(5, 3, 1, 2);
  walls(2, 5, 4, 1);
  walls(9, 2);
  walls(9, 5, 3, 1);
  std::vector<oMTD_Wall*> all = rt::instances_of<oMTD_Wall>();
  h->run(1);
  for (oMTD_Wall* w : all) EXPECT_EQ(w->Image, autotile(*w)) << w->x << ", " << w->y;
  for (oMTD_Wall* w : all) EXPECT_EQ(w->image_index, w->Image);
  oMTD_Wall* lone =
      *std::find_if(all.begin(), all.end(), [](auto* w) { return w->x == 9 * kTile && w->y == 2 * kTile; });
  EXPECT_EQ(lone->Image, autotile_index(0));
  // A wall added above it later picks its own tile, and the old one keeps its tile: it looked once.
  oMTD_Wall* above = make<oMTD_Wall>(9, 1);
  h->run(2);
  EXPECT_EQ(above->Image, autotile_index(tile_dir::Down));
  EXPECT_EQ(lone->Image, autotile_index(0));

  // Platforms, pots and spike blocks are walls to the guard, but no neighbours of a wall's tile.
  oMTD_Wall* beside = make<oMTD_Wall>(20, 5);
  make<oMTD_MovingPlatform>(20, 4)->MovementRange = 0;
  make<oMTD_Hoppail>(21, 5);
  make<oMTD_SpikeBlock>(20, 6);
  h->run(1);
  EXPECT_EQ(beside->Image, autotile_index(0));
}

TEST_F(PlatformerLevel, AMovingSpikeSwingsThroughItsStartAlongTheAxisOfItsDirection) {
  struct Case {
    double direction;
    double speed;
    int after;  // frames after its first placement
    double dx, dy;
  } cases[] = {
      {90, 1, 0, 0, 0},   {90, 1, 90, 32, 0}, {90, 1, 180, 0, 0},   {90, 1, 270, -32, 0},
      {90, 1, 360, 0, 0}, {0, 1, 90, 0, 32},  {180, 1, 90, 0, -32}, {-90, 1, 90, -32, 0},
      {0, 1, 45, 0, 23},  {90, 3, 30, 32, 0},  // three times as fast
  };
  for (const Case& c : cases) {
    auto* s = rt::instance_create_depth<oMTD_MovingSpike>(100, 200, 0);
    s->MovementDirection = c.direction;
    s->TimerSpeed = c.speed;
    h->run(1 + c.after);
    EXPECT_EQ(s->x - 100, c.dx) << c.direction << " after " << c.after;
    EXPECT_EQ(s->y - 200, c.dy) << c.direction << " after " << c.after;
    rt::instance_destroy(s);
    h->run(1);
  }
}

TEST_F(PlatformerLevel, AMovingPlatformCarriesItsRiderOnItsTopGoingDownAndLiftsItGoingUp) {
  auto* p = make<oMTD_MovingPlatform>(10, 10);  // moving down first, 32 pixels either way
  const double start_top = rt::bbox_top(*p);
  oMTD_Guard* g = guard_on(10.5, 10);
  const rt::InstanceId gid = g->id();
  int carried_down = 0, lifted = 0;
  for (int f = 0; f < 360; ++f) {
    const double top_before = rt::bbox_top(*p);
    h->run(1);
    g = static_cast<oMTD_Guard*>(rt::World::get().find_by_id(gid));
    ASSERT_NE(g, nullptr);
    const double top = rt::bbox_top(*p);
    EXPECT_DOUBLE_EQ(feet(*g), top) << "frame " << f << ": on the top edge every frame";
    if (top > top_before) ++carried_down;
    if (top < top_before) ++lifted;
  }
  EXPECT_GT(carried_down, 50);
  EXPECT_GT(lifted, 50);
  h->run(1);
  EXPECT_EQ(rt::bbox_top(*p), start_top) << "a full swing";
  EXPECT_EQ(g->HP, 1) << "never crushed";
  EXPECT_DOUBLE_EQ(g->x, 10.5 * kTile + 8) << "no sideways move on a vertical path";
}

TEST_F(PlatformerLevel, ASidewaysPlatformCarriesItsRiderAndOnePushedIntoAWallIsMarkedCrushed) {
  walls(0, 12, 30, 1);
  auto* p = make<oMTD_MovingPlatform>(10, 11);
  p->MovementDirection = 90;
  p->MovementRange = 16;
  oMTD_Guard* g = guard_on(10.5, 11);
  const double offset = g->x - p->x;
  h->run(60);
  EXPECT_DOUBLE_EQ(g->x - p->x, offset) << "carried along with the platform";
  EXPECT_EQ(g->HP, 1);

  // A rider standing in the way on the ground, against a wall: the platform pushes it into the wall.
  rt::instance_destroy(g);
  auto* p2 = make<oMTD_MovingPlatform>(20, 11);
  p2->MovementDirection = 90;
  p2->MovementRange = 16;
  walls(23, 11);
  h->run(1);
  oMTD_Guard* pinned = guard_on(22.5, 12);
  const rt::InstanceId pid = pinned->id();
  h->run(90);
  pinned = static_cast<oMTD_Guard*>(rt::World::get().find_by_id(pid));
  ASSERT_NE(pinned, nullptr);
  EXPECT_EQ(pinned->HP, 0) << "crushed between the platform and the wall";
}

TEST_F(PlatformerLevel, AFallingPlatformShakesSixtyFramesThenSinksAndAfterADeathIsBackWhole) {
  walls(0, 12, 4, 1);
  auto* p = make<oMTD_FallingPlatform>(6, 10);
  const double px = p->x, py = p->y;
  oMTD_Guard* g = guard_on(7, 10);
  g->RespawnX = 2 * kTile;
  g->RespawnY = 12 * kTile - 8;
  const rt::InstanceId gid = g->id();
  h->run(1);
  ASSERT_TRUE(p->Falling);
  EXPECT_EQ(rt::instance_number<oMTD_Respawner>(), 1);
  bool shook = false;
  for (int f = 1; f < 61; ++f) {
    h->run(1);
    ASSERT_EQ(p->y, py) << "still in place at frame " << f;
    shook = shook || p->XOffset != 0 || p->YOffset != 0;
    EXPECT_LE(std::abs(p->XOffset), 1);
    EXPECT_LE(std::abs(p->YOffset), 1);
  }
  EXPECT_TRUE(shook);
  h->run(1);
  EXPECT_EQ(p->y, py + 1) << "sinking from its 61st frame";
  h->run(20);
  EXPECT_EQ(p->y, py + 21);
  g = static_cast<oMTD_Guard*>(rt::World::get().find_by_id(gid));
  ASSERT_NE(g, nullptr);
  EXPECT_DOUBLE_EQ(feet(*g), rt::bbox_top(*p)) << "carried down on its top";

  const rt::InstanceId old = p->id();
  g->die();
  h->run(1);
  EXPECT_FALSE(rt::instance_exists(old));
  ASSERT_EQ(rt::instance_number<oMTD_FallingPlatform>(), 1);
  oMTD_FallingPlatform* fresh = rt::instance_first<oMTD_FallingPlatform>();
  EXPECT_EQ(fresh->x, px);
  EXPECT_EQ(fresh->y, py);
  EXPECT_FALSE(fresh->Falling);
  EXPECT_EQ(fresh->XOffset, 0);
  EXPECT_EQ(fresh->YOffset, 0);
  EXPECT_EQ(rt::instance_number<oMTD_Respawner>(), 0);
}

TEST_F(PlatformerLevel, TheWalkingEnemyPacesBetweenWallsAndTurnsAtALedge) {
  // Between two walls on a floor.
  walls(0, 10, 12, 1);
  walls(0, 9);
  walls(11, 9);
  auto* e = make<oMTD_Sprocklet>(6, 9, true);
  double least = e->x, most = e->x;
  int turns = 0, dir = e->Direction;
  for (int f = 0; f < 1200; ++f) {
    h->run(1);
    least = std::min(least, rt::bbox_left(*e));
    most = std::max(most, rt::bbox_right(*e));
    if (e->Direction != dir) ++turns, dir = e->Direction;
  }
  EXPECT_GE(least, 1 * kTile) << "never inside the left wall";
  EXPECT_LE(most, 11 * kTile) << "never inside the right wall";
  EXPECT_LE(least, 1 * kTile + 1) << "walks up to it";
  EXPECT_GE(most, 11 * kTile - 1);
  EXPECT_GE(turns, 3);
  EXPECT_EQ(e->image_xscale, e->Direction);

  // On a ledge three tiles wide: it turns at each end and never steps past it.
  walls(20, 10, 3, 1);
  auto* l = make<oMTD_Sprocklet>(21, 9, true);
  const double y = l->y;
  least = l->x, most = l->x;
  for (int f = 0; f < 600; ++f) {
    h->run(1);
    least = std::min(least, rt::bbox_left(*l));
    most = std::max(most, rt::bbox_right(*l));
  }
  EXPECT_GE(least, 20 * kTile - 1);
  EXPECT_LE(most, 23 * kTile + 1);
  EXPECT_LT(least, 20 * kTile + 4) << "it goes right to the edge";
  EXPECT_GT(most, 23 * kTile - 4);
  EXPECT_EQ(l->y, y) << "it never falls";
}

TEST_F(PlatformerLevel, ASpikeBlockShowsItsSpikeForItsSpikeFramesOfEveryCycleFromItsBaseTimer) {
  auto* b = make<oMTD_SpikeBlock>(10, 10);
  auto* s = make<oMTD_SpikeSB>(10, 10, true);
  // The level file's values come after creation.
  b->Variables = rt::ValueStruct{{"SpikeFrames", 15}, {"SafeFrames", 75}, {"BaseTimer", 20}};
  h->run(1);
  EXPECT_EQ(b->Spike, s->id());
  EXPECT_EQ(b->Timer, 21) << "started 20 frames into its cycle";
  EXPECT_EQ(s->depth, b->depth + 1);
  for (int f = 0; f < 60; ++f) h->run(1);  // to the start of a cycle
  ASSERT_EQ(b->Timer, 81 % 90);
  int out = 0, blink1 = 0, blink2 = 0, up = 0;
  const double centre = b->y + 8;
  for (int f = 0; f < 90; ++f) {
    const int t = b->Timer;
    h->run(1);
    if (t > 75) {
      ++out;
      EXPECT_EQ(b->image_index, 1);
    } else if (t > 30) {
      b->image_index == 1 ? ++blink1 : ++blink2;
    } else {
      EXPECT_EQ(b->image_index, 0) << t;
    }
    if (s->y < centre - 8) ++up;
  }
  EXPECT_EQ(out, 14) << "shown 14 frames of every 90";
  EXPECT_EQ(blink1 + blink2, 45);
  EXPECT_GT(blink1, 15);
  EXPECT_GT(blink2, 15);
  EXPECT_GT(up, 8) << "the spike comes out above the block";
  EXPECT_LE(up, 16);
  EXPECT_NEAR(s->x, b->x + 8, 1e-9) << "straight up for an unrotated block";
}

TEST_F(PlatformerLevel, ASpikeBlockWithTheDefaultsOrBadSettingsCyclesInOneHundredEightyFramesWithoutASpike) {
  struct Case {
    rt::Value variables;
  } cases[] = {{rt::Value()}, {rt::ValueStruct{{"SpikeFrames", "lots"}, {"SafeFrames", -4}}}};
  for (const Case& c : cases) {
    auto* b = make<oMTD_SpikeBlock>(10, 10);
    h->run(1);
    b->Variables = c.variables;
    b->Timer = 0;
    int out = 0;
    for (int f = 0; f < 180; ++f) {
      const int t = b->Timer;
      h->run(1);
      if (t > 120) {
        ++out;
        EXPECT_EQ(b->image_index, 1) << t;
      }
    }
    EXPECT_EQ(out, 59) << "out for Timer 121 to 179";
    EXPECT_EQ(b->Timer, 0) << "back at the start";
    EXPECT_EQ(b->Spike, rt::noone);
    rt::instance_destroy(b);
    h->run(1);
  }
}

TEST_F(PlatformerLevel, AStompedEnemyComesBackWhereItWasStompedAtTheNextDeath) {
  walls(0, 10, 20, 1);
  auto* e = make<oMTD_Sprocklet>(10, 9, true);
  const double start_x = e->x;
  h->run(40);  // it walks 20 pixels left
  oMTD_Guard* g = guard_on(2, 10);
  g->x = e->x;
  g->y = e->y - 30;
  const rt::InstanceId gid = g->id();
  ASSERT_TRUE(h->run_until([] { return rt::instance_number<oMTD_Sprocklet>() == 0; }, 30));
  const double stomped_x = rt::instance_first<oMTD_Respawner>()->x;
  EXPECT_LT(stomped_x, start_x - 10);
  EXPECT_EQ(rt::instance_number<oMTD_Puff>(), 1);
  EXPECT_EQ(rt::instance_number<oMTD_Respawner>(), 1);
  h->run(15);
  EXPECT_EQ(rt::instance_number<oMTD_Puff>(), 0) << "the puff lasts 15 frames";

  static_cast<oMTD_Guard*>(rt::World::get().find_by_id(gid))->die();
  ASSERT_EQ(rt::instance_number<oMTD_Sprocklet>(), 1);
  oMTD_Sprocklet* back = rt::instance_first<oMTD_Sprocklet>();
  EXPECT_EQ(back->x, stomped_x);
  EXPECT_EQ(back->Direction, -1) << "walking left";
  EXPECT_EQ(rt::instance_number<oMTD_Respawner>(), 0);
}

TEST_F(PlatformerLevel, ASpringPotLaunchesTheGuardFiveFramesAfterArmingEvenOnceItHasSteppedOff) {
  walls(0, 10, 20, 1);
  auto* pot = make<oMTD_Hoppail>(8, 9);
  oMTD_Guard* g = guard_on(8.5, 9);
  const rt::InstanceId gid = g->id();
  h->run(1);
  ASSERT_TRUE(pot->Active);
  // Off it at once, to the right, onto the floor.
  g->x = 12 * kTile;
  g->y = 10 * kTile - 8;
  int launched_at = -1;
  for (int f = 1; f <= 8 && launched_at < 0; ++f) {
    h->run(1);
    g = static_cast<oMTD_Guard*>(rt::World::get().find_by_id(gid));
    if (g->YVelocity < -5) launched_at = f;
  }
  EXPECT_GE(launched_at, 4);
  EXPECT_LE(launched_at, 5);
  EXPECT_TRUE(g->SpringJump);
  // Letting go of the jump key does not cut a spring's rise.
  const double v = g->YVelocity;
  h->run(1);
  EXPECT_NEAR(g->YVelocity, v + 0.2, 1e-9);
  // The pot runs its seven pictures and is idle again 30 frames after arming.
  h->run(30);
  EXPECT_FALSE(pot->Active);
  EXPECT_EQ(pot->Frame, 0);
  EXPECT_EQ(pot->image_index, 0);
}

}  // namespace
}  // namespace leveltest
