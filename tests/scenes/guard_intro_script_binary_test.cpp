// The game binary played into a new game with an addon guard whose opening is its own dialogue script:
// the script's command list brings in a second actor on its page, and a file without a script still
// leaves the title screen for the first night.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game_binary.h"
#include "runtime/harness.h"

namespace {

// Past the intro and the logo to "New Game", four down past the built-in guards to the addon guard,
// confirm, and Easy: the intro's box opens in frame 376 on its first page. Then the confirms.
constexpr const char* kToTheIntro =
    "1 tap Space\n3 tap Space\n40 tap Space\n45 tap S\n50 tap S\n55 tap S\n60 tap S\n65 tap Space\n75 tap "
    "Space\n";

class GuardIntroScript : public ::testing::Test {
 protected:
  void SetUp() override { dir = rt::make_temp_dir("ng-intro-script-"); }
  void TearDown() override { rt::remove_tree(dir); }
  // An addon guard "Pat" that asks for its own opening, with that opening file.
  void guard(const std::string& opening) const {
    std::filesystem::create_directories(dir + "/save/addons/Pat/dialogue");
    std::ofstream(dir + "/save/addons/Pat/properties.txt") << R"({"new_opening_dialogue": true})";
    std::ofstream(dir + "/save/addons/Pat/dialogue/cutscene_Opening.txt") << opening;
  }
  nlohmann::json play(long frames, const std::string& confirms, const std::string& dump) const {
    std::ofstream(dir + "/input.txt") << kToTheIntro << confirms;
    auto [code, out] =
        gametest::run_game("--headless --frames " + std::to_string(frames) + " --save-dir " + dir +
                           "/save --room TitleScreenMap --input " + dir + "/input.txt --dump " + dump);
    EXPECT_EQ(code, 0) << out;
    return nlohmann::json::parse(out, nullptr, false);
  }

  std::string dir;
};

TEST_F(GuardIntroScript, TheScriptsSecondActorComesInWhenItsPageStarts) {
  guard(R"({"DIALOGUE": [["Hi", "Pat"], ["_func", [["addActor", 2, "sTalksprites_Brevin"]]], ["Two"]]})");
  struct Step {
    long frame;
    int page, actors;
  };
  for (const Step& s : {Step{429, 1, 1}, Step{431, 2, 2}, Step{460, 2, 2}}) {
    const nlohmann::json j = play(s.frame, "430 tap Space\n", "room,instances,oTextBox.TextPage");
    EXPECT_EQ(j["room"], "TitleScreenMap") << s.frame;
    EXPECT_EQ(j["oTextBox.TextPage"], s.page) << s.frame;
    EXPECT_EQ(j["instances"].value("oTalksprite", 0), s.actors)
        << s.frame << ": the guard's portrait, then Brevin";
  }
}

TEST_F(GuardIntroScript, AFileWithoutAScriptSaysSoAndTheIntroStillReachesTheFirstNight) {
  guard(R"({"OTHER": [["Hi"]]})");
  const nlohmann::json j =
      play(470, "400 tap Space\n410 tap Space\n420 tap Space\n430 tap Space\n", "room,debug");
  EXPECT_EQ(j["room"], "NightOpening");
  int lines = 0;
  for (const auto& d : j["debug"]) lines += d.get<std::string>() == "Dialogue could not be played";
  EXPECT_EQ(lines, 1);
}

}  // namespace
