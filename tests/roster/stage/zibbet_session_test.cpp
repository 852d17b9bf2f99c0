// A custom night with Zibbet alone at level 20, played through the game binary: the monitor kept up sends
// him through the open left door; the left door shut keeps him out all the same.
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "runtime/harness.h"

namespace {

class ZibbetSession : public ::testing::Test {
 protected:
  void SetUp() override { dir = rt::make_temp_dir("ng-zibbet-"); }
  void TearDown() override { rt::remove_tree(dir); }

  // Runs Office for that many frames with the input script; the dump of the named values at the end.
  nlohmann::json run(const std::string& script, long frames, const std::string& dump) {
    // A save folder for each run: the records keep the deaths of the runs before.
    std::string save = dir + "/save" + std::to_string(++runs);
    std::string input = dir + "/input.txt";
    if (FILE* f = std::fopen(input.c_str(), "w")) {
      std::fputs(script.c_str(), f);
      std::fclose(f);
    }
    std::string cmd = std::string(NG_GAME_BINARY) + " --headless --quiet --seed 7 --save-dir " + save +
                      " --room Office --set 'Night=\"Custom\"' --set 'AILevels[1]=20' --frames " +
                      std::to_string(frames) + " --input " + input + " --dump " + dump + " 2>/dev/null";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
      char buf[4096];
      while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
      EXPECT_EQ(WEXITSTATUS(pclose(p)), 0) << cmd;
    }
    return nlohmann::json::parse(out, nullptr, false);
  }
  std::string dir;
  int runs = 0;
};

// The monitor up (S) from frame 10; with "A" the left door is shut first.
const char* const kMonitorUp = "10 tap S\n";
const char* const kDoorShutMonitorUp = "5 tap A\n10 tap S\n";

TEST_F(ZibbetSession, WithTheMonitorUpHeKillsFromTheLeftAndTheShutLeftDoorKeepsHimOut) {
  nlohmann::json end = run(kMonitorUp, 4000, "Jumpscare,TimeOfDeath,DeathRecord");
  ASSERT_TRUE(end.is_object());
  EXPECT_EQ(end["Jumpscare"], 1);
  EXPECT_EQ(end["DeathRecord"][1], 1);
  // The same night again, stopped while his jumpscare shows: it lunges from the left.
  long death = std::lround(end["TimeOfDeath"].get<double>() * 60);
  ASSERT_GT(death, 600);
  nlohmann::json scare = run(kMonitorUp, death + 10, "Jumpscare,oJumpscare.Side");
  EXPECT_EQ(scare["Jumpscare"], 1);
  EXPECT_EQ(scare["oJumpscare.Side"], -1);

  nlohmann::json shut = run(kDoorShutMonitorUp, 4000, "Jumpscare,DeathRecord,Doors,room,oZibbet.Stage");
  ASSERT_TRUE(shut.is_object());
  EXPECT_EQ(shut["Jumpscare"], 0);
  EXPECT_EQ(shut["DeathRecord"][1], 0);
  EXPECT_EQ(shut["Doors"][0], 1);
  EXPECT_EQ(shut["room"], "Office");
  EXPECT_FALSE(shut["oZibbet.Stage"].is_null()) << "still on his rounds";
}

}  // namespace
