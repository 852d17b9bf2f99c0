// Shared rig of the title screen tests: the real game booted on a save folder of its own (with a GL
// context on the offscreen driver when a test looks at pixels), a run and records set up and saved
// before the title room is entered (the room reloads the stored run), and the room's frames counted from
// 1 as the harness counts them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "foundation/compositing.h"
#include "foundation/input_slots.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "frontend/menu/title_menu.h"
#include "frontend/title/title_camera.h"
#include "frontend/title/title_special_character.h"
#include "frontend/title/title_stars.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace titletest {

using game::oCameraTitleScreen;
using game::oTitle_SpecialCharacter;
using game::oTitleMenu;
using game::oTitleStars;

class TitleScreen : public ::testing::Test {
 protected:
  void SetUp() override { dir = rt::make_temp_dir("ng-title-"); }
  void TearDown() override {
    h.reset();
    rt::remove_tree(dir);
  }

  // Boots, lets prepare set the run and the records (the run is then written to its file), and enters
  // the title room; its first frame has not run yet.
  void enter(const std::function<void()>& prepare = {}, bool gl = false) {
    h.reset();
    rt::Harness::Options o;
    o.save_dir = dir;
    o.gl = gl;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    if (prepare) {
      prepare();
      ASSERT_TRUE(game::create_save());
    }
    rt::audio::clear_trace();
    h->goto_room("TitleScreenMap");
    frame = 0;
  }
  // Runs the room until its frame n (from 1) has run.
  void run_to(long n) {
    ASSERT_GE(n, frame);
    h->run(n - frame);
    frame = n;
  }
  // A confirm press that lands in the room's frame n: the frames before it run first.
  void confirm_in(long n) {
    run_to(n - 1);
    h->tap(game::input_binding(game::slot::Confirm));
    run_to(n);
  }

  static oCameraTitleScreen* cam() { return rt::instance_first<oCameraTitleScreen>(); }
  static oTitleStars* stars() { return rt::instance_first<oTitleStars>(); }

  // The starts of a sound since the room was entered, in order.
  static std::vector<rt::audio::TraceRecord> starts_of(const std::string& name) {
    std::vector<rt::audio::TraceRecord> out;
    for (const auto& r : rt::audio::trace())
      if (r.kind == rt::audio::TraceKind::Start && r.name == name) out.push_back(r);
    return out;
  }

  std::string dir;
  std::unique_ptr<rt::Harness> h;
  long frame = 0;
};

}  // namespace titletest
