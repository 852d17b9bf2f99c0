// A probe object whose events run a test's code, and a fixture that boots the real game with it, for the
// tests of the shared library (pointer tests, predicates, trophies, notices).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "rooms/game_boot.h"
#include "runtime/harness.h"
#include "runtime/instance.h"
#include "runtime/world.h"

namespace sharedtest {

class oSharedProbe : public rt::Instance {
  NG_OBJECT(oSharedProbe, rt::Instance)
  std::function<void()> step, draw, gui;
  void on_step() override {
    if (step) step();
  }
  void on_draw() override {
    if (draw) draw();
  }
  void on_gui() override {
    if (gui) gui();
  }
};

class Game : public ::testing::Test {
 protected:
  virtual bool want_gl() const { return false; }
  virtual void options(rt::Harness::Options&) {}
  void SetUp() override {
    rt::register_type<oSharedProbe>();
    rt::Harness::Options o;
    o.gl = want_gl();
    o.room = "Init";  // the first room entered again holds the game there, off the warning screen
    options(o);
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
  }
  void TearDown() override { h.reset(); }

  // A probe in the current room (it goes with the room).
  oSharedProbe* probe() { return rt::instance_create_depth<oSharedProbe>(0, 0, 0); }
  // Runs one frame with fn in a probe's step and returns what fn returned.
  template <class F>
  auto in_frame(F&& fn) {
    decltype(fn()) result{};
    oSharedProbe* p = probe();
    p->step = [&] { result = fn(); };
    h->run(1);
    rt::instance_destroy(p);
    return result;
  }

  std::unique_ptr<rt::Harness> h;
};

}  // namespace sharedtest
