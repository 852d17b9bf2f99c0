// Switching the monitor's systems and cameras by tabs, camera buttons and hotkeys, the saved camera
// through pages and lowerings, the shared W key, and the title line.
#include <sys/wait.h>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "office/monitor/monitor_support.h"

namespace monitortest {
namespace {

using game::slot::Cam1;
namespace sys = game::monitor_system;

class MonitorSwitching : public MonitorTest {};

TEST_F(MonitorSwitching, ThroughTheShopAndALoweringTheSavedCameraComesBack) {
  start();
  raise();
  use(Cam1 + 2);  // camera 3
  EXPECT_EQ(global::Cam, 3);
  EXPECT_EQ(global::SavedCam, 3);
  click(tab_spot(sys::kShop));
  EXPECT_EQ(global::MonitorSystem, sys::kShop);
  // Camera 0 stands for no camera shown; only SavedCam still knows about camera 3.
  EXPECT_EQ(global::Cam, 0);
  EXPECT_EQ(global::SavedCam, 3);
  click(tab_spot(sys::kCameras));
  EXPECT_EQ(global::MonitorSystem, sys::kCameras);
  EXPECT_EQ(global::Cam, 3);
  lower();
  raise();
  EXPECT_EQ(global::MonitorSystem, sys::kCameras);
  EXPECT_EQ(global::Cam, 3);
  EXPECT_EQ(global::SavedCam, 3);
}

// The same session through the game binary's scripted input and dump.
nlohmann::json run_binary(const std::string& dir, const std::string& script, int frames) {
  std::string file = dir + "/input.txt";
  if (FILE* f = std::fopen(file.c_str(), "w")) {
    std::fputs(script.c_str(), f);
    std::fclose(f);
  }
  // The error stream is thrown away, so what the pipe delivers is the dump alone and can be parsed
  // whole.
  std::string cmd = std::string(NG_GAME_BINARY) + " --headless --quiet --save-dir " + dir +
                    "/save --room Office --frames " + std::to_string(frames) + " --input " + file +
                    " --dump Cam,SavedCam,MonitorSystem 2>/dev/null";
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    // The output is read to its end before pclose waits for the process, so a long dump can't
    // block the binary on a full pipe.
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    EXPECT_EQ(WEXITSTATUS(pclose(p)), 0);
  }
  // With exceptions turned off, empty or broken output gives a discarded value here instead of
  // throwing.
  return nlohmann::json::parse(out, nullptr, false);
}

// No start() is needed: the binary is a process of its own, and the fixture only lends its folder
// for the input file and the save.
TEST_F(MonitorSwitching, TheBinarysScriptedSessionEndsOnTheSavedCamera) {
  // Monitor up (S), camera 3 (3), the Shop tab clicked, the Cameras tab clicked, down and up again.
  const std::string script =
      "2 tap S\n5 tap 3\n8 click left 149 316\n12 click left 33 316\n15 tap S\n18 tap S\n";
  // Ten frames end the run between the Shop click at 8 and the Cameras click at 12, so the dump
  // catches the shop page.
  nlohmann::json shop = run_binary(dir, script, 10);
  EXPECT_EQ(shop["MonitorSystem"], "Shop");
  EXPECT_EQ(shop["Cam"], 0);
  EXPECT_EQ(shop["SavedCam"], 3);
  // Twenty frames take in the whole script, with the lowering at 15 and the raise at 18.
  nlohmann::json end = run_binary(dir, script, 20);
  EXPECT_EQ(end["MonitorSystem"], "Cameras");
  EXPECT_EQ(end["Cam"], 3);
  EXPECT_EQ(end["SavedCam"], 3);
}

// One row of the table: before brings the monitor to the starting state and may be empty, act is
// the event under test, and the rest is the state and the exact list of sounds expected after it.
struct SwitchCase {
  const char* what;
  std::function<void(MonitorTest&)> before, act;
  std::string system;
  int cam, saved;
  std::vector<std::string> sounds;
};

// Every case starts with the monitor up on camera 1.
class SwitchTable : public MonitorTest {
 public:
  // Each row gets a freshly booted game, so no camera or page leaks from one row to the next. The
  // checks don't stop at a failure, so one run reports every row that is wrong.
  void go(const SwitchCase& c) {
    SCOPED_TRACE(c.what);
    start();
    raise();
    if (c.before) c.before(*this);
    // The raise and the preparation make sounds too. In the row that saves camera 4, the
    // preparation has already switched cameras, yet only the tab's click is expected.
    clear_sounds();
    c.act(*this);
    EXPECT_EQ(global::MonitorSystem, c.system);
    EXPECT_EQ(global::Cam, c.cam);
    EXPECT_EQ(global::SavedCam, c.saved);
    EXPECT_EQ(started_sounds(), c.sounds);
  }
};

// The rows follow three outcomes: a change of camera plays the switch sound, a change of page
// plays the click, and an event that changes nothing is silent. Hotkey slots count from camera 1,
// so Cam1 + 6 is camera 7, while camera_spot takes the camera's own number.
TEST_F(SwitchTable, EachEventDoesWhatTheSwitchingRulesSayAndNothingElse) {
  const std::vector<std::string> none, cam_switch = {"sfxCamSwitch"}, tab_click = {"sfxClick"};
  const SwitchCase cases[] = {
      {"a camera button to another camera",
       {},
       [](MonitorTest& t) { t.click(camera_spot(5)); },
       sys::kCameras,
       5,
       5,
       cam_switch},
      {"a camera hotkey to another camera",
       {},
       [](MonitorTest& t) { t.use(Cam1 + 6); },
       sys::kCameras,
       7,
       7,
       cam_switch},
      {"the button of the camera shown",
       {},
       [](MonitorTest& t) { t.click(camera_spot(1)); },
       sys::kCameras,
       1,
       1,
       none},
      {"the hotkey of the camera shown", {}, [](MonitorTest& t) { t.use(Cam1); }, sys::kCameras, 1, 1, none},
      {"the Vents tab from the cameras saves the camera", [](MonitorTest& t) { t.use(Cam1 + 3); },
       [](MonitorTest& t) { t.tab(sys::kVents); }, sys::kVents, 0, 4, tab_click},
      {"the Vents hotkey on the vent map", [](MonitorTest& t) { t.use(game::slot::VentsSystem); },
       [](MonitorTest& t) { t.use(game::slot::VentsSystem); }, sys::kVents, 0, 1, none},
      {"Vents to Shop keeps camera 0 and the saved camera",
       [](MonitorTest& t) {
         // Opening the vents saves camera 4 and sets the camera to 0. Going on to the shop must
         // not save that 0 over the 4.
         t.use(Cam1 + 3);
         t.use(game::slot::VentsSystem);
       },
       [](MonitorTest& t) { t.tab(sys::kShop); }, sys::kShop, 0, 4, tab_click},
      {"the Cameras hotkey from the games shows the saved camera",
       [](MonitorTest& t) {
         // Camera 6 is saved when the games page opens. Coming back restores it with the click
         // alone: the return counts as a change of page, not of camera.
         t.use(Cam1 + 5);
         t.tab(sys::kGames);
       },
       [](MonitorTest& t) { t.use(game::slot::CameraSystem); }, sys::kCameras, 6, 6, tab_click},
      {"the Cameras tab on the cameras",
       {},
       [](MonitorTest& t) { t.tab(sys::kCameras); },
       sys::kCameras,
       1,
       1,
       none},
      {"a camera hotkey on the shop", [](MonitorTest& t) { t.use(game::slot::ShopSystem); },
       [](MonitorTest& t) { t.use(Cam1 + 4); }, sys::kShop, 0, 1, none},
      {"a camera button's place on the vent map", [](MonitorTest& t) { t.use(game::slot::VentsSystem); },
       [](MonitorTest& t) { t.click(camera_spot(3)); }, sys::kVents, 0, 1, none},
      {"hotkeys and clicks with the monitor down", [](MonitorTest& t) { t.lower(); },
       [](MonitorTest& t) {
         // A camera key, a page key, a camera button and a tab are all tried in one row, since
         // none of them may change anything or make a sound.
         t.use(Cam1 + 4);
         t.use(game::slot::ShopSystem);
         t.click(camera_spot(2));
         t.tab(sys::kGames);
       },
       sys::kCameras, 1, 1, none},
  };
  for (const SwitchCase& c : cases) go(c);
}

// The state is checked both after the lowering and after the raise, which shows that the lowering
// itself resets the page. The Cameras round clicks the tab already shown, so it covers a lowering
// with no page change before it.
TEST_F(MonitorSwitching, LoweringOnAnyPageAndRaisingAgainShowsTheCamerasOnTheLastCamera) {
  for (const std::string& page : {sys::kCameras, sys::kVents, sys::kShop, sys::kGames}) {
    SCOPED_TRACE(page);
    start();
    raise();
    use(Cam1 + 4);
    click(tab_spot(page));
    lower();
    // Down, the monitor already stands on the cameras and the last camera.
    EXPECT_EQ(global::MonitorSystem, sys::kCameras);
    EXPECT_EQ(global::Cam, 5);
    raise();
    EXPECT_EQ(global::MonitorSystem, sys::kCameras);
    EXPECT_EQ(global::Cam, 5);
    EXPECT_EQ(global::SavedCam, 5);
  }
}

TEST_F(MonitorSwitching, TheSharedWKeyOpensTheVentMapWithTheMonitorUpAndTheMaskWithItDown) {
  start();
  // The rest of the test depends on both slots having the same key: the two use() calls then send
  // the same press, and only the monitor's position decides what it does.
  ASSERT_EQ(game::input_binding(game::slot::VentsSystem), game::input_binding(game::slot::Mask));
  raise();
  use(game::slot::VentsSystem);
  EXPECT_EQ(global::MonitorSystem, sys::kVents);
  EXPECT_EQ(global::MaskDown, 0);
  lower();
  use(game::slot::Mask);
  EXPECT_EQ(global::MaskDown, 1);
  // The lowering had already left the vents page, so finding the cameras here shows that the
  // second press moved the mask and didn't reopen the vent map.
  EXPECT_EQ(global::MonitorSystem, sys::kCameras);
  EXPECT_EQ(global::Cam, 1);
}

TEST_F(MonitorSwitching, TheTitleLineNamesTheCameraOrThePage) {
  start();
  // Entry 0 is empty because cameras count from 1 and 0 means none shown; camera 5 therefore reads
  // entry 5, "Restroom Hallway".
  EXPECT_EQ(global::CamName,
            (std::vector<std::string>{"", "Showroom", "Dining Area", "Pirate's Cove", "Staff Hallway",
                                      "Restroom Hallway", "Entrance", "Arcade", "Parts & Service"}));
  raise();
  use(Cam1 + 4);
  EXPECT_EQ(game::monitor_title(), "Restroom Hallway");
  use(game::slot::VentsSystem);
  EXPECT_EQ(game::monitor_title(), "");
  use(game::slot::ShopSystem);
  EXPECT_EQ(game::monitor_title(), "Spend your tokens for items here.");
  use(game::slot::GamesSystem);
  EXPECT_EQ(game::monitor_title(), "Play minigames to earn tokens.");
}

}  // namespace
}  // namespace monitortest
