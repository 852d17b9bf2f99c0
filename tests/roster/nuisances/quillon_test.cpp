// Quillon in a real office: the silence between its lines, the reactions with their thresholds and
// their limits for the night, the muted call, subtitles on and off, ducking, and never two lines at once.
#include <gtest/gtest.h>

#include <algorithm>

#include "dialogue/subtitles/subtitle_table.h"
#include "foundation/settings.h"
#include "office/props/office_tv.h"
#include "roster/nuisances/nuisance_night.h"
#include "roster/nuisances/quillon.h"
#include "runtime/audio/audio.h"

namespace {

using game::oQuillon;

// Plays out office nights with one oQuillon and checks when it speaks, which kind of line it picks
// and what it shows while talking. A silence counts down in TimeToNextQuip; at level 20 with
// Randomizer at 1 it lasts 15 s, or 900 frames, and a reaction may end it early once its own share
// has passed. Tests cause reactions by looping a sound, setting CallMuted or holding the TV's
// state, then compare the start of the line's name and its frame with what they expect.
bool starts_with(const std::string& s, const std::string& prefix) {
  return s.rfind(prefix, 0) == 0;
}

// Tells the starts of lines apart by CurrentLine, the handle of the playing sound, which is
// negative in a silence; CurrentSound is the asset and gives the name.
class Quillon : public nuisancetest::NuisanceNight<game::oQuillon> {
 protected:
  using NuisanceNight::night;
  oQuillon* night(int level) { return night(game::anim::Quillon, level); }
  // Plays a sound over and over, as an arcade game or the shop would keep making it.
  static void keep_playing(const char* sound) { rt::audio_play_sound(rt::audio_get_index(sound), 10, true); }
  // The lines it starts over some frames (their names, and the frame each started on), its Randomizer
  // held at 1 so that every silence is one QuipWait.
  struct Started {
    std::string line;
    long frame;
  };
  // Returns as soon as max_lines have started, so a test can give a generous frame limit and still
  // stop at the first line. A start is taken where CurrentLine turns to a new non-negative handle.
  std::vector<Started> lines_over(oQuillon* q, long frames, long max_lines = 99) {
    std::vector<Started> out;
    int last = -1;
    for (long f = 0; f < frames && static_cast<long>(out.size()) < max_lines; ++f) {
      q->Randomizer = 1;
      run(1);
      if (q->CurrentLine >= 0 && q->CurrentLine != last)
        out.push_back({rt::audio_get_name(q->CurrentSound), frame()});
      last = q->CurrentLine;
    }
    return out;
  }
  // How many of its lines are sounding now.
  static int lines_playing() {
    // Gathered once, on the first call, by walking the sound indices from 0 to the first that does
    // not exist.
    static const std::vector<int> lines = [] {
      std::vector<int> out;
      for (int s = 0; rt::audio_exists(s); ++s)
        if (starts_with(rt::audio_get_name(s), "voc_Quillon_") &&
            !starts_with(rt::audio_get_name(s), "voc_Quillon_Win_"))
          out.push_back(s);
      return out;
    }();
    // Counts sounds and not plays: the same line playing twice would count as one.
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [](int s) { return rt::audio_is_playing(s); }));
  }
};

TEST_F(Quillon, AtTwentyWithRandomizerOneFifteenSecondsOfSilenceSeparateItsLines) {
  oQuillon* q = night(20);
  std::vector<long> ends, starts;
  int last = -1;
  for (long f = 0; f < 60 * 60 && starts.size() < 3; ++f) {
    q->Randomizer = 1;
    run(1);
    if (last >= 0 && q->CurrentLine < 0) ends.push_back(frame());
    if (q->CurrentLine >= 0 && q->CurrentLine != last) starts.push_back(frame());
    last = q->CurrentLine;
  }
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[0], 900, 1) << "the first line after one QuipWait";
  // Measured from the end of the previous line, so the length of a line does not matter.
  for (size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - ends[i - 1], 900, 1) << i;
  EXPECT_EQ(q->QuoteNum, 3);
}

TEST_F(Quillon, ItsIdleListIsTheFiftyFiveLinesShuffledAndStartsOverWhenSpent) {
  oQuillon* q = night(20);
  std::vector<int> sorted = q->QuoteLibrary;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted.size(), 55u);
  EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
  // Index 55 lies one past the last line, so the next pick has to wrap to 0.
  q->QuoteNum = 55;
  // Half a frame of silence, so the next frame of 1/60 s ends it.
  q->TimeToNextQuip = 1.0 / 120;
  run(1);
  EXPECT_EQ(q->CurrentSound, q->QuoteLibrary[0]);
}

