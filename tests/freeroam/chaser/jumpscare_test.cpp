// The catch's jumpscare through the frame loop: it silences the location and starts from below the
// screen, its jaws close from frame 60 and meet at 80, the bite at 65, grey from 90, and it stays.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chaser_rig.h"
#include "runtime/audio/audio.h"

namespace {

using namespace chasertest;

using Jumpscare = ChaserRig;

TEST_F(Jumpscare, ItStopsEverySoundThenScreamsFromBelowTheScreenCentre) {
  place_camera(500, 500);
  const rt::SoundId music = rt::audio_play_sound(rt::audio_get_index("musMinigameA"), 10, true);
  rt::audio::clear_trace();
  auto* j = rt::instance_create_depth<oMinigameJumpscare>(0, 0, 0);
  EXPECT_FALSE(rt::audio_is_playing(music));
  EXPECT_EQ(started("sfxJumpscareNormal"), 1);
  for (const auto& r : rt::audio::trace())
    if (r.start && r.name == "sfxJumpscareNormal") {
      EXPECT_EQ(r.priority, 99);
    }
  EXPECT_EQ(j->OriginX, 0);
  EXPECT_EQ(j->JumpX, 320);
  EXPECT_EQ(j->JumpY, 720);
  EXPECT_EQ(j->SizeBody, 0.25);
  EXPECT_EQ(j->SizeHead, 0.01);
  h.run(1);
  EXPECT_EQ(j->JumpY, 720 - 540 / 5.0) << "a fifth of the way up";
  EXPECT_DOUBLE_EQ(j->SizeBody, 0.25 + 0.1 + 0.005);
}

TEST_F(Jumpscare, TheJawsCloseFromFrame60AndMeetAt80TheBiteAt65AndGreyAt90) {
  place_camera(500, 500);
  auto* j = rt::instance_create_depth<oMinigameJumpscare>(0, 0, 0);
  const int grey = static_cast<int>(camera->Palettes.size()) - 1;
  const int start_row = camera->CurrentPalette;
  ASSERT_NE(start_row, grey);
  std::vector<double> jaws;
  std::vector<int> bites, rows;
  for (int f = 1; f <= 600; ++f) {
    rt::audio::clear_trace();
    h.run(1);
    ASSERT_EQ(j->Frame, f);
    jaws.push_back(j->JawOffset);
    if (started("sfxGnashfall")) bites.push_back(f);
    rows.push_back(camera->CurrentPalette);
  }
  auto jaw_at = [&](int f) { return jaws[static_cast<size_t>(f - 1)]; };
  EXPECT_EQ(jaw_at(59), 0);
  EXPECT_EQ(jaw_at(60), 1);
  EXPECT_EQ(jaw_at(61), 2.25);
  EXPECT_LT(jaw_at(79), 360);
  EXPECT_EQ(jaw_at(80), 360) << "the jaws meet";
  EXPECT_EQ(jaw_at(600), 360) << "and stay shut";
  EXPECT_EQ(bites, std::vector<int>{65});
  EXPECT_EQ(rows[88], start_row) << "frame 89";
  EXPECT_EQ(rows[89], grey) << "frame 90";
  EXPECT_TRUE(rt::instance_exists(j)) << "it never ends by itself";
}

TEST_F(Jumpscare, TheShakeCyclesAndFadesAsTheFramesGoOn) {
  struct Case {
    double frame, origin, shake;
  };
  const Case cases[] = {
      {0, 0, 16},                   // 1 x 2 / 1 x 80 = 160, a tenth
      {1, 0, 0},                    // the middle of the cycle
      {2, 0, std::round(-2 / 1.4 * 80) / 10},
      {30, 0, std::round(2 / 7.0 * 80) / 10},
      {16, 1, 8},  // the middle of the cycle, and a side adds twice the root of the frame
  };
  place_camera(500, 500);
  auto* j = rt::instance_create_depth<oMinigameJumpscare>(0, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    j->Frame = c.frame;
    j->OriginX = c.origin;
    EXPECT_NEAR(j->shake(), c.shake, 1e-9);
  }
}

}  // namespace
