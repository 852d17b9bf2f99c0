// The vent crawlers in whole custom nights run by the game's binary: BB alone, with nothing else there
// that could kill, ends the night by its kill; Toy Zibbet at level 20 against a mask worn all night never
// kills and pays tokens each time it is sent away (the fan keeps the heat off all night).
#include <cstdio>

#include "named_ids.h"
#include "office/night/night_fixture.h"

namespace venttest {
namespace {

class VentsBinary : public ::testing::Test {
 protected:
  void SetUp() override { dir = rt::make_temp_dir("ng-vents-bin-"); }
  void TearDown() override { rt::remove_tree(dir); }
  std::string dir;
};

constexpr const char* kCustomNight = "--room Office --set 'Night=\"Custom\"' ";

TEST_F(VentsBinary, BBAloneEndsTheNightWithItsKill) {
  nlohmann::json r = nighttest::run_binary(
      dir, std::string(kCustomNight) + "--set 'AILevels[14]=20' --frames 9000", "Jumpscare,DeathRecord");
  ASSERT_TRUE(r.contains("Jumpscare")) << r.dump();
  EXPECT_EQ(r["Jumpscare"], anim::BB);
  EXPECT_EQ(r["DeathRecord"][anim::BB], 1);
}

TEST_F(VentsBinary, ToyZibbetAgainstAMaskWornAllNightNeverKillsAndPaysTokens) {
  std::string script = dir + "/mask.txt";
  if (FILE* f = std::fopen(script.c_str(), "w")) {
    std::fputs("1 tap X\n3 tap W\n", f);  // the fan on against the heat, then the mask
    std::fclose(f);
  }
  const std::string args = std::string(kCustomNight) + "--set 'AILevels[7]=20' --frames 15000";
  nlohmann::json masked =
      nighttest::run_binary(dir, args + " --input " + script, "Tokens,MaskDown,DeathRecord");
  ASSERT_TRUE(masked.contains("Tokens")) << masked.dump();
  EXPECT_EQ(masked["MaskDown"], 1);
  EXPECT_EQ(masked["DeathRecord"][anim::ToyZibbet], 0);
  EXPECT_GE(masked["Tokens"].get<double>(), 5) << "one block's tokens each time it was sent away";
  // Without the mask the same night ends in its kill.
  if (FILE* f = std::fopen(script.c_str(), "w")) {
    std::fputs("1 tap X\n", f);
    std::fclose(f);
  }
  nlohmann::json bare = nighttest::run_binary(dir, args + " --input " + script, "Jumpscare,DeathRecord");
  EXPECT_EQ(bare["Jumpscare"], anim::ToyZibbet) << bare.dump();
}

}  // namespace
}  // namespace venttest
