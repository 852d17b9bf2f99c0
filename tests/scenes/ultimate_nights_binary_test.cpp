// The game binary in the after-night room on the ultimate route, confirmed through as a player would:
// night 3 for Tavik from its first page to the next location, and night 4 for Kasimo with the slide
// show up during the flashback and gone after it, the box's frame back.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game_binary.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/harness.h"

namespace {

class UltimateNightsInTheGame : public ::testing::Test {
 protected:
  void SetUp() override { dir = rt::make_temp_dir("ng-ultimate-nights-"); }
  void TearDown() override { rt::remove_tree(dir); }
  // The after-night room on that night for that guard, the locations' masks and scraps taken as given,
  // confirm tapped every fourth frame from the box's first page.
  nlohmann::json play(int night, int guard, const std::string& taken, long frames, const std::string& dump) {
    std::ofstream input(dir + "/input.txt");
    for (long f = 190; f < frames; f += 4) input << f << " tap Space\n";
    input.close();
    auto [code, out] = gametest::run_game(
        "--headless --frames " + std::to_string(frames) + " --save-dir " + dir + "/save --room MidnightCutscnes" +
        " --set Night=" + std::to_string(night) + " --set Guard=" + std::to_string(guard) + " --set 'SalvagedMasks=" +
        taken + "' --set 'SalvagedScraps=" + taken + "' --input " + dir + "/input.txt --dump " + dump);
    EXPECT_EQ(code, 0) << out;
    return nlohmann::json::parse(out, nullptr, false);
  }
  std::string dir;
};

TEST_F(UltimateNightsInTheGame, NightThreeGivesTavikTwentySixPagesAndConfirmingThemAllReachesTheNextLocation) {
  const std::string two = "[true,true,false,false]";
  nlohmann::json j = play(3, 1, two, 185, "room,oTextBox.TextPageNumber,debug");
  EXPECT_EQ(j["oTextBox.TextPageNumber"], 26 + 2) << "the content pages and the empty opening and closing";
  for (const auto& line : j["debug"]) EXPECT_EQ(line.get<std::string>().find("ultimate conversation"), std::string::npos);
  j = play(3, 1, two, 900, "room");
  EXPECT_EQ(j["room"], "MinigameStartup");
}

TEST_F(UltimateNightsInTheGame, NightFourShowsTheSlidesOnlyDuringTheFlashbackAndGivesTheBoxItsFrameBack) {
  rt::Harness h{game::boot()};
  ASSERT_TRUE(h.boot()) << h.error();
  const int box = rt::sprite_find("sTextBox"), nothing = rt::sprite_find("sNOTHING");
  const std::string all = "[true,true,true,true]";
  // Kasimo's flashback runs from page 27 to page 56.
  nlohmann::json j = play(4, 3, all, 900, "oTextBox.TextPage,oTextBox.TextBoxSprite,instances");
  ASSERT_GT(j["oTextBox.TextPage"].get<int>(), 27);
  ASSERT_LT(j["oTextBox.TextPage"].get<int>(), 57);
  EXPECT_EQ(j["instances"].value("oQVECutscene", 0), 1);
  EXPECT_EQ(j["oTextBox.TextBoxSprite"], nothing);
  j = play(4, 3, all, 1500, "oTextBox.TextPage,oTextBox.TextBoxSprite,instances");
  ASSERT_GT(j["oTextBox.TextPage"].get<int>(), 58);
  EXPECT_EQ(j["instances"].value("oQVECutscene", 0), 0);
  EXPECT_EQ(j["instances"].value("oCoilwickRevealCutscene", 0) + j["instances"].value("oCoilwickSlashCutscene", 0), 0);
  EXPECT_EQ(j["oTextBox.TextBoxSprite"], box);
}

}  // namespace
