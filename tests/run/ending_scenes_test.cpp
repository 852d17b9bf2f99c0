// The good and evil routes' ending scenes in their rooms through the frame loop: the party's timeline,
// typed conversations, ghosts, cake and darkening, an addon guard's own pictures and nickname; the burning
// room's clips by the first mask, its subtitles, its fire loop and what it draws when.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/addons/addon_folders.h"
#include "foundation/input_slots.h"
#include "foundation/palettes.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "rooms/game_boot.h"
#include "run/endings/nightmare_endscene.h"
#include "run/endings/salvage_endscene.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/harness.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace {

using game::oNightmareEndscene;
using game::oSalvageEndscene;

// Seconds are turned into whole frames by rounding, so a clock summed from many small steps still
// compares exactly: 4.5 becomes 270 even if the sum is a hair below it.
long ticks(double seconds) {
  return std::lround(seconds * 60);
}

int confirm_key() {
  return game::input_binding(game::slot::Confirm);
}

// The starts of a sound in the audio trace, by the audio clock's frame.
std::vector<long> starts_of(const std::string& name) {
  std::vector<long> out;
  // The trace holds stops as well as starts, and it grows until it is cleared, so a count covers
  // everything since the last clear.
  for (const auto& r : rt::audio::trace())
    if (r.start && r.name == name) out.push_back(r.tick);
  return out;
}

// The harness is made by enter() and not in SetUp, so each test chooses its own GL option and
// mask, and one test can start over with a fresh game.
class EndingScene : public ::testing::Test {
 protected:
  // Boots, sets the first location's mask, and enters the room.
  void enter(const std::string& room, bool gl = false, bool first_mask = false) {
    rt::Harness::Options o;
    o.gl = gl;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    global::Guard = 1;
    // The mask is set before the room is entered and its first frame run, because the burning
    // scene chooses its opening line by it.
    global::SalvagedMasks = {first_mask, false, false, false};
    h->goto_room(room);
    h->run(1);
    // The sounds of the room's first frame are dropped here; what tests count starts with the
    // second frame.
    rt::audio::clear_trace();
  }
  oNightmareEndscene* party() const { return rt::instance_first<oNightmareEndscene>(); }
  oSalvageEndscene* burning() const { return rt::instance_first<oSalvageEndscene>(); }
  // Runs the party until its scene clock reaches a second (confirming through any talk on the way).
  void party_to(double second) {
    ASSERT_TRUE(h->run_until(
        [&] {
          // Tapping on even frames leaves a frame between taps, so each one is a new press. A line
          // still typing needs two: one completes it, the next moves on.
          if (party() && party()->talking() && h->frame() % 2 == 0) h->tap(confirm_key());
          // A party that has gone also ends the run, so leaving the room too early shows up in the
          // check below and not as a null dereference.
          return !party() || ticks(party()->Timer) >= ticks(second);
        },
        6000));
    ASSERT_NE(party(), nullptr);
  }

  std::unique_ptr<rt::Harness> h;
};

TEST_F(EndingScene, WithoutInputTheFirstLineTypesOutAndTheClockWaitsOneFramePastItsSecond) {
  enter("NightmareEnding");
  ASSERT_TRUE(h->run_until([&] { return party()->talking(); }, 600));
  // The talk begins in the frame at its second and the clock still takes that frame's step, then
  // holds. The same value after 600 more frames shows that it stands still.
  EXPECT_EQ(ticks(party()->Timer), ticks(oNightmareEndscene::kFirstTalk) + 1);
  const std::string line = party()->Dialogue[0];
  EXPECT_LE(party()->TextType, 3.5) << "the speaker tag and its colon show at once, then it types";
  // The count grows by half a character a frame, so 600 frames are enough for 300 characters. The
  // line then stays complete, because moving on needs a confirm.
  h->run(600);
  EXPECT_TRUE(party()->talking());
  EXPECT_EQ(party()->TextNum, 0);
  EXPECT_EQ(party()->TextType, static_cast<double>(line.size()));
  EXPECT_EQ(ticks(party()->Timer), ticks(oNightmareEndscene::kFirstTalk) + 1) << "the clock stands still";
  // The typing's blips: one for every character typed after the tag (a half step of the count).
  const size_t blips = starts_of("sfxBump").size();
  EXPECT_GE(blips, line.size() - 4);
}

