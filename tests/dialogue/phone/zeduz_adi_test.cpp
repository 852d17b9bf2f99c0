// The nightly phone call in a real office: the rings, the pick-up and the message by the caller's steps,
// the "Mute Call" button and its hit zone, the heard call's end with and without subtitles, the nights
// without a call, the boss nights' hand-over, retries and a death during the call.
#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "dialogue/phone/boss_callers.h"
#include "dialogue/phone/zeduz_adi.h"
#include "foundation/animatronic_ids.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "office/night/office_actions.h"
#include "rooms/game_boot.h"
#include "roster/nuisances/quillon.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

using game::oZeduzAdi;

// Plays the phone call in the office at exact frames and checks the caller's state, the sounds
// started and the global mute flag against them. Each test enters a night, which makes that moment
// frame 0, then moves forward with run_to, starts_of or h.run; there is no way back except
// entering again. The caller is looked up afresh at each use because several nights remove it.
// Settings and the mute flag are globals that outlive a room, so tests that change them and go on
// must put them back.
class PhoneCall : public ::testing::Test {
 protected:
  // Enters the office on a night ("Custom" for a custom night) of a route.
  void enter(const std::string& night, int route = 0) {
    // Boots once per test, so a test can enter several nights in a loop on the same harness.
    if (!booted_) {
      ASSERT_TRUE(h.boot()) << h.error();
    }
    booted_ = true;
    ASSERT_TRUE(h.set("Night", night));
    ASSERT_TRUE(h.set("Route", std::to_string(route)));
    h.goto_room("Office");
    // Sounds started by the entry itself are dropped, and the frame count restarts at 0 for the
    // new room.
    rt::audio::clear_trace();
    base_ = h.frame();
  }
  // Frames run in the room since it was entered.
  long frame() const { return h.frame() - base_; }
  oZeduzAdi* caller() { return rt::instance_first<oZeduzAdi>(); }
  // Runs until that many frames of the room have run.
  void run_to(long until) { h.run(until - frame()); }
  // The frames in which a sound started, since the office was entered.
  std::vector<long> starts_of(const std::string& name, long until) {
    // This query moves the game: it runs up to frame until and reports only starts from the frames
    // it runs itself. Successive calls therefore cover adjoining windows, and a call whose until
    // has already been reached runs nothing and returns an empty list.
    std::vector<long> frames;
    while (frame() < until) {
      // The trace grows while frames run, so the records from index seen onwards are the ones this
      // frame added. Clearing the trace inside the loop would break that.
      size_t seen = rt::audio::trace().size();
      h.run(1);
      std::vector<rt::audio::TraceRecord> t = rt::audio::trace();
      for (size_t i = seen; i < t.size(); ++i)
        if (t[i].kind == rt::audio::TraceKind::Start && t[i].name == name) frames.push_back(frame());
    }
    return frames;
  }
  // The setting is stored inverted: 0 shows subtitles, 1 hides them.
  static void subtitles(bool on) {
    global::Settings[game::settings_page::kAudio][game::kSubtitles] = on ? 0 : 1;
  }
  // Settings is global, so a test that hid the subtitles would otherwise leave them hidden for the
  // next one.
  void TearDown() override { subtitles(true); }
  rt::Harness h{game::boot()};
  long base_ = 0;
  bool booted_ = false;
};

// The expected frames are the caller's steps plus one: rings at steps 60, 240 and 420, which are
// 180 apart, the pick-up at 480 and the message at 600. The windows are cut to fit, so the look
// for the pick-up runs just frame 481.
TEST_F(PhoneCall, RingsThreeTimesIsPickedUpAndPlaysTheNightsMessage) {
  enter("2");
  ASSERT_NE(caller(), nullptr) << "the office places the caller";
  ASSERT_TRUE(caller()->TonightsCall);
  EXPECT_EQ(rt::audio_get_name(*caller()->TonightsCall), "vocZeduzAdi2");
  // The caller's step n runs in frame n + 1.
  EXPECT_EQ(starts_of("sfxPhoneRing", 119), (std::vector<long>{61}));
  run_to(120);
  EXPECT_EQ(caller()->PhoneActive, 1);
  EXPECT_EQ(starts_of("sfxPhoneRing", 480), (std::vector<long>{241, 421}));
  EXPECT_EQ(starts_of("sfxPhonePickup", 481), (std::vector<long>{481}));
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("sfxPhoneRing"))) << "the pick-up stops the ring";
  run_to(520);
  EXPECT_EQ(caller()->PhoneActive, 2);
  EXPECT_NEAR(caller()->PhoneButtonY, 336, 0.5) << "raised";
  EXPECT_EQ(starts_of("vocZeduzAdi2", 601), (std::vector<long>{601}));
  // The first subtitle is checked one frame after the message starts, in frame 602.
  h.run(1);
  EXPECT_EQ(caller()->ShownSubtitle, "PHONE GEEK: " + game::phone_call_cues(2)[0].Text);
  const nlohmann::json dump =
      nlohmann::json::parse(h.dump({"oZeduzAdi.PhoneActive", "oZeduzAdi.PhoneButtonY",
                                    "oZeduzAdi.CurrentSubtitleLine", "oZeduzAdi.TonightsCall"}));
  EXPECT_EQ(dump["oZeduzAdi.PhoneActive"], 2);
  EXPECT_EQ(dump["oZeduzAdi.CurrentSubtitleLine"], 0);
  EXPECT_EQ(dump["oZeduzAdi.TonightsCall"], rt::audio_get_index("vocZeduzAdi2"));
}

