// The settings record: audio group gains, the mouse lock, window size only on a resize, the option
// labels, and the date text of the records file.
#include <gtest/gtest.h>

#include "runtime/audio/audio.h"

#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "foundation/ui_functions.h"
#include "rooms/game_boot.h"
#include "runtime/harness.h"
#include "runtime/platform.h"

using game::GroupGains;
using game::SettingsRecord;

namespace {

// Only the audio page departs from the defaults. The page goes in as given, whatever its length or
// values, which is what lets a test pass a page of two entries.
SettingsRecord with_audio(std::vector<int> audio) {
  SettingsRecord s = game::default_settings_record();
  s[game::settings_page::kAudio] = std::move(audio);
  return s;
}

TEST(SettingsGains, VolumesAndTheVoiceLineFilterGiveTheGroupGains) {
  //                     effects music screams quips essential otherA otherB
  struct Case {
    std::vector<int> audio;  // master, sfx, music, voice, screams, voice lines, subtitles
    // Volumes count in tenths and multiply: master 8 with sfx 5 gives 0.8 * 0.5 = 0.4 for effects
    // and screams, while voice 10 gives 0.8 for the four voice groups. The voice line entry then
    // zeroes some of those four: 1 drops the quips, 2 keeps only essential, 3 keeps only the
    // quips, 4 drops them all.
    GroupGains gains;
  } cases[] = {
      {{10, 10, 10, 10, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 1}},
      {{5, 10, 10, 10, 0, 0, 0}, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}},
      {{0, 10, 10, 10, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
      {{10, 3, 7, 2, 0, 0, 0}, {0.3, 0.7, 0.3, 0.2, 0.2, 0.2, 0.2}},
      {{8, 5, 10, 10, 0, 0, 0}, {0.4, 0.8, 0.4, 0.8, 0.8, 0.8, 0.8}},
      {{10, 10, 10, 10, 0, 1, 0}, {1, 1, 1, 0, 1, 1, 1}},
      {{10, 10, 10, 10, 0, 2, 0}, {1, 1, 1, 0, 1, 0, 0}},
      {{10, 10, 10, 10, 0, 3, 0}, {1, 1, 1, 1, 0, 0, 0}},
      {{10, 10, 10, 10, 0, 4, 0}, {1, 1, 1, 0, 0, 0, 0}},
      {{10, 10, 10, 6, 3, 3, 1}, {1, 1, 1, 0.6, 0, 0, 0}},  // screams and subtitles touch no gain
  };
  for (const Case& c : cases) {
    GroupGains g = game::audio_group_gains(with_audio(c.audio));
    // The index is the group number on both sides. Products of tenths are not exact in binary,
    // hence a tolerance instead of equality.
    for (int i = 0; i < game::kAudioGroupCount; ++i)
      EXPECT_NEAR(g[static_cast<size_t>(i)], c.gains[static_cast<size_t>(i)], 1e-12)
          << game::kAudioGroupNames[i] << " with audio page " << ::testing::PrintToString(c.audio);
  }
}

TEST(SettingsGains, AMalformedAudioPageStillGivesSaneGains) {
  // Out-of-range values (set by hand, not through a load) are read inside their range; missing ones
  // as their defaults.
  GroupGains g = game::audio_group_gains(with_audio({20, -4}));
  EXPECT_EQ(g[0], 0) << "sfx below 0 reads as 0";
  EXPECT_EQ(g[1], 1) << "master above 10 reads as 10, music missing reads as 10";
  // An empty record has no audio page to index, so a missing page must be handled as well as a
  // short one.
  EXPECT_EQ(game::audio_group_gains(SettingsRecord{})[3], 1) << "no pages at all: the defaults";
}

class SettingsApply : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps googletest from running the test body, so no test works on a
  // game that did not boot.
  void SetUp() override { ASSERT_TRUE(h.boot()) << h.error(); }
  rt::Harness h{game::boot()};
};

TEST_F(SettingsApply, ApplyingSetsTheGainsAndTheMouseLock) {
  ASSERT_TRUE(h.set("Settings[2]", "[6,10,5,10,0,3,0]"));
  ASSERT_TRUE(h.set("Settings[3]", "[1,4,1,0]"));
  game::apply_settings();
  GroupGains g = game::applied_group_gains();
  EXPECT_NEAR(g[0], 0.6, 1e-12);
  EXPECT_NEAR(g[1], 0.3, 1e-12);
  EXPECT_NEAR(g[3], 0.6, 1e-12) << "voice lines 3 leaves the death quips audible";
  EXPECT_EQ(g[4], 0);
  EXPECT_NEAR(rt::audio_group_get_gain(game::agEffects), 0.6, 1e-12) << "the gains reach the mixer's groups";
  EXPECT_NEAR(rt::audio_group_get_gain(game::agMusic), 0.3, 1e-12);
  EXPECT_EQ(rt::audio_group_get_gain(game::agEssentialLines), 0);
  EXPECT_TRUE(rt::platform::mouse_confine());
  // Only the first entry changes from the earlier page, so it alone must release the lock again.
  ASSERT_TRUE(h.set("Settings[3]", "[0,4,1,0]"));
  game::apply_settings();
  EXPECT_FALSE(rt::platform::mouse_confine());
}

TEST_F(SettingsApply, StartUpPutsTheLoadedSettingsIntoEffect) {
  // No apply call here: the values read are those the boot in SetUp left behind.
  GroupGains g = game::applied_group_gains();
  for (double gain : g) EXPECT_EQ(gain, 1) << "the default audio page at full volume";
  EXPECT_FALSE(rt::platform::mouse_confine());
}

// The window exists only with a video driver; the offscreen driver gives one in CI.
TEST(SettingsWindow, OnlyAResizeChangesTheWindow) {
  rt::Harness::Options o;
  o.gl = true;
  rt::Harness h(game::boot(), o);
  ASSERT_TRUE(h.boot()) << h.error();
  if (!rt::platform::has_window()) GTEST_SKIP() << "no video driver";
  EXPECT_EQ(rt::platform::window_get_width(), 640) << "the game manager's create applies the size x1";
  // 800 by 600 is no multiple of 640 by 360, so any resize by the settings would show.
  rt::platform::window_set_size(800, 600);
  game::save_data_init();
  const int w0 = rt::platform::window_get_width(), h0 = rt::platform::window_get_height();
  EXPECT_EQ(w0, 800) << "the save unit's start-up applies the settings without resizing the window";

  // The graphics page now asks for another size while the audio page changes too, so the call with
  // false has a pending resize that it must leave alone.
  ASSERT_TRUE(h.set("Settings[1]", "[2,0]"));
  ASSERT_TRUE(h.set("Settings[2]", "[4,10,10,10,0,0,0]"));
  game::apply_settings(false);
  EXPECT_EQ(rt::platform::window_get_width(), w0) << "a change on another page does not resize";
  EXPECT_EQ(rt::platform::window_get_height(), h0);

  game::apply_settings(true);
  // The stored size is an index counted from x1: 2 means three times 640 by 360, which is 1920 by
  // 1080.
  EXPECT_EQ(rt::platform::window_get_width(), 1920);
  EXPECT_EQ(rt::platform::window_get_height(), 1080);
  ASSERT_TRUE(h.set("Settings[1]", "[0,0]"));
  game::apply_settings(true);
  EXPECT_EQ(rt::platform::window_get_width(), 640);
  EXPECT_EQ(rt::platform::window_get_height(), 360);
}

TEST(SettingsOptions, EveryPageHasOneOptionPerEntryAndItsDefaultIsAChoice) {
  const SettingsRecord& d = game::default_settings_record();
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[game::settings_page::kKeys].size(), 26u);
  // The key page has entries but no choice lists, so it stays out of the size comparison in the
  // loop.
  EXPECT_TRUE(game::setting_options(game::settings_page::kKeys).empty());
  for (int page = 1; page < game::settings_page::kCount; ++page) {
    const auto& opts = game::setting_options(page);
    // One index reads both the default and its option below, so unequal sizes must stop the test
    // here.
    ASSERT_EQ(opts.size(), d[static_cast<size_t>(page)].size()) << "page " << page;
    for (size_t e = 0; e < opts.size(); ++e) {
      // A setting holds the position of a choice, not its amount, so it has to lie from 0 to one
      // less than the number of choices.
      int v = d[static_cast<size_t>(page)][e];
      EXPECT_GE(v, 0) << opts[e].label;
      EXPECT_LT(v, static_cast<int>(opts[e].choices.size())) << opts[e].label;
    }
  }
  const auto& gameplay = game::setting_options(game::settings_page::kGameplay);
  EXPECT_EQ(gameplay[game::kMouseSensitivity].choices[4], "100%");
  EXPECT_EQ(gameplay[game::kMouseSensitivity].choices.back(), "200%");
  const auto& audio = game::setting_options(game::settings_page::kAudio);
  EXPECT_EQ(audio[game::kMasterVolume].choices.back(), "100");
  EXPECT_EQ(audio[game::kVoiceLines].choices[2], "Gameplay-Essential Only");
  EXPECT_EQ(game::setting_options(game::settings_page::kGraphics)[game::kWindowSize].choices.back(), "x4");
}

TEST(DateText, MonthThenTheDayInTwoCharactersThenTheYear) {
  // A day of one digit is padded with a space, so the 5th has two spaces before it.
  EXPECT_EQ(game::format_date({2025, 3, 5}), "March  5, 2025");
  EXPECT_EQ(game::format_date({2024, 12, 25}), "December 25, 2024");
  EXPECT_EQ(game::format_date({2031, 1, 10}), "January 10, 2031");
}

}  // namespace
