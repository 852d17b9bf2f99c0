// Skarvo behind his curtain: the clock's speed by monitor and camera, the run and the attack from the
// left, the warning and the run forced on a guard who keeps the monitor down (and the music box that turns
// that rule off), and the power each block costs.
#include "roster/stage/skarvo.h"
#include "../contract_fixture.h"
#include "named_ids.h"
#include "office/night/night_state.h"
#include "office/props/doors.h"
#include "roster/monitor_costs/dazuvodezo.h"
#include "runtime/audio/audio.h"

namespace rostertest {
namespace {

class Skarvo : public RosterNight {
 protected:
  // A night with Skarvo alone at a level; with_box leaves the music box in the office, else none is.
  // The office's heat and power are held by the cheats: these nights are longer than either allows.
  game::oSkarvo* night_at(int level, bool with_box, int cam = 1) {
    NightSetup s;
    s.levels = {{game::anim::Skarvo, level}};
    s.prepare = [] {
      global::Cheats.assign(global::Cheats.size(), false);
      cheat_slot(game::Cheat::FreezeTemperature) = true;
      cheat_slot(game::Cheat::InfinitePower) = true;
    };
    start(s);
    // The room places the music box (idle at level 0); while it exists the monitor-down rule is off.
    EXPECT_EQ(count<game::oDazuvodezo>(), 1);
    if (!with_box) rt::instance_destroy_all<game::oDazuvodezo>();
    global::SavedCam = cam;
    global::Cam = cam;
    return first<game::oSkarvo>();
  }
  // Frames until Skarvo is in his run; -1 when he is not within max.
  long frames_until_run(game::oSkarvo* s, long max) {
    for (long n = 1; n <= max; ++n) {
      run(1);
      if (s->Mode == "Run") return n;
    }
    return -1;
  }
  static int warnings() {
    int n = 0;
    for (const rt::audio::TraceRecord& r : rt::audio::trace())
      n += r.start && r.name == "voc_Skarvo_CamCheese";
    return n;
  }
};

TEST_F(Skarvo, AtLevelTenUnwatchedWithTheMusicBoxHeRunsAt210SecondsAndKillsFromTheLeft90FramesLater) {
  game::oSkarvo* s = night_at(10, true);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(frames_until_run(s, 13000), 210 * 60);
  EXPECT_EQ(s->Phase, 0);
  run(100);
  ASSERT_EQ(attacks().size(), 1u);
  EXPECT_EQ(attacks()[0], (Outcome{game::anim::Skarvo, -1, 210 * 60 + 90, false}));
  EXPECT_TRUE(died());
}

TEST_F(Skarvo, WithoutTheMusicBoxAMonitorKeptDownBringsTheWarningAfter55SecondsAndTheRunAfter60) {
  game::oSkarvo* s = night_at(10, false);
  ASSERT_NE(s, nullptr);
  rt::audio::clear_trace();
  run(55 * 60);
  EXPECT_EQ(warnings(), 0);
  run(3);
  EXPECT_EQ(warnings(), 1) << "once the monitor has been down for more than 55 s";
  run(60 * 60 - 55 * 60 - 3 - 1);
  EXPECT_EQ(s->Mode, "Wait");
  EXPECT_GT(frames_until_run(s, 4), 0) << "just past 60 s";
  EXPECT_EQ(warnings(), 1) << "once until the monitor is raised";
  EXPECT_TRUE(s->Anticheese);
}

TEST_F(Skarvo, RaisingTheMonitorRestartsTheCountAndTheWarningMayComeAgain) {
  game::oSkarvo* s = night_at(1, false);
  ASSERT_NE(s, nullptr);
  run(56 * 60);
  EXPECT_TRUE(s->Anticheese);
  global::CamUp = 1;
  run(1);
  EXPECT_EQ(s->TimeSinceFlipped, 0);
  EXPECT_FALSE(s->Anticheese);
  global::CamUp = 0;
  run(59 * 60);
  EXPECT_EQ(s->Mode, "Wait") << "59 s down since the monitor was raised";
  EXPECT_TRUE(s->Anticheese) << "warned again";
  run(2 * 60);
  EXPECT_EQ(s->Mode, "Run");
}

TEST_F(Skarvo, TheClockRunsFullUnwatchedHalfOnOtherCamerasOrHisCameraBehindTheMonitorAndNotAtAllWatched) {
  struct Case {
    bool up;
    int cam;
    long frames;  // to the run at level 20 (a wait of 60 s); -1: never
  } cases[] = {{false, 1, 3600}, {true, 1, 7200}, {false, 3, 7200}, {true, 3, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.up) + " " + std::to_string(c.cam));
    game::oSkarvo* s = night_at(20, true, c.cam);
    ASSERT_NE(s, nullptr);
    global::CamUp = c.up;
    EXPECT_EQ(frames_until_run(s, c.frames < 0 ? 20000 : c.frames + 10), c.frames);
    if (c.frames < 0) {
      EXPECT_EQ(s->Phase, 0);
    }
  }
}

TEST_F(Skarvo, EveryBlockCostsOneMorePercentUpToFiveAndTheLaserDoorsNone) {
  game::oSkarvo* s = night_at(5, true);
  ASSERT_NE(s, nullptr);
  global::Doors[0] = 1;
  auto block = [&] {
    s->Mode = "Run";
    s->Phase = 89;
    double power = global::Power, tokens = global::Tokens;
    run(1);
    EXPECT_EQ(s->Mode, "Wait");
    EXPECT_DOUBLE_EQ(global::Tokens, tokens + 1);
    return power - global::Power;
  };
  for (double cost : {1, 2, 3, 4, 5, 5, 5}) EXPECT_NEAR(block(), cost, 0.01);
  EXPECT_EQ(s->PowerDrain, 5);
  EXPECT_TRUE(attacks().empty());
  rt::instance_create_layer<game::oLaserDoor>(0, 0, "Room");
  EXPECT_NEAR(block(), 0, 0.01);
}

TEST_F(Skarvo, EachBlockSaysOneOfHisThreeLines) {
  game::oSkarvo* s = night_at(5, true);
  ASSERT_NE(s, nullptr);
  global::Doors[0] = 1;
  std::map<std::string, int> said;
  for (int k = 0; k < 60; ++k) {
    rt::audio::clear_trace();
    global::Power = 100;  // sixty blocks cost more than a night's power
    s = first<game::oSkarvo>();
    ASSERT_NE(s, nullptr);
    s->Mode = "Run";
    s->Phase = 89;
    run(1);
    run(200);  // the line has ended before the next block
    for (const rt::audio::TraceRecord& r : rt::audio::trace())
      if (r.start && r.name.rfind("voc_Skarvo_Blocked", 0) == 0) ++said[r.name];
  }
  int total = 0;
  for (auto& [name, n] : said) total += n;
  EXPECT_EQ(total, 60) << "one line a block";
  EXPECT_GT(said["voc_Skarvo_Blocked1"], 10);
  EXPECT_GT(said["voc_Skarvo_Blocked3"], 10);
  EXPECT_LT(said["voc_Skarvo_Blocked2"], 20) << "the rare one";
}

TEST_F(Skarvo, TheCurtainOpensAsTheWaitRunsOutAndTheCoveIsEmptyDuringTheRun) {
  game::oSkarvo* s = night_at(10, true);
  ASSERT_NE(s, nullptr);
  run(1);  // the wait from the level: 210 s
  struct Case {
    double phase;
    int frame;
  } cases[] = {{0, 12}, {52.4, 12}, {52.5, 13}, {105, 14}, {160, 15}, {209.9, 15}};
  for (const Case& c : cases) {
    s->Phase = c.phase;
    EXPECT_EQ(s->curtain_frame(), c.frame) << c.phase;
  }
  s->Mode = "Run";
  EXPECT_EQ(s->curtain_frame(), 16);
}

}  // namespace
}  // namespace rostertest
