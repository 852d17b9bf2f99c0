// Shared rig of the last stage's GL render tests: the game booted on the offscreen driver with GL, night 6
// of the ultimate route at speed-up 3 on Easy with the heat and the strikes held off, and the stage made in
// the office as the cycle makes it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bosses/grumwald/grumwald.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "gl_harness.h"
#include "named_ids.h"
#include "rooms/game_boot.h"
#include "runtime/files.h"
#include "runtime/gfx/frame.h"
#include "runtime/harness.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace grumwaldrender {

// The bear's gold, also as the office's dim light shows it.
inline bool is_gold(int c) {
  return testkit::red(c) > 90 && testkit::green(c) > 55 && testkit::blue(c) * 2 < testkit::green(c) &&
         testkit::red(c) > testkit::green(c) + 15;
}

class GrumwaldStageRenderTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = rt::make_temp_dir("ng-grumwald-render-"); }
  void TearDown() override {
    h.reset();
    rt::remove_tree(dir);
  }
  void start_stage() {
    ASSERT_NO_FATAL_FAILURE(testkit::boot_gl_game(h, dir));
    global::Night = game::NightValue(6);
    global::Route = game::route::kUltimate;
    global::NightSpeedup = 3;
    global::Difficulty = 0;
    cheat_slot(game::Cheat::FreezeTemperature) = true;
    cheat_slot(game::Cheat::JumpscareImmunity) = true;
    h->goto_room("Office");
    stage = rt::instance_create_depth<game::oGrumwald>(0, 0, 0);
  }
  std::string dir;
  std::unique_ptr<rt::Harness> h;
  game::oGrumwald* stage = nullptr;
};

}  // namespace grumwaldrender