TEST_F(Quillon, NoTokenLineComesInTheFirstNinetyPercentOfASilence) {
  oQuillon* q = night(20);
  keep_playing("sfxBitCollect");
  std::vector<Started> lines = lines_over(q, 60 * 20, 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(starts_with(lines[0].line, "voc_Quillon_Tokens_")) << lines[0].line;
  EXPECT_NEAR(lines[0].frame, 810, 1) << "once less than a tenth of the 15 s is left";
}

TEST_F(Quillon, ReactionsNeedTheirShareOfTheSilenceToHavePassed) {
  struct Case {
    const char* sound;
    const char* prefix;
    long frame;  // when the reaction comes in a 15 s silence
  };
  // Each of these sounds gets its reaction at half the silence, 450 of 900 frames.
  for (const Case c :
       {Case{"sfxBitFail", "voc_Quillon_Fail_", 450}, Case{"sfxBitExplosion", "voc_Quillon_Fail_", 450},
        Case{"sfxRegister", "voc_Quillon_Item_", 450}}) {
    SCOPED_TRACE(c.sound);
    oQuillon* q = night(20);
    keep_playing(c.sound);
    std::vector<Started> lines = lines_over(q, 60 * 20, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(starts_with(lines[0].line, c.prefix)) << lines[0].line;
    EXPECT_NEAR(lines[0].frame, c.frame, 1);
    // The loop has to end here: a leftover sfxBitFail could answer for sfxBitExplosion, which
    // expects the same prefix.
    rt::audio_stop_sound(rt::audio_get_index(c.sound));
  }
}

TEST_F(Quillon, AFreshlySwitchedTVOnThreeChannelsIsCommentedOnOnceATenthOfTheSilenceHasPassed) {
  struct Case {
    int channel;
    bool on;
    const char* want;  // the first line's start
    long frame;
  };
  // A tenth of 900 frames is 90, and the line comes once that has passed, hence 91. Channel 12,
  // and channel 13 with the TV off, draw no comment, so the idle line comes at 900.
  for (const Case c : {Case{13, true, "voc_Quillon_TV_", 91}, Case{23, true, "voc_Quillon_TV_", 91},
                       Case{24, true, "voc_Quillon_TV_", 91}, Case{12, true, "voc_Quillon_Idle_", 900},
                       Case{13, false, "voc_Quillon_Idle_", 900}}) {
    SCOPED_TRACE(c.channel);
    oQuillon* q = night(20);
    game::oOffice_TV* tv = first<game::oOffice_TV>();
    ASSERT_NE(tv, nullptr);
    std::vector<Started> lines;
    int last = -1;
    for (long f = 0; f < 60 * 20 && lines.empty(); ++f) {
      // Set again before each frame, so that the swing cannot settle before the 90 frames are
      // over; lines_over has no place for this, hence a loop of its own.
      tv->TVOn = c.on;
      tv->CurrentAnimation = c.channel;
      tv->OffsetSpeed = -5;  // swinging from the switch, as a click leaves it
      tv->HeightOffset = 0;
      q->Randomizer = 1;
      run(1);
      if (q->CurrentLine >= 0 && q->CurrentLine != last)
        lines.push_back({rt::audio_get_name(q->CurrentSound), frame()});
      last = q->CurrentLine;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(starts_with(lines[0].line, c.want)) << lines[0].line;
    EXPECT_NEAR(lines[0].frame, c.frame, 1);
  }
}

TEST_F(Quillon, AfterSixLostGamesFurtherLostGamesGetNoCommentThatNight) {
  oQuillon* q = night(20);
  keep_playing("sfxBitFail");
  // Six reactions at 7.5 s each and one full silence of 15 s make 60 s, which leaves as much again
  // for the six lines themselves.
  std::vector<Started> lines = lines_over(q, 60 * 120, 7);
  ASSERT_EQ(lines.size(), 7u);
  std::vector<std::string> fails;
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(starts_with(lines[static_cast<size_t>(i)].line, "voc_Quillon_Fail_")) << i;
    fails.push_back(lines[static_cast<size_t>(i)].line);
  }
  std::sort(fails.begin(), fails.end());
  EXPECT_EQ(std::unique(fails.begin(), fails.end()), fails.end()) << "each of the six once";
  EXPECT_TRUE(starts_with(lines[6].line, "voc_Quillon_Idle_")) << "the seventh waits out the silence";
  EXPECT_EQ(q->QuoteNum_MinigameFail, 6);
}

TEST_F(Quillon, AMutedCallIsCommentedOnceAsSoonAsATenthOfTheSilenceHasPassed) {
  oQuillon* q = night(20);
  // Set once only: speaking the line clears it, so the two silences after it end in idle lines.
  q->CallMuted = true;
  std::vector<Started> lines = lines_over(q, 60 * 60, 3);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].line, "voc_Quillon_PhoneMute");
  EXPECT_NEAR(lines[0].frame, 91, 1) << "10 percent of 15 s";
  EXPECT_FALSE(q->CallMuted);
  EXPECT_TRUE(starts_with(lines[1].line, "voc_Quillon_Idle_"));
  EXPECT_TRUE(starts_with(lines[2].line, "voc_Quillon_Idle_"));
}

