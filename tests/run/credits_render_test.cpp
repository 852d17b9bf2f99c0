// The credits rendered through a real GL context: the title and the rows in white over the building,
// which lies dim in the fog but never black; and the ultimate route's left-half list beside a photo with
// its caption.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/save_data.h"
#include "rooms/game_boot.h"
#include "run/credits/camera_credits.h"
#include "runtime/gfx/frame.h"
#include "runtime/harness.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace {

using testkit::blue;
using testkit::green;
using testkit::red;

bool white(int c) {
  return red(c) > 230 && green(c) > 230 && blue(c) > 230;
}
int brightness(int c) {
  return red(c) + green(c) + blue(c);
}

class CreditsScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Harness::Options o;
    o.gl = true;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    if (!rt::gfx::using_gl()) GTEST_SKIP() << "no GL context on the offscreen driver";
  }
  game::oCameraCredits* enter(int route) {
    // Every trophy already earned: no pop-up over the screen.
    std::fill(global::UnlockedTrophies.begin(), global::UnlockedTrophies.end(), true);
    global::Route = route;
    global::Guard = 1;
    h->goto_room("Credits");
    h->run(1);
    return rt::instance_first<game::oCameraCredits>();
  }
  std::unique_ptr<rt::Harness> h;
};

TEST_F(CreditsScreens, TheRollShowsTheTitleAndRowsOverTheFoggyBuilding) {
  game::oCameraCredits* cam = enter(1);
  ASSERT_NE(cam, nullptr);
  h->run(539);
  const testkit::Screen s = testkit::grab("credits_roll.png");
  // 540 frames in: the title's top has risen to y 300, the rows still below the screen.
  const int top = static_cast<int>(cam->Frame);
  ASSERT_GT(top, 0);
  ASSERT_LT(top, 360);
  EXPECT_GT(s.count(200, top, 440, std::min(360, top + 120), [](int c) { return brightness(c) > 300; }), 200)
      << "the title";
  EXPECT_EQ(s.count(0, 0, 640, top - 2, white), 0) << "nothing of the list above its top";
  // The building, in the fog: lit where there is floor, never brighter than the haze allows.
  const int lit = s.count(0, 0, 640, top - 2, [](int c) { return brightness(c) > 30; });
  EXPECT_GT(lit, 640 * (top - 2) / 5) << "the floor shows through the fog";
  EXPECT_EQ(s.count(0, 0, 640, top - 2, [](int c) { return brightness(c) > 3 * 120; }), 0) << "all of it in haze";

  // Further on the title has the creator line and the first staff rows below it.
  cam->Frame = 40;
  h->run(1);
  const testkit::Screen rows = testkit::grab("credits_rows.png");
  EXPECT_GT(rows.count(120, 0, 520, 360, white), 400) << "the rows in the white font";
  EXPECT_EQ(rows.count(0, 0, 60, 360, white), 0) << "centred: nothing at the far left";
}

TEST_F(CreditsScreens, TheUltimateRouteShowsAPhotoAndItsCaptionBesideTheList) {
  game::oCameraCredits* cam = enter(4);
  ASSERT_NE(cam, nullptr);
  cam->Frame = -522;  // the middle of slot 2, which has a caption
  h->run(1);
  ASSERT_EQ(cam->PhotoSlot, 2);
  ASSERT_DOUBLE_EQ(cam->PhotoAlpha, 1);
  const testkit::Screen s = testkit::grab("credits_slideshow.png");
  // The photo about (480, 148): its white frame and a scene inside it.
  EXPECT_GT(s.count(362, 60, 598, 236, [](int c) { return red(c) > 225 && green(c) > 225 && blue(c) > 210; }),
            2000)
      << "the photo's frame";
  EXPECT_GT(s.colours(380, 80, 580, 200), 6) << "a picture, not a flat fill";
  // The caption below it, centred on 480.
  EXPECT_GT(s.count(330, 290, 630, 350, white), 80) << "the caption";
  // The list keeps to the left half.
  EXPECT_GT(s.count(0, 0, 330, 360, white), 300);
}

}  // namespace
