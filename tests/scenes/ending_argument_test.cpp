// The argument before the credits, opened by its host: its speakers and flags, the first fourteen pages
// running by themselves whatever the player presses, the figures turned and the sounds of page 15 on,
// the hand-over to the host's curtain on the closing page, and an addon guard's own script for it,
// looked for directly in its dialogue folder.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <cstdio>

#include "freeroam/wipe/transition_minigame.h"
#include "location_stand_ins.h"
#include "run/endings/ending_argument_cutscene.h"

namespace {

using game::oEndingArgumentCutscene;
using game::oTextBox;
using scenetest::SceneRig;

class Argument : public SceneRig {
 protected:
  void SetUp() override {
    SceneRig::SetUp();
    global::Guard = 0;
  }
  oTextBox* open_argument() {
    host = rt::instance_create_depth<oEndingArgumentCutscene>(0, 0, 10);
    rt::audio::clear_trace();
    turns_.clear();
    seen_ = {0, 0};
    return rt::instance_first<oTextBox>();
  }
  // One frame, confirming in it or not; then notes the figures' turns that the frame's page made, "page
  // N: rabbit IMPULSE" or "page N: hood IMPULSE" (a page turns them after the host's drawing, so the
  // impulse is still the squish speed).
  void frame(bool with_confirm) {
    if (with_confirm)
      confirm();
    else
      h.run(1);
    const int page = rt::instance_first<oTextBox>() ? rt::instance_first<oTextBox>()->TextPage : -1;
    auto note = [&](const char* who, int& seen, int now, double impulse) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.2f", impulse);
      for (; seen < now; ++seen) turns_.push_back("page " + std::to_string(page) + ": " + who + " " + buf);
    };
    note("rabbit", seen_[0], host->MarrSprite, host->MarrSquishSpeed);
    note("hood", seen_[1], host->TavikSprite, host->TavikSquishSpeed);
  }
  oEndingArgumentCutscene* host = nullptr;
  std::vector<std::string> turns_;
  std::array<int, 2> seen_{};
};

TEST_F(Argument, ItsSeventeenPagesHaveTheirSpeakersAndTheFirstFourteenRunByThemselves) {
  oTextBox* b = open_argument();
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->TextPageNumber - 2, 17);
  const std::vector<std::string> speakers = {
      "The Boss", "Hooded Man", "The Boss",     "Hooded Man",   "The Boss",   "Hooded Man",
      "The Boss", "Hooded Man", "The Boss",     "White Rabbit", "Hooded Man", "The Boss",
      "The Boss", "Hooded Man", "White Rabbit", "White Rabbit", "Hooded Man"};
  for (size_t p = 1; p <= 17; ++p) {
    EXPECT_EQ(b->CharacterSpeaking[p], speakers[p - 1]) << "page " << p;
    EXPECT_EQ(b->Skip[p], p <= 14) << "page " << p;
    EXPECT_EQ(b->Lock[p], p <= 14) << "page " << p;
    EXPECT_FALSE(b->Text[p].empty()) << "page " << p;
  }
  EXPECT_TRUE(b->Text[18].empty()) << "the closing page";
}

// Played through the frame loop with confirm held down to the last moment: nothing hurries the first
// fourteen pages, and from page 15 on each page waits for a confirm.
TEST_F(Argument, ConfirmDoesNothingOnTheFirstFourteenPagesAndTheLastThreeWaitForIt) {
  oTextBox* b = open_argument();
  const rt::SoundId ambience = rt::audio_get_index("sfxDSAmbience");
  ASSERT_GE(ambience, 0);
  ASSERT_TRUE(rt::audio_is_playing(ambience)) << "the host starts it";
  const rt::SoundId rabbit = rt::audio_get_index("voc_tsMarrit");
  // Confirm every other frame while the box runs pages 1 to 14: each still types out letter by letter.
  int typed_frames_on_page1 = 0;
  for (int f = 0; f < 20000 && b->TextPage < 15; ++f) {
    if (b->TextPage == 1) ++typed_frames_on_page1;
    frame(f % 2);
  }
  ASSERT_EQ(b->TextPage, 15);
  EXPECT_GE(typed_frames_on_page1, static_cast<int>(b->Text[1].size()) - 2)
      << "a confirm neither reveals nor skips a locked page";
  EXPECT_EQ(turns_, (std::vector<std::string>{"page 8: rabbit -0.04", "page 10: rabbit -0.04",
                                              "page 12: rabbit -0.04", "page 15: rabbit 0.20",
                                              "page 15: hood -0.04"}));
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(rabbit), 1) << "until the host's next frame";
  EXPECT_FALSE(rt::audio_is_playing(ambience)) << "the ambience stops with the crash";
  const auto s = started();
  ASSERT_NE(std::find(s.begin(), s.end(), "sfxMetalImpact"), s.end());
  // Page 15 waits, typed out, for as long as nobody confirms.
  for (int f = 0; f < 600; ++f) frame(false);
  EXPECT_EQ(b->TextPage, 15);
  EXPECT_FALSE(host->Transitioning);
  frame(true);
  EXPECT_EQ(b->TextPage, 16);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(rabbit), 0.5);
  for (int f = 0; f < 2000 && b->TextPage < 17; ++f) {
    frame(false);
    if (b->fully_typed()) frame(true);
  }
  ASSERT_FALSE(turns_.empty());
  EXPECT_EQ(turns_.back(), "page 17: hood -0.04");
  EXPECT_EQ(turns_.size(), 7u) << "page 16 turned the rabbit once";
  rt::audio::clear_trace();
  for (int f = 0; f < 2000 && !b->on_last_page(); ++f) {
    h.run(1);
    if (b->fully_typed()) confirm();
  }
  EXPECT_TRUE(host->Transitioning);
  EXPECT_DOUBLE_EQ(host->Timer, 179.5);
  const auto closing = started();
  EXPECT_NE(std::find(closing.begin(), closing.end(), "sfxSwoosh"), closing.end());
  EXPECT_FALSE(rt::instance_exists<game::oTransitionMinigame>()) << "the host's curtain, not the wipe";
}

TEST_F(Argument, AnAddonGuardsOwnArgumentLiesInItsDialogueFolderNotUnderSpoilers) {
  global::Guard = kAddonGuard;
  addon_file("SPOILERS/dialogue/cutscene_EndingArgument.txt", R"({"DIALOGUE": [["Not this one."]]})");
  oTextBox* b = open_argument();
  EXPECT_EQ(b->TextPageNumber - 2, 17) << "the file under SPOILERS is not looked at";
  rt::instance_destroy_all<oTextBox>();
  rt::instance_destroy_all<oEndingArgumentCutscene>();
  addon_file("dialogue/cutscene_EndingArgument.txt", R"({"DIALOGUE": [["Ours instead.", "Ana"]]})");
  b = open_argument();
  ASSERT_EQ(b->TextPageNumber - 2, 1);
  EXPECT_EQ(b->Text[1], "Ours instead.");
}

}  // namespace
