// The timed items through the game binary, as a player gets them on night 3 with the starter tokens:
// bought on the shop page, the monitor lowered, switched on with a click on the first slot of the row.
#include <cstdio>

#include "office/night/night_fixture.h"

namespace itemstest {
namespace {

// Runs the night for frames with the input script and dumps the names.
nlohmann::json play(const std::string& dir, const std::string& script, int frames, const std::string& dump) {
  const std::string file = dir + "/input.txt";
  if (FILE* f = std::fopen(file.c_str(), "w")) {
    std::fputs(script.c_str(), f);
    std::fclose(f);
  }
  return nighttest::run_binary(dir,
                               "--frames " + std::to_string(frames) +
                                   " --room Office --set Night=3 --set 'Upgrades=[22]'"
                                   // a run without the music box, which these nights outlast
                                   " --set 'AllTimeSalvages=[0,1,2,3]' --input " +
                                   file,
                               dump);
}

// The monitor up on the shop page, a click on a row, the monitor down again.
std::string buy(const char* row_centre) {
  return std::string("4 tap S\n6 tap E\n8 click left ") + row_centre + "\n12 tap S\n";
}

int count_of(const nlohmann::json& dump, const char* type) {
  return dump["instances"].value(type, 0);
}

TEST(TimedItemsBinary, LaserDoorsHoldBothDoorwaysAndGiveTheLeftDoorBackClosed) {
  const std::string dir = rt::make_temp_dir("ng-laser-");
  // The left door closed first; the item switched on at frame 50 works 3,601 frames.
  const std::string script = "2 tap A\n" + buy("78 138") + "50 click left 104 18\n";
  const std::string names = "Doors,Usage,Tokens,oShopItem_LaserDoors.Active,oDoor.y,oDoor.BaseY,instances";
  nlohmann::json on = play(dir, script, 100, names);
  ASSERT_TRUE(on.contains("Doors")) << on.dump();
  EXPECT_EQ(on["Tokens"], 10);
  EXPECT_EQ(on["oShopItem_LaserDoors.Active"], true);
  EXPECT_EQ(on["Doors"], nlohmann::json::array({1, 1}));
  EXPECT_EQ(on["Usage"], 0);
  EXPECT_EQ(count_of(on, "oLaserDoor"), 2);
  EXPECT_LT(on["oDoor.y"].get<double>(), on["oDoor.BaseY"].get<double>());  // the left door is up

  nlohmann::json off = play(dir, script, 3700, names);
  EXPECT_EQ(off["Doors"], nlohmann::json::array({1, 0}));
  EXPECT_EQ(off["Usage"], 1);
  EXPECT_EQ(count_of(off, "oLaserDoor"), 0);
  EXPECT_EQ(count_of(off, "oShopItem_LaserDoors"), 0);
  EXPECT_EQ(off["oDoor.y"], off["oDoor.BaseY"]);  // down again
  rt::remove_tree(dir);
}

TEST(TimedItemsBinary, AnARMaskTakesTheWornMaskOffAndRefusesItUntilItEnds) {
  const std::string dir = rt::make_temp_dir("ng-armask-");
  // The mask put on at 40, the item switched on at 50; presses of the mask key at 60 and after the end.
  const std::string script = buy("30 138") + "40 tap W\n50 click left 104 18\n60 tap W\n3680 tap W\n";
  const std::string names = "MaskDown,Tokens,oShopItem_ARMask.Active,instances";
  nlohmann::json worn = play(dir, script, 45, names);
  ASSERT_TRUE(worn.contains("MaskDown")) << worn.dump();
  EXPECT_EQ(worn["MaskDown"], 1);
  EXPECT_EQ(worn["Tokens"], 15);
  nlohmann::json on = play(dir, script, 100, names);
  EXPECT_EQ(on["MaskDown"], 0);
  EXPECT_EQ(on["oShopItem_ARMask.Active"], true);
  EXPECT_EQ(count_of(on, "oMarriMask"), 1);
  nlohmann::json ended = play(dir, script, 3670, names);
  EXPECT_EQ(ended["MaskDown"], 0);
  EXPECT_EQ(count_of(ended, "oMarriMask"), 0);
  nlohmann::json after = play(dir, script, 3690, names);
  EXPECT_EQ(after["MaskDown"], 1);
  rt::remove_tree(dir);
}

}  // namespace
}  // namespace itemstest
