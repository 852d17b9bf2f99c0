// Shared rig of the architecture tests: the real game booted headless in a room with nothing placed, the
// blocks and pictures created as a room would place them (scale and angle before their creation runs), and
// the buffers submitted in a frame recorded by texture.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/maze/maze_wall.h"
#include "plain_room.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/vertex.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace mazetest {

// The location's player camera: the guard's place and box, and the zone it stood in at the last culling
// step of its Step.
using game::oCamera3DMaze;

class MazeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.boot()) << h.error();
    h.goto_room(testkit::plain_room());
    h.run(1);
  }
  void TearDown() override { rt::gfx::record_submits(false); }

  // An instance placed at (x, y) with a scale and an angle, as a room places one.
  template <class T>
  T* place(double x, double y, double sx = 1, double sy = 1, double angle = 0,
           const std::function<void(T*)>& fields = {}) {
    return rt::instance_create_depth<T>(x, y, 0, [&](T* t) {
      t->image_xscale = sx;
      t->image_yscale = sy;
      t->image_angle = angle;
      if (fields) fields(t);
    });
  }

  // Runs a frame, keeping every buffer it submits.
  void record_frame() {
    rt::gfx::record_submits(true);
    rt::gfx::clear_recorded_submits();
    h.run(1);
  }
  // The buffers of the last recorded frame with that texture.
  static std::vector<rt::gfx::SubmitRecord> submits_of(rt::Texture tex) {
    std::vector<rt::gfx::SubmitRecord> out;
    for (const auto& r : rt::gfx::recorded_submits())
      if (r.tex == tex) out.push_back(r);
    return out;
  }
  static rt::Texture tex(int sprite, int frame = 0) { return rt::sprite_get_texture(sprite, frame); }
  // The guard at a place.
  oCamera3DMaze* guard_at(double x, double y) {
    oCamera3DMaze* g = rt::instance_first<oCamera3DMaze>();
    if (!g) g = rt::instance_create_depth<oCamera3DMaze>(x, y, 0);
    g->x = x;
    g->y = y;
    return g;
  }

  rt::Harness h{game::boot()};
};

}  // namespace mazetest
