// The King's Prize wheel rendered through a real GL context over the office: the gold wheel at the top
// centre standing on its prize, and from frame 200 the prize's text in a box under it, gone again once
// the wheel leaves. With NG_KEEP_SCREENSHOTS=DIR the frames are also saved there as PNG files.
#include "office/shop/items/kings_prize_support.h"
#include "office/shop/shop_screen.h"
#include "runtime/gfx/frame.h"

namespace {

using game::oShopItem_KingsPrize;
using prizetest::PrizeTest;

using shoptest::grab;
using shoptest::Screen;

int r(int c) {
  return shoptest::red(c);
}
int g(int c) {
  return shoptest::green(c);
}
int b(int c) {
  return shoptest::blue(c);
}
bool gold(int c) {
  return r(c) > 200 && g(c) > 160 && b(c) < 110;
}
bool ink(int c) {
  return r(c) < 50 && g(c) < 50 && b(c) < 50;
}
bool box_grey(int c) {
  return std::abs(r(c) - g(c)) < 12 && std::abs(g(c) - b(c)) < 16 && r(c) > 170;
}

class KingsPrizeRender : public PrizeTest {};

TEST_F(KingsPrizeRender, TheWheelShowsItsPrizeTextUnderItOverTheOffice) {
  start({}, true);
  ASSERT_TRUE(rt::gfx::using_gl());
  h->run(5);
  oShopItem_KingsPrize* w = buy_prize(game::KingsPrize::Tokens25);
  ASSERT_NE(w, nullptr);
  h->run(12);
  Screen spinning = grab("kings_prize_spinning.png");
  EXPECT_GT(spinning.count(290, 2, 350, 62, gold), 300) << "the wheel's gold window at the top centre";
  EXPECT_LT(spinning.count(200, 70, 440, 110, box_grey), 40) << "no text while it spins";

  // On to just before it stops (a real GPU frame costs, the spin itself is tested headless), still bound
  // for its prize.
  w->Frame = 195;
  w->y = 32;
  w->SlotSpeed = 0;
  w->CurrentImage = w->ItemChosen.Image;
  run_to(w, 205);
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

  w->Frame = 355;
  run_to(w, 365);
  Screen leaving = grab("kings_prize_leaving.png");
  EXPECT_LT(leaving.count(200, 66, 440, 88, box_grey), 40) << "the text goes at frame 360";
}

}  // namespace
