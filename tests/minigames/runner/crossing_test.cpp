// Every screen of the runner and of PLATFORM! can be crossed at the slowest, the challenge's and the
// fastest speed by a runner that jumps at the right moments; and a jump's height and length are the
// same at any speed.
#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/runner/pixbrat_levels.h"
#include "runner_rig.h"

namespace runnertest {
namespace {

using Crossing = RunnerTest::Crossing;

TEST_F(RunnerTest, EveryScreenIsCrossedBySomeJumpsAtSpeeds1And2Point5And3) {
  ASSERT_EQ(game::pixbrat_screens().size(), 26u);
  for (const game::PixbratScreen& s : game::pixbrat_screens()) {
    // The last screen of a group (5 of the runner, the second of each PLATFORM! level) ends by its trophy.
    const bool by_trophy = s.group == "5" || (s.key.back() == '2' && s.group[0] == 'P');
    for (double speed : {1.0, 2.5, 3.0}) {
      SCOPED_TRACE(s.key + " at speed " + std::to_string(speed));
      Crossing c = cross(s.key, speed, by_trophy, static_cast<int>(900 / speed));
      EXPECT_TRUE(c.crossed) << "no jumps cross it (" << c.tried << " branches tried)";
    }
  }
}

TEST_F(RunnerTest, TheSearchFindsNoCrossingOfAGapWiderThanAJump) {
  PixbratLevel wide = flat_screen();
  for (int c = 3; c < 6; ++c) wide[4][static_cast<size_t>(c)].type = nullptr;
  Crossing c = cross(wide, 2, false, 600);
  EXPECT_FALSE(c.crossed);
  EXPECT_GT(c.tried, 10) << "every take-off was tried";
}

TEST_F(RunnerTest, AScreenWithAGapIsNotCrossedWithoutJumping) {
  // The search's own check: a runner that can only walk falls in the first gap.
  oTestRunner* r = open({screen("1-3")}, 2);
  h->run(200);
  EXPECT_EQ(r->Level, 0);
  EXPECT_LT(r->Lives, 50);
}

TEST_F(RunnerTest, AJumpRisesAndCoversTheSameGroundAtSpeeds1And3) {
  struct Case {
    double speed, height;
  } cases[] = {{1, 46.5}, {3, 49.5}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.speed);
    oTestRunner* r = open({flat_screen()}, k.speed);
    h->run(3);
    ASSERT_TRUE(r->on_ground());
    const double from = r->x;
    r->Jump = true;
    h->run(1);
    r->Jump = false;
    double top = r->y;
    int frames = 1;
    while (!r->on_ground() && frames < 400) {
      h->run(1);
      top = std::min(top, r->y);
      ++frames;
    }
    EXPECT_NEAR(96 - top, k.height, 1.0);
    EXPECT_GE(r->x - from, 60);
    EXPECT_LE(r->x - from, 65);
    rt::instance_destroy(r);
    h->run(1);
  }
}

}  // namespace
}  // namespace runnertest
