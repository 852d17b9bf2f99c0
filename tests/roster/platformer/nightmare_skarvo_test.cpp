// Nightmare Skarvo on the platformer boss's night: his countdowns by level, the visit that needs the
// mask in every one of its 120 frames, his wake against a countdown already running, and the ticks of
// each displayed second over the tick-down of the last ten.
#include <algorithm>

#include "cast_host.h"
#include "named_ids.h"
#include "roster/platformer/nightmare_skarvo.h"
#include "runtime/audio/audio.h"

namespace rostertest {
namespace {

using game::oNightmareSkarvo;

class NightmareSkarvo : public CastNight {
 protected:
  oNightmareSkarvo* skarvo() { return first<oNightmareSkarvo>(); }
  // Runs until his countdown reaches 0 (the drop), the mask on.
  void run_to_drop() {
    while (skarvo()->Countdown > 0 && frame() < 30000) {
      global::MaskDown = 1;
      run(1);
    }
    ASSERT_EQ(skarvo()->Countdown, 0);
  }
};

TEST_F(NightmareSkarvo, AtLevelTwentyHisCountdownsLastFifteenSecondsAndOneUnmaskedFrameOfTheVisitKills) {
  // The frame after the drop left unmasked (-1: none); the visit's test runs while fewer than 120 frames
  // have passed since the drop, the frames after it 0 to 118.
  for (int bare : {-1, 0, 60, 118}) {
    SCOPED_TRACE(bare);
    h.reset();
    start_boss_night(3);
    ASSERT_NE(skarvo(), nullptr);
    run(10);
    start_level(5);
    keep_only(anim::NightmareSkarvo);
    run(1);
    EXPECT_EQ(skarvo()->Countdown, 15 * 60 - 1) << "woken: a countdown of the level, counting";
    run_to_drop();
    for (int k = 0; k < oNightmareSkarvo::kVisitFrames + 2 && attacks().empty(); ++k) {
      global::MaskDown = k != bare;
      run(1);
    }
    if (bare < 0) {
      EXPECT_TRUE(attacks().empty());
      EXPECT_NEAR(skarvo()->Countdown, 15 * 60, 3) << "the next countdown runs";
    } else {
      ASSERT_EQ(attacks().size(), 1u);
      EXPECT_EQ(attacks()[0].id, anim::NightmareSkarvo);
      EXPECT_TRUE(died());
    }
  }
}

TEST_F(NightmareSkarvo, OnARematchHeRunsFromTheFirstFrameAndTheLevelChangesOnlyTheNextCountdown) {
  NightSetup s;
  s.route = 2;
  s.difficulty = 3;
  start(s);
  ASSERT_EQ(cam()->BossMode, game::boss_mode::kPlatformer);
  ASSERT_NE(skarvo(), nullptr);
  EXPECT_EQ(skarvo()->AI, 10);
  run(1);
  EXPECT_EQ(skarvo()->Countdown, 35 * 60 - 1) << "the countdown made at his creation goes on";
  run(599);
  skarvo()->AI = 20;  // the host's level 5
  run(1);
  EXPECT_EQ(skarvo()->Countdown, 35 * 60 - 601);
  run_to_drop();
  for (int k = 0; k <= oNightmareSkarvo::kVisitFrames; ++k) {
    global::MaskDown = 1;
    run(1);
  }
  EXPECT_TRUE(attacks().empty());
  EXPECT_NEAR(skarvo()->Countdown, 15 * 60, 3) << "the next countdown follows the level";
}

TEST_F(NightmareSkarvo, EachShownSecondTicksOnceTheLastTenLouderAndHigherOverATickdownThatStopsAtTheDrop) {
  start_boss_night(3);
  run(10);
  start_level(5);
  keep_only(anim::NightmareSkarvo);
  rt::audio::clear_trace();
  std::vector<int> shown;
  while (skarvo()->Countdown > 0) {
    global::MaskDown = 1;
    run(1);
    shown.push_back(skarvo()->shown_seconds());
  }
  std::vector<rt::audio::TraceRecord> ticks, tickdown_starts;
  bool tickdown_stopped = false;
  for (const rt::audio::TraceRecord& r : rt::audio::trace()) {
    // The wall clock's own tick each game minute is softer.
    if (r.kind == rt::audio::TraceKind::Start && r.name == "sfxClockTicking" && r.gain > 1)
      ticks.push_back(r);
    if (r.kind == rt::audio::TraceKind::Start && r.name == "sfxClockTickdown") tickdown_starts.push_back(r);
    if (r.kind == rt::audio::TraceKind::Stop && r.name == "sfxClockTickdown") tickdown_stopped = true;
  }
  // 15 displayed seconds, 15 down to 1, one tick each.
  ASSERT_EQ(ticks.size(), 15u);
  for (size_t i = 0; i < ticks.size(); ++i) {
    const bool last_ten = i >= 5;
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(ticks[i].gain, last_ten ? 6 : 2);
    EXPECT_DOUBLE_EQ(ticks[i].pitch, last_ten ? 1.25 : 1);
  }
  ASSERT_EQ(tickdown_starts.size(), 1u) << "one looping tick-down under the last ten";
  EXPECT_GE(tickdown_starts[0].tick, ticks[4].tick);
  EXPECT_LE(tickdown_starts[0].tick, ticks[5].tick);
  EXPECT_TRUE(tickdown_stopped);
  EXPECT_FALSE(rt::audio_is_playing(skarvo()->TickdownSound));
}

}  // namespace
}  // namespace rostertest
