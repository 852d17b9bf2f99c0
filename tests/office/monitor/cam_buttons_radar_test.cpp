// The camera radar: its mode from the run's upgrades (or the custom night's cheat), the icons of the
// tracked animatronics on their cameras' buttons, and the plain marks of the first radar.
#include "named_ids.h"
#include "office/monitor/monitor_support.h"
#include "roster/animatronic_table.h"
#include "roster/stage/skarvo.h"

namespace monitortest {
namespace {

using game::Upgrade;

class Radar : public MonitorTest {
 protected:
  // A night with the run's upgrades.
  void night_with(std::vector<game::Upgrade> upgrades) {
    start([&] { global::Upgrades = upgrade_ids(upgrades); });
    // The night's own Skarvo would mark his cove: the marks looked at here are the others'.
    rt::instance_destroy_all<game::oSkarvo>();
  }
  template <class T>
  T* one(int level, int id) {
    if (id >= 0) global::AILevels[static_cast<size_t>(id)] = level;
    T* a = rt::instance_first<T>();
    if (!a) a = rt::instance_create_depth<T>(0, 0, 0);
    return a;
  }
  std::vector<int> icons(int cam) {
    h->run(1);
    return button(cam)->CharsOnCam;
  }
};

TEST_F(Radar, TheModeComesFromTheUpgradesAndTheSecondRadarWins) {
  struct Case {
    std::vector<game::Upgrade> upgrades;
    int mode;
  } cases[] = {{{}, 0},
               {{Upgrade::CamRadar}, 1},
               {{Upgrade::CamRadarPlus}, 2},
               {{Upgrade::CamRadar, Upgrade::CamRadarPlus}, 2},
               {{Upgrade::CamRadarPlus, Upgrade::CamRadar}, 2},
               {{Upgrade::MiniMultiplier, Upgrade::Spawnkiller}, 0}};
  for (const Case& c : cases) {
    night_with(c.upgrades);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(button(n)->RadarMode, c.mode) << n;
  }
}

TEST_F(Radar, TheCustomNightsCheatGivesTheSecondRadar) {
  start([] {
    global::Night = game::NightValue::Custom();
    global::Upgrades = upgrade_ids({Upgrade::CamRadar});  // emptied by a custom night
    global::Cheats.assign(10, false);
    cheat_slot(game::Cheat::CamRadar) = true;
  });
  EXPECT_EQ(button(3)->RadarMode, 2);
}

TEST_F(Radar, TheFirstWalkerIsMarkedOnTheCameraOfItsStage) {
  night_with({Upgrade::CamRadarPlus});
  struct Case {
    std::string stage;
    int side, cam;
  } cases[] = {{"ShowStage", 0, 1}, {"DiningArea", 0, 2}, {"Hallway", -1, 4}, {"Doorway", 1, 5},
               {"Blocked", -1, 4},  {"Office", -1, 0},    {"Hallway", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage + " " + std::to_string(c.side));
    auto* t = one<oTobbin>(5, 0);
    t->Stage = c.stage;
    t->Side = c.side;
    h->run(1);
    for (int n = 1; n <= 8; ++n)
      EXPECT_EQ(button(n)->CharsOnCam, n == c.cam ? std::vector<int>{1} : std::vector<int>{}) << n;
  }
  // At level 0 it is not tracked.
  auto* t = one<oTobbin>(0, 0);
  t->Stage = "ShowStage";
  EXPECT_TRUE(icons(1).empty());
}

TEST_F(Radar, ListsAndSidesMarkEveryCameraTheyName) {
  night_with({Upgrade::CamRadarPlus});
  auto* ph = one<oPhantoms>(4, 19);
  ph->AmountOfPhantoms = 2;
  ph->CurrentCams = {0, 2, 0, 5, 1, 0, 0, 0, 0};  // camera 3 holds a phantom beyond the present ones
  auto* jt = one<oJollockTobbin>(4, 27);
  jt->Mode = game::jollock_mode::kHallway;
  jt->Side = -1;
  jt->ActualSide = 1;
  auto* dv = one<oDoravel>(4, 29);
  dv->SliceLocations = {false, false, true, false, false, false, false, false, true};
  h->run(1);
  EXPECT_EQ(button(1)->CharsOnCam, (std::vector<int>{9}));
  EXPECT_TRUE(button(3)->CharsOnCam.empty());
  EXPECT_EQ(button(4)->CharsOnCam, (std::vector<int>{8, 18}));
  EXPECT_EQ(button(5)->CharsOnCam, (std::vector<int>{19}));
  EXPECT_EQ(button(2)->CharsOnCam, (std::vector<int>{20}));
  EXPECT_EQ(button(8)->CharsOnCam, (std::vector<int>{20}));
  jt->Mode = game::jollock_mode::kWaiting;
  EXPECT_EQ(icons(4), (std::vector<int>{8}));
  EXPECT_TRUE(button(5)->CharsOnCam.empty());
}

TEST_F(Radar, OneButtonListsEachIconOnceInTableOrderBossAndDogIncluded) {
  night_with({Upgrade::CamRadarPlus});
  one<oTobbin>(5, 0)->Stage = "ShowStage";
  auto* sk = one<oSkrindle>(5, 9);
  sk->CurrentCam = 1;
  rt::instance_create_depth<oSkrindle>(0, 0, 0)->CurrentCam = 1;  // a second one: still one icon
  auto* dog = one<oRufflin>(3, 43);
  dog->CurrentCam = 1;
  dog->Active = true;
  auto* boss = with_salvage_boss();  // tracked whatever the levels say
  boss->CurrentCam = 1;
  EXPECT_EQ(icons(1), (std::vector<int>{1, 5, 22, 24}));
  dog->Active = false;
  EXPECT_EQ(icons(1), (std::vector<int>{1, 5, 24}));
}

TEST_F(Radar, TheFirstRadarOnlyMarksTheOccupiedCameras) {
  night_with({Upgrade::CamRadar});
  one<oTobbin>(5, 0)->Stage = "DiningArea";
  auto* sk = one<oSkrindle>(5, 9);
  sk->CurrentCam = 2;
  one<oDoravel>(4, 29)->SliceLocations = {false, false, false, false, false, false, false, true, false};
  h->run(1);
  for (int n = 1; n <= 8; ++n)
    EXPECT_EQ(button(n)->CharsOnCam, n == 2 || n == 7 ? std::vector<int>{0} : std::vector<int>{}) << n;
}

TEST_F(Radar, WithoutAnUpgradeNothingIsMarked) {
  night_with({});
  one<oTobbin>(5, 0)->Stage = "ShowStage";
  EXPECT_TRUE(icons(1).empty());
  EXPECT_EQ(game::radar_marks(), (std::vector<std::pair<int, int>>{{1, 1}}));  // tracked all the same
}

}  // namespace
}  // namespace monitortest
