// Shared rig of the pause and touch-button tests: the real game booted on a save folder of its own, a
// room entered, and the ways to pause, touch and read what is running.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/game_manager.h"
#include "foundation/pause.h"
#include "foundation/save_data.h"
#include "foundation/touch_buttons.h"
#include "frontend/menu/title_menu.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"
#include "runtime/input.h"
#include "runtime/world.h"

namespace pausetest {

class PauseTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = rt::make_temp_dir("ng-pause-"); }
  void TearDown() override {
    h.reset();
    rt::remove_tree(dir);
  }

  // Boots the game and enters a room (the office on a first night by default).
  void start(const std::string& room = "Office", bool gl = false) {
    h.reset();
    rt::Harness::Options o;
    o.save_dir = dir;
    o.gl = gl;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    global::Difficulty = 1;
    h->goto_room(room);
  }

  game::oPauser* pauser() { return rt::instance_first<game::oPauser>(); }
  static game::oTitleMenu* menu() { return rt::instance_first<game::oTitleMenu>(); }

  // The window loses (or gets back) its focus from the next frame on.
  static void focus(bool has) { rt::input::focus(has); }
  // A finger taps at a GUI point: down for one frame, then lifted.
  void touch_tap(double x, double y, int finger = 0) {
    rt::input::touch(finger, x, y, true);
    h->run(1);
    rt::input::touch(finger, 0, 0, false);
    h->run(1);
  }
  // Taps the centre of a button.
  template <class T>
  void tap_button() {
    T* b = button<T>();
    ASSERT_NE(b, nullptr);
    touch_tap(b->x + 4, b->y);
  }
  // A button, deactivated or not.
  template <class T>
  static T* button() {
    std::vector<rt::Instance*> all = rt::World::get().collect(T::static_type(), true);
    return all.empty() ? nullptr : static_cast<T*>(all.front());
  }

  // The names of the types of every active instance, sorted and without repeats.
  static std::vector<std::string> running_types() {
    std::vector<std::string> names;
    rt::World::get().for_each_instance([&](rt::Instance* i) { names.push_back(i->object_name()); });
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
  }
  static int active_count() {
    int n = 0;
    rt::World::get().for_each_instance([&](rt::Instance*) { ++n; });
    return n;
  }

  std::string dir;
  std::unique_ptr<rt::Harness> h;
};

// The real office on a first night, its pause controller and buttons placed by the room.
class InOffice : public PauseTest {
 protected:
  void SetUp() override {
    PauseTest::SetUp();
    start();
    h->run(10);
    ASSERT_NE(pauser(), nullptr);
  }
};

}  // namespace pausetest
