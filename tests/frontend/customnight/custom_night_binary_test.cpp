// The custom-night menu played through the game binary with a script of pointer events: a held minus
// walking a level down to 0 on its repeat, a face click bringing it back, the back key, and a challenge
// scrolled into view, chosen and started.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/save_data.h"
#include "game_binary.h"
#include "rooms/game_boot.h"
#include "runtime/harness.h"

namespace {

using gametest::run_game;

class CustomNightBinary : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = rt::make_temp_dir("ng-cnmenu-bin-");
    // A records file that unlocks the whole roster, written by the game itself.
    rt::Harness::Options o;
    o.save_dir = dir;
    auto h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    for (int id = 0; id < 47; ++id) global::UnlockedAnimatronics[static_cast<size_t>(id)] = true;
    ASSERT_TRUE(game::save_permanent_data());
  }
  void TearDown() override { rt::remove_tree(dir); }

  // Plays the script in the menu, with tile 12 entering at 20, for that many frames and dumps the names.
  nlohmann::json play(const std::string& script, long frames, const std::string& dump) {
    std::ofstream(dir + "/input.txt") << script;
    auto [code, out] = run_game("--headless --frames " + std::to_string(frames) + " --save-dir " + dir +
                                " --room CustomNightMenu --set 'AILevels[12]=20' --input " + dir +
                                "/input.txt --dump " + dump);
    EXPECT_EQ(code, 0) << out;
    return nlohmann::json::parse(out, nullptr, false);
  }
  static int level12(const nlohmann::json& j) { return j["AILevels"][12].get<int>(); }

  std::string dir;
};

// Tile 12's minus, held from frame 30.
constexpr const char* kHoldMinus = "30 mouse 104 120\n30 down left\n";

TEST_F(CustomNightBinary, HoldingTileTwelvesMinusReachesOneAtFrame81AndZeroAt82AndStays) {
  struct Case {
    long frame;
    int level;
  };
  for (Case c : {Case{30, 19}, Case{45, 19}, Case{46, 18}, Case{81, 1}, Case{82, 0}, Case{120, 0}}) {
    const nlohmann::json j = play(kHoldMinus, c.frame, "AILevels,room");
    ASSERT_TRUE(j.contains("AILevels")) << j.dump();
    EXPECT_EQ(level12(j), c.level) << "frame " << c.frame;
  }
}

TEST_F(CustomNightBinary, AFaceClickAfterTheHoldBringsTheLevelToTwenty) {
  const std::string script =
      std::string(kHoldMinus) + "100 up left\n110 mouse 120 90\n111 click left 120 90\n";
  const nlohmann::json j = play(script, 115, "AILevels");
  EXPECT_EQ(level12(j), 20);
}

TEST_F(CustomNightBinary, TheBackKeyEntersTheTitleScreen) {
  const nlohmann::json j = play("20 tap Escape\n", 25, "room");
  EXPECT_EQ(j["room"], "TitleScreenMap");
}

TEST_F(CustomNightBinary, AChallengeScrolledIntoViewChosenAndConfirmedStartsTheNightAsThatChallenge) {
  // The list opens at frame 35; the scroll bar's down arrow is clicked at frames 40, 44, ... 68 and once
  // more at 72; row 15 then stands at y 200 and is chosen at frame 80; the confirm key starts at 90.
  std::string script = "35 click left 600 20\n";
  for (int i = 0; i < 9; ++i) script += std::to_string(40 + 4 * i) + " click left 632 312\n";
  script += "80 click left 500 210\n90 tap Space\n";
  const std::string dump =
      "room,oCustomNightMenu.ChallengesOffset,Challenge,ChallengeTitle,AILevels,Cheats,NightSpeedup";
  struct Case {
    long frame;
    double offset;
  };
  for (Case c : {Case{39, 0}, Case{67, 168}, Case{70, 192}, Case{77, 192}}) {
    const nlohmann::json j = play(script, c.frame, dump);
    EXPECT_EQ(j["oCustomNightMenu.ChallengesOffset"], c.offset) << "frame " << c.frame;
  }
  const nlohmann::json chosen = play(script, 85, dump);
  EXPECT_EQ(chosen["ChallengeTitle"], "Minute 2 Win It");
  std::vector<int> want(48, 0);
  want[17] = 21;
  want[26] = want[40] = want[41] = want[42] = 20;
  want[29] = 15;
  want[6] = 5;
  EXPECT_EQ(chosen["AILevels"].get<std::vector<int>>(), want);
  EXPECT_EQ(chosen["Cheats"].get<std::vector<bool>>(),
            (std::vector<bool>{true, true, true, false, false, false, false, false, false, false}));
  EXPECT_EQ(chosen["NightSpeedup"], 6);
  const nlohmann::json started = play(script, 95, dump);
  EXPECT_EQ(started["room"], "NightOpening");
  EXPECT_EQ(started["Challenge"], 15);
  EXPECT_EQ(started["AILevels"].get<std::vector<int>>(), want);
}

TEST_F(CustomNightBinary, TwoMinutesChosenInTheMenuStartTheOfficeClockAtFourAM) {
  // Minus four times from "6 Min.", the confirm key at frame 60, and again to pass the title card.
  std::string script;
  for (int i = 0; i < 4; ++i) script += std::to_string(40 + 4 * i) + " click left 492 282\n";
  script += "60 tap Space\n100 tap Space\n";
  const nlohmann::json j = play(script, 160, "room,Timer,NightSpeedup,Night");
  EXPECT_EQ(j["room"], "Office");
  EXPECT_EQ(j["Night"], "Custom");
  EXPECT_EQ(j["NightSpeedup"], 3);
  const double clock = j["Timer"].get<double>();
  EXPECT_GE(clock, 240) << "4 AM";
  EXPECT_LT(clock, 242) << "a second or so into the night";
}

}  // namespace
