// The developer console driven from outside, as the game binary's input scripts drive it: typed lines
// and Enter, the dumps of its history, and F12 and the rooms it leads to.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "foundation/startup_test_support.h"
#include "runtime/harness.h"

namespace {

using nlohmann::json;

// Colours appear in the dump as plain integers with red in the lowest byte: 65280 is 255 * 256,
// full green, and 4210752 is 64 in each of the three bytes.
constexpr int kGreen = 65280, kGrey = 4210752, kRed = 255;

// Each test gets its own temporary directory for the input script and the save, removed again
// afterwards.
class ConsoleScript : public ::testing::Test {
 protected:
  void SetUp() override { dir = rt::make_temp_dir("ng-console-"); }
  void TearDown() override { rt::remove_tree(dir); }

  // Runs the game in the console's room with the script's lines, one command typed every three frames
  // and entered the frame after; gives the dump of the names.
  json play(const std::vector<std::string>& commands, const std::string& dump, const std::string& extra = "",
            const std::vector<std::string>& more_lines = {}) {
    const std::string script = dir + "/input.txt";
    {
      // The stream lives in an inner block so that the script is flushed and closed before the
      // game opens it.
      std::ofstream out(script);
      int frame = 1;
      for (const std::string& c : commands) {
        // Command n is typed on frame 3n - 2 and entered on 3n - 1: frames 1 and 2, then 4 and 5.
        // The 60 frames of the run therefore hold at most 20 commands.
        out << frame << " type " << c << "\n" << frame + 1 << " tap Enter\n";
        frame += 3;
      }
      for (const std::string& l : more_lines) out << l << "\n";
    }
    // A test may play several times in one directory; removing the save keeps one run's unlocks
    // out of the next.
    rt::remove_tree(dir + "/save");
    int rc = 0;
    // The extra options are pasted in as they stand, so callers put their own quotes around values
    // with brackets.
    const std::string out =
        startuptest::run_binary("--headless --save-dir " + dir + "/save --room CheatRoom " +
                                    "--frames 60 --input " + script + " --dump " + dump + " " + extra,
                                rc);
    EXPECT_EQ(rc, 0) << out;
    // With exceptions off, output that is not JSON gives a discarded value, which callers check
    // before reading any key.
    return json::parse(out, nullptr, false);
  }

