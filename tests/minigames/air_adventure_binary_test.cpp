// Air Adventure played through the game binary as a player reaches it: the office on a numbered night,
// the fan on, the monitor up, the Games tab and the game's row; then the Shop tab and back, with clicks in
// the window right after the return and a few frames later.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "binary_run.h"
#include "runtime/harness.h"

namespace {

nlohmann::json run_game(const std::string& dir, const std::string& script_text, int frames) {
  return minitest::run_binary(dir,
                              "--seed 5 --frames " + std::to_string(frames) +
                                  " --room Office --set Night=2 --set 'AllTimeSalvages=[]'"
                                  " --dump oMinigame_AirAdventure.Started,oMinigame_AirAdventure.WaitFrames,"
                                  "MonitorSystem",
                              script_text);
}

// The fan, the monitor, the Games tab, the second row (Air Adventure's); then the Shop tab and the Games
// tab again. The window is at (313, 37), scale 2, so (80, 72) of the screen is at (473, 181).
const char* const kThereAndBack =
    "5 press X\n6 release X\n10 press S\n11 release S\n"
    "70 click left 207 316\n90 click left 106 69\n"
    "110 click left 150 316\n130 click left 207 316\n";

TEST(AirAdventureBinary, TheFirstClickInTheWindowAfterAReturnDoesNotFlapOneThreeFramesLaterDoes) {
  std::string dir = rt::make_temp_dir("ng-air-");
  const std::string first = "131 click left 473 181\n";  // the frame after the return
  nlohmann::json d = run_game(dir, std::string(kThereAndBack) + first, 133);
  ASSERT_TRUE(d.is_object()) << d.dump();
  EXPECT_EQ(d["MonitorSystem"], "Games");
  EXPECT_EQ(d["oMinigame_AirAdventure.Started"], false) << "the first click back is ignored";
  rt::remove_tree(dir);

  dir = rt::make_temp_dir("ng-air-");
  d = run_game(dir, std::string(kThereAndBack) + first + "134 click left 473 181\n", 135);
  ASSERT_TRUE(d.is_object()) << d.dump();
  EXPECT_EQ(d["oMinigame_AirAdventure.Started"], true) << "three frames later the click flaps";
  rt::remove_tree(dir);
}

}  // namespace
