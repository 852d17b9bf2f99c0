// The runner through the game binary as a night brings it: the office on a custom night whose one-timers
// all act at once, with the runner at level 20.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "minigames/binary_run.h"
#include "runtime/harness.h"

namespace {

TEST(RunnerBinary, AtLevel20OnAllAtOnceTheRunnerOpensInTheFirstSecondWithItsSpeedLivesAndFiveScreens) {
  const std::string dir = rt::make_temp_dir("ng-runner-");
  std::vector<int> levels(48, 0);
  levels[41] = 20;
  nlohmann::json d = minitest::run_binary(
      dir,
      "--seed 3 --frames 60 --room Office --set 'Night=\"Custom\"' --set 'ChallengeTitle=\"Minute 2 Win It\"'"
      " --set 'AILevels=" +
          nlohmann::json(levels).dump() +
          "' --dump oPixbrat_Player.Speed,oPixbrat_Player.Lives,oPixbrat_Player.LevelQueue,"
          "oPixbrat_Player.StartupFrames,oPixbrat.Activated",
      "");
  ASSERT_TRUE(d.is_object()) << d.dump();
  EXPECT_EQ(d["oPixbrat.Activated"], true);
  EXPECT_EQ(d["oPixbrat_Player.Speed"], 3);
  EXPECT_EQ(d["oPixbrat_Player.Lives"], 10);
  ASSERT_TRUE(d["oPixbrat_Player.LevelQueue"].is_array()) << d.dump();
  EXPECT_EQ(d["oPixbrat_Player.LevelQueue"].size(), 5u);
  EXPECT_GT(d["oPixbrat_Player.StartupFrames"].get<int>(), 120) << "opened within the first second";
  rt::remove_tree(dir);
}

}  // namespace