// Y grows downwards: the panel rests at 360 and stops near 336 when raised. A click at 330 is thus
// above it at any height, while one at 345 hits it once it has risen far enough.
TEST_F(PhoneCall, AClickOnTheRisingButtonMutesAndOneAboveItDoesNothing) {
  enter("2");
  // The mute must also set this instance's own CallMuted, apart from the global flag of the same
  // name.
  auto* quillon = rt::instance_create_depth<game::oQuillon>(0, 0, 0);
  run_to(249);
  h.click(320, 330);
  h.run(2);
  EXPECT_EQ(caller()->PhoneActive, 1) << "above the panel";
  EXPECT_FALSE(global::CallMuted);
  run_to(279);
  h.click(300, 345);
  h.run(1);
  EXPECT_EQ(caller()->PhoneActive, 0);
  EXPECT_TRUE(global::CallMuted);
  EXPECT_TRUE(quillon->CallMuted) << "the commentator's reaction is due";
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("sfxPhoneRing")));
  const double raised = caller()->PhoneButtonY;
  h.run(60);
  EXPECT_GT(caller()->PhoneButtonY, raised + 10) << "the button sinks";
  // Frame 700 lies past both the pick-up at 481 and the message at 601, so silence until then
  // shows that the mute cancelled the rest of the call.
  EXPECT_TRUE(starts_of("sfxPhonePickup", 700).empty()) << "no pick-up after a mute";
  EXPECT_EQ(caller()->TonightsCallPlaying, -1) << "and no message";
  // A retry of the night stays silent; the next title card clears the flag.
  h.goto_room("Office");
  rt::audio::clear_trace();
  base_ = h.frame();
  ASSERT_NE(caller(), nullptr);
  EXPECT_FALSE(caller()->TonightsCall);
  // 500 frames cover all three ring times, 61, 241 and 421.
  EXPECT_TRUE(starts_of("sfxPhoneRing", 500).empty());
  EXPECT_TRUE(nlohmann::json::parse(h.dump({"oZeduzAdi.TonightsCall"}))["oZeduzAdi.TonightsCall"].is_null());
}

TEST_F(PhoneCall, AClickOnTheVisiblePartOfTheSlidingPanelAlreadyMutes) {
  enter("3");
  // Frame 69 is eight frames after the first ring. The panel's top is still below 340, so a click
  // at 355 can land only on the strip already in view.
  run_to(69);
  ASSERT_GT(caller()->PhoneButtonY, 340) << "still sliding up";
  h.click(359, 355);
  h.run(1);
  EXPECT_EQ(caller()->PhoneActive, 0);
  EXPECT_TRUE(global::CallMuted);
  EXPECT_TRUE(starts_of("sfxPhonePickup", 700).empty());
  EXPECT_TRUE(starts_of("vocZeduzAdi3", 700).empty());
}

TEST_F(PhoneCall, APowerOutDoesNotStopTheCall) {
  enter("2");
  run_to(620);
  // The handle is taken before the power goes out, so the check follows this very playback and not
  // a later one.
  const rt::SoundId message = caller()->TonightsCallPlaying;
  game::powerdown();
  h.run(30);
  EXPECT_TRUE(rt::audio_is_playing(message));
  EXPECT_EQ(caller()->PhoneActive, 2);
}

TEST_F(PhoneCall, AHeardCallEndsWithTheHangUpEvenWithSubtitlesOff) {
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    enter("2");
    subtitles(shown);
    run_to(602);
    ASSERT_GE(caller()->TonightsCallPlaying, 0);
    EXPECT_EQ(caller()->ShownSubtitle.empty(), !shown);
    // Jumps to 0.05 seconds before the end, so the hang-up falls within the next ten frames
    // without playing the whole message.
    rt::audio_sound_set_track_position(caller()->TonightsCallPlaying,
                                       rt::audio_sound_length(caller()->TonightsCallPlaying) - 0.05);
    const std::vector<long> hang_up = starts_of("sfxPhonePickup", frame() + 10);
    ASSERT_EQ(hang_up.size(), 1u);
    double priority = -1;  // the trace is a copy: keep the value, not a pointer into it
    // The pick-up of frame 481 has the same name and is in the trace too; overwriting on each
    // match leaves the value of the last one, the hang-up.
    for (const auto& t : rt::audio::trace())
      if (t.name == "sfxPhonePickup") priority = t.priority;
    EXPECT_EQ(priority, 10);
    EXPECT_EQ(caller()->PhoneActive, 0);
    EXPECT_TRUE(global::CallMuted) << "heard to its end";
    h.run(60);
    EXPECT_GT(caller()->PhoneButtonY, 350) << "the button sinks";
    // A call heard to its end sets the flag, which would leave the second pass without a call.
    global::CallMuted = false;
  }
}

