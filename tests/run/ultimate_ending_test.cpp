// The ultimate route's two ending scenes in their rooms through the frame loop. The argument, its box
// replaced by the test's own hand on the fields the closing page sets: its silent start, the pan and the
// voices, the curtain, the second picture, the stinger, the fade and the credits; the gains it holds
// every frame and gives back when it ends; the figures turned by left and right. The reveal: the
// flicker of its two figures, the guard's conversation picture, and the box it opens at frame 420.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/box/text_box.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "foundation/trophies.h"
#include "rooms/game_boot.h"
#include "run/endings/art/ultimate_ending_art.h"
#include "run/endings/ending_argument_cutscene.h"
#include "run/endings/mirabey_endscene.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

using game::oEndingArgumentCutscene;
using game::oMirabeyEndscene;
using game::oTextBox;

// How many times a sound has started since the trace was cleared.
int starts_of(const std::string& name) {
  int n = 0;
  for (const auto& r : rt::audio::trace()) n += r.start && r.name == name;
  return n;
}

double gain_of(const char* sound) {
  return rt::audio_sound_get_gain(rt::audio_get_index(sound));
}

class UltimateEnding : public ::testing::Test {
 protected:
  void enter(const std::string& room) {
    h = std::make_unique<rt::Harness>(game::boot());
    ASSERT_TRUE(h->boot()) << h->error();
    global::Guard = 1;
    h->goto_room(room);
    h->run(1);
  }
  // The argument's room with its box gone: what the box's pages do, the test does.
  oEndingArgumentCutscene* argument() {
    enter("EndingArgumentScene");
    auto* host = rt::instance_first<oEndingArgumentCutscene>();
    EXPECT_NE(host, nullptr);
    rt::instance_destroy_all<oTextBox>();
    return host;
  }
  std::unique_ptr<rt::Harness> h;
};

TEST_F(UltimateEnding, TheArgumentStartsOnTheUltimateRouteWithItsBoxInFrontUnderAFadeFromBlack) {
  global::Route = 2;
  enter("EndingArgumentScene");
  auto* host = rt::instance_first<oEndingArgumentCutscene>();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(global::Route, 4);
  auto* box = rt::instance_first<oTextBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->depth, host->depth - 1);
  EXPECT_EQ(box->CharacterSpeaking[1], "The Boss") << "the argument's own pages";
  auto* fade = rt::instance_first<game::oFadeMachine>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->depth, 2);
  EXPECT_TRUE(fade->FadeBox);
  EXPECT_LT(fade->Alpha, 1) << "falling from 1";
  EXPECT_GT(box->TextboxDarken, 0.99) << "the box darkens the whole screen at first";
  h->run(359);
  EXPECT_LT(box->TextboxDarken, 0.01) << "and lifts over six seconds";
  EXPECT_TRUE(rt::audio_is_playing(rt::audio_get_index("sfxCityAmbience")));
  EXPECT_TRUE(rt::audio_is_playing(rt::audio_get_index("sfxDSAmbience")));
}

