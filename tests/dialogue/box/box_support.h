// The rig of the dialogue box's tests: a booted game in a room where the box draws in the world pass,
// a box with a scene built in it, and the talk sounds each frame started.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialogue/box/scene_calls.h"
#include "dialogue/box/text_box.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/interaction/interaction_point.h"
#include "plain_room.h"
#include "rooms/game_boot.h"
#include "run/closer/ending_pfg_grumwald.h"
#include "run/sheet/salvage_sheet.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace boxtest {

using game::oEndingPFGrumwald;
using game::oSalvageSheet;

// A spot of a salvage location and the scene key it opens.
using game::oInteractionPoint;

// The location camera, whose palette the box draws in and whose lock the box releases.
using game::oCamera3DMaze;

constexpr int kSpace = 32, kUp = 'W', kDown = 'S';

class BoxRig : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.boot()) << h.error();
    h.goto_room(testkit::plain_room());
    rt::audio::clear_trace();
  }

  // A new box with a scene framed by the empty opening and closing pages, as game_text frames it.
  game::oTextBox* open(const std::function<void(game::oTextBox&)>& scene) {
    auto* box = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
    box->add_page("", "");
    scene(*box);
    box->add_page("", "");
    return box;
  }
  // A new box running the scene of a key.
  game::oTextBox* open(const std::string& key) {
    auto* box = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
    game::game_text(*box, key);
    return box;
  }

  // The names of the sounds started since the last call.
  std::vector<std::string> started() {
    std::vector<std::string> out;
    for (const auto& r : rt::audio::trace())
      if (r.kind == rt::audio::TraceKind::Start) out.push_back(r.name);
    rt::audio::clear_trace();
    return out;
  }
  // One frame, then the sounds it started.
  std::vector<std::string> frame() {
    started();
    h.run(1);
    return started();
  }
  // A key pressed in the next frame, which runs, and let go after it (so the next frame may press it
  // again); the sounds that frame started.
  std::vector<std::string> press_frame(int key) {
    h.press(key);
    std::vector<std::string> sounds = frame();
    h.release(key);
    return sounds;
  }
  // Confirm pressed in the next frame, which runs.
  void confirm() { press_frame(kSpace); }

  rt::Harness h{game::boot()};
};

}  // namespace boxtest
