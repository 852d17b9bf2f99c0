// The game binary played from the title screen into a new game by a script of key presses: the run file
// right after the choice, the records file untouched, and the cutscene's objects on their frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/animatronic_ids.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "game_binary.h"
#include "rooms/game_boot.h"
#include "runtime/files.h"
#include "runtime/harness.h"

namespace {

// The script: the first press skips the intro, the second throws the logo off (the menu comes 25 frames
// later), then "New Game", one down to "Tavik" and confirm: the choice lands in frame kChoice.
constexpr long kChoice = 50;
constexpr const char* kScript = "1 tap Space\n3 tap Space\n40 tap Space\n45 tap S\n50 tap Space\n";

using gametest::run_game;

class NewGameBinary : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = rt::make_temp_dir("ng-newgame-bin-");
    // A records file that holds deaths, unlocks and a changed setting, written by the game itself.
    rt::Harness::Options o;
    o.save_dir = dir;
    auto h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    global::DeathRecord[3] = 4;
    global::UnlockedAnimatronics[game::anim::Skarvo] = true;
    global::Settings[2][1] = global::Settings[2][1] == 0 ? 1 : 0;
    ASSERT_TRUE(game::save_permanent_data());
    records_before = read(game::records_file_name());
    std::ofstream(dir + "/input.txt") << kScript;
  }
  void TearDown() override { rt::remove_tree(dir); }

  std::string read(const std::string& name) const {
    return rt::files::read_file(dir + "/" + name).value_or("");
  }
  static nlohmann::json parsed(const std::string& text) {
    return nlohmann::json::parse(text.substr(0, text.find('\0')), nullptr, false);
  }
  // Plays until frame n of the cutscene (the choice is frame 1) and dumps the names.
  nlohmann::json play_to(long n, const std::string& dump) {
    auto [code, out] = run_game("--headless --frames " + std::to_string(kChoice + n - 1) + " --save-dir " +
                                dir + " --room TitleScreenMap --input " + dir + "/input.txt --dump " + dump);
    EXPECT_EQ(code, 0) << out;
    return nlohmann::json::parse(out, nullptr, false);
  }

  std::string dir;
  std::string records_before;
};

TEST_F(NewGameBinary, RightAfterChoosingTavikTheRunIsFreshAndTheRecordsAreAsTheyWere) {
  const nlohmann::json j = play_to(1, "room,oTitleMenu.CurMenu,oTitleMenu.Lock");
  EXPECT_EQ(j["room"], "TitleScreenMap");
  EXPECT_EQ(j["oTitleMenu.CurMenu"], "Null") << "the choice was taken in the script's last frame";
  EXPECT_EQ(j["oTitleMenu.Lock"], true);
  const nlohmann::json run = parsed(read(game::run_file_name()));
  EXPECT_EQ(run["_Night"], 1);
  EXPECT_EQ(run["_Difficulty"], 1);
  EXPECT_EQ(run["_Guard"], 1);
  EXPECT_EQ(run["_Salvages"], (nlohmann::json{0, 1, 2, 3, 16}));
  EXPECT_EQ(run["_CanContinue"], true);
  EXPECT_TRUE(run["_Upgrades"].empty());
  EXPECT_EQ(run["_Deaths"], (nlohmann::json{0, 0, 0, 0, 0, 0}));
  const nlohmann::json records = parsed(read(game::records_file_name()));
  const nlohmann::json before = parsed(records_before);
  for (const char* key :
       {"_DeathRecord", "_UnlockedAnimatronics", "_Settings", "_FunValue", "_GameFirstOpened"})
    EXPECT_EQ(records[key], before[key]) << key;
}

TEST_F(NewGameBinary, TheCutscenesObjectsComeOnTheirFrames) {
  struct Step {
    long frame;
    int taxis, silhouettes, boxes;
  };
  const Step steps[] = {{29, 0, 0, 0},  {30, 1, 0, 0},  {170, 1, 0, 0},
                        {171, 1, 1, 0}, {300, 1, 1, 0}, {301, 1, 1, 1}};
  for (const Step& s : steps) {
    SCOPED_TRACE("frame " + std::to_string(s.frame));
    const nlohmann::json j =
        play_to(s.frame, "instances,oTitleTaxi.Frame,oTitleTaxi.x,oTextBox.TextPageNumber");
    const nlohmann::json& n = j["instances"];
    EXPECT_EQ(n.value("oTitleTaxi", 0), s.taxis);
    EXPECT_EQ(n.value("oTitleGuardSilhouette", 0), s.silhouettes);
    EXPECT_EQ(n.value("oTextBox", 0), s.boxes);
    if (s.frame == 171) {
      EXPECT_EQ(j["oTitleTaxi.Frame"], 141) << "taxi frame 140 has been drawn";
      EXPECT_NEAR(j["oTitleTaxi.x"].get<double>(), 320, 0.5);
    }
    if (s.boxes) {
      EXPECT_EQ(j["oTextBox.TextPageNumber"], 8 + 2) << "Tavik's eight pages and the two empty ones";
    }
  }
}

}  // namespace
