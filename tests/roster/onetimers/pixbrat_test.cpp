// Pixbrat: the runner opened once at its time with its speed and lives by level, at once at level 21,
// and closed when Pixbrat goes.
#include "roster/onetimers/pixbrat.h"
#include "minigames/runner/pixbrat_player.h"
#include "onetimers_support.h"

namespace rostertest {
namespace {

using game::oPixbrat;
using PixbratPlayer = game::oPixbrat_Player;

// The tests start a night with Pixbrat at a chosen level, set its activation time or the clock
// where needed, and count the runner's player instances. night() runs one frame before handing
// Pixbrat over, because that frame writes the schedule's time into ActivationTime and would
// replace a value set earlier.
class Pixbrat : public RosterNight {
 protected:
  void SetUp() override {
    RosterNight::SetUp();
    boot();
  }
  oPixbrat* night(int level) {
    boot();
    NightSetup s;
    s.levels = {{game::anim::Pixbrat, level}};
    start(s);
    run(1);
    return first<oPixbrat>();
  }
};

TEST_F(Pixbrat, TheRunnerOpensOnceAtItsTimeWithSpeedAndLivesByLevel) {
  // Speed is 1 + level / 10, so level 10 gives 2; lives stay at 10 through level 20.
  struct Case {
    int level;
    double speed;
    int lives;
  } cases[] = {{1, 1.1, 10}, {10, 2, 10}, {20, 3, 10}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    oPixbrat* p = night(k.level);
    p->ActivationTime = 2;
    // The clock gains a minute in 60 frames, so it stands just past 1 here, short of 2.
    run(60);
    EXPECT_FALSE(p->Activated) << "not before its minute";
    EXPECT_EQ(count<PixbratPlayer>(), 0);
    global::Timer = 2;
    run(1);
    EXPECT_TRUE(p->Activated);
    ASSERT_EQ(count<PixbratPlayer>(), 1);
    EXPECT_DOUBLE_EQ(first<PixbratPlayer>()->Speed, k.speed);
    EXPECT_EQ(first<PixbratPlayer>()->Lives, k.lives);
    run(120);
    EXPECT_EQ(count<PixbratPlayer>(), 1) << "once a night";
  }
}

TEST_F(Pixbrat, AtLevelZeroNoRunnerOpens) {
  oPixbrat* p = night(0);
  // Its time has already come, so only the level can hold the runner back.
  p->ActivationTime = 0;
  run(60);
  EXPECT_FALSE(p->Activated);
  EXPECT_EQ(count<PixbratPlayer>(), 0);
}

TEST_F(Pixbrat, AtLevel21ItActsOnTheFirstFrameWithOneLifeAtLevel15sSpeed) {
  boot();
  NightSetup s;
  s.levels = {{game::anim::Pixbrat, 21}};
  start(s);
  run(1);
  ASSERT_EQ(count<PixbratPlayer>(), 1);
  EXPECT_EQ(first<oPixbrat>()->ActivationTime, 0);
  EXPECT_DOUBLE_EQ(first<PixbratPlayer>()->Speed, 2.5);
  EXPECT_EQ(first<PixbratPlayer>()->Lives, 1);
}

TEST_F(Pixbrat, DestroyingItClosesTheRunner) {
  oPixbrat* p = night(10);
  p->ActivationTime = 0;
  run(1);
  ASSERT_EQ(count<PixbratPlayer>(), 1);
  // No frame runs before the count, so the destruction itself must remove the player.
  rt::instance_destroy(p);
  EXPECT_EQ(count<PixbratPlayer>(), 0);
}

}  // namespace
}  // namespace rostertest
