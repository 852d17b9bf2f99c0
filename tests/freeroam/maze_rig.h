// The rig of the location camera's tests: a booted game in a plain room on a save folder of its own,
// which holds one addon guard ("Ana", guard 4) whose properties a test may write, with walls laid on the
// 32-unit grid and the camera placed among them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/maze/maze_wall.h"
#include "freeroam/maze/partial_walls.h"
#include "plain_room.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/collision.h"
#include "runtime/harness.h"
#include "runtime/platform.h"
#include "runtime/world.h"

namespace mazetest {

using game::oCamera3DMaze;

class MazeRig : public ::testing::Test {
 protected:
  static constexpr int kAddonGuard = 4;

  explicit MazeRig(bool gl = false) : h{game::boot(), on(dir, gl)} {}
  ~MazeRig() override {
    rt::platform::force_system_type(std::nullopt);
    rt::remove_tree(dir);
  }
  void SetUp() override {
    rt::platform::force_system_type(rt::platform::System::Linux);
    ASSERT_TRUE(h.boot()) << h.error();
    h.goto_room(testkit::plain_room());
    h.run(1);
  }

  // The camera at a map position, facing heading h (it looks toward h + 180).
  oCamera3DMaze* place_camera(double x, double y, double h = 0) {
    camera = rt::instance_create_depth<oCamera3DMaze>(x, y, 0);
    camera->CameraRotationH = camera->CameraRotationHTarget = h;
    return camera;
  }
  template <class Wall = game::oMazeWall>
  Wall* wall(double x, double y) {
    return rt::instance_create_depth<Wall>(x, y, 0);
  }
  // Holds the key of an action slot, or lets it go.
  void hold(int slot, bool down = true) {
    const int key = game::input_binding(slot);
    down ? h.press(key) : h.release(key);
  }
  double speed() const { return std::hypot(camera->SpeedX, camera->SpeedY); }
  // Footsteps started since the trace was last cleared.
  static int footsteps() {
    int n = 0;
    for (const auto& r : rt::audio::trace()) n += r.start && r.name == "sfxBump";
    return n;
  }
  // Writes the addon guard's properties file and makes it the current guard.
  void guard_properties(const std::string& json) {
    std::filesystem::create_directories(dir + "/addons/Ana");
    std::ofstream(dir + "/addons/Ana/properties.txt", std::ios::binary) << json;
    global::Guard = kAddonGuard;
  }

  static std::string fresh_save_dir() {
    const std::string d = rt::make_temp_dir("ng-maze-");
    std::filesystem::create_directories(d + "/addons/Ana");
    return d;
  }
  static rt::Harness::Options on(const std::string& d, bool gl = false) {
    rt::Harness::Options o;
    o.save_dir = d;
    o.gl = gl;
    return o;
  }

  std::string dir = fresh_save_dir();
  rt::Harness h;
  oCamera3DMaze* camera = nullptr;
};

// The same through a real GL context (the offscreen driver).
class MazeRigGl : public MazeRig {
 protected:
  MazeRigGl() : MazeRig(true) {}
};

}  // namespace mazetest
