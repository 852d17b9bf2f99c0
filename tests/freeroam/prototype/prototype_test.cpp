// The top-down prototype through the real frame loop, in its own room: the figure's keys, friction,
// facing and walls; the enemy's wander points, its cone, and its chase to the last point of sight.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "freeroam/prototype/minigame_enemy.h"
#include "freeroam/prototype/minigame_player.h"
#include "freeroam/prototype/minigame_wall.h"
#include "plain_room.h"
#include "rooms/game_boot.h"
#include "runtime/collision.h"
#include "runtime/harness.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace {

using game::oMinigameEnemy;
using game::oMinigamePlayer;
using game::oMinigameWall;

class Prototype : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.boot()) << h.error();
    h.goto_room(testkit::plain_room());
    h.run(1);
  }
  oMinigamePlayer* figure(double x, double y) { return rt::instance_create_depth<oMinigamePlayer>(x, y, 0); }
  oMinigameEnemy* enemy(double x, double y) { return rt::instance_create_depth<oMinigameEnemy>(x, y, 0); }
  oMinigameWall* wall(double x, double y) { return rt::instance_create_depth<oMinigameWall>(x, y, 0); }
  void keys(const char* held, bool down = true) {
    for (const char* k = held; *k; ++k) down ? h.press(*k) : h.release(*k);
  }

  rt::Harness h{game::boot()};
};

TEST_F(Prototype, OppositeKeysCoastToAStopWithTheWalkCounterAtZero) {
  oMinigamePlayer* p = figure(200, 200);
  keys("D");
  h.run(10);
  EXPECT_GT(p->SpeedX, 1);
  EXPECT_GT(p->AnimationFrame, 0);
  keys("A");  // both held
  double last = p->SpeedX;
  for (int f = 0; f < 40; ++f) {
    h.run(1);
    EXPECT_EQ(p->AnimationFrame, 0) << "frame " << f;
    EXPECT_LT(std::abs(p->SpeedX), std::abs(last) + 1e-12);
    last = p->SpeedX;
  }
  EXPECT_LT(std::abs(p->SpeedX), 1e-5);
  EXPECT_EQ(p->SpriteDirection, 3) << "the facing stays";
  keys("AD", false);
}

TEST_F(Prototype, HorizontalKeysWinTheFacingAndNoKeysKeepIt) {
  struct Case {
    const char* held;
    int facing;
  };
  const Case cases[] = {{"AW", 1}, {"DS", 3}, {"W", 2}, {"S", 0}, {"A", 1}, {"D", 3}, {"", 3}, {"AD", 3}};
  oMinigamePlayer* p = figure(300, 300);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    keys(c.held);
    h.run(3);
    EXPECT_EQ(p->SpriteDirection, c.facing);
    EXPECT_EQ(static_cast<int>(p->image_index) / 4, c.facing) << "the frames of that facing";
    keys(c.held, false);
    p->SpriteDirection = 3;
  }
}

TEST_F(Prototype, AWallStopsTheFigureFlushOnWholePixels) {
  wall(400, 160);  // 400..432
  oMinigamePlayer* p = figure(300, 176);
  keys("D");
  h.run(120);
  keys("D", false);
  EXPECT_EQ(rt::bbox_right(*p), 400) << "against the wall's face";
  EXPECT_EQ(p->SpeedX, 0);
  EXPECT_EQ(p->x, std::round(p->x));
  EXPECT_FALSE(rt::place_meeting<oMinigameWall>(*p, p->x, p->y));
}

TEST_F(Prototype, AFigureBehindTheEnemyIsNeverNoticed) {
  oMinigameEnemy* e = enemy(500, 500);
  oMinigamePlayer* p = figure(0, 0);
  for (int f = 0; f < 1500; ++f) {
    // Close behind it, opposite the wander point it turns to at the start of its step.
    const double back = rt::point_direction(e->x, e->y, e->wanderx, e->wandery) + 180;
    p->x = e->x + rt::lengthdir_x(40, back);
    p->y = e->y + rt::lengthdir_y(40, back);
    h.run(1);
    ASSERT_EQ(e->state, 0) << "frame " << f;
  }
}

TEST_F(Prototype, AWanderPointInsideAWallIsNeverKeptNorIsAWallEntered) {
  // A field ringed and crossed by walls: many drawn points fall in one.
  for (int k = 0; k < 12; ++k) {
    wall(300 + 32 * k, 300);
    wall(300 + 32 * k, 652);
    wall(300, 332 + 32 * k);
    wall(652, 332 + 32 * k);
    if (k % 3) wall(460, 300 + 32 * k);
  }
  oMinigameEnemy* e = enemy(400, 450);
  for (int f = 0; f < 3000; ++f) {
    h.run(1);
    ASSERT_FALSE(rt::place_meeting<oMinigameWall>(*e, e->wanderx, e->wandery)) << "frame " << f;
    ASSERT_FALSE(rt::place_meeting<oMinigameWall>(*e, e->x, e->y)) << "frame " << f;
  }
}

TEST_F(Prototype, AFigureThatHidesIsFollowedToTheLastPointOfSight) {
  // A wall just south of the enemy's way, which the figure slips behind.
  for (int k = 0; k < 5; ++k) wall(340 + 32 * k, 400);  // 340..500 x 400..432
  oMinigameEnemy* e = enemy(300, 380);
  e->wanderx = 600;  // it looks east
  e->wandery = 380;
  oMinigamePlayer* p = figure(440, 380);
  h.run(1);
  ASSERT_EQ(e->state, 1) << "in its cone, in plain sight";
  h.run(1);
  EXPECT_EQ(e->seenx, 440) << "the chase marks where it sees the figure";
  // The figure slips behind the wall, out of sight of every point of the way to where it stood.
  p->x = 420;
  p->y = 460;
  ASSERT_NE(rt::collision_line<oMinigameWall>(e->x, e->y, p->x, p->y), nullptr);
  h.run(1);
  const double facing = e->facing;
  EXPECT_EQ(e->seenx, 440) << "the last point it saw";
  int frames = 0;
  while (e->state == 1 && frames < 400) {
    h.run(1);
    ++frames;
    ASSERT_EQ(e->facing, facing) << "the facing holds while it chases";
  }
  EXPECT_EQ(e->state, 0);
  EXPECT_LE(rt::distance_to_point(*e, 440, 380), 0) << "it stood on the last point of sight";
}

}  // namespace
