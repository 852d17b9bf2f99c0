// The King's Prize bought through the game binary on night 3, the way a player buys it: the monitor up,
// the shop page, a click on its row. Its prize text shows from the wheel's frame 200, and the wheel is
// gone from the room well within 400 frames.
#include <cstdio>
#include <string>

#include "office/night/night_fixture.h"

namespace {

// Monitor up at frame 2, the shop at 4, the King's Prize row (the second window) clicked at 6: the wheel
// is made in frame 6, so its frame n runs in game frame 6 + n, after which its Frame reads n + 1.
constexpr const char* kScript = "2 tap S\n4 tap E\n6 click left 78 74\n";
constexpr int kBought = 6;

class KingsPrizeBinary : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = rt::make_temp_dir("ng-prize-bin-");
    script = dir + "/input.txt";
    if (FILE* f = std::fopen(script.c_str(), "w")) {
      std::fputs(kScript, f);
      std::fclose(f);
    }
  }
  void TearDown() override { rt::remove_tree(dir); }
  // The night with its starter tokens, run for the frames.
  nlohmann::json run(int frames) {
    return nighttest::run_binary(dir,
                                 "--frames " + std::to_string(frames) +
                                     " --room Office --set Night=3 --set 'Upgrades=[22]' --input " + script,
                                 "Tokens,oShopItem_KingsPrize.Frame,oShopItem_KingsPrize.ItemChosen,"
                                 "oShopItem_KingsPrize.TextShown,instances");
  }
  std::string dir, script;
};

TEST_F(KingsPrizeBinary, ItsTextShowsFromFrame200AndItIsGoneWithin400Frames) {
  nlohmann::json before = run(kBought + 199);
  ASSERT_EQ(before["instances"]["oShopItem_KingsPrize"], 1) << before.dump();
  EXPECT_EQ(before["Tokens"], 25) << "bought for its 5 tokens";
  EXPECT_EQ(before["oShopItem_KingsPrize.Frame"], 200) << "its frames 0 to 199 have run";
  EXPECT_EQ(before["oShopItem_KingsPrize.TextShown"], false);

  nlohmann::json at = run(kBought + 200);
  ASSERT_EQ(at["instances"]["oShopItem_KingsPrize"], 1) << at.dump();
  EXPECT_EQ(at["oShopItem_KingsPrize.Frame"], 201);
  EXPECT_EQ(at["oShopItem_KingsPrize.TextShown"], true) << "from its frame 200 on";
  const std::string text = at["oShopItem_KingsPrize.ItemChosen"]["Description"];
  EXPECT_TRUE(text.rfind("Score! ", 0) == 0 || text.rfind("Bad luck! ", 0) == 0) << text;
  EXPECT_EQ(before["oShopItem_KingsPrize.ItemChosen"], at["oShopItem_KingsPrize.ItemChosen"])
      << "drawn once, when it was bought";

  nlohmann::json after = run(kBought + 400);
  EXPECT_FALSE(after["instances"].contains("oShopItem_KingsPrize")) << after.dump();
}

}  // namespace