TEST_F(Quillon, WithSubtitlesOffTheLinesStillPlayAndTheFigureStillTalks) {
  for (int off : {0, 1}) {
    SCOPED_TRACE(off);
    oQuillon* q = night(20);
    // 0 shows the subtitles and 1 hides them.
    global::Settings[game::settings_page::kAudio][game::kSubtitles] = off;
    q->TimeToNextQuip = 1.0 / 120;
    run(1);
    ASSERT_GE(q->CurrentLine, 0);
    run(40);
    EXPECT_TRUE(rt::audio_is_playing(q->CurrentLine));
    EXPECT_EQ(q->PositionTarget, 1);
    EXPECT_GT(q->Position, 0.5) << "the talking pose";
    EXPECT_EQ(q->head_frame(), 2) << "the talking head";
    // Each line shows the pieces of its own track.
    EXPECT_EQ(q->SubtitleList, game::subtitle(q->CurrentSound).texts);
    // The check above would also hold if both sides carried this text, so it is ruled out by
    // itself.
    EXPECT_NE(q->SubtitleList.front(), "Voice clip not found.");
    EXPECT_EQ(q->shown_subtitle(), off ? "" : q->SubtitleList[static_cast<size_t>(q->SubtitleEntry)]);
  }
  global::Settings[game::settings_page::kAudio][game::kSubtitles] = 0;
}

TEST_F(Quillon, NeverStartsTwoLinesInOneFrameNorOneOverAnother) {
  oQuillon* q = night(20);
  // The idle line falls due in the frame a purchase sound plays past the purchase's threshold.
  keep_playing("sfxRegister");
  q->Randomizer = 1;
  // Half a frame is left, so the idle line is due while the purchase's half of the silence is long
  // past; the idle line wins.
  q->TimeToNextQuip = 1.0 / 120;
  run(1);
  ASSERT_GE(q->CurrentLine, 0);
  EXPECT_TRUE(starts_with(rt::audio_get_name(q->CurrentSound), "voc_Quillon_Idle_"));
  EXPECT_EQ(q->QuoteNum_Item, 0) << "the purchase waits for a later silence";
  EXPECT_EQ(lines_playing(), 1);
  // Every reaction due at once, all night long: one line at a time.
  keep_playing("sfxBitFail");
  keep_playing("sfxBitCollect");
  int most = 0;
  for (long f = 0; f < 60 * 90; ++f) {
    // Raised again before every frame because the comment on it clears it.
    q->CallMuted = true;
    run(1);
    most = std::max(most, lines_playing());
  }
  EXPECT_EQ(most, 1);
}

TEST_F(Quillon, DucksWhileThePointerIsInTheLowerRightCorner) {
  oQuillon* q = night(20);
  h->mouse(600, 300);
  run(60);
  EXPECT_NEAR(q->YOffset, 100, 0.1);
  h->mouse(300, 100);
  run(60);
  EXPECT_NEAR(q->YOffset, 0, 0.1);
}

TEST_F(Quillon, AtLevelZeroItNeitherTalksNorCountsDown) {
  oQuillon* q = night(0);
  q->CallMuted = true;
  run(60 * 40);
  EXPECT_EQ(q->CurrentLine, -1);
  // 40 s is well over the 15 s silence of level 20, yet the wait still reads 999.
  EXPECT_EQ(q->TimeToNextQuip, 999);
  EXPECT_EQ(lines_playing(), 0);
}

TEST_F(Quillon, ItsOutlineCoversEveryWholePixelOffsetOfRadiusOneToThreeOnce) {
  const auto& offsets = game::quillon_outline_offsets();
  std::vector<std::pair<int, int>> sorted = offsets;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
  // Samples, not the full set. (-3, -1) lies about 3.16 from the centre, so keeping only offsets
  // within a distance of 3 would fail here.
  for (std::pair<int, int> want : {std::pair{3, 0}, std::pair{-3, 0}, std::pair{0, 3}, std::pair{0, -1},
                                   std::pair{1, 1}, std::pair{2, -2}, std::pair{-3, -1}})
    EXPECT_NE(std::find(offsets.begin(), offsets.end(), want), offsets.end())
        << want.first << "," << want.second;
  EXPECT_EQ(std::find(offsets.begin(), offsets.end(), std::pair{0, 0}), offsets.end());
}

}  // namespace
