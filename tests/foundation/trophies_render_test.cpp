// Toasts, notices and the game timer rendered through a real GL context: where they stand on the screen.
#include <algorithm>
#include <cstdlib>

#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "foundation/trophies.h"
#include "runtime/files.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "shared_probe.h"

namespace sharedtest {
namespace {

class Rendered : public Game {
 protected:
  bool want_gl() const override { return true; }
  void SetUp() override {
    Game::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
  }
  // The screen in GUI pixels (the window shows the 640x360 GUI at a whole scale).
  struct Screen {
    std::vector<uint32_t> px;
    int w = 0, h = 0, scale = 1;
    int colour(int gx, int gy) const {
      return static_cast<int>(
          px.at(static_cast<size_t>(gy * scale + scale / 2) * w + gx * scale + scale / 2) & 0xFFFFFF);
    }
  };
  Screen screen() {
    Screen s;
    s.px = rt::gfx::screen_read(s.w, s.h);
    s.scale = s.w / 640;
    return s;
  }
  void keep(const std::string& name) {
    if (const char* dir = std::getenv("NG_KEEP_SCREENSHOTS"))
      rt::gfx::save_screenshot(std::string(dir) + "/" + name);
  }
};

TEST_F(Rendered, AToastRestsAtTheBottomRightAndANoticeAtTheTopCentre) {
  rt::instance_create_depth<game::oScreenDrawer>(0, 0, 0);  // the room's compositor
  game::get_trophy(game::Trophy::GoodEnding);
  game::notification("Blocked Tobbin!", 3);
  h->run(60);
  keep("toast_and_notice.png");
  Screen s = screen();
  ASSERT_GE(s.scale, 1);
  int background = s.colour(320, 200);
  // The toast covers (400, 304) to (640, 360); the notice is centred at x 320 from y 4, 22 high.
  EXPECT_NE(s.colour(420, 340), background);
  EXPECT_NE(s.colour(630, 310), background);
  EXPECT_EQ(s.colour(390, 330), background) << "nothing left of the toast";
  EXPECT_EQ(s.colour(500, 300), background) << "nothing above the toast";
  EXPECT_NE(s.colour(320, 6), background);
  EXPECT_NE(s.colour(320, 24), background);
  EXPECT_EQ(s.colour(320, 28), background) << "the notice is 22 pixels high";
  EXPECT_EQ(s.colour(150, 10), background) << "the notice is only as wide as its text";
}

// The game manager's timer: bottom-left at (5, 355), light digits in a black outline, above the GUI drawing
// of every other instance.
class Timer : public Rendered {
 protected:
  static constexpr int kGrey = 0x808080;
  // The columns and rows (GUI pixels) that differ from the grey backdrop in the bottom-left corner.
  struct Box {
    int left = 9999, right = -1, top = 9999, bottom = -1;
    int white = 0, black = 0;
  };
  Box drawn(int setting) {
    global::Settings[game::settings_page::kGameplay][game::kGameTimer] = setting;
    oSharedProbe* backdrop = probe();
    backdrop->gui = [] {
      rt::draw_set_colour(kGrey);
      rt::draw_rectangle(0, 0, 640, 360, false);
      rt::draw_set_colour(rt::c_white);
    };
    h->run(1);
    rt::instance_destroy(backdrop);
    Screen s = screen();
    Box b;
    for (int y = 300; y < 360; ++y)
      for (int x = 0; x < 200; ++x) {
        int c = s.colour(x, y);
        if (c == kGrey) continue;
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
        b.white += c == rt::c_white;
        b.black += c == rt::c_black;
      }
    return b;
  }
};

TEST_F(Timer, ShowsTheChosenClockOutlinedInTheBottomLeftCorner) {
  global::RunTime = 3725.5;  // "1:02:05.50"
  global::Playtime = 5;      // "0:05.xx"
  Box off = drawn(0);
  EXPECT_EQ(off.right, -1) << "no timer while the setting is off";

  Box run = drawn(1);
  keep("timer_run.png");
  ASSERT_GE(run.right, 0) << "the run timer is drawn";
  EXPECT_EQ(run.left, 4) << "left-aligned at x 5, its outline one pixel further";
  // Bottom-aligned at y 355: the line's box ends there (the digits stop above the font's descender
  // rows), its outline at most one pixel below.
  rt::draw_set_font(global::FontW97White);
  double line = rt::string_height("1:02:05.50");
  rt::draw_set_font(global::FontW97Black);
  EXPECT_LE(run.bottom, 356);
  EXPECT_GE(run.bottom, 355 - line / 3);
  EXPECT_GE(run.top, 355 - line - 1);
  EXPECT_GT(run.white, 20) << "the digits in the font's own light colour";
  EXPECT_GT(run.black, run.white) << "each digit ringed in black";

  Box play = drawn(2);
  ASSERT_GE(play.right, 0);
  EXPECT_EQ(play.left, 4);
  EXPECT_LT(play.right, run.right) << "total playtime, the shorter text, is the one shown";
}

TEST_F(Timer, AToastAndTheTimerTogether) {
  global::Settings[game::settings_page::kGameplay][game::kGameTimer] = 1;
  global::RunTime = 754.25;
  game::get_trophy(game::Trophy::AllOfAvovosStories);
  game::get_trophy(game::Trophy::EveryEndingOnLunatic);
  h->run(60);
  keep("toasts_and_timer.png");
  Screen s = screen();
  int background = s.colour(320, 200);
  EXPECT_NE(s.colour(420, 330), background) << "the first toast at y 304";
  EXPECT_NE(s.colour(420, 270), background) << "the second above it at y 248";
  EXPECT_EQ(s.colour(420, 240), background);
  bool timer = false;
  for (int x = 5; x < 60; ++x) timer |= s.colour(x, 350) != background;
  EXPECT_TRUE(timer) << "the timer in the corner";
}

}  // namespace
}  // namespace sharedtest
