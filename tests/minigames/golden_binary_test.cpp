// The golden board played through the game binary as a player reaches it: the office on a numbered night
// with nothing salvaged and the golden variant unlocked, the fan on, the monitor up, the Games tab, the
// game's row, then a tile; and the same with the Shop tab shown before a second click.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "binary_run.h"
#include "runtime/harness.h"

namespace {

nlohmann::json run_game(const std::string& dir, const std::string& script_text, int frames) {
  return minitest::run_binary(
      dir,
      "--seed 11 --frames " + std::to_string(frames) +
          " --room Office --set Night=2 --set 'AllTimeSalvages=[]'"
          " --set 'UnlockedMinigames=[true,true,false,false,false,false,false,true]'"
          " --dump oMinigame_GoldenPollisweep.TileGrid,oMinigame_GoldenPollisweep.TileCovers,"
          "oMinigame_GoldenPollisweep.Timer,oMinigame_GoldenPollisweep.WaitForClick,"
          "oMinigame_GoldenPollisweep.Paused,MonitorSystem",
      script_text);
}

// The clicks: the Games tab, the third row (the golden game's), then tile (10, 8) of the window at
// (313, 37), scale 2.
const char* const kToTheBoard =
    "5 press X\n6 release X\n10 press S\n11 release S\n"
    "70 click left 207 316\n90 click left 106 82\n110 click left 481 205\n";

nlohmann::json field(const nlohmann::json& d, const char* name) {
  return d[std::string("oMinigame_GoldenPollisweep.") + name];
}

TEST(GoldenBinary, TheFirstClickLaysFiftyMinesAwayFromItWithEveryCountRight) {
  std::string dir = rt::make_temp_dir("ng-golden-");
  nlohmann::json d = run_game(dir, kToTheBoard, 130);
  ASSERT_TRUE(d.is_object()) << d.dump();
  nlohmann::json grid = field(d, "TileGrid");
  ASSERT_TRUE(grid.is_array() && grid.size() == 320) << d.dump();
  EXPECT_EQ(field(d, "WaitForClick"), false);
  int mines = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 20; ++x) {
      int v = grid[y * 20 + x];
      if (v == 9) {
        ++mines;
        EXPECT_GE((x - 10) * (x - 10) + (y - 8) * (y - 8), 4)
            << "a mine beside the click at " << x << "," << y;
        continue;
      }
      int n = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if ((dx || dy) && x + dx >= 0 && x + dx < 20 && y + dy >= 0 && y + dy < 16 &&
              grid[(y + dy) * 20 + x + dx] == 9)
            ++n;
      EXPECT_EQ(v, n) << "the count at " << x << "," << y;
    }
  EXPECT_EQ(mines, 50);
  EXPECT_EQ(field(d, "TileCovers")[8 * 20 + 10], 0);
  rt::remove_tree(dir);
}

TEST(GoldenBinary, OnTheShopTabClicksAreIgnoredAndTheTimerStands) {
  std::string dir = rt::make_temp_dir("ng-golden-");
  // The Shop tab 20 frames after the first click, then a click on a covered corner tile of the window.
  std::string script = std::string(kToTheBoard) + "130 click left 150 316\n150 click left 315 71\n";
  nlohmann::json d = run_game(dir, script, 260);
  ASSERT_TRUE(d.is_object()) << d.dump();
  EXPECT_EQ(d["MonitorSystem"], "Shop");
  EXPECT_EQ(field(d, "Paused"), true);
  double timer = field(d, "Timer");
  EXPECT_NEAR(timer, 20 / 60.0, 2.5 / 60) << "it ran only until the Shop tab showed";
  rt::remove_tree(dir);
}

}  // namespace
