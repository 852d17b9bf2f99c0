// The Dazuvodezo's music box: its length by level, a level raised mid-night shortening what is left, the
// static at ten seconds left (and on a winding then, not before), the warning's blinking in the last ten
// seconds, and the kill when it runs out.
#include "roster/monitor_costs/dazuvodezo.h"
#include "named_ids.h"
#include "office/monitor/monitor.h"
#include "roster/contract_fixture.h"

namespace rostertest {
namespace {

using game::oDazuvodezo;

class MusicBox : public RosterNight {
 protected:
  void night_at(int level) {
    NightSetup s;
    s.levels = {{anim::Dazuvodezo, level}};
    start(s);
    run(1);
    ASSERT_NE(box(), nullptr);
  }
  oDazuvodezo* box() { return first<oDazuvodezo>(); }
  // The monitor's static, settled low, on camera cam.
  void calm_static_on(int cam) {
    global::Cam = global::SavedCam = cam;
    game::monitor()->FuzzDegree = 0.1;
  }
  double fuzz() { return game::monitor()->FuzzDegree; }
};

TEST_F(MusicBox, TheMusicLastsByLevelAndTheWarningStarts20SecondsAfterAWindingAtLevel20) {
  struct Case {
    int level;
    double max;
  } cases[] = {{0, 60}, {10, 45}, {20, 30}};
  for (const Case& c : cases) {
    night_at(c.level);
    EXPECT_EQ(box()->MusicMax, c.max) << c.level;
  }
  box()->wind();
  EXPECT_EQ(box()->MusicTimer, 30);
  long frames = 0;
  while (!box()->ShowWarning && frames < 2000) {
    run(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 20 * 60, 1);
  EXPECT_NEAR(box()->MusicTimer, 10, 1.0 / 30);
}

TEST_F(MusicBox, AtLevelZeroTheMusicNeverRunsDown) {
  night_at(0);
  run(600);
  EXPECT_EQ(box()->MusicTimer, 60);
  EXPECT_FALSE(box()->ShowWarning);
  EXPECT_TRUE(attacks().empty());
}

TEST_F(MusicBox, ALevelRaisedFrom5To10With50SecondsLeftKeeps45) {
  night_at(5);
  box()->MusicTimer = 50;
  global::AILevels[anim::Dazuvodezo] = 10;
  run(1);
  EXPECT_EQ(box()->MusicMax, 45);
  EXPECT_NEAR(box()->MusicTimer, 45 - 1.0 / 60, 1e-9);
}

TEST_F(MusicBox, WindingRaisesTheStaticOnlyWhenTenSecondsOrLessWereLeft) {
  night_at(10);
  struct Case {
    double left;
    bool static_up;
  } cases[] = {{40, false}, {10.5, false}, {10, true}, {8, true}};
  for (const Case& c : cases) {
    calm_static_on(6);
    box()->MusicTimer = c.left;
    box()->wind();
    EXPECT_EQ(box()->MusicTimer, 45) << c.left;
    EXPECT_EQ(fuzz() >= 1, c.static_up) << c.left;
  }
}

TEST_F(MusicBox, TheStaticComesOnceAsTheMusicReachesTenSeconds) {
  night_at(20);
  box()->MusicTimer = 10 + 2.5 / 60;
  calm_static_on(6);
  run(2);
  EXPECT_LT(fuzz(), 1) << "10.008 s left";
  run(1);
  EXPECT_GT(fuzz(), 0.9);
  calm_static_on(6);
  run(5);
  EXPECT_LT(fuzz(), 1) << "once";
}

TEST_F(MusicBox, TheWarningBlinksFasterNearTheEnd) {
  night_at(20);
  box()->MusicTimer = 10.5;
  // Count the lit and dark spells from 10 s to the end.
  int changes_first_half = 0, changes_second_half = 0;
  bool was = box()->ShowWarning;
  while (box()->MusicTimer > 0.1) {
    run(1);
    if (box()->ShowWarning != was) (box()->MusicTimer > 5 ? changes_first_half : changes_second_half)++;
    was = box()->ShowWarning;
  }
  EXPECT_GT(changes_first_half, 4);
  EXPECT_GT(changes_second_half, changes_first_half);
}

TEST_F(MusicBox, RunOutItKillsFromTheFront) {
  night_at(20);
  box()->MusicTimer = 0.5;
  run(40);
  ASSERT_TRUE(first_attack());
  EXPECT_EQ(first_attack()->id, anim::Dazuvodezo);
  EXPECT_EQ(first_attack()->side, 0);
  EXPECT_FALSE(first_attack()->blocked);
  EXPECT_NEAR(first_attack()->frame, 1 + 30, 1) << "half a second after";
  EXPECT_TRUE(died());
}

}  // namespace
}  // namespace rostertest