TEST_F(EndingScene, ConfirmCompletesATypingLineAndTheNextPressMovesOn) {
  enter("NightmareEnding");
  ASSERT_TRUE(h->run_until([&] { return party()->talking(); }, 600));
  // Four frames type about two characters past the tag, so the line is surely unfinished when the
  // first press comes.
  h->run(4);
  const double length = static_cast<double>(party()->Dialogue[0].size());
  ASSERT_LT(party()->TextType, length);
  h->tap(confirm_key());
  h->run(1);
  EXPECT_EQ(party()->TextType, length);
  EXPECT_EQ(party()->TextNum, 0);
  // This sound belongs to moving on to the next line; completing a line must stay without it.
  EXPECT_TRUE(starts_of("sfxBitCrunch").empty());
  h->run(1);
  EXPECT_EQ(party()->TextType, length) << "a complete line waits";
  h->tap(confirm_key());
  h->run(1);
  EXPECT_EQ(party()->TextNum, 1);
  EXPECT_EQ(party()->TextType, 3) << "the next line starts over at its tag";
  EXPECT_EQ(starts_of("sfxBitCrunch").size(), 1u);
  // Through the rest of the first talk: the clock runs again after its last line.
  party_to(7);
  EXPECT_FALSE(party()->talking());
}

TEST_F(EndingScene, TheCakeFliesAboutTwoThirdsOfASecondAndLandsNearX102WithEveryoneJumping) {
  enter("NightmareEnding");
  party_to(4.5);
  ASSERT_EQ(party()->cake(), oNightmareEndscene::Cake::Carried);
  long thrown = h->frame();
  ASSERT_TRUE(h->run_until([&] { return party()->cake() == oNightmareEndscene::Cake::Landed; }, 120));
  // The flight is measured in frames of the harness: 0.65 seconds is 39 frames, and the tolerance
  // admits 36 to 42.
  const double flight = (h->frame() - thrown) / 60.0;
  EXPECT_NEAR(flight, 0.65, 0.05);
  // CakeX is counted from x 32, so landing near 102 means a CakeX of about 70.
  EXPECT_NEAR(32 + party()->CakeX, 102, 3);
  EXPECT_EQ(party()->CakeHeight, 64);
  EXPECT_EQ(starts_of("sfxBitKnockout").size(), 1u);
  EXPECT_EQ(starts_of("sfxBitThud").size(), 1u);
  // A negative speed points upward, so both values show a jump that has just begun.
  EXPECT_LT(party()->GuardJumpSpeed, 0) << "the landing makes the guard jump too";
  EXPECT_LT(party()->CCJumpSpeed, 0);
}

TEST_F(EndingScene, TheKidsFlickerIntoGhostsBetweenThirteenAndFourteenWithABlipEveryFourthFrame) {
  enter("NightmareEnding");
  party_to(12.9);
  EXPECT_FALSE(party()->ghosts());
  party_to(13);
  rt::audio::clear_trace();
  std::vector<bool> states;
  // The samples run from frame 13 * 60 = 780 of the clock to 840 with both ends included, which
  // makes 61.
  while (ticks(party()->Timer) <= ticks(14)) {
    states.push_back(party()->ghosts());
    h->run(1);
  }
  ASSERT_EQ(states.size(), 61u);
  // Solid and ghost by turns, four frames each.
  for (size_t i = 1; i + 1 < states.size(); ++i)
    if (states[i] != states[i - 1]) {
      // Changes may fall only on multiples of four from the first sample. The last sample is left
      // out of the loop, as the flicker ends there.
      EXPECT_EQ(i % 4, 0u) << "a change at frame " << i;
    }
  // Without these two counts, a scene that never changed would pass the loop above.
  EXPECT_NE(std::count(states.begin(), states.end(), true), 0);
  EXPECT_NE(std::count(states.begin(), states.end(), false), 0);
  // One blip every fourth frame over 60 frames, counting both ends: 60 / 4 + 1 = 16.
  EXPECT_EQ(starts_of("sfxBitPlace").size(), 16u);
  h->run(2);
  EXPECT_TRUE(party()->ghosts());
}