// The whole timeline of the room, frame by frame from the host's first drawing.
TEST_F(UltimateEnding, TheArgumentsTimelineRunsFromSilenceThroughThePanTheCurtainAndTheFadeToTheCredits) {
  oEndingArgumentCutscene* host = argument();
  ASSERT_NE(host, nullptr);
  // The host drew once in the entering frame, at Timer -120. Silent until Timer -60, 120 frames on.
  for (int f = 2; f <= 121; ++f) {
    h->run(1);
    ASSERT_DOUBLE_EQ(gain_of("voc_tsDefault"), 0) << f;
    ASSERT_DOUBLE_EQ(host->PanPercent, 0) << f;
  }
  // Then the voices rise to a tenth over 120 frames, while the view waits.
  for (int f = 122; f <= 241; ++f) {
    h->run(1);
    ASSERT_NEAR(gain_of("voc_tsDefault"), (f - 121) / 1200.0, 1e-9) << f;
    ASSERT_DOUBLE_EQ(host->PanPercent, 0) << f;
  }
  EXPECT_NEAR(gain_of("voc_tsDefault"), 0.1, 1e-9);
  EXPECT_NEAR(gain_of("voc_tsBrevin"), 0.064, 1e-9);
  EXPECT_NEAR(gain_of("voc_tsMarrit"), 0.05, 1e-9);
  EXPECT_NEAR(gain_of("sfxCityAmbience"), 0.05, 1e-9);
  // The pan down takes 360 frames, the voices with it; then the view holds.
  double last = 0;
  for (int f = 1; f < 360; ++f) {
    h->run(1);
    ASSERT_GT(host->PanPercent, last) << f;
    last = host->PanPercent;
  }
  h->run(1);
  EXPECT_EQ(host->PanPercent, last) << "held from the 360th frame";
  EXPECT_NEAR(host->PanPercent, 1, 1e-4);
  EXPECT_NEAR(gain_of("voc_tsTheBoss"), 1, 1e-4);
  h->run(200);
  EXPECT_NEAR(host->PanPercent, 1, 1e-4) << "the view holds";
  EXPECT_TRUE(host->shown().first);
  EXPECT_FALSE(host->shown().second);

  // The closing page: after the host's drawing of its frame.
  host->Transitioning = true;
  host->Timer = 179.5;
  rt::audio::clear_trace();
  std::vector<int> stinger;
  int covered = -1, swapped = -1, turned = -1, panned_up = -1, silent = -1, credits = -1;
  for (int n = 1; n <= 900 && credits < 0; ++n) {
    h->run(1);
    if (rt::room_name() != "EndingArgumentScene") {
      credits = n;
      break;
    }
    if (covered < 0 && host->shown().curtain >= 0) covered = n;
    if (swapped < 0 && host->shown().second) swapped = n;
    if (turned < 0 && host->TransitionTimer >= 180) turned = n;
    if (panned_up < 0 && host->PanPercent <= 1e-9) panned_up = n;
    if (silent < 0 && gain_of("voc_tsDefault") <= 0) silent = n;
    if (starts_of("sfxMusicBoxStinger") > static_cast<int>(stinger.size())) stinger.push_back(n);
  }
  EXPECT_EQ(covered, 16) << "the curtain covers the screen at its middle";
  EXPECT_EQ(swapped, 18) << "once the curtain's course of the frame before was past its middle";
  EXPECT_EQ(turned, 30) << "the curtain crosses in 30 frames";
  EXPECT_EQ(panned_up, 360) << "the second picture pans up over 359 frames from the first";
  EXPECT_EQ(stinger, (std::vector<int>{240})) << "239 frames after the curtain's first frame";
  EXPECT_EQ(silent, 480) << "the voices are silent at Timer -60";
  // The cover rises over 180 frames, and the credits follow 60 frames after it is full.
  EXPECT_NEAR(credits, 480 + 180 + 60, 1);
  EXPECT_EQ(rt::room_name(), "Credits");
}

TEST_F(UltimateEnding, TheSecondPictureNeverShowsWhileTheCurtainIsNotRunningWhateverItsAngle) {
  oEndingArgumentCutscene* host = argument();
  ASSERT_NE(host, nullptr);
  host->TransitionTimer = 180;  // set by a script, say: the curtain stands past its middle
  for (int f = 0; f < 700; ++f) {
    h->run(1);
    ASSERT_FALSE(host->shown().second) << f;
    ASSERT_TRUE(host->shown().first) << f;
  }
  EXPECT_EQ(host->TransitionTimer, 180) << "and does not move";
  EXPECT_EQ(rt::room_name(), "EndingArgumentScene");
}

TEST_F(UltimateEnding, TheGainsThatAPageSetsLastOneFrameAndAStoppedAmbienceStaysSilent) {
  oEndingArgumentCutscene* host = argument();
  ASSERT_NE(host, nullptr);
  h->run(700);  // panned down, voices full
  const rt::SoundId ambience = rt::audio_get_index("sfxDSAmbience");
  ASSERT_TRUE(rt::audio_is_playing(ambience));
  EXPECT_NEAR(rt::audio_sound_get_gain(ambience), 0.5, 1e-3)
      << "halved while the rabbit shows his first pictures";
  rt::audio_sound_gain(rt::audio_get_index("voc_tsMarrit"), 1, 0);
  h->run(1);
  EXPECT_NEAR(gain_of("voc_tsMarrit"), 0.5, 1e-3) << "the host's mix again";
  // The crash of metal on the rabbit's page stops the ambience; the gains go on being set.
  rt::audio_stop_sound(ambience);
  host->MarrSprite = 2;
  h->run(120);
  EXPECT_NEAR(rt::audio_sound_get_gain(ambience), 1, 1e-3);
  EXPECT_FALSE(rt::audio_is_playing(ambience));
}