TEST_F(PhoneCall, TheMessagesCuesFollowItsPlaybackToTheLastTwoTenthsApart) {
  enter("1");
  run_to(602);
  ASSERT_GE(caller()->TonightsCallPlaying, 0);
  const std::vector<game::PhoneCue> cues = game::phone_call_cues(1);
  // The line index and the playback position are moved together, to cue 41 and 153.5 seconds, so
  // the caller only has to advance over the last cues.
  caller()->CurrentSubtitleLine = 41;
  rt::audio_sound_set_track_position(caller()->TonightsCallPlaying, 153.5);
  std::vector<std::string> shown;
  for (int f = 0; f < 40; ++f) {
    h.run(1);
    // Only changes are kept, so a cue counts once however many frames it stays, and one that was
    // skipped would be missing from the list.
    if (shown.empty() || shown.back() != caller()->ShownSubtitle) shown.push_back(caller()->ShownSubtitle);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"ZEDUZ ADI: " + cues[41].Text, "ZEDUZ ADI: " + cues[42].Text,
                                             "ZEDUZ ADI: " + cues[43].Text}));
  EXPECT_EQ(caller()->CurrentSubtitleLine, 43);
}

TEST_F(PhoneCall, NightSixOfTheMoneyRoutePlaysTheBossesMessage) {
  enter("6", game::route::kMoney);
  ASSERT_TRUE(caller()->TonightsCall);
  EXPECT_EQ(rt::audio_get_name(*caller()->TonightsCall), "vocZeduzAdi6");
  run_to(602);
  EXPECT_EQ(caller()->ShownSubtitle, "THE BOSS: " + game::phone_call_cues(6)[0].Text);
  EXPECT_EQ(game::phone_call_cues(6).size(), 9u);
}

TEST_F(PhoneCall, NoPhoneRingsOnACustomNightNorOnTheSalvageBossRematch) {
  for (int route : {0, game::route::kEvil}) {
    SCOPED_TRACE(route);
    // The custom night carries its own quotes inside the text, while a numbered night goes in as
    // bare digits.
    enter("\"Custom\"", route);
    if (route == game::route::kEvil) global::BossPhase = 1;  // as the night opening leaves a boss rematch
    ASSERT_NE(caller(), nullptr);
    EXPECT_FALSE(caller()->TonightsCall);
    EXPECT_TRUE(starts_of("sfxPhoneRing", 700).empty());
    EXPECT_EQ(caller()->PhoneActive, 0);
    EXPECT_EQ(caller()->PhoneButtonY, 360) << "out of sight all night";
  }
}

TEST_F(PhoneCall, OnTheSalvageBossNightTheCallerGoesBeforeAnythingRings) {
  enter("6", game::route::kEvil);
  global::BossPhase = 1;  // a retry: the fight's own caller makes no opening call to hear instead
  // The call is still chosen on entry; it is the caller's removal before the first ring, due in
  // frame 61, that keeps the night quiet.
  ASSERT_TRUE(caller()->TonightsCall);
  EXPECT_TRUE(starts_of("sfxPhoneRing", 120).empty());
  EXPECT_EQ(caller(), nullptr);
}

TEST_F(PhoneCall, ThePlatformerBossNightHandsOverInTheFirstStep) {
  for (const char* night : {"\"Custom\"", "6"}) {
    SCOPED_TRACE(night);
    enter(night, game::route::kGood);
    EXPECT_EQ(frame(), 0);
    h.run(1);
    EXPECT_EQ(caller(), nullptr);
    // The second pass expects exactly one again, so the boss's caller from the first pass must not
    // survive the new entry.
    EXPECT_EQ(rt::instance_number<game::oZeduzAdi_Nightmare>(), 1);
  }
}

TEST_F(PhoneCall, ADeathDuringTheCallRemovesTheCallerAndAllowsARetry) {
  enter("2");
  run_to(700);
  const rt::SoundId message = caller()->TonightsCallPlaying;
  ASSERT_TRUE(rt::audio_is_playing(message));
  game::jumpscare(game::anim::Tobbin);
  h.run(1);
  EXPECT_EQ(caller(), nullptr);
  EXPECT_FALSE(rt::audio_is_playing(message));
  // Only a mute or a call heard to its end sets the flag; a death leaves it clear, so the retry
  // rings again.
  EXPECT_FALSE(global::CallMuted) << "a call cut short plays again";
}

}  // namespace
