// The shop's render tests: the shared screen reader, and the monitor raised past the office view's slide.
#pragma once

#include <string>

#include "office/shop/shop_support.h"
#include "runtime/gfx/frame.h"
#include "screen_reader.h"

namespace shoptest {

using testkit::blue;
using testkit::grab;
using testkit::green;
using testkit::red;
using testkit::Screen;
inline bool black(int c) {
  return c == 0;
}
inline bool white(int c) {
  return c == 0xFFFFFF;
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
