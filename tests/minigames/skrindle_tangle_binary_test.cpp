// Skrindle Tangle Mania played through the game binary as a player reaches it: the office on a numbered
// night with the cartridge bought, the fan on, the monitor up, the Games tab and the game's row; a click
// starts it, the Shop tab halts it, and back on the Games tab a click resumes it only from the third frame.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "binary_run.h"
#include "runtime/harness.h"

namespace {

// The cartridge is upgrade 27; the games list then shows Zuravuvazed, Air Adventure and Skrindle Tangle
// Mania. The window is at (313, 37), scale 2, so (80, 72) of the screen is at (473, 181).
nlohmann::json run_game(const std::string& dir, const std::string& script_text, int frames) {
  return minitest::run_binary(
      dir,
      "--seed 5 --frames " + std::to_string(frames) +
          " --room Office --set Night=2 --set 'AllTimeSalvages=[]' --set 'Upgrades=[27]'"
          " --dump oMinigame_SkrindleTangleMania.WaitForClick,MonitorSystem",
      script_text);
}

// The Games tab is clicked again at frame 130: the first frame back.
const char* const kThereAndBack =
    "5 press X\n6 release X\n10 press S\n11 release S\n"
    "70 click left 207 316\n90 click left 106 82\n100 click left 473 181\n"
    "110 click left 150 316\n130 click left 207 316\n";

TEST(SkrindleBinary, BackOnTheGamesTabAClickResumesOnlyFromTheThirdFrame) {
  struct Case {
    int click_frame;
    bool resumes;
  } cases[] = {{131, false}, {132, true}};
  for (const Case& c : cases) {
    std::string dir = rt::make_temp_dir("ng-skrindle-");
    nlohmann::json d = run_game(
        dir, std::string(kThereAndBack) + std::to_string(c.click_frame) + " click left 473 181\n", 134);
    ASSERT_TRUE(d.is_object()) << d.dump();
    EXPECT_EQ(d["MonitorSystem"], "Games");
    EXPECT_EQ(d["oMinigame_SkrindleTangleMania.WaitForClick"], !c.resumes) << c.click_frame;
    rt::remove_tree(dir);
  }
}

TEST(SkrindleBinary, TheShopTabHaltsARunningGame) {
  std::string dir = rt::make_temp_dir("ng-skrindle-");
  nlohmann::json d = run_game(dir, kThereAndBack, 105);
  ASSERT_TRUE(d.is_object()) << d.dump();
  EXPECT_EQ(d["oMinigame_SkrindleTangleMania.WaitForClick"], false) << "the click in the window started it";
  rt::remove_tree(dir);
  dir = rt::make_temp_dir("ng-skrindle-");
  d = run_game(dir, kThereAndBack, 120);
  EXPECT_EQ(d["MonitorSystem"], "Shop");
  EXPECT_EQ(d["oMinigame_SkrindleTangleMania.WaitForClick"], true);
  rt::remove_tree(dir);
}

}  // namespace
