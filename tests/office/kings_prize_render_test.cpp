// The King's Prize wheel rendered through a real GL context over the office: the gold wheel at the top
// centre standing on its prize, and from frame 200 the prize's text in a box under it, gone again once
// the wheel leaves. With NG_KEEP_SCREENSHOTS=DIR the frames are also saved there as PNG files.
#include <cstdlib>

#include "kings_prize_support.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/surface.h"

namespace {

using game::oShopItem_KingsPrize;
using prizetest::PrizeTest;

struct Screen {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  int colour(int gx, int gy) const {
    int x = gx * w / 640, y = gy * h / 360;
    return static_cast<int>(px.at(static_cast<size_t>(y) * w + x) & 0xFFFFFF);
  }
  template <class F>
  int count(int x0, int y0, int x1, int y1, F test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += test(colour(x, y));
    return n;
  }
};

Screen grab(const char* keep_as) {
  Screen s;
  s.px = rt::gfx::screen_read(s.w, s.h);
  if (const char* dir = std::getenv("NG_KEEP_SCREENSHOTS"))
    rt::gfx::save_screenshot(std::string(dir) + "/" + keep_as);
  return s;
}

int r(int c) { return c & 255; }
int g(int c) { return (c >> 8) & 255; }
int b(int c) { return (c >> 16) & 255; }
bool gold(int c) { return r(c) > 200 && g(c) > 160 && b(c) < 110; }
bool ink(int c) { return r(c) < 50 && g(c) < 50 && b(c) < 50; }
bool box_grey(int c) { return std::abs(r(c) - g(c)) < 12 && std::abs(g(c) - b(c)) < 16 && r(c) > 170; }

class KingsPrizeRender : public PrizeTest {};

TEST_F(KingsPrizeRender, TheWheelShowsItsPrizeTextUnderItOverTheOffice) {
  start({}, true);
  ASSERT_TRUE(rt::gfx::using_gl());
  h->run(60);
  oShopItem_KingsPrize* w = buy_prize(game::KingsPrize::Tokens25);
  ASSERT_NE(w, nullptr);
  run_to(w, 100);
  Screen spinning = grab("kings_prize_spinning.png");
  EXPECT_GT(spinning.count(290, 2, 350, 62, gold), 300) << "the wheel's gold window at the top centre";
  EXPECT_LT(spinning.count(200, 70, 440, 110, box_grey), 40) << "no text while it spins";

  run_to(w, 230);
  Screen shown = grab("kings_prize_text.png");
  EXPECT_GT(shown.count(290, 2, 350, 62, gold), 300);
  // "Score! You got 25 tokens." in one line: a box from y 65, about 14 + text width wide, centred.
  const int box_px = shown.count(200, 66, 440, 88, box_grey);
  EXPECT_GT(box_px, 1500) << "the text box under the wheel";
  EXPECT_GT(shown.count(230, 66, 410, 86, ink), 80) << "the text in it";
  EXPECT_EQ(shown.count(150, 66, 200, 88, box_grey) + shown.count(440, 66, 490, 88, box_grey), 0)
      << "the box fits its text and stands centred";
  // The office under it is still the office (its walls, not a blank screen).
  EXPECT_GT(shown.count(0, 150, 640, 300, [](int c) { return c != 0; }), 640 * 150 / 2);

  run_to(w, 365);
  Screen leaving = grab("kings_prize_leaving.png");
  EXPECT_LT(leaving.count(200, 66, 440, 88, box_grey), 40) << "the text goes at frame 360";
}

}  // namespace
