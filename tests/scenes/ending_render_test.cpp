// The failed route's call and a closer on the screen, rendered through a real GL context: Brevin
// standing over the parking lot after the Boss hangs up, and a closer's page written over the bear.
// With NG_KEEP_SCREENSHOTS=DIR the frames are also saved there as PNG files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "dialogue/talk/talksprite.h"
#include "ending_scene_record.h"
#include "foundation/input_slots.h"
#include "plain_room.h"
#include "run/closer/ending_pfg_grumwald.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/surface.h"
#include "runtime/harness.h"
#include "scenes/game_text_midnight.h"

namespace {

using game::oTextBox;

// Each test boots a game of its own with GL on, drives the box to a page with reach(), reads the
// picture with screen() and counts pixels in it. The checks use areas and broad colour ranges
// instead of comparing with a stored image.
class EndingRender : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Harness::Options o;
    // Has to be set before the harness is built from the options. Whether GL is really in use is
    // asserted separately after the boot, and a fatal failure here keeps the test body from
    // running.
    o.gl = true;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
    global::Guard = 0;
  }
  // Confirms each page once typed until the box is on that page, fully typed, and eased in.
  void reach(int page) {
    for (int f = 0; f < 20000; ++f) {
      oTextBox* box = rt::instance_first<oTextBox>();
      ASSERT_NE(box, nullptr);
      // A box already on or past the page is left where it is; reach() only goes forward, so pages
      // must be asked for in rising order.
      if (box->TextPage >= page) break;
      // Pushing the drawn character count past the text's end shows the page at once. Pages with a
      // delay are left to run at their own pace.
      if (box->current_delay() <= 0) box->TextDrawChar = 999;  // read at once
      h->run(1);
      if (box->fully_typed()) {
        h->tap(game::input_binding(game::slot::Confirm));
        h->run(1);
      }
    }
    // The loop above stops as soon as the page turns, when its text may still be typing.
    for (int f = 0; f < 400 && !rt::instance_first<oTextBox>()->fully_typed(); ++f) h->run(1);
    h->run(40);  // the box and the actor have eased into place
  }
  std::vector<uint32_t> screen(int& w, int& hgt, const char* name) {
    std::vector<uint32_t> px = rt::gfx::screen_read(w, hgt);
    if (const char* dir = std::getenv("NG_KEEP_SCREENSHOTS"))
      rt::gfx::save_screenshot(std::string(dir) + "/" + name);
    return px;
  }
  static int count(const std::vector<uint32_t>& px, int w, int hgt, double x0, double y0, double x1,
                   double y1, const std::function<bool(uint32_t)>& test) {
    // Areas are given in units of a 640 wide screen, with one scale for both axes. At a width of
    // 1280, x 40 to 600 becomes 80 to 1200. The result counts real pixels, so it grows with the
    // square of the scale. Only the far edges are clipped, so x0 and y0 must not be negative.
    const double s = w / 640.0;
    int n = 0;
    for (int y = static_cast<int>(y0 * s); y < static_cast<int>(y1 * s) && y < hgt; ++y)
      for (int x = static_cast<int>(x0 * s); x < static_cast<int>(x1 * s) && x < w; ++x)
        n += test(px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)]);
    return n;
  }
  std::unique_ptr<rt::Harness> h;
};

int channel(uint32_t p, int i) {
  // Byte 0 is the lowest: 0x00C86432 gives 50, 100 and 200 for i from 0 to 2.
  return static_cast<int>((p >> (8 * i)) & 255);
}
int lum(uint32_t p) {
  // A plain average, which stays the same if red and blue change places; the fourth byte is
  // ignored.
  return (channel(p, 0) + channel(p, 1) + channel(p, 2)) / 3;
}

TEST_F(EndingRender, BrevinStandsOverTheParkingLotAfterTheBossHangsUp) {
  global::Night = game::NightValue{3};
  global::SalvagedMasks = {true, true, false, false};
  global::SalvagedScraps = {true, false, false, false};
  h->goto_room("MidnightCutscnes");
  for (int f = 0; f < 400 && !rt::instance_exists<oTextBox>(); ++f) h->run(1);
  oTextBox* box = rt::instance_first<oTextBox>();
  ASSERT_NE(box, nullptr);
  int hooded = 0;
  // Stops at the first page the Hooded Man speaks. Pages count from 1, so 0 is free to mean that
  // none was found.
  for (int p = 1; p < box->TextPageNumber && !hooded; ++p)
    if (box->CharacterSpeaking[static_cast<size_t>(p)] == "Hooded Man") hooded = p;
  ASSERT_GT(hooded, 0);
  reach(hooded - 1);
  int w = 0, hgt = 0;
  const std::vector<uint32_t> before = screen(w, hgt, "failed_call_hang_up.png");
  ASSERT_EQ(rt::instance_number<game::oTalksprite>(), 0);
  reach(hooded + 2);
  ASSERT_EQ(rt::instance_number<game::oTalksprite>(), 1);
  const std::vector<uint32_t> visit = screen(w, hgt, "failed_call_brevin.png");
  int changed = 0;
  const double s = w / 640.0;
  for (int y = static_cast<int>(20 * s); y < static_cast<int>(230 * s); ++y)
    for (int x = static_cast<int>(220 * s); x < static_cast<int>(420 * s); ++x) {
      const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
      // A difference of more than 24 in brightness counts as changed, so slight shifts of shade do
      // not. A quarter of the 200 by 210 area must change, 10500 pixels at a width of 640, and
      // that limit is scaled like the area.
      changed += std::abs(lum(before[i]) - lum(visit[i])) > 24;
    }
  EXPECT_GT(changed, static_cast<int>(200 * 210 * s * s / 4)) << "Brevin covers the middle of the lot";
  auto dark = [](uint32_t p) { return lum(p) < 90; };
  EXPECT_GT(count(visit, w, hgt, 40, 250, 600, 340, dark), 300) << "his page's letters over the box";
}

TEST_F(EndingRender, ACloserPageIsWrittenOverItsActorWithoutAFrame) {
  h->goto_room(testkit::plain_room());
  h->run(1);
  // Route 1 with no flags stored is the plain five-page closer, without the coda.
  global::Route = 1;
  global::UnlockFlags.clear();
  rt::instance_create_depth<game::oEndingPFGrumwald>(0, 0, 10);
  reach(2);
  int w = 0, hgt = 0;
  const std::vector<uint32_t> px = screen(w, hgt, "closer_page.png");
  ASSERT_GT(w, 0);
  // The golden bear: red and green high, blue low, in either byte order.
  auto gold = [](uint32_t p) {
    // The outer bytes are compared by distance and by their larger value, so red may be either
    // one: 230, 190, 60 passes both ways round.
    const int a = channel(p, 0), g = channel(p, 1), b = channel(p, 2);
    return g > 150 && std::abs(a - b) > 120 && std::max(a, b) > 200;
  };
  auto white = [](uint32_t p) { return lum(p) > 235; };
  EXPECT_GT(count(px, w, hgt, 250, 60, 390, 170, gold), 140 * 110 / 2) << "the bear's head above the page";
  EXPECT_GT(count(px, w, hgt, 40, 250, 600, 340, white), 150) << "the page's white letters";
  // White has to stay under a third of the 560 by 90 area, 16800 pixels. Letters alone stay below
  // that, while a white box behind them would fill most of it.
  EXPECT_LT(count(px, w, hgt, 40, 250, 600, 340, white), 560 * 90 / 3) << "no frame behind them";
}

}  // namespace
