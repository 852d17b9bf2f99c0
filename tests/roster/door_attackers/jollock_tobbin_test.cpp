// Jollock Tobbin: the cue (the call and the attack line from the hall of Side), the strike from
// ActualSide once the line ends, the wait while both doors are shut, the feint (the puppet missing, the
// death counted under 30), the laser doors, and the line lists.
#include <algorithm>
#include <set>

#include "foundation/audio_groups.h"
#include "named_ids.h"
#include "office/night/night_controller.h"
#include "office/props/doors.h"
#include "roster/contract_fixture.h"
#include "roster/door_attackers/jollock_tobbin.h"
#include "runtime/audio/audio.h"

namespace rostertest {
namespace {

using game::oJollockTobbin;
namespace mode = game::jollock_mode;

class JollockTobbin : public RosterNight {
 protected:
  void start_at(int level) {
    NightSetup s;
    s.levels[anim::JollockTobbin] = level;
    start(s);
    ASSERT_NE(jt(), nullptr);
  }
  oJollockTobbin* jt() { return first<oJollockTobbin>(); }
  // Runs until it reaches the mode (at most the frames given); false when it did not.
  bool run_until(const std::string& m, long frames) {
    for (long i = 0; i < frames && jt() && jt()->Mode != m; ++i) run(1);
    return jt() && jt()->Mode == m;
  }
  // In the hall of side, striking from actual, its line about to be chosen.
  void ready(int side, int actual) {
    jt()->Mode = mode::kHallway;
    jt()->Frame = jt()->hallway_time();
    jt()->Side = side;
    jt()->ActualSide = actual;
  }
  // The frames until its attack line has ended.
  void run_out_the_line() {
    for (int i = 0; i < 600 && jt() && rt::audio_is_playing(jt()->VoiceClip); ++i) run(1);
  }
  static void doors(int left, int right) { global::Doors = {left, right}; }
};

TEST_F(JollockTobbin, TheWaitsAreTheLevelsTimesAndTheSidesAreDrawnApart) {
  start_at(20);
  run(1);  // its first tick reads the level
  oJollockTobbin* a = jt();
  EXPECT_GE(a->RandomValue, 0.8);
  EXPECT_LT(a->RandomValue, 1.2);
  EXPECT_DOUBLE_EQ(a->wait_time(), 20 * a->RandomValue);
  EXPECT_DOUBLE_EQ(a->hallway_time(), 8);
  long wait_frames = 0;
  ASSERT_TRUE(run_until(mode::kHallway, 3000));
  wait_frames = frame();
  EXPECT_NEAR(wait_frames / 60.0, 20 * a->RandomValue, 2.0 / 60);
  ASSERT_TRUE(run_until(mode::kAttacking, 600));
  EXPECT_NEAR((frame() - wait_frames) / 60.0, 8, 2.0 / 60);

  // Over many cycles both sides come up for each of Side and ActualSide, and feints and strikes alike.
  std::set<std::pair<int, int>> seen;
  for (int cycle = 0; cycle < 40 && seen.size() < 4; ++cycle) {
    start_at(20);
    ready(-1, -1);
    jt()->Mode = mode::kWaiting;
    jt()->Frame = jt()->wait_time();
    run(1);
    ASSERT_EQ(jt()->Mode, mode::kHallway);
    seen.insert({jt()->Side, jt()->ActualSide});
  }
  EXPECT_EQ(seen.size(), 4u) << "Side and ActualSide are drawn independently";
}

TEST_F(JollockTobbin, WithBothDoorsShutItNeitherStrikesNorLeavesUntilADoorOpens) {
  // Opening the door it strikes from kills; opening the other one turns it away.
  for (bool open_actual : {true, false}) {
    SCOPED_TRACE(open_actual ? "the ActualSide door opens" : "the other door opens");
    start_at(20);
    doors(1, 1);
    ASSERT_TRUE(run_until(mode::kAttacking, 3600));
    run(1800);  // half a minute more with both doors shut
    EXPECT_EQ(jt()->Mode, mode::kAttacking);
    EXPECT_FALSE(rt::audio_is_playing(jt()->VoiceClip)) << "its line ended long ago";
    EXPECT_TRUE(attacks().empty());
    int actual = jt()->ActualSide, id = jt()->feint() ? anim::Pippit : anim::JollockTobbin;
    double tokens = global::Tokens;
    global::Doors[(open_actual ? 1 + actual : 1 - actual) / 2] = 0;
    run(1);
    if (open_actual) {
      EXPECT_EQ(first_attack(), (Outcome{id, actual, frame(), false}));
    } else {
      EXPECT_TRUE(attacks().empty());
      EXPECT_EQ(jt()->Mode, mode::kWaiting);
      EXPECT_DOUBLE_EQ(global::Tokens, tokens + 1);
    }
  }
}

TEST_F(JollockTobbin, ItStrikesOnlyOnceItsAttackLineHasEnded) {
  start_at(20);
  doors(0, 0);
  ready(1, 1);
  run(1);
  ASSERT_EQ(jt()->Mode, mode::kAttacking);
  ASSERT_TRUE(rt::audio_is_playing(jt()->VoiceClip));
  long line_frames = static_cast<long>(rt::audio_sound_length(jt()->VoiceClip) * 60);
  run(line_frames - 2);
  EXPECT_TRUE(attacks().empty()) << "still talking";
  run_out_the_line();
  run(1);
  ASSERT_TRUE(first_attack().has_value());
  EXPECT_EQ(*first_attack(), (Outcome{anim::JollockTobbin, 1, frame(), false}));
}

// Side, ActualSide -> the hall camera's frame, the attack line's list and the death's ID.
TEST_F(JollockTobbin, AFeintHidesThePuppetTalksFromSideAndCountsItsDeathUnderThirty) {
  struct Case {
    int side, actual, frame, id;
  } cases[] = {{-1, -1, 0, anim::JollockTobbin},
               {-1, 1, 1, anim::Pippit},
               {1, 1, 2, anim::JollockTobbin},
               {1, -1, 3, anim::Pippit}};
  const game::JollockTobbinLines& lines = game::jollock_tobbin_lines();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + " " + std::to_string(c.actual));
    start_at(20);
    doors(0, 0);
    std::vector<int> deaths = global::DeathRecord;
    ready(c.side, c.actual);
    run(1);
    EXPECT_EQ(jt()->hall_frame(), c.frame);
    std::string line = rt::audio_get_name(jt()->VoiceClip);
    const std::vector<std::string>& list = c.actual == c.side ? lines.strike : lines.feint;
    EXPECT_NE(std::find(list.begin(), list.end(), line), list.end()) << line;
    // The line comes from the hall of Side, not from the side it strikes from.
    const game::oCamera* listener = cam();
    rt::AudioEmitter voice = -1;
    for (const rt::audio::TraceRecord& r : rt::audio::trace())
      if (r.handle == jt()->VoiceClip) voice = r.emitter;
    ASSERT_GE(voice, 0);
    EXPECT_DOUBLE_EQ(rt::audio_emitter_get_x(voice), listener->x + 400 * c.side);

