// Shared rig of the office prop tests: the real game booted on a save folder of its own (with a GL context
// on the offscreen driver when a test looks at pixels), room Office entered with the view straight ahead,
// the props found by type, the pointer aimed at flat points of the walls, and submitted buffers recorded.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/block_script.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/props/doors.h"
#include "office/props/garlands.h"
#include "office/props/office_props.h"
#include "office/props/office_tv.h"
#include "office/view/office_box.h"
#include "office/view/office_pointer.h"
#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "roster/suitspot/candy.h"
#include "runtime/audio/audio.h"
#include "runtime/collision.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/vertex.h"
#include "runtime/harness.h"
#include "runtime/world.h"

// Animatronic 44's object, whose countdown the TV shows; room Office places one instance of it.
using game::oCandy;

namespace propstest {

// Pixels read back from a surface, top row first.
struct Pixels {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t at(int x, int y) const { return px.at(static_cast<size_t>(y) * w + x); }
  int red(int x, int y) const { return static_cast<int>(at(x, y) & 255); }
  int green(int x, int y) const { return static_cast<int>((at(x, y) >> 8) & 255); }
  int blue(int x, int y) const { return static_cast<int>((at(x, y) >> 16) & 255); }
  int brightness(int x, int y) const { return red(x, y) + green(x, y) + blue(x, y); }
};

inline Pixels read(int surface) {
  Pixels p;
  p.px = rt::gfx::surface_read(surface, p.w, p.h);
  return p;
}

// A door key on its action slot (8 left, 9 right).
inline int door_key(int door) {
  return game::setting(game::settings_page::kKeys, 8 + door);
}

class PropsTest : public ::testing::Test {
 protected:
  virtual bool gl() const { return false; }
  void SetUp() override { dir = rt::make_temp_dir("ng-props-"); }
  void TearDown() override {
    rt::gfx::record_submits(false);
    h.reset();
    rt::remove_tree(dir);
  }

  // Boots, lets prepare set up the run (before room Office starts), enters Office with the pointer at the
  // screen's centre.
  void start(const std::function<void()>& prepare = {}, uint64_t seed = 1) {
    h.reset();
    rt::Harness::Options o;
    o.save_dir = dir;
    o.gl = gl();
    o.seed = seed;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    if (gl()) {
      ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
    }
    global::Difficulty = 1;
    global::Night = game::NightValue(3);
    if (prepare) prepare();
    h->mouse(320, 180);
    h->goto_room("Office");
    ASSERT_NE(cam(), nullptr);
  }

  game::oCamera* cam() { return rt::instance_first<game::oCamera>(); }
  game::oDoor* door(int n) {
    for (game::oDoor* d : rt::instances_of<game::oDoor>())
      if (d->DoorNum == n) return d;
    return nullptr;
  }
  game::oOffice_TV* tv() { return rt::instance_first<game::oOffice_TV>(); }
  game::o3DMouse* pointer() { return rt::instance_first<game::o3DMouse>(); }

  // Stops the pointer's ray march and puts the pointer at a flat point, where it stays.
  void hold_pointer(double fx, double fy) {
    if (auto* calc = rt::instance_first<game::o3DMouseCalculator>()) rt::instance_deactivate(calc);
    pointer()->x = fx;
    pointer()->y = fy;
  }

  // Moves the mouse until the pointer, through the real view and ray march, rests near a flat point of the
  // right wall; true when it came close.
  bool aim_at_right_wall(double fx, double fy) {
    double gx = 600, gy = 180;
    for (int k = 0; k < 8; ++k) {
      h->mouse(gx, gy);
      h->run(90);
      const double wy = fx - game::kRightCentreX + cam()->y,
                   wz = game::kEyeHeight - (fy - game::kWallCentreY);
      std::array<double, 2> s =
          game::world_to_screen(game::kPlaneRight + 1, wy, wz, cam()->ViewMat, cam()->ProjMat);
      gx = s[0];
      gy = s[1];
    }
    h->mouse(gx, gy);
    h->run(3);
    return std::abs(pointer()->x - fx) < 20 && std::abs(pointer()->y - fy) < 20;
  }

  // Buffers submitted while fn runs a frame, with one texture.
  std::vector<rt::gfx::SubmitRecord> submits_of(rt::Texture tex) {
    std::vector<rt::gfx::SubmitRecord> out;
    for (const auto& r : rt::gfx::recorded_submits())
      if (r.tex == tex) out.push_back(r);
    return out;
  }
  void record_frame() {
    rt::gfx::record_submits(true);
    rt::gfx::clear_recorded_submits();
    h->run(1);
  }

  // Names of the sounds started since the last clear of the audio trace, but for the wall clock's tick.
  static std::vector<rt::audio::TraceRecord> started_sounds() {
    std::vector<rt::audio::TraceRecord> out;
    for (const auto& r : rt::audio::trace())
      if (r.start && r.name != "sfxClockTicking") out.push_back(r);
    return out;
  }

  std::string dir;
  std::unique_ptr<rt::Harness> h;
};

class PropsGlTest : public PropsTest {
 protected:
  bool gl() const override { return true; }
};

}  // namespace propstest
