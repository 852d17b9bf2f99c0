// The shop page rendered through a real GL context and the office's own view of the raised monitor: the
// shopkeeper in his slot, outlined in lime and black, on his green grid between the two brass gears.
// With NG_KEEP_SCREENSHOTS=DIR the frame is also saved there as a PNG file.
#include <cstdlib>

#include "monitor_support.h"
#include "office/shopkeeper.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/surface.h"

namespace {

using monitortest::MonitorTest;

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

int r(int c) { return c & 255; }
int g(int c) { return (c >> 8) & 255; }
int b(int c) { return (c >> 16) & 255; }
// The monitor's darkness lies over the whole page at a quarter of the night's brightness, so the colours
// are told apart by their proportions.
bool lime(int c) { return g(c) > 150 && r(c) > g(c) * 0.7 && r(c) < g(c) && b(c) < g(c) / 3; }
bool brass(int c) { return r(c) > 100 && g(c) > r(c) * 0.65 && g(c) < r(c) && b(c) < r(c) / 2; }
bool grid_line(int c) { return g(c) > 25 && g(c) > r(c) * 1.8 && g(c) > b(c) * 1.3 && g(c) < 130; }
bool metal(int c) { return r(c) > 100 && r(c) < 200 && std::abs(g(c) - r(c)) < 16 && std::abs(b(c) - r(c)) < 20; }

class ShopkeeperRender : public MonitorTest {};

TEST_F(ShopkeeperRender, TheShopPageShowsHimOutlinedBetweenHisGears) {
  start({}, true);
  ASSERT_TRUE(rt::gfx::using_gl());
  auto* cam = rt::instance_first<game::oCamera>();
  h->mouse(150, 250);
  raise();
  cam->CamAnimation = 1;  // past the slide and the office's fade
  cam->CamAlpha = 0.1;
  tab(game::monitor_system::kShop);
  h->run(40);
  ASSERT_TRUE(rt::instance_first<game::oCogwell>()->Shown);
  Screen s;
  s.px = rt::gfx::screen_read(s.w, s.h);
  ASSERT_GT(s.w, 0);
  if (const char* dir = std::getenv("NG_KEEP_SCREENSHOTS"))
    rt::gfx::save_screenshot(std::string(dir) + "/shopkeeper_shop_page.png");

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
  s.px = rt::gfx::screen_read(s.w, s.h);
  EXPECT_LT(s.count(x0, y0, x1, y1, lime), 40);
}

}  // namespace
