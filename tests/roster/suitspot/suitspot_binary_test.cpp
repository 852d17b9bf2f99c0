// The suit-spot visitors and the mask threats through the game binary: a night of Withered Zibbet at
// level 20 outlasted with the mask on, and Klonkle's place in the office by the night's boss mode.
#include <fstream>

#include "office/night/night_fixture.h"

namespace suitspottest {
namespace {

class SuitSpotBinary : public ::testing::Test {
 protected:
  void SetUp() override { dir = rt::make_temp_dir("ng-suitspot-bin-"); }
  void TearDown() override { rt::remove_tree(dir); }
  std::string dir;
};

TEST_F(SuitSpotBinary, WitheredZibbetAtLevel20PaysTheGuardWhoWearsTheMaskFromTheFirstFrame) {
  const std::string script = dir + "/mask.txt";
  std::ofstream(script) << "# the mask, on in the first frame and never off\n1 tap W\n";
  nlohmann::json d = nighttest::run_binary(
      dir,
      "--room Office --set 'Night=\"Custom\"' --set 'AILevels[11]=20' --input " + script + " --frames 4700",
      "room,Tokens,MaskDown,oWitheredZibbet.Exposure,oCamera.Freeze");
  ASSERT_TRUE(d.contains("room")) << d.dump();
  EXPECT_EQ(d["room"], "Office");
  EXPECT_EQ(d["MaskDown"], 1);
  EXPECT_EQ(d["oCamera.Freeze"], false) << "no death";
  EXPECT_GE(d["Tokens"].get<double>(), 1) << "it came, found the mask and left";
  EXPECT_EQ(d["oWitheredZibbet.Exposure"], 0);
}

TEST_F(SuitSpotBinary, TheOfficeHoldsOneKlonkleOnANumberedNightAndNoneOnABossNight) {
  struct Case {
    const char* night;
    int klonkles;
  };
  for (const Case& c : {Case{"--set Night=2", 1}, Case{"--set Night=6 --set Route=3", 0},
                        Case{"--set 'Night=\"Custom\"' --set Route=2", 0}}) {
    SCOPED_TRACE(c.night);
    nlohmann::json d = nighttest::run_binary(dir, std::string("--room Office ") + c.night + " --frames 5",
                                             "room,oCamera.BossMode,instances");
    ASSERT_TRUE(d.contains("instances")) << d.dump();
    EXPECT_EQ(d["room"], "Office");
    EXPECT_EQ(d["oCamera.BossMode"] == 0, c.klonkles == 1);
    EXPECT_EQ(d["instances"].value("oKlonkle", 0), c.klonkles);
  }
}

}  // namespace
}  // namespace suitspottest