    run_out_the_line();
    run(1);
    EXPECT_EQ(first_attack(), (Outcome{c.id, c.actual, frame(), false}));
    std::vector<int> expected = deaths;
    expected[static_cast<size_t>(c.id)] += 1;
    EXPECT_EQ(global::DeathRecord, expected);
  }
}

TEST_F(JollockTobbin, TheLaserDoorsBlockEveryAttack) {
  for (auto [side, actual] : {std::pair{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}) {
    SCOPED_TRACE(std::to_string(side) + " " + std::to_string(actual));
    start_at(20);
    rt::instance_create_layer<game::oLaserDoor>(832, 742, "OnWall");
    rt::instance_create_layer<game::oLaserDoor>(1856, 742, "OnWall");
    doors(1, 1);
    double tokens = global::Tokens;
    ready(side, actual);
    run(1);
    run_out_the_line();
    run(1);
    EXPECT_TRUE(attacks().empty());
    EXPECT_EQ(jt()->Mode, mode::kWaiting);
    EXPECT_EQ(jt()->Frame, 1.0 / 60) << "the wait starts over";
    EXPECT_DOUBLE_EQ(global::Tokens, tokens + 1);
    EXPECT_EQ(jt()->hall_frame(), -1) << "gone from the hall";
  }
}

TEST_F(JollockTobbin, AtLevelZeroNothingRunsAndNothingShows) {
  start_at(0);
  ready(1, -1);
  run(900);
  EXPECT_EQ(jt()->Mode, mode::kHallway);
  EXPECT_EQ(jt()->Frame, jt()->hallway_time());
  EXPECT_EQ(jt()->hall_frame(), -1);
  EXPECT_TRUE(attacks().empty());
}

TEST_F(JollockTobbin, ItsListsShareThreeAttackLinesAndEveryClipIsAVoiceLine) {
  boot();
  const game::JollockTobbinLines& lines = game::jollock_tobbin_lines();
  EXPECT_EQ(lines.call.size(), 3u);
  EXPECT_EQ(lines.blocked.size(), 5u);
  ASSERT_EQ(lines.strike.size(), 5u);
  ASSERT_EQ(lines.feint.size(), 5u);
  std::set<std::string> strike(lines.strike.begin(), lines.strike.end());
  std::set<std::string> feint(lines.feint.begin(), lines.feint.end());
  std::vector<std::string> shared;
  std::set_intersection(strike.begin(), strike.end(), feint.begin(), feint.end(), std::back_inserter(shared));
  EXPECT_EQ(shared,
            (std::vector<std::string>{"voc_JollockTobbin_BlowOutTheCandles", "voc_JollockTobbin_CheckThisOut",
                                      "voc_JollockTobbin_SeeSomethingCool"}));
  for (const auto* list : {&lines.call, &lines.strike, &lines.feint, &lines.blocked})
    for (const std::string& clip : *list) {
      SCOPED_TRACE(clip);
      rt::SoundId s = rt::audio_get_index(clip);
      ASSERT_GE(s, 0) << "not in the sound manifest";
      int group = rt::audio_sound_get_audio_group(s);
      EXPECT_TRUE(group == game::agEssentialLines || group == game::agOtherLinesA) << group;
      EXPECT_GT(rt::audio_sound_length(s), 0.5);
    }
}

}  // namespace
}  // namespace rostertest
