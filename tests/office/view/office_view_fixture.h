// Shared rig of the office view, box and pointer tests: the real game booted on a save folder of its own
// (with a GL context on the offscreen driver when a test looks at pixels), room Office entered, the
// pointer moved and the view left to settle, and the pictures read back from the wall and UI surfaces.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/block_script.h"
#include "foundation/compositing.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/view/office_box.h"
#include "office/view/office_pointer.h"
#include "office/view/office_view.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/image.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "runtime/harness.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace viewtest {

// Pixels read back from a surface, top row first.
struct Pixels {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t at(int x, int y) const { return px.at(static_cast<size_t>(y) * w + x); }
  int colour(int x, int y) const { return static_cast<int>(at(x, y) & 0xFFFFFF); }
  int alpha(int x, int y) const { return static_cast<int>(at(x, y) >> 24); }
  int red(int x, int y) const { return colour(x, y) & 255; }
  int green(int x, int y) const { return (colour(x, y) >> 8) & 255; }
  int blue(int x, int y) const { return (colour(x, y) >> 16) & 255; }
};

inline Pixels read(int surface) {
  Pixels p;
  p.px = rt::gfx::surface_read(surface, p.w, p.h);
  return p;
}

// The monitor's key on its action slot.
inline int monitor_key() {
  return game::setting(game::settings_page::kKeys, 6);
}

class OfficeTest : public ::testing::Test {
 protected:
  virtual bool gl() const { return false; }
  void SetUp() override { dir = rt::make_temp_dir("ng-view-"); }
  void TearDown() override {
    h.reset();
    rt::remove_tree(dir);
  }

  // Boots, lets prepare set up the run, enters Office with the pointer at the screen's centre.
  void start(const std::function<void()>& prepare = {}) {
    h.reset();
    rt::Harness::Options o;
    o.save_dir = dir;
    o.gl = gl();
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    if (gl()) {
      ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
    }
    global::Difficulty = 1;
    if (prepare) prepare();
    h->mouse(320, 180);
    h->goto_room("Office");
    ASSERT_NE(cam(), nullptr);
  }

  game::oCamera* cam() { return rt::instance_first<game::oCamera>(); }
  game::o3DMouse* pointer() { return rt::instance_first<game::o3DMouse>(); }

  // Moves the pointer (GUI space) and runs until the easing view has come to rest there.
  void settle(double gx, double gy, long frames = 300) {
    h->mouse(gx, gy);
    h->run(frames);
  }

  // The same without waiting: the view is put where it comes to rest for that pointer, and two frames
  // run (the pointer reads the matrices of the frame before).
  void look(double gx, double gy) {
    h->mouse(gx, gy);
    double turn = game::view_turn(gx, rt::World::get().room().width, global::CamUp != 0);
    cam()->CameraXTo = cam()->x - rt::dsin(turn) * 128;
    cam()->CameraYTo = cam()->y - rt::dcos(turn) * 128;
    cam()->CameraZTo = game::kEyeHeight;
    h->run(2);
  }

  // Raises the monitor and runs until the office view has faded out.
  void raise_monitor() {
    h->tap(monitor_key());
    ASSERT_TRUE(h->run_until([&] { return global::CamUp == 1 && cam()->CamAlpha == 0; }, 120));
  }

  // The GUI point where a world point shows through the office view of the last draw.
  std::array<double, 2> on_screen(double x, double y, double z) {
    return game::world_to_screen(x, y, z, cam()->ViewMat, cam()->ProjMat);
  }
  // The world point of the front wall that carries a flat point.
  std::array<double, 3> front_wall_point(double fx, double fy) {
    return {cam()->x + game::kFrontCentreX - fx, game::kPlaneFront,
            game::kEyeHeight - (fy - game::kWallCentreY)};
  }

  // A sprite of one plain colour (w x h, origin at its centre) made at run time.
  int solid_sprite(const std::string& name, int colour, int w = 12, int hgt = 12) {
    rt::gfx::Image img(w, hgt, rt::gfx::rgba(colour));
    std::string path = dir + "/" + name + ".png";
    EXPECT_TRUE(rt::gfx::save_png(path, img));
    return rt::sprite_add(path, 1, w / 2.0, hgt / 2.0);
  }
  // An office sprite on a wall layer.
  game::oOfficeSprite* part(const char* layer, double fx, double fy, int sprite, double draw_depth = 0) {
    auto* p = static_cast<game::oOfficeSprite*>(
        rt::instance_create_layer(fx, fy, layer, game::oOfficeSprite::static_type()));
    p->sprite_index = sprite;
    p->DrawDepth = draw_depth;
    return p;
  }

  // Names of the sounds started since the last clear of the audio trace, but for the wall clock's tick.
  static std::vector<std::string> started_sounds() {
    std::vector<std::string> out;
    for (const auto& r : rt::audio::trace())
      if (r.start && r.name != "sfxClockTicking") out.push_back(r.name);
    return out;
  }

  std::string dir;
  std::unique_ptr<rt::Harness> h;
};

class OfficeGlTest : public OfficeTest {
 protected:
  bool gl() const override { return true; }
};

}  // namespace viewtest
