// What the player sees of the salvage fight's opening, rendered: Marrit in the window with her lines under
// it, the wire through her, and the boss's silhouette behind the glass with the Skip button below; and the
// opening as the game binary plays it from the command line.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "bosses/salvage/opener_kit.h"
#include "bosses/salvage/opener_rig.h"
#include "game_binary.h"
#include "office/night/night_state.h"
#include "runtime/files.h"
#include "screen_reader.h"

namespace openertest {
namespace {

using testkit::blue;
using testkit::grab;
using testkit::green;
using testkit::red;
using testkit::Screen;

// Where the front window shows when the guard looks straight ahead, and her part of it.
constexpr int kGlassLeft = 90, kGlassTop = 20, kGlassRight = 550, kGlassBottom = 180;
constexpr int kHerLeft = 250, kHerRight = 420;

bool her_green(int c) {
  return green(c) > red(c) + 30 && green(c) > blue(c) + 30;
}
bool blood(int c) {
  return red(c) > 90 && green(c) < 40 && blue(c) < 40;
}
// The wire's copper core.
bool copper(int c) {
  return red(c) > 90 && red(c) > green(c) + 30 && green(c) > blue(c) + 25;
}
bool white(int c) {
  return red(c) > 230 && green(c) > 230 && blue(c) > 230;
}
bool panel(int c) {
  return red(c) > 150 && green(c) > 150 && blue(c) > 150;
}

// Pixels of a rectangle by their summed channels: the dark ones, below the limit.
int darker_than(const Screen& s, int x0, int y0, int x1, int y1, int limit) {
  return s.count(x0, y0, x1, y1, [&](int c) { return red(c) + green(c) + blue(c) < limit; });
}

class OpenerScreen : public OpenerNight {
 public:
  // The office at the night's start, the guard's view settled on the window.
  void look_ahead() {
    enter({}, true);
    h->mouse(320, 180);
    run(60);
  }
  // Moves her clock so that it reaches t in steps frames.
  static void clock_to(double t, int steps) { marrit()->Timer = t - steps * game::salvage::kSceneStep; }
};

TEST_F(OpenerScreen, MarritStandsInTheWindowWithHerLinesUnderIt) {
  look_ahead();
  Screen dark = grab("opener_dark.png");
  clock_to(0, 5);
  run(95);
  ASSERT_EQ(marrit()->Image, 5);
  Screen lit = grab("opener_marrit.png");
  EXPECT_GT(lit.count(kHerLeft, 80, kHerRight, kGlassBottom, her_green), 600)
      << "her green dress in the window";
  EXPECT_GT(lit.count(200, 280, 440, 301, white), 60) << "her line over the desk";
  EXPECT_LT(dark.count(200, 280, 440, 301, white), 5) << "no line before her clip";
  EXPECT_GT(darker_than(dark, 0, 0, 640, 330, 60), darker_than(lit, 0, 0, 640, 330, 60) + 20000)
      << "the office is far darker in the pause before the lights come back";
}

TEST_F(OpenerScreen, TheWireGoesThroughHerAndSheDropsOutOfTheWindow) {
  look_ahead();
  clock_to(30.7, 10);
  ASSERT_TRUE(run_until([] { return dead() && dead()->Stabbed; }, 30));
  run(15);
  Screen stabbed = grab("opener_stab.png");
  ASSERT_TRUE(run_until([] { return dead() && dead()->Frame >= 178; }, 300));
  Screen fallen = grab("opener_fallen.png");
  EXPECT_GT(stabbed.count(kHerLeft, 80, kHerRight, kGlassBottom, blood), 20)
      << "the wound and the wire's end";
  EXPECT_GT(stabbed.count(kGlassLeft + 20, 140, kHerLeft, kGlassBottom, copper), 60)
      << "the wire from the left edge";
  EXPECT_LT(fallen.count(kGlassLeft + 20, 140, kHerLeft, kGlassBottom, copper), 10) << "pulled out";
  EXPECT_GT(stabbed.count(kHerLeft, 80, kHerRight, kGlassBottom, her_green), 150);
  EXPECT_LT(fallen.count(kHerLeft, 80, kHerRight, kGlassBottom, her_green), 20) << "gone below the sill";
}

TEST_F(OpenerScreen, TheBossRisesAsASilhouetteBehindTheGlassAboveTheSkipButton) {
  look_ahead();
  // His part as her body's part makes it, once she has fallen out of sight.
  rt::instance_destroy_all<oSalvageOpener_Marrit>();
  global::Brightness = global::BaseBrightness;
  rt::instance_create_depth<oSalvageOpener_Salvage>(0, 0, 898);
  run(1);
  Screen before = grab("opener_before_boss.png");
  run(150);
  Screen risen = grab("opener_boss.png");
  EXPECT_GT(darker_than(risen, 220, 100, 420, kGlassBottom, 20),
            darker_than(before, 220, 100, 420, kGlassBottom, 20) + 5000)
      << "his black shape fills the window";
  // The button: its light panel with the dark word on it, at the bottom edge.
  EXPECT_GT(risen.count(282, 338, 358, 358, panel), 600);
  EXPECT_GT(darker_than(risen, 300, 340, 340, 354, 200), 10) << "\"Skip\"";
}

nlohmann::json dump_of(const std::string& args) {
  const std::string dir = rt::make_temp_dir("ng-opener-run-");
  auto [code, out] = gametest::run_game("--headless --save-dir " + dir + " " + args);
  rt::remove_tree(dir);
  EXPECT_EQ(code, 0) << out;
  const size_t start = out.rfind("\n{");
  return nlohmann::json::parse(start == std::string::npos ? out : out.substr(start + 1));
}

TEST(OpenerRun, ARematchFightsFromTheFirstFrameAndASkipInTheDarkFromTheClick) {
  const std::string night = "--room Office --set Route=3 --dump instances,Brightness ";
  nlohmann::json rematch = dump_of(night + "--frames 2 --set 'Night=\"Custom\"' --set BossPhase=1");
  EXPECT_EQ(rematch["instances"].value("oSalvage", 0), 1);
  EXPECT_EQ(rematch["instances"].value("oSalvageOpener_Marrit", 0), 0);
  EXPECT_EQ(rematch["instances"].value("oSalvageOpener_Manager", 0), 0) << "gone at its second step";

  const std::string scripts = rt::make_temp_dir("ng-opener-input-");
  const std::string script = scripts + "/skip.txt";
  std::ofstream(script) << "100 click left 320 348\n";
  nlohmann::json first_try = dump_of(night + "--frames 99 --set Night=6 --set BossPhase=0");
  EXPECT_EQ(first_try["instances"].value("oSalvage", 0), 0);
  EXPECT_EQ(first_try["Brightness"], 1) << "the dark pause";
  nlohmann::json skipped = dump_of(night + "--frames 101 --set Night=6 --set BossPhase=0 --input " + script);
  EXPECT_EQ(skipped["instances"].value("oSalvage", 0), 1);
  EXPECT_EQ(skipped["instances"].value("oSalvageOpener_Marrit", 0), 0);
  EXPECT_GT(skipped["Brightness"].get<double>(), 0.9) << "the fight starts in the dark and eases it back";
  EXPECT_LT(skipped["Brightness"].get<double>(), 1);
  rt::remove_tree(scripts);
}

}  // namespace
}  // namespace openertest