TEST_F(EndingScene, TheDarkeningEndsAllDarkestAndBlackBeforeTheCreditsAtThirtyTwo) {
  enter("NightmareEnding");
  // Set to something other than 0, so that the 0 found in the credits shows the scene's own reset
  // on leaving.
  global::BossPhase = 3;
  // Stops one frame before the end, the last moment at which the party can still be asked for its
  // colours; two frames later the room has changed.
  party_to(oNightmareEndscene::kEndSecond - 1.0 / 60);
  EXPECT_EQ(party()->Darkness, 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(party()->col(i), game::base_shade::kDarkest) << "colour " << i;
  EXPECT_EQ(h->room(), "NightmareEnding");
  h->run(2);
  EXPECT_EQ(h->room(), "Credits");
  EXPECT_EQ(global::BossPhase, 0);
}

TEST_F(EndingScene, ConfirmingEveryTwentyFiveFramesReachesTheCreditsOnlyAfterTheLinesAndTheTimeline) {
  enter("NightmareEnding");
  global::BossPhase = 3;
  long frames = 0;
  while (h->room() == "NightmareEnding" && frames < 4000) {
    if (frames % 25 == 0) h->tap(confirm_key());
    h->run(1);
    ++frames;
  }
  EXPECT_EQ(h->room(), "Credits");
  EXPECT_EQ(global::BossPhase, 0);
  // 32 seconds of scene clock plus the 17 lines, each at least one confirm's wait.
  const size_t lines =
      game::nightmare_ending_first_talk().size() + game::nightmare_ending_second_talk().size();
  EXPECT_EQ(lines, 17u);
  // 32 seconds are 1920 frames and 17 lines at 25 frames each are 425, so the credits may not come
  // within 2345 frames. A clock that kept running during the talks would arrive sooner.
  EXPECT_GT(frames, ticks(32) + static_cast<long>(lines) * 25);
}

TEST(EndingTalks, TheSecondTalkOpensWithTheGuardsOwnLineAndEveryLineWithItsSpeakerTag) {
  const std::vector<std::string> first = game::nightmare_ending_first_talk();
  ASSERT_EQ(first.size(), 8u);
  std::vector<std::string> openers;
  for (int guard = 0; guard < 4; ++guard) {
    global::Guard = guard;
    // The talk is built from global::Guard at the time of the call, so it has to be asked for
    // again after each change of guard.
    const std::vector<std::string> second = game::nightmare_ending_second_talk();
    ASSERT_EQ(second.size(), 9u);
    openers.push_back(second[0]);
    for (const auto& lines : {first, second})
      for (const std::string& l : lines) {
        ASSERT_GE(l.size(), 4u);
        EXPECT_TRUE((l.substr(0, 4) == "CC: " || l.substr(0, 4) == "KD: ")) << l;
      }
  }
  // Comparing every pair, six for four guards, proves that no two share an opening line; comparing
  // neighbours alone would miss some.
  for (size_t a = 0; a < openers.size(); ++a)
    for (size_t b = a + 1; b < openers.size(); ++b) EXPECT_NE(openers[a], openers[b]) << a << " and " << b;
}

// The base supplies the addon folder, the pictures written into it and the launch, so pictures go
// in before launch() is called.
class AddonGuardEnding : public addontest::AddonFolders {};

TEST_F(AddonGuardEnding, AnAddonGuardWalksInItsOwnPicturesAndIsNamedByItsNickname) {
  // These colours carry red in the lowest byte and blue in the highest, so 0x0000FF is red.
  constexpr int kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00, kGrey = 0x808080;
  png("Sam (the New Guy)/minigame.png", 64, 16, {kRed, kBlue, kGreen, kGrey});
  rt::Harness& game = launch();
  global::Guard = 4;
  const std::vector<std::string> second = game::nightmare_ending_second_talk();
  ASSERT_FALSE(second.empty());
  EXPECT_NE(second[0].find("Sam?"), std::string::npos) << second[0];
  EXPECT_EQ(second[0].find("(the New Guy)"), std::string::npos);
  game.goto_room("NightmareEnding");
  game.run(1);
  const oNightmareEndscene* scene = rt::instance_first<oNightmareEndscene>();
  ASSERT_NE(scene, nullptr);
  ASSERT_GE(scene->GuardSprite, 0);
  // Each guard has four frames in the sprite, so guard 4 starts at 4 * 4 = 16. The strip of 64 by
  // 16 holds four squares of 16; red in the first lands on frame 16 and blue in the second on 17.
  // Pixel (8, 8) is the middle of a square, away from its neighbours.
  const rt::gfx::Image* idle = rt::sprite_frame_pixels(scene->GuardSprite, 16);
  const rt::gfx::Image* stepping = rt::sprite_frame_pixels(scene->GuardSprite, 17);
  ASSERT_TRUE(idle && stepping);
  EXPECT_EQ(rt::gfx::pixel_colour(idle->at(8, 8)), kRed);
  EXPECT_EQ(rt::gfx::pixel_colour(stepping->at(8, 8)), kBlue);
  EXPECT_EQ(rt::sprite_get_xoffset(scene->GuardSprite), 8);
}

TEST_F(EndingScene, TheFirstLineAndItsSubtitleFollowTheFirstMask) {
  for (bool mask : {false, true}) {
    SCOPED_TRACE(mask ? "first mask salvaged" : "no first mask");
    enter("SalvageEnding", false, mask);
    EXPECT_EQ(burning()->FailedUltimate, mask);
    // Waits until the clock is past second 4 and not merely at it, so the line has both started
    // its clip and put up its subtitle.
    ASSERT_TRUE(h->run_until([&] { return ticks(burning()->Timer) > ticks(4); }, 400));
    const std::vector<long> had_to_do = starts_of("voc_Brevin_HadToDoThis"),
                            had_to_come = starts_of("voc_Brevin_HadToComeToThis");
    EXPECT_EQ(had_to_do.size(), mask ? 0u : 1u);
    EXPECT_EQ(had_to_come.size(), mask ? 1u : 0u);
    EXPECT_EQ(burning()->subtitle_now(), mask ? "Had to come to this!" : "Had to do this!");
  }
}

TEST_F(EndingScene, TheSubtitlesShowWithTheSettingOffAndOnlyInTheirSpans) {
  enter("SalvageEnding");
  // On this settings page 1 means off, which the next check confirms before the spans rely on it.
  global::Settings[game::settings_page::kAudio][game::kSubtitles] = 1;
  ASSERT_FALSE(game::subtitles_enabled());
  struct Span {
    double from, to;
    const char* text;
  };
  const Span spans[] = {{0, 4, ""},          {4, 7, "Had to do this!"}, {7, 7.5, ""},
                        {7.5, 11, "Play with fire?"}, {11, 11.5, ""}, {11.5, 14.5, "Get burned!"},
                        {14.5, 16, ""}};
  // Each span includes its first frame and excludes its end: 4 to 7 is checked at frames 240 and
  // 419. The spans follow one another without gaps, as the clock cannot go back.
  for (const Span& s : spans) {
    ASSERT_TRUE(h->run_until([&] { return ticks(burning()->Timer) >= ticks(s.from); }, 1000));
    EXPECT_EQ(burning()->subtitle_now(), s.text) << "from " << s.from;
    ASSERT_TRUE(h->run_until([&] { return ticks(burning()->Timer) >= ticks(s.to) - 1; }, 1000));
    EXPECT_EQ(burning()->subtitle_now(), s.text) << "until " << s.to;
  }
}

TEST_F(EndingScene, TheFireLoopsFromSecondOneUntilEverySoundStopsAtElevenAndTheCreditsComeAtSixteen) {
  enter("SalvageEnding", false, true);
  long fire = -1;
  bool stopped = false;
  // Starts at 1 because enter() has already run one frame of the room.
  long frames = 1;
  while (h->room() == "SalvageEnding" && frames < 1200) {
    h->run(1);
    ++frames;
    for (const auto& r : rt::audio::trace()) {
      // The whole trace is read again each turn, so the fire < 0 test keeps the first frame in
      // which the start was seen.
      if (r.start && r.name == "sfxBurning" && fire < 0) fire = frames;
      if (!r.start && r.name == "sfxBurning") stopped = true;
    }
    if (stopped) break;
  }
  EXPECT_NEAR(fire, ticks(1), 2);
  EXPECT_TRUE(stopped);
  EXPECT_NEAR(frames, ticks(11), 2) << "silenced at eleven";
  EXPECT_TRUE(h->run_until([&] { return h->room() == "Credits"; }, 400));
  EXPECT_GE(h->frame(), ticks(16) - 5);
  EXPECT_LE(h->frame(), ticks(16) + 5);
  EXPECT_EQ(starts_of("voc_Brevin_GetBurned").size(), 1u);
}

TEST_F(EndingScene, TheBurningRoomShowsOnlyBetweenItsFirstAndEleventhSeconds) {
  enter("SalvageEnding", true);
  // Rows from 300 down are left out. Second 12 lies within the last subtitle's span, 11.5 to 14.5,
  // so the zero expected there speaks for the room and not for that lower strip.
  auto lit = [](const testkit::Screen& s) {
    return s.count(0, 0, 640, 300, [](int c) { return testkit::red(c) > 120; });
  };
  struct Moment {
    double second;
    bool room;
  };
  // The moments must stay in rising order, since each wait continues the same scene.
  for (const Moment& m : {Moment{0.5, false}, Moment{5, true}, Moment{9, true}, Moment{12, false}}) {
    ASSERT_TRUE(h->run_until([&] { return ticks(burning()->Timer) >= ticks(m.second); }, 1000));
    const testkit::Screen s = testkit::grab("burning_" + std::to_string(static_cast<int>(m.second)) + ".png");
    if (m.room)
      EXPECT_GT(lit(s), 5000) << "second " << m.second;
    else
      EXPECT_EQ(lit(s), 0) << "second " << m.second;
  }
}

}  // namespace
