// The end of a run rendered through a real GL context: the slacker route's end screen with the results
// window at rest over it, the ultimate screen risen with its end title, a closer mid-bounce over its
// dark room, and the endings count in the middle of the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "dialogue/box/text_box.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "rooms/game_boot.h"
#include "run/closer/ending_pfg_grumwald.h"
#include "run/closer/ending_pfg_text.h"
#include "run/endscreen/results_window.h"
#include "run/endscreen/ultimate_endscreen.h"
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

class EndOfRunScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Harness::Options o;
    o.gl = true;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    if (!rt::gfx::using_gl()) GTEST_SKIP() << "no GL context on the offscreen driver";
    std::fill(global::UnlockedTrophies.begin(), global::UnlockedTrophies.end(), false);
    global::UnlockFlags.clear();
    global::Guard = 1;
  }
  void confirm() {
    const int key = game::input_binding(game::slot::Confirm);
    h->press(key);
    h->run(1);
    h->release(key);
  }
  std::unique_ptr<rt::Harness> h;
};

TEST_F(EndOfRunScreens, TheSlackerScreenWithTheWindowAtRestShowsFacesRowAndAmounts) {
  global::Route = 0;
  global::AllTimeSalvages = {0, 1, 2, 3, 16, 5, 7};
  global::Upgrades = {5, 6, 12};
  global::RunEarningsTotal = 123.4;
  h->goto_room("RunResults");
  h->run(70);
  confirm();
  h->run(60);
  auto* w = rt::instance_first<game::oResultsWindow>();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->arrived());
  const testkit::Screen s = testkit::grab("end_screen_slacker_results.png");
  // Around the window the end screen shows, fully faded in: the dark room with its couch and guard.
  EXPECT_GT(s.count(0, 0, 95, 82, [](int c) { return brightness(c) > 40; }), 95 * 82 / 2) << "the room, not black";
  // The window's light panel, the faces in the grid and the grey upgrade icons.
  EXPECT_GT(s.count(100, 100, 540, 270, [](int c) { return brightness(c) > 600; }), 20000) << "the panel";
  EXPECT_GT(s.colours(155, 108, 155 + 7 * 48, 156), 20) << "the salvaged faces";
  // The icons are centred on their places, 32 apart: the middle of each shows only the icon.
  int greys = 0, coloured = 0;
  for (int i = 0; i < 3; ++i)
    for (int x = 171 + 32 * i - 10; x < 171 + 32 * i + 10; ++x)
      for (int y = 216; y < 236; ++y) {
        const int c = s.colour(x, y);
        const bool grey = std::abs(red(c) - green(c)) < 6 && std::abs(green(c) - blue(c)) < 6;
        (grey ? greys : coloured) += 1;
      }
  EXPECT_GT(greys, 3 * 20 * 18) << "the upgrade icons through the greys";
  EXPECT_LT(coloured, 3 * 20 * 2);
  EXPECT_GT(s.count(101, 196, 152, 216, [](int c) { return brightness(c) < 150; }), 15) << "the earnings in black";
}

TEST_F(EndOfRunScreens, TheUltimateScreenAtFrame600HasRisenWithItsEndTitle) {
  global::Route = 4;
  h->goto_room("RunResults");
  h->run(600);
  auto* u = rt::instance_first<game::oUltimateEndscreen>();
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->YLevel, 0);
  EXPECT_NEAR(u->Alpha, 1, 1e-9);
  const testkit::Screen s = testkit::grab("ultimate_end_screen.png");
  EXPECT_GT(s.colours(0, 0, 640, 360), 12) << "the hall and its dolls";
  EXPECT_GT(s.count(0, 0, 640, 300, [](int c) { return brightness(c) > 60; }), 640 * 300 * 3 / 4) << "the hall";
  EXPECT_GT(s.count(4, 316, 204, 356, [](int c) { return brightness(c) > 700; }), 300) << "THE END in white";
  // Each doll stands on the floor line, its body in its own colour.
  for (int x : {92, 199, 373, 501}) EXPECT_GT(s.colours(x - 30, 240, x + 30, 330), 1) << "doll at " << x;
}

TEST_F(EndOfRunScreens, ACloserMidBounceAndTheCountInTheMiddle) {
  global::Route = 1;
  h->goto_room("PFGCloser");
  h->run(40);
  auto* closer = rt::instance_first<game::oEndingPFGrumwald>();
  ASSERT_NE(closer, nullptr);
  closer->change_expression(1);
  h->run(3);
  EXPECT_GT(closer->Squeeze, 1.05);
  const testkit::Screen s = testkit::grab("closer_mid_bounce.png");
  auto gold = [](int c) { return red(c) > 180 && green(c) > 120 && blue(c) < 110; };
  // The squash widens the head: gold further out than at rest (its ears at 320 +- 102).
  EXPECT_GT(s.count(225, 60, 420, 190, gold), 9000) << "the bear's head";
  EXPECT_GT(s.count(100, 200, 540, 340, gold), 8000) << "the bear's body";

  rt::instance_destroy_all<game::oTextBox>();
  rt::instance_destroy_all<game::oEndingPFGrumwald>();
  global::UnlockedTrophies[static_cast<size_t>(game::Trophy::MoneyEnding)] = true;
  rt::instance_create_depth<game::oEndingPFG_Text>(320, 0, 0);
  h->run(121);
  auto* count = rt::instance_first<game::oEndingPFG_Text>();
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->Timer, 121);
  const testkit::Screen t = testkit::grab("endings_count.png");
  const int lit_middle = t.count(160, 150, 480, 215, [](int c) { return brightness(c) > 600; });
  EXPECT_GT(lit_middle, 150) << "the count's letters about y 180";
  EXPECT_EQ(t.count(0, 0, 640, 120, [](int c) { return brightness(c) > 600; }), 0) << "nothing else lit";
}

}  // namespace
