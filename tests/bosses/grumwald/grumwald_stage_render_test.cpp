// The golden bear's last stage rendered through GL on the offscreen driver, read back by pixel: the bear
// risen at the front window, and his defeat over the dark office.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bosses/grumwald/grumwald.h"
#include "bosses/grumwald/grumwald_ending_scare.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "named_ids.h"
#include "office/night/night_controller.h"
#include "rooms/game_boot.h"
#include "runtime/files.h"
#include "runtime/gfx/frame.h"
#include "runtime/harness.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace {

using testkit::blue;
using testkit::green;
using testkit::red;

// The bear's gold and his eyes' red, also as the office's dim light shows them.
bool is_gold(int c) {
  return red(c) > 90 && green(c) > 55 && blue(c) * 2 < green(c) && red(c) > green(c) + 15;
}
bool is_red_eye(int c) {
  return red(c) > 120 && green(c) < 50 && blue(c) < 50;
}

class GrumwaldStageRender : public ::testing::Test {
 protected:
  void SetUp() override { dir = rt::make_temp_dir("ng-grumwald-stage-"); }
  void TearDown() override {
    h.reset();
    rt::remove_tree(dir);
  }
  void start_stage() {
    rt::Harness::Options o;
    o.save_dir = dir;
    o.gl = true;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
    global::Night = game::NightValue(6);
    global::Route = game::route::kUltimate;
    global::NightSpeedup = 3;
    global::Difficulty = 0;
    cheat_slot(game::Cheat::FreezeTemperature) = true;
    cheat_slot(game::Cheat::JumpscareImmunity) = true;
    h->goto_room("Office");
    rt::instance_create_depth<game::oGrumwald>(0, 0, 0);
  }
  std::string dir;
  std::unique_ptr<rt::Harness> h;
};

TEST_F(GrumwaldStageRender, TheBearRisesAtTheFrontWindow) {
  start_stage();
  h->mouse(200, 180);  // the guard turns to the front window
  h->run(14);          // the bear is not up yet
  testkit::Screen before = testkit::grab("grumwald_window_before.png");
  h->run(86);
  testkit::Screen risen = testkit::grab("grumwald_window.png");
  const int gold_before = before.count(0, 0, 640, 360, is_gold);
  const int gold = risen.count(0, 0, 640, 360, is_gold);
  EXPECT_GT(gold, gold_before + 2000) << "his face fills part of the window";
  EXPECT_GT(risen.count(0, 0, 640, 360, is_red_eye), before.count(0, 0, 640, 360, is_red_eye) + 4)
      << "his eyes glow";
}

TEST_F(GrumwaldStageRender, TheDefeatPlaysOverTheDarkOffice) {
  start_stage();
  // At 6 AM no attack is on its way any more.
  rt::instance_first<game::oGrumwald>()->TimeToNextAttack = game::oGrumwald::kNoMoreAttacks;
  rt::instance_create_depth<game::oGrumwald_EndingScare>(0, 0, 0);
  h->run(120 + 4 * 25 + 2 * 30);  // the lights out, then into his roar
  testkit::Screen s = testkit::grab("grumwald_ending.png");
  EXPECT_GT(s.count(0, 0, 640, 360, is_gold), 640 * 360 / 10) << "his face fills the screen";
  EXPECT_GT(s.count(0, 0, 640, 20, [](int c) { return red(c) < 30 && green(c) < 30 && blue(c) < 30; }),
            640 * 20 / 2)
      << "the office around him is dark";
}

}  // namespace
