// Cupcake Clicker played through the game binary as a player reaches it: the office on a numbered night
// with the cartridge bought, the fan on, the monitor up, the Games tab, the game's row, then clicks in the
// window; and the same with the Shop tab shown before more clicks and the confirm key.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "binary_run.h"
#include "runtime/harness.h"

namespace {

// The cartridge is upgrade 28; the games list then shows Zuravuvazed, Air Adventure and Cupcake Clicker.
nlohmann::json run_game(const std::string& dir, const std::string& script_text, int frames) {
  return minitest::run_binary(
      dir,
      "--seed 5 --frames " + std::to_string(frames) +
          " --room Office --set Night=2 --set 'AllTimeSalvages=[]' --set 'Upgrades=[28]'"
          " --dump oMinigame_CupcakeClicker.Score,CupcakeMeter,MonitorSystem",
      script_text);
}

// The fan, the monitor, the Games tab, the third row (the cupcake's); the window is at (313, 37), scale 2,
// so the cupcake's middle, (80, 72) of the screen, is at (473, 181).
const char* const kToTheGame =
    "5 press X\n6 release X\n10 press S\n11 release S\n"
    "70 click left 207 316\n90 click left 106 82\n";
// Four clicks on the cupcake.
const char* const kFourClicks =
    "110 click left 473 181\n120 click left 473 181\n130 click left 473 181\n140 click left 473 181\n";

TEST(CupcakeBinary, ClicksInTheWindowScoreAndFillTheMeter) {
  std::string dir = rt::make_temp_dir("ng-cupcake-");
  nlohmann::json d = run_game(dir, std::string(kToTheGame) + kFourClicks, 150);
  ASSERT_TRUE(d.is_object()) << d.dump();
  EXPECT_EQ(d["MonitorSystem"], "Games");
  EXPECT_EQ(d["oMinigame_CupcakeClicker.Score"], 4);
  double meter = d["CupcakeMeter"];
  EXPECT_GT(meter, 0) << "four thirtieths, less the night's drain";
  EXPECT_LT(meter, 4 / 30.0);
  rt::remove_tree(dir);
}

TEST(CupcakeBinary, OnTheShopTabNeitherClicksNorTheConfirmKeyScore) {
  std::string dir = rt::make_temp_dir("ng-cupcake-");
  std::string script = std::string(kToTheGame) + kFourClicks +
                       "160 click left 150 316\n180 click left 473 181\n190 click left 473 181\n"
                       "200 tap Space\n210 tap Space\n";
  nlohmann::json d = run_game(dir, script, 230);
  ASSERT_TRUE(d.is_object()) << d.dump();
  EXPECT_EQ(d["MonitorSystem"], "Shop");
  EXPECT_EQ(d["oMinigame_CupcakeClicker.Score"], 4);
  rt::remove_tree(dir);
}

}  // namespace