TEST_F(UltimateEnding, AfterTheArgumentsRoomTheBlipsAndAmbiencesHaveTheirFullGainBack) {
  oEndingArgumentCutscene* host = argument();
  ASSERT_NE(host, nullptr);
  h->run(100);  // still silent
  ASSERT_DOUBLE_EQ(gain_of("voc_tsBrevin"), 0);
  h->goto_room("Credits");
  h->run(1);
  for (const char* s :
       {"voc_tsBrevin", "voc_tsMarrit", "voc_tsTheBoss", "voc_tsDefault", "sfxCityAmbience", "sfxDSAmbience"})
    EXPECT_DOUBLE_EQ(gain_of(s), 1) << s;
}

TEST_F(UltimateEnding, LeftAndRightTurnTheSpeakersAndTheirPicturesWrapRoundTheirFrames) {
  oEndingArgumentCutscene* host = argument();
  ASSERT_NE(host, nullptr);
  const int left_frames = rt::sprite_get_number(game::sEndingArgument_Brevin);
  const int right_frames = rt::sprite_get_number(game::sEndingArgument_Marrit);
  ASSERT_GT(left_frames, 1);
  ASSERT_GT(right_frames, 1);
  const int left = game::input_binding(game::slot::Left), right = game::input_binding(game::slot::Right);
  for (int k = 1; k <= left_frames + 1; ++k) {
    h->tap(left);
    h->run(1);
    EXPECT_EQ(host->TavikSprite, k);
    EXPECT_DOUBLE_EQ(host->TavikSquishSpeed, -0.04);
    h->run(1);
    EXPECT_EQ(host->shown().left_frame, k % left_frames) << k;
  }
  EXPECT_EQ(host->MarrSprite, 0);
  for (int k = 1; k <= 2 * right_frames; ++k) {
    h->tap(right);
    h->run(2);
  }
  EXPECT_EQ(host->MarrSprite, 2 * right_frames);
  EXPECT_EQ(host->shown().right_frame, 0);
  // Both in one frame turn both.
  h->press(left);
  h->press(right);
  h->run(1);
  EXPECT_EQ(host->TavikSprite, left_frames + 2);
  EXPECT_EQ(host->MarrSprite, 2 * right_frames + 1);
}

// ---- the reveal ----

TEST_F(UltimateEnding, TheRevealFlickersTheStoryFigureBeforeFrame240AndTheBearAfterIt) {
  enter("MirabeyEnding");
  auto* host = rt::instance_first<oMirabeyEndscene>();
  ASSERT_NE(host, nullptr);
  EXPECT_TRUE(rt::World::get().app_surface_auto_draw);
  struct Case {
    int frame;
    double figure_x;      // the story figure's x, 320 at its place
    double bear_x_sign;   // the bear's offset's sign (0: still)
    bool bear_near_edge;  // the bear at least 600 to the side
  };
  // Before the reveal the story figure jumps 640 to either side every 2 frames and the bear sits still.
  for (const Case& c : {Case{0, 960, 0, false}, Case{1, 960, 0, false}, Case{2, -320, 0, false},
                        Case{3, -320, 0, false}, Case{238, -320, 0, false}, Case{240, 960, 0, false}}) {
    while (host->Frame < c.frame) h->run(1);
    ASSERT_EQ(host->Frame, c.frame);
    const auto layers = host->shown();
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0].sprite, game::sMirabeyCutscene);
    EXPECT_DOUBLE_EQ(layers[0].x, c.figure_x) << c.frame;
    EXPECT_DOUBLE_EQ(layers[1].x, 0) << c.frame;
  }
  // After it the story figure closes in on its place and the bear flickers out to both sides.
  h->run(60);
  auto layers = host->shown();
  EXPECT_NEAR(layers[0].x, 320, 2);
  EXPECT_GT(std::abs(layers[1].x), 600);
  const double side = layers[1].x;
  h->run(2);
  EXPECT_NEAR(host->shown()[1].x, -side, 1) << "the other side two frames later";
  EXPECT_DOUBLE_EQ(host->shown()[1].alpha, 1) << "faded in over 240 frames from frame 0";
}

