// The rendered screen as the shop's render tests read it: channels of a colour, counts of pixels that
// pass a test in a rectangle of GUI space, and the monitor raised past the office view's slide.
// With NG_KEEP_SCREENSHOTS=DIR every grabbed frame is also saved there as a PNG file.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/gfx/frame.h"
#include "runtime/gfx/surface.h"
#include "shop_support.h"

namespace shoptest {

inline int red(int c) {
  return c & 255;
}
inline int green(int c) {
  return (c >> 8) & 255;
}
inline int blue(int c) {
  return (c >> 16) & 255;
}
inline bool black(int c) {
  return c == 0;
}
inline bool white(int c) {
  return c == 0xFFFFFF;
}

struct Screen {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  int colour(double gx, double gy) const {
    int x = static_cast<int>(gx * w / 640), y = static_cast<int>(gy * h / 360);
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

inline Screen grab(const char* keep_as) {
  Screen s;
  s.px = rt::gfx::screen_read(s.w, s.h);
  if (const char* dir = std::getenv("NG_KEEP_SCREENSHOTS"))
    rt::gfx::save_screenshot(std::string(dir) + "/" + keep_as);
  return s;
}

class RenderTest : public ShopTest {
 protected:
  void begin(const std::function<void()>& prepare = {}) {
    start(prepare, true);
    ASSERT_TRUE(rt::gfx::using_gl());
  }
  // The monitor up on a page, with the office view past its slide and the fade of the office: from
  // then on the flat view shows the monitor's rectangle.
  void open_fully(const std::string& system) {
    raise();
    game::oCamera* c = rt::instance_first<game::oCamera>();
    c->EntranceAlpha = 0;
    c->CamAnimation = 1;
    c->CamAlpha = 0.1;
    h->run(2);
    ASSERT_EQ(c->CamAlpha, 0);
    click(monitortest::tab_spot(system));
    ASSERT_EQ(global::MonitorSystem, system);
  }
};

}  // namespace shoptest
