// A small rig for drawing tests: a painter object whose draw events run the test's code, booted through
// the real frame loop with a GL context (the offscreen driver) or with the null back end.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/image.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/stats.h"
#include "runtime/gfx/surface.h"
#include "runtime/harness.h"
#include "runtime/instance.h"
#include "runtime/world.h"

namespace gfxtest {

struct Hooks {
  std::function<void()> pre_draw, draw, post_draw, gui;
};

inline Hooks& hooks() {
  static Hooks h;
  return h;
}

class oGfxPainter : public rt::Instance {
  NG_OBJECT(oGfxPainter, rt::Instance)
  void on_pre_draw() override {
    if (hooks().pre_draw) hooks().pre_draw();
  }
  void on_draw() override {
    if (hooks().draw) hooks().draw();
  }
  void on_post_draw() override {
    if (hooks().post_draw) hooks().post_draw();
  }
  void on_gui() override {
    if (hooks().gui) hooks().gui();
  }
};

// An object with no handlers: the frame loop draws its sprite by default.
class oGfxPlain : public rt::Instance {
  NG_OBJECT(oGfxPlain, rt::Instance)
};

inline const rt::GameBoot& boot() {
  static const rt::GameBoot b{[] {
                                rt::register_type<oGfxPainter>();
                                rt::register_type<oGfxPlain>();
                              },
                              [] {}};
  return b;
}

// The default shader's fragment stage, for a shader registered under a test's own name: the runtime
// knows nothing of what such a shader does, so it draws a sprite through it whole, which is the reference
// its shortcuts are compared against.
inline constexpr const char* kPlainFragment = R"(
in vec2 v_TexCoord;
in vec4 v_Colour;
uniform sampler2D u_BaseTexture;
out vec4 out_Colour;
void main() {
  out_Colour = texture(u_BaseTexture, v_TexCoord) * v_Colour;
}
)";

// An image filled by a function of the pixel position.
inline rt::gfx::Image image(int w, int h, const std::function<uint32_t(int, int)>& f) {
  rt::gfx::Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.at(x, y) = f(x, y);
  return img;
}

// Frames side by side as a PNG in dir, loaded with sprite_add.
inline int make_sprite(const std::string& dir, const std::string& name,
                       const std::vector<rt::gfx::Image>& frames, double xorig = 0, double yorig = 0) {
  int w = frames.at(0).w, h = frames.at(0).h;
  rt::gfx::Image strip(w * static_cast<int>(frames.size()), h);
  for (size_t k = 0; k < frames.size(); ++k) strip.blit(frames[k], 0, 0, w, h, static_cast<int>(k) * w, 0);
  std::string path = dir + "/" + name + ".png";
  EXPECT_TRUE(rt::gfx::save_png(path, strip));
  return rt::sprite_add(path, static_cast<int>(frames.size()), xorig, yorig);
}

// Pixels read back from the GPU, top row first.
struct Pixels {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t at(int x, int y) const { return px.at(static_cast<size_t>(y) * w + x); }
  int colour(int x, int y) const { return static_cast<int>(at(x, y) & 0xFFFFFF); }
  int alpha(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
  // Number of pixels of exactly this colour (alpha ignored).
  int count(int colour) const {
    int n = 0;
    for (uint32_t p : px) n += static_cast<int>(p & 0xFFFFFF) == colour;
    return n;
  }
};

inline Pixels read_surface(int surf) {
  Pixels p;
  p.px = rt::gfx::surface_read(surf, p.w, p.h);
  return p;
}

inline Pixels read_screen() {
  Pixels p;
  p.px = rt::gfx::screen_read(p.w, p.h);
  return p;
}

// Boots the game rig; with gl the frames are really drawn.
class DrawTest : public ::testing::Test {
 protected:
  virtual bool want_gl() const { return true; }
  void SetUp() override {
    hooks() = Hooks{};
    rt::Harness::Options o;
    o.gl = want_gl();
    harness = std::make_unique<rt::Harness>(boot(), o);
    ASSERT_TRUE(harness->boot()) << harness->error();
    if (want_gl()) {
      ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
    }
    painter = rt::instance_create_depth<oGfxPainter>(0, 0, 0);
  }
  void TearDown() override {
    harness.reset();
    hooks() = Hooks{};
  }
  // Runs one frame whose draw event runs fn (into the application surface).
  void draw_frame(std::function<void()> fn) {
    hooks().draw = std::move(fn);
    harness->run(1);
    hooks().draw = nullptr;
  }
  Pixels app() { return read_surface(rt::application_surface()); }

  std::unique_ptr<rt::Harness> harness;
  oGfxPainter* painter = nullptr;
};

class NullDrawTest : public DrawTest {
 protected:
  bool want_gl() const override { return false; }
};

}  // namespace gfxtest
