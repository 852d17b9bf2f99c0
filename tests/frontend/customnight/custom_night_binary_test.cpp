// The custom-night menu played through the game binary with a script of pointer events: a held minus
// walking a level down to 0 on its repeat, a face click bringing it back, and the back key.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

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

}  // namespace