  std::string dir;
};

TEST_F(ConsoleScript, ErrorsAreRedEchoesGreyAndAnUnlockOfTrophiesQueuesNoToast) {
  json j = play({"unlock everything", "room", "Unlock animatronics", "unlock trophies"},
                "room,UnlockedTrophies,TrophyQueue,oCheatPrompter.PreviousInputs,oCheatPrompter.CurrentLine");
  ASSERT_FALSE(j.is_discarded());
  EXPECT_EQ(j["room"], "CheatRoom");
  auto line = [](const char* text, int colour) { return json{{"Text", text}, {"LineColor", colour}}; };
  EXPECT_EQ(
      j["oCheatPrompter.PreviousInputs"],
      json::array({line("Welcome to the command prompt!", kGreen), line("Press F12 again to quit.", kGreen),
                   line("unlock everything", kGrey), line("ERR: Invalid command.", kRed), line("room", kGrey),
                   line("ERR: Room does not exist.", kRed), line("Unlock animatronics", kGrey),
                   line("unlock trophies", kGrey), line("Got credit for all trophies!", kGreen)}));
  EXPECT_EQ(j["oCheatPrompter.CurrentLine"], "");
  // Looping over a missing, null value would run zero times and pass, so the type is checked
  // first.
  ASSERT_TRUE(j["UnlockedTrophies"].is_array());
  for (const json& t : j["UnlockedTrophies"]) EXPECT_EQ(t, true);
  // An explicit empty array is needed, as a default JSON value is null and would not equal it.
  EXPECT_EQ(j["TrophyQueue"], json::array());
}

TEST_F(ConsoleScript, CommandsThatLeaveTheConsoleSetTheirGlobalsAndEnterTheirRoom) {
  struct Case {
    const char* command;
    const char* sets;
    const char* room;
    json globals;
  };
  const json salvages = {20, 33, 35, 34, 0, 1, 2, 3, 16, 13, 14, 7, 30, 38};
  // The options start the globals away from most results: a plain "boss" keeps route 1 but brings
  // difficulty 3 down to 0, and "boss Salvage" moves the route from 1 to 3.
  const Case cases[] = {
      {"room Office", "--set Night=4 --set Difficulty=2", "Office", {{"Night", 4}, {"Difficulty", 2}}},
      {"boss",
       "--set Route=1 --set Difficulty=3",
       "NightOpening",
       {{"Night", 6}, {"Route", 1}, {"Difficulty", 0}, {"AllTimeSalvages", salvages}}},
      {"boss Salvage", "--set Route=1", "NightOpening", {{"Night", 6}, {"Route", 3}, {"Difficulty", 0}}},
      {"cutscene ultimate 5 tillwick",
       "--set 'Upgrades=[2]'",
       "MidnightCutscnes",
       {{"Night", 5},
        {"SalvagedMasks", {true, true, true, true}},
        {"SalvagedScraps", {true, true, true, true}},
        {"Upgrades", {41}}}},
  };
  for (const Case& c : cases) {
    json j =
        play({c.command}, "room,Night,Route,Difficulty,AllTimeSalvages,SalvagedMasks,SalvagedScraps,Upgrades",
             c.sets);
    ASSERT_FALSE(j.is_discarded()) << c.command;
    EXPECT_EQ(j["room"], c.room) << c.command;
    // Only the globals a case names are compared. A name absent from the dump reads as null and
    // fails the comparison.
    for (auto it = c.globals.begin(); it != c.globals.end(); ++it)
      EXPECT_EQ(j[it.key()], it.value()) << c.command << ": " << it.key();
  }
}

TEST_F(ConsoleScript, CutsceneOnNightZeroChangesNothingAndSaysSo) {
  const std::string names = "room,Night,SalvagedMasks,SalvagedScraps,Upgrades,oCheatPrompter.PreviousInputs";
  // A run without commands but with the same options gives the baseline, so the comparison covers
  // whatever the launch itself does to these globals.
  json before = play({}, names, "--set Night=3 --set 'Upgrades=[2]'");
  json after = play({"cutscene good 0"}, names, "--set Night=3 --set 'Upgrades=[2]'");
  ASSERT_FALSE(after.is_discarded());
  EXPECT_EQ(after["room"], "CheatRoom");
  for (const char* g : {"Night", "SalvagedMasks", "SalvagedScraps", "Upgrades"})
    EXPECT_EQ(after[g], before[g]) << g;
  // The error is the reply to the only command, so it has to be the last history line.
  EXPECT_EQ(after["oCheatPrompter.PreviousInputs"].back(),
            (json{{"Text", "ERR: Invalid command."}, {"LineColor", kRed}}));
}

TEST_F(ConsoleScript, F12InTheConsoleGoesToTheTitleLeavingNoConsole) {
  // The command is entered on frame 2, well before F12 on frame 10, and the remaining frames leave
  // time for the title to open.
  json j = play({"devmode"}, "room,instances,DevMode", "", {"10 tap F12"});
  ASSERT_FALSE(j.is_discarded());
  EXPECT_EQ(j["room"], "TitleScreenMap");
  // The instances are counted by type name, and a type with none is expected to have no key at
  // all.
  EXPECT_FALSE(j["instances"].contains("oCheatPrompter")) << j["instances"];
  EXPECT_EQ(j["instances"]["oSuperGameManager"], 1);
  EXPECT_EQ(j["DevMode"], true) << "developer mode outlives the console";
}

TEST_F(ConsoleScript, RoomInitLeavesOneGameManager) {
  // The room is entered on frame 2 of 60, so the result shows where the game settles, not just the
  // moment of arrival.
  json j = play({"room Init"}, "room,instances");
  ASSERT_FALSE(j.is_discarded());
  EXPECT_EQ(j["room"], "Init");
  EXPECT_EQ(j["instances"]["oSuperGameManager"], 1) << j["instances"];
  EXPECT_FALSE(j["instances"].contains("oCheatPrompter"));
}

}  // namespace
