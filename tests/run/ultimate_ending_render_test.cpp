// The ultimate route's ending scenes and the document folder rendered through a real GL context: the
// reveal's story figure at its place, the two speakers standing in view over the black band, the
// curtain half across the picture, the second picture's sky, and the folder open at a log leaf with
// text on both its pages.
#include <gtest/gtest.h>

#include <memory>

#include "dialogue/box/text_box.h"
#include "foundation/save_data.h"
#include "rooms/game_boot.h"
#include "run/endings/ending_argument_cutscene.h"
#include "run/endings/mirabey_endscene.h"
#include "run/folder/tillwick_cutscene.h"
#include "runtime/gfx/frame.h"
#include "runtime/harness.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace {

using testkit::blue;
using testkit::green;
using testkit::red;

int brightness(int c) {
  return red(c) + green(c) + blue(c);
}
bool black(int c) {
  return brightness(c) < 30;
}
bool lit(int c) {
  return brightness(c) > 120;
}

class UltimateScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Harness::Options o;
    o.gl = true;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    if (!rt::gfx::using_gl()) GTEST_SKIP() << "no GL context on the offscreen driver";
    std::fill(global::UnlockedTrophies.begin(), global::UnlockedTrophies.end(), true);
    global::Guard = 1;
  }
  std::unique_ptr<rt::Harness> h;
};

TEST_F(UltimateScreens, AtFrame300TheStoryFigureStandsAtItsPlaceInTheMiddle) {
  h->goto_room("MirabeyEnding");
  h->run(1);
  auto* host = rt::instance_first<game::oMirabeyEndscene>();
  ASSERT_NE(host, nullptr);
  while (host->Frame < 300) h->run(1);
  const testkit::Screen s = testkit::grab("ultimate_reveal.png");
  EXPECT_GT(s.count(280, 120, 360, 230, lit), 3000) << "her coat";
  EXPECT_EQ(s.count(0, 0, 120, 360, lit), 0) << "nothing but the dark at the sides";
  // When the guard answers: Tavik (guard 1) in his blue before the night sky.
  host->VisualMode = 1;
  h->run(1);
  const testkit::Screen guard = testkit::grab("ultimate_reveal_guard.png");
  EXPECT_GT(
      guard.count(270, 140, 370, 230, [](int c) { return blue(c) > 150 && red(c) < 100 && green(c) < 100; }),
      5000)
      << "the guard";
  EXPECT_GT(guard.count(0, 0, 640, 120, [](int c) { return c != 0 && blue(c) > red(c); }), 30000)
      << "the sky";
}

TEST_F(UltimateScreens, ThePannedDownArgumentShowsBothSpeakersOverTheBlackBand) {
  h->goto_room("EndingArgumentScene");
  h->run(700);
  auto* host = rt::instance_first<game::oEndingArgumentCutscene>();
  ASSERT_NE(host, nullptr);
  ASSERT_NEAR(host->PanPercent, 1, 1e-3);
  const testkit::Screen s = testkit::grab("ultimate_argument.png");
  // The hooded man's dark cloak at x 200, the white rabbit's head at x 440, both above the box.
  EXPECT_GT(s.count(420, 60, 460, 100, [](int c) { return brightness(c) > 650; }), 1000) << "the rabbit";
  EXPECT_GT(s.count(170, 120, 230, 220, [](int c) { return red(c) < 70 && blue(c) > red(c); }), 2000)
      << "the cloak";
}

TEST_F(UltimateScreens, TheCurtainHalfAcrossCoversTheLeftOfThePictureAndThenTheSkyShows) {
  h->goto_room("EndingArgumentScene");
  h->run(700);
  auto* host = rt::instance_first<game::oEndingArgumentCutscene>();
  ASSERT_NE(host, nullptr);
  rt::instance_destroy_all<game::oTextBox>();
  host->Transitioning = true;
  host->Timer = 179.5;
  h->run(12);  // the curtain drawn at 66 degrees: its black runs to x 234, its edge to 298
  const testkit::Screen s = testkit::grab("ultimate_curtain.png");
  EXPECT_EQ(s.count(0, 0, 230, 360, [](int c) { return !black(c); }), 0) << "the curtain";
  EXPECT_GT(s.count(300, 0, 640, 220, lit), 2000) << "the picture beyond it";
  h->run(60);
  const testkit::Screen sky = testkit::grab("ultimate_second_picture.png");
  EXPECT_GT(sky.count(0, 0, 640, 200, [](int c) { return c == 0xFFBB3E; }), 20000) << "the blue sky";
}

TEST_F(UltimateScreens, TheFolderOpenAtALogLeafShowsTextOnBothPages) {
  h->goto_room("TillwickRoom");
  h->run(1);
  auto* folder = rt::instance_first<game::oTillwickCutscene>();
  ASSERT_NE(folder, nullptr);
  while (folder->Frame < 100) h->run(1);
  folder->CurrentPage = 6;  // leaf 5 turned, leaf 6 facing the reader
  h->run(90);
  const testkit::Screen s = testkit::grab("folder_log_leaf.png");
  auto paper = [](int c) { return brightness(c) > 700; };
  auto ink = [](int c) { return brightness(c) < 200; };
  EXPECT_GT(s.count(360, 60, 600, 300, paper), 30000) << "the right page";
  EXPECT_GT(s.count(60, 60, 300, 300, paper), 30000) << "the left page";
  EXPECT_GT(s.count(351, 45, 610, 300, ink), 300) << "the front of leaf 6";
  EXPECT_GT(s.count(57, 45, 318, 300, ink), 300) << "the back of leaf 5";
}

}  // namespace
