// A rig for the compositing, palette, pie and test-object tests: the real game booted on a save folder of
// its own (with a GL context on the offscreen driver, or headless), objects whose draw events run the
// test's code, sprites made from exact pixels, and pixel read-backs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/compositing.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/image.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/harness.h"
#include "runtime/instance.h"
#include "runtime/world.h"

#include "runtime/gfx_fixture.h"  // pixel read-backs and sprites from exact pixels

namespace composetest {

// Runs the test's code in its draw events. The world (draw) goes into the application surface; an
// overlay (post-draw) is painted onto the UI surface the way every painter does it.
class oHookPainter : public rt::Instance {
  NG_OBJECT(oHookPainter, rt::Instance)
  std::function<void()> world, overlay, gui;
  void on_draw() override {
    if (world) world();
  }
  void on_post_draw() override {
    if (!overlay) return;
    game::set_target_to_ui();
    overlay();
    rt::surface_reset_target();
  }
  void on_gui() override {
    if (gui) gui();
  }
};

// A filled rectangle in GUI pixels (inclusive corners).
inline void fill(int colour, double x1, double y1, double x2, double y2) {
  rt::draw_set_colour(colour);
  rt::draw_set_alpha(1);
  rt::draw_rectangle(x1, y1, x2, y2, false);
}

using gfxtest::image;
using gfxtest::Pixels;
using gfxtest::read_surface;

// A one-frame sprite with exactly these pixels (origin top-left), through an art file in dir.
inline int make_sprite(const std::string& dir, const std::string& name, const rt::gfx::Image& img) {
  return gfxtest::make_sprite(dir, name, {img});
}

// The screen in GUI pixels: the 1280x720 window holds each GUI pixel as a 2x2 block.
struct Screen {
  Pixels p;
  int colour(int gx, int gy) const { return p.colour(gx * p.w / rt::kGuiWidth, gy * p.h / rt::kGuiHeight); }
};
inline Screen read_screen() {
  Screen s;
  s.p.px = rt::gfx::screen_read(s.p.w, s.p.h);
  return s;
}

// Boots the game (GL by default) in its first room, which holds nothing that draws.
class ComposeTest : public ::testing::Test {
 protected:
  virtual bool want_gl() const { return true; }
  void SetUp() override {
    rt::Harness::Options o;
    o.gl = want_gl();
    o.room = "Init";  // the first room entered again holds the game there, off the warning screen
    harness = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(harness->boot()) << harness->error();
    if (want_gl()) {
      ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
    }
    dir = rt::make_temp_dir("ng-compose-");
  }
  void TearDown() override {
    harness.reset();
    rt::remove_tree(dir);
  }
  template <class T>
  T* make(double depth = 0, double x = 0, double y = 0) {
    return rt::instance_create_depth<T>(x, y, depth);
  }
  oHookPainter* painter(double depth) { return make<oHookPainter>(depth); }
  void frame() { harness->run(1); }

  std::unique_ptr<rt::Harness> harness;
  std::string dir;
};

class HeadlessComposeTest : public ComposeTest {
 protected:
  bool want_gl() const override { return false; }
};

}  // namespace composetest
