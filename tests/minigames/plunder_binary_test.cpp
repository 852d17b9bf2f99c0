// Diziru Zirediv played through the game binary as a player reaches it: the office on a numbered night
// with the fourth location's board found, the fan on, the monitor up, the Games tab, the game's row, then
// clicks on either half of the screen.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "binary_run.h"
#include "runtime/harness.h"

namespace {

// The board of the fourth location unlocks the game; the list then shows Zuravuvazed, Air Adventure and
// Diziru Zirediv.
nlohmann::json run_game(const std::string& dir, const std::string& script_text, int frames) {
  return minitest::run_binary(
      dir,
      "--seed 5 --frames " + std::to_string(frames) +
          " --room Office --set Night=2 --set 'AllTimeSalvages=[]' --set 'Upgrades=[]'"
          " --set 'SalvagedMinigames=[false,false,false,true,false]'"
          " --dump oMinigame_PiratePlunder.CurrentPosition,oMinigame_PiratePlunder.SkarvoPosition,"
          "oMinigame_PiratePlunder.MovementDirection,oMinigame_PiratePlunder.Paused,MonitorSystem",
      script_text);
}

// The fan, the monitor, the Games tab, the third row (Diziru's).
const char* const kToTheGame =
    "5 press X\n6 release X\n10 press S\n11 release S\n"
    "70 click left 207 316\n90 click left 106 82\n";

TEST(PlunderBinary, AClickOnTheLeftHalfAtTheBankTurnsTheWalkerWithoutMovingHim) {
  std::string dir = rt::make_temp_dir("ng-plunder-");
  nlohmann::json d = run_game(dir, std::string(kToTheGame) + "110 click left 200 250\n", 140);
  ASSERT_TRUE(d.is_object()) << d.dump();
  EXPECT_EQ(d["MonitorSystem"], "Games");
  EXPECT_EQ(d["oMinigame_PiratePlunder.Paused"], false);
  EXPECT_EQ(d["oMinigame_PiratePlunder.MovementDirection"], -1);
  EXPECT_EQ(d["oMinigame_PiratePlunder.CurrentPosition"], 0);
  EXPECT_EQ(d["oMinigame_PiratePlunder.SkarvoPosition"], 0);
  rt::remove_tree(dir);
}

TEST(PlunderBinary, ARightHalfClickDuringAWalkIsTakenOnArrival) {
  std::string dir = rt::make_temp_dir("ng-plunder-");
  nlohmann::json d =
      run_game(dir, std::string(kToTheGame) + "110 click left 473 181\n113 click left 473 181\n", 126);
  ASSERT_TRUE(d.is_object()) << d.dump();
  EXPECT_EQ(d["oMinigame_PiratePlunder.MovementDirection"], 1);
  EXPECT_EQ(d["oMinigame_PiratePlunder.CurrentPosition"], 2) << "the second click waited for stop 1";
  // On his way from stop 1 (48) to stop 2 (112) at 5 units a frame.
  EXPECT_GT(d["oMinigame_PiratePlunder.SkarvoPosition"], 48);
  EXPECT_LT(d["oMinigame_PiratePlunder.SkarvoPosition"], 112);
  rt::remove_tree(dir);
}

}  // namespace
