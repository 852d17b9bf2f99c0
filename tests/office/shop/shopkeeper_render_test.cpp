// The shop page rendered through a real GL context and the office's own view of the raised monitor: the
// shopkeeper in his slot, outlined in lime and black, on his green grid between the two brass gears.
// With NG_KEEP_SCREENSHOTS=DIR the frame is also saved there as a PNG file.
#include "office/shop/shop_screen.h"
#include "office/shop/shopkeeper.h"

namespace {

int r(int c) {
  return shoptest::red(c);
}
int g(int c) {
  return shoptest::green(c);
}
int b(int c) {
  return shoptest::blue(c);
}

// The monitor's darkness lies over the whole page at a quarter of the night's brightness, so the colours
// are told apart by their proportions.
bool lime(int c) {
  return g(c) > 150 && r(c) > g(c) * 0.7 && r(c) < g(c) && b(c) < g(c) / 3;
}
bool brass(int c) {
  return r(c) > 100 && g(c) > r(c) * 0.65 && g(c) < r(c) && b(c) < r(c) / 2;
}
bool grid_line(int c) {
  return g(c) > 25 && g(c) > r(c) * 1.8 && g(c) > b(c) * 1.3 && g(c) < 130;
}
bool metal(int c) {
  return r(c) > 100 && r(c) < 200 && std::abs(g(c) - r(c)) < 16 && std::abs(b(c) - r(c)) < 20;
}

class ShopkeeperRender : public shoptest::RenderTest {};

TEST_F(ShopkeeperRender, TheShopPageShowsHimOutlinedBetweenHisGears) {
  begin();
  h->mouse(150, 250);
  open_fully(game::monitor_system::kShop);
  h->run(40);
  ASSERT_TRUE(rt::instance_first<game::oCogwell>()->Shown);
  // His grid is opaque, so his whole picture is, and it goes onto the monitor without blending.
  EXPECT_TRUE(rt::surface_is_opaque(rt::instance_first<game::oCogwell>()->MainSurf));
  shoptest::Screen s = shoptest::grab("shopkeeper_shop_page.png");
  ASSERT_GT(s.w, 0);

  // His slot inside the page's window: (301, 44) to (633, 301).
  const int x0 = 302, y0 = 45, x1 = 632, y1 = 300;
  EXPECT_GT(s.count(x0, y0, x1, y1, lime), 400) << "the lime outline";
  EXPECT_GT(s.count(x0, y0, x1, y1, metal), 2000) << "the metal puppet";
  EXPECT_GT(s.count(x0, y0, x1, y1, grid_line), 1500) << "the grid behind him";
  // The gears turn about the picture's top-right and bottom-left corners.
  EXPECT_GT(s.count(560, 45, 632, 100, brass), 600) << "the top-right gear";
  EXPECT_GT(s.count(302, 250, 370, 300, brass), 600) << "the bottom-left gear";
  EXPECT_LT(s.count(430, 45, 530, 100, brass), 20) << "nothing brass between them up there";
  // The outline hugs the puppet: lime pixels have puppet or black within a few pixels.
  int lonely = 0, seen = 0;
  for (int y = y0 + 4; y < y1 - 4; y += 2)
    for (int x = x0 + 4; x < x1 - 4; x += 2) {
      if (!lime(s.colour(x, y))) continue;
      ++seen;
      bool by_black = false;
      for (int d = -4; d <= 4 && !by_black; ++d)
        by_black = s.colour(x + d, y) == 0 || s.colour(x, y + d) == 0;
      lonely += !by_black;
    }
  EXPECT_GT(seen, 50);
  EXPECT_LT(lonely, seen / 10) << "the lime ring lies just outside the black one";

  // On the cameras page he is gone, and the feed shows there instead.
  tab(game::monitor_system::kCameras);
  h->run(2);
  s = shoptest::grab("shopkeeper_cameras_page.png");
  EXPECT_LT(s.count(x0, y0, x1, y1, lime), 40);
}

// His puppet is painted from quads of each part's shown box. The same parts drawn as whole frames give
// the same picture: a step of rounding here and there, and a pixel or two in a pose by more where the
// smaller quad's corners round otherwise (a part cut off at its box would be hundreds).
TEST_F(ShopkeeperRender, HisPartsDrawnFromTheirShownBoxesPaintWhatTheWholeFramesPaint) {
  begin();
  h->mouse(150, 250);
  open_fully(game::monitor_system::kShop);
  game::oCogwell* keeper = rt::instance_first<game::oCogwell>();
  // A few poses: his idle clocks turn every part through other angles, the eyes change frames.
  for (int pose = 0; pose < 4; ++pose) {
    if (pose == 2) keeper->HappyFrames = keeper->MaxHappyFrames;  // the glad and delighted eyes
    h->run(pose == 0 ? 3 : 37);
    ASSERT_TRUE(keeper->Shown);
    int w = 0, ht = 0;
    const std::vector<uint32_t> painted = rt::gfx::surface_read(keeper->CogwellSurf, w, ht);
    ASSERT_EQ(w, game::kCogwellWidth);
    const int whole = rt::surface_create(game::kCogwellWidth, game::kCogwellHeight);
    ASSERT_TRUE(rt::surface_set_target(whole));
    rt::draw_clear_alpha(rt::c_black, 0);
    for (const game::CogwellPlacement& p : keeper->Parts)
      rt::draw_sprite_ext(p.sprite, p.frame, p.x, p.y, p.xscale, 1, p.angle, rt::c_white, 1);
    rt::surface_reset_target();
    const std::vector<uint32_t> expected = rt::gfx::surface_read(whole, w, ht);
    rt::surface_free(whole);
    ASSERT_EQ(painted.size(), expected.size());
    int shown = 0, off = 0;
    for (size_t i = 0; i < painted.size(); ++i) {
      shown += (expected[i] >> 24) != 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((painted[i] >> shift) & 255);
        const int b = static_cast<int>((expected[i] >> shift) & 255);
        if (std::abs(a - b) > 1) {
          ++off;
          break;
        }
      }
    }
    EXPECT_GT(shown, 20000) << "pose " << pose;
    EXPECT_LE(off, 3) << "pose " << pose;
  }
}

}  // namespace
