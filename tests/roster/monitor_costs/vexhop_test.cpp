// Vexhop's budget of monitor raisings: its size by level and night speed, only ever falling, the count
// of raisings with the face from ten left, the cameras locked once it is spent and the monitor is down,
// and level 21's single raising with the power gain while the monitor stays up.
#include "roster/monitor_costs/vexhop.h"
#include "foundation/input_slots.h"
#include "foundation/run_predicates.h"
#include "named_ids.h"
#include "roster/contract_fixture.h"

namespace rostertest {
namespace {

using game::oVexhop;

TEST(VexhopBudget, ByLevelAndNightSpeedRoundedUp) {
  struct Case {
    int level;
    double speedup;
    int flips;
  } cases[] = {{0, 1, 35},  {1, 1, 35},  {5, 1, 33},  {7, 1, 31}, {10, 1, 30},
               {20, 1, 25}, {10, 2, 15}, {20, 2, 13}, {0, 4, 9},  {21, 1, 25}};
  for (const Case& c : cases)
    EXPECT_EQ(oVexhop::budget(c.level, c.speedup), c.flips) << c.level << " at speed " << c.speedup;
}

class Vexhop : public RosterNight {
 protected:
  void night_at(int level, double speedup = 1) {
    NightSetup s;
    s.levels = {{anim::Vexhop, level}};
    start(s);
    global::NightSpeedup = speedup;
    run(1);
    ASSERT_NE(vex(), nullptr);
  }
  oVexhop* vex() { return first<oVexhop>(); }
  void monitor_key() {
    h->tap(game::input_binding(game::slot::Monitor));
    run(3);
  }
};

TEST_F(Vexhop, TheBudgetOnlyFallsAndTheSpeedDividesIt) {
  night_at(10, 2);
  EXPECT_EQ(vex()->FlipsLeft, 15);
  global::AILevels[anim::Vexhop] = 20;
  run(1);
  EXPECT_EQ(vex()->FlipsLeft, 13);
  global::AILevels[anim::Vexhop] = 0;
  run(1);
  EXPECT_EQ(vex()->FlipsLeft, 13) << "a lower level gives nothing back";
}

TEST_F(Vexhop, AtLevel20The25thRaisingIsTheLastAndThe15thShowsTheFace) {
  night_at(20);
  ASSERT_EQ(vex()->FlipsLeft, 25);
  for (int n = 1; n <= 25; ++n) {
    SCOPED_TRACE(n);
    monitor_key();
    ASSERT_EQ(global::CamUp, 1);
    EXPECT_EQ(vex()->FlipsLeft, 25 - n);
    EXPECT_EQ(cam()->ShowVexhop && vex()->FlipsLeft <= 10, n >= 15) << "the face from ten left";
    monitor_key();
    ASSERT_EQ(global::CamUp, 0);
  }
  // Spent: down, the cameras stay locked.
  for (int i = 0; i < 3; ++i) {
    monitor_key();
    EXPECT_EQ(global::CamUp, 0);
  }
  EXPECT_GT(global::Tools.Camera, 0);
  EXPECT_EQ(vex()->FlipsLeft, 0);
}

TEST_F(Vexhop, AtLevel21OneRaisingAndThePowerGrowsWhileTheMonitorStaysUp) {
  night_at(21);
  EXPECT_EQ(vex()->FlipsLeft, 1);
  cam()->InfinitePowerCutoffTime = 9999;  // nothing drains: only the gain moves the power
  double before = global::Power;
  run(60);
  EXPECT_EQ(global::Power, before) << "no gain while the monitor is down";
  monitor_key();
  ASSERT_EQ(global::CamUp, 1);
  EXPECT_EQ(vex()->FlipsLeft, 0);
  before = global::Power;
  run(360);
  EXPECT_NEAR(global::Power - before, 1, 1.0 / 300) << "one percent in six seconds";
  EXPECT_EQ(global::CamUp, 1) << "the monitor stays up";
  monitor_key();
  ASSERT_EQ(global::CamUp, 0);
  monitor_key();
  EXPECT_EQ(global::CamUp, 0) << "never again this night";
}

}  // namespace
}  // namespace rostertest
