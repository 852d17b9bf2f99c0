// A booted game for the jumpscare and game-over tests, in the game's own rooms with the game's own night
// controller; readings of the audio trace.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/screens/game_over.h"
#include "office/screens/jumpscare.h"
#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"
#include "runtime/instance.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace deathtest {

using game::oCamera;

// Settings of the audio page: 0 On, 1 Off, 2 Quiet, 3 Funny.
enum Screams { kOn = 0, kOff = 1, kQuiet = 2, kFunny = 3 };

class Death : public ::testing::Test {
 protected:
  void SetUp() override { global::GrumwaldScoreboard.reset(); }
  void TearDown() override { h.reset(); }

  // Boots the game (fresh globals) and enters a room (the office by default).
  // With gl the frames are really drawn (SDL's offscreen driver).
  void boot(const std::string& room = "Office", std::vector<std::pair<std::string, std::string>> sets = {},
            bool gl = false) {
    h.reset();
    rt::Harness::Options o;
    o.room = room;
    o.sets = std::move(sets);
    o.gl = gl;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    rt::audio::clear_trace();
  }

  template <class T>
  static T* first() {
    return rt::instance_first<T>();
  }
  template <class T>
  static int count() {
    return rt::instance_number<T>();
  }
  static oCamera* controller() { return first<oCamera>(); }

  // Names of the sounds started since the trace was last cleared, in order.
  static std::vector<std::string> started() {
    std::vector<std::string> out;
    for (const auto& r : rt::audio::trace())
      if (r.start) out.push_back(r.name);
    return out;
  }
  static bool started(const std::string& name) {
    for (const std::string& s : started())
      if (s == name) return true;
    return false;
  }
  static const rt::audio::TraceRecord* start_of(const std::string& name) {
    static rt::audio::TraceRecord found;
    for (const auto& r : rt::audio::trace())
      if (r.start && r.name == name) return &(found = r);
    return nullptr;
  }

  static void set_audio(int entry, int value) {
    global::Settings[game::settings_page::kAudio][static_cast<size_t>(entry)] = value;
  }

  // Presses an action slot's key for one frame (from the next frame).
  void tap_slot(int slot) { h->tap(game::input_binding(slot)); }

  std::unique_ptr<rt::Harness> h;
};

}  // namespace deathtest
