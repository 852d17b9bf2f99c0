// Puppet Patrol and Hare Pairs played through the game binary as a player reaches them: the office on a
// numbered night with the game's board found, the fan on, the monitor up, the Games tab and the game's
// row; then the radar bar's round and the first request, and a card clicked on the Games or Shop tab.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "binary_run.h"
#include "runtime/harness.h"

namespace {

// With only this board found, the games list shows Zuravuvazed, Air Adventure and the game, third.
nlohmann::json run_game(const std::string& board, const std::string& dump, const std::string& script_text,
                        int frames) {
  std::string dir = rt::make_temp_dir("ng-patrol-pairs-");
  nlohmann::json d = minitest::run_binary(
      dir,
      "--seed 9 --frames " + std::to_string(frames) +
          " --room Office --set Night=2 --set 'AllTimeSalvages=[]' --set 'SalvagedMinigames=" + board +
          "' --dump " + dump,
      script_text);
  rt::remove_tree(dir);
  return d;
}

// The fan, the monitor, the Games tab, the third row; the game opens at frame 90.
const char* const kToTheGame =
    "5 press X\n6 release X\n10 press S\n11 release S\n"
    "70 click left 207 316\n90 click left 106 82\n";

TEST(PatrolBinary, TheFirstRequestIsColourZeroAndTheRadarBarComesBackEvery480Frames) {
  const std::string board = "[false,true,false,false,false]";
  const std::string dump = "oMinigame_PuppetPatrol.RadarX,oMinigame_PuppetPatrol.DesiredKid,MonitorSystem";
  nlohmann::json early = run_game(board, dump, kToTheGame, 100);
  nlohmann::json first = run_game(board, dump, kToTheGame, 300);
  nlohmann::json later = run_game(board, dump, kToTheGame, 300 + 480);
  nlohmann::json between = run_game(board, dump, kToTheGame, 300 + 240);
  ASSERT_TRUE(early.is_object()) << early.dump();
  ASSERT_TRUE(first.is_object()) << first.dump();
  ASSERT_TRUE(later.is_object()) << later.dump();
  ASSERT_TRUE(between.is_object()) << between.dump();
  EXPECT_EQ(first["MonitorSystem"], "Games");
  EXPECT_EQ(early["oMinigame_PuppetPatrol.DesiredKid"], 0) << "the request open from the start";
  const int x = first["oMinigame_PuppetPatrol.RadarX"];
  EXPECT_GT(x, 150) << "about 210 unpaused frames in";
  EXPECT_LT(x, 260);
  EXPECT_EQ(later["oMinigame_PuppetPatrol.RadarX"], x);
  EXPECT_NE(between["oMinigame_PuppetPatrol.RadarX"], x);
}

TEST(PairsBinary, ACardClickSelectsOnTheGamesTabAndNotWhileTheShopTabShows) {
  struct Case {
    const char* name;
    const char* script;
    int selected;
    bool paused;
  } cases[] = {
      // The window is at (313, 37) at scale 2: the first card's middle, (12, 16), is at (337, 69).
      {"on the Games tab", "200 click left 337 69\n", 0, false},
      {"on the Shop tab", "160 click left 150 316\n200 click left 337 69\n", -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::json d = run_game(
        "[false,false,true,false,false]",
        "oMinigame_HarePairs.SelectedCardPosition,oMinigame_HarePairs.Paused,oMinigame_HarePairs.Frame",
        std::string(kToTheGame) + c.script, 230);
    ASSERT_TRUE(d.is_object()) << d.dump();
    EXPECT_EQ(d["oMinigame_HarePairs.SelectedCardPosition"], c.selected);
    EXPECT_EQ(d["oMinigame_HarePairs.Paused"], c.paused);
    EXPECT_EQ(d["oMinigame_HarePairs.Frame"] > 0, c.selected >= 0) << "the clock runs from a selection";
  }
}

}  // namespace