TEST_F(UltimateEnding, TheRevealsSoundsComeAtFrames0And240AndItsBoxAt420WithNoFrameArt) {
  enter("MirabeyEnding");
  auto* host = rt::instance_first<oMirabeyEndscene>();
  ASSERT_NE(host, nullptr);
  rt::audio::clear_trace();
  // The host's Frame at each start of the three sounds.
  std::vector<std::vector<int>> at(3);
  const char* sounds[] = {"sfxFifthEndingReveal", "sfxPFGAppear", "sfxWindyAmbience"};
  while (host->Frame <= 419) {
    const int drawn = host->Frame;
    h->run(1);
    for (size_t k = 0; k < 3; ++k)
      if (starts_of(sounds[k]) > static_cast<int>(at[k].size())) at[k].push_back(drawn);
    ASSERT_FALSE(rt::instance_exists<oTextBox>()) << host->Frame;
  }
  h->run(1);
  auto* box = rt::instance_first<oTextBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(host->Frame, 421);
  EXPECT_EQ(box->depth, host->depth - 1);
  EXPECT_EQ(box->TextBoxSprite, rt::sprite_find("sNOTHING"));
  EXPECT_GT(box->TextPageNumber, 20) << "the talk";
  EXPECT_EQ(at[0], (std::vector<int>{0}));
  EXPECT_EQ(at[1], (std::vector<int>{240}));
  EXPECT_EQ(at[2], (std::vector<int>{240}));
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("sfxFifthEndingReveal")));
}

TEST_F(UltimateEnding, InModeOneTheRevealShowsTheGuardsTwoConversationPicturesOverTheBackground) {
  enter("MirabeyEnding");
  auto* host = rt::instance_first<oMirabeyEndscene>();
  ASSERT_NE(host, nullptr);
  ASSERT_GE(host->GuardSprites, 0);
  EXPECT_GE(rt::sprite_get_number(host->GuardSprites), 11);
  host->VisualMode = 1;
  for (int g = 0; g < 4; ++g)
    for (int c = 0; c < 2; ++c) {
      global::Guard = g;
      host->CurMirabey = c;
      const auto layers = host->shown();
      ASSERT_EQ(layers.size(), 2u);
      EXPECT_EQ(layers[0].sprite, host->GuardSprites);
      EXPECT_LT(layers[0].frame, 3);
      EXPECT_DOUBLE_EQ(layers[0].x, 328);
      EXPECT_DOUBLE_EQ(layers[0].y, 2);
      EXPECT_EQ(layers[1].sprite, host->GuardSprites);
      EXPECT_EQ(layers[1].frame, 3 + 2 * g + c) << g << " " << c;
      EXPECT_DOUBLE_EQ(layers[1].x, 320);
    }
}

TEST_F(UltimateEnding, TheRevealsFigureSquashesOnASwitchAndSpringsBackToRest) {
  enter("MirabeyEnding");
  auto* host = rt::instance_first<oMirabeyEndscene>();
  ASSERT_NE(host, nullptr);
  host->switch_mirabey_sprite(2);
  EXPECT_EQ(host->CurMirabey, 2);
  EXPECT_DOUBLE_EQ(host->SquishSpeed, -0.05);
  h->run(1);
  EXPECT_LT(host->Squish, 1);
  const auto layers = host->shown();
  EXPECT_DOUBLE_EQ(layers[0].yscale, host->Squish);
  EXPECT_DOUBLE_EQ(layers[0].xscale, 1 / host->Squish);
  EXPECT_DOUBLE_EQ(layers[0].y, (1 - host->Squish) * 240) << "about its feet";
  h->run(120);
  EXPECT_NEAR(host->Squish, 1, 1e-3);
  host->switch_mirabey_sprite(0);
  EXPECT_DOUBLE_EQ(host->SquishSpeed, 0.05);
  // Leaving the room puts the wind back to full over two seconds and frees the picture set.
  const int sprites = host->GuardSprites;
  h->goto_room("Credits");
  h->run(1);
  EXPECT_FALSE(rt::sprite_exists(sprites));
}

}  // namespace
