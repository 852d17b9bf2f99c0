// The Death Coin's picker on the screen, rendered through a real GL context: six faces over the office in
// a window one tile wider than its art, the hovered one in colour with its name below the tiles, the
// others greyed. With NG_KEEP_SCREENSHOTS=DIR the frame is also saved there as a PNG file.
#include <cstdlib>

#include "office/shop/items/death_coin_support.h"

#include "roster/descriptions.h"
#include "runtime/gfx/frame.h"

namespace itemstest {
namespace {

class PickerRender : public DeathCoinTest {
 protected:
  bool gl() const override { return true; }
};

int red(uint32_t p) {
  return static_cast<int>(p & 255);
}
int green(uint32_t p) {
  return static_cast<int>((p >> 8) & 255);
}
int blue(uint32_t p) {
  return static_cast<int>((p >> 16) & 255);
}
// How far a pixel is from grey: the spread of its channels.
int chroma(uint32_t p) {
  return std::max({red(p), green(p), blue(p)}) - std::min({red(p), green(p), blue(p)});
}

struct Screen {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  double scale() const { return w / 640.0; }
  uint32_t at(double gx, double gy) const {
    return px.at(static_cast<size_t>(gy * scale()) * w + static_cast<size_t>(gx * scale()));
  }
  // GUI pixels of a rectangle that pass the test.
  template <class F>
  int count(double x0, double y0, double x1, double y1, F test) const {
    int n = 0;
    for (double y = y0; y < y1; ++y)
      for (double x = x0; x < x1; ++x) n += test(at(x, y));
    return n;
  }
};

TEST_F(PickerRender, SixFacesOverTheOfficeOneHoveredWithItsName) {
  start_with_levels({{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {8, 5}});
  auto* coin = open_coin();
  ASSERT_EQ(coin->Killables.size(), 6u);
  constexpr int kHovered = 3;
  h->mouse(tile_cx(coin, kHovered), tile_cy(coin, kHovered));
  h->run(2);
  Screen s;
  s.px = rt::gfx::screen_read(s.w, s.h);
  if (const char* dir = std::getenv("NG_KEEP_SCREENSHOTS"))
    rt::gfx::save_screenshot(std::string(dir) + "/death_coin_picker.png");
  ASSERT_GT(s.w, 0);

  // One tile wider than the art, centred.
  const double x0 = coin->WindowX, y0 = coin->WindowY;
  const double w = art_width() + 48, hgt = art_height();
  EXPECT_DOUBLE_EQ(x0, (640 - w) / 2);
  auto light_grey = [](uint32_t p) { return chroma(p) < 12 && red(p) > 170 && red(p) < 215; };
  EXPECT_GT(s.count(x0 + 4, y0 + 100, x0 + w - 4, y0 + hgt - 4, light_grey), 0.5 * (w - 8) * (hgt - 104));
  // Nothing of the window beyond its edges: the office shows there.
  EXPECT_LT(s.count(x0 - 20, y0 + 30, x0 - 4, y0 + 90, light_grey), 20);
  EXPECT_LT(s.count(x0 + w + 4, y0 + 30, x0 + w + 20, y0 + 90, light_grey), 20);

  // The hovered face in its colour, every other face in greys.
  auto coloured = [](uint32_t p) { return chroma(p) > 60; };
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const double tx = x0 + game::death_coin::tile_x(k), ty = y0 + game::death_coin::tile_y(k);
    const int face = s.count(tx + 8, ty + 6, tx + 40, ty + 26, coloured);
    if (k == kHovered)
      EXPECT_GT(face, 150);
    else
      EXPECT_LT(face, 10);
  }
  // Dark writing: the title at the top and the hovered name on the line below the tiles.
  auto ink = [](uint32_t p) { return red(p) + green(p) + blue(p) < 120; };
  EXPECT_GT(s.count(x0 + 11, y0 + 23, x0 + 200, y0 + 36, ink), 80);
  const double name_w = 8.0 * game::display_name(coin->Killables[kHovered]).size();
  EXPECT_GT(s.count(x0 + 11, y0 + 101, x0 + 11 + name_w, y0 + 114, ink), 30);
  EXPECT_EQ(s.count(x0 + 11 + name_w + 20, y0 + 101, x0 + w - 8, y0 + 114, ink), 0);
}

}  // namespace
}  // namespace itemstest
