// The game manager after start-up: the clocks in every room and while paused, the GUI mouse, one manager
// only, the developer keys, the developer screenshots and the records save at game end.
#include <gmock/gmock.h>

#include "dialogue/guards.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/image.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/reflect.h"
#include "startup_test_support.h"

using namespace startuptest;
using nlohmann::json;

namespace {

// Drives a launched game by input and frame steps, then reads the globals, the manager instance,
// the audio trace or the files in the test's own save folder. Most tests begin with
// launch_to_warning, which runs 84 frames, past the one restart and until the warning screen has
// settled. Files that the start-up should read are put in place before the launch that reads them.
// Values that the manager's create resets, such as DevMode, have to be set after the restart to
// last.
constexpr double kFrame = 1.0 / 60;

TEST_F(Launch, BothClocksCountASixtiethASecondEveryFrameInEveryRoom) {
  rt::Harness& h = launch_to_warning();
  // A stand-in room, a room with a file, the first room again, and a paused game (every other
  // instance deactivated).
  for (const char* room : {"WarningScreen", "TitleScreenMap", "Office", "Init", "paused"}) {
    if (std::string(room) == "paused") {
      rt::instance_deactivate_all(manager());
    } else if (h.room() != room) {
      // The room change comes before the two readings below, so the difference covers just the 90
      // frames that follow, 1.5 seconds.
      h.goto_room(room);
    }
    double play = global::Playtime, run = global::RunTime;
    h.run(90);
    EXPECT_NEAR(global::Playtime - play, 90 * kFrame, 1e-9) << room;
    EXPECT_NEAR(global::RunTime - run, 90 * kFrame, 1e-9) << room;
  }
  rt::instance_activate_all();
}

TEST_F(Launch, RunTimeStartsFromTheRunFileAndPlaytimeFromTheRecords) {
  // This launch is there to make both save files; the test then changes one field in each and
  // keeps the rest as the game wrote it.
  launch();
  json run = read_save(path(game::run_file_name()));
  run["_RunTime"] = 100.5;
  write_save(path(game::run_file_name()), run);
  json rec = read_save(records_path());
  rec["_Playtime"] = 5000;
  write_save(records_path(), rec);
  rt::Harness& h = launch();
  // These 60 frames include the warning screen's restart of the game, so the sums also show that a
  // restart loses no time and does not load the old start values again: 100.5 + 1 and 5000 + 1.
  h.run(60);
  EXPECT_NEAR(global::RunTime, 101.5, 1e-9);
  EXPECT_NEAR(global::Playtime, 5001, 1e-9);
}

TEST_F(Launch, EnteringTheFirstRoomAgainKeepsOneManagerAndOneClock) {
  rt::Harness& h = launch_to_warning();
  ASSERT_NE(manager(), nullptr);
  const rt::InstanceId first_id = manager()->id();
  // A mark on the surviving instance: if its create ran again, the count would go back to 0.
  manager()->ScreenshotsTaken = 7;
  h.goto_room("Init");
  EXPECT_EQ(managers(), 1) << "the manager the room placed again destroyed itself";
  EXPECT_EQ(manager()->id(), first_id);
  EXPECT_EQ(manager()->ScreenshotsTaken, 7) << "the first manager's create did not run again";
  double play = global::Playtime;
  // With a second manager counting as well, 60 frames would add two seconds instead of one.
  h.run(60);
  EXPECT_NEAR(global::Playtime - play, 1.0, 1e-9);
  EXPECT_EQ(h.room(), "Init") << "the copy's create stopped before sending the game on";
  // The developer's room restart of the first room does the same.
  global::DevMode = true;
  h.tap(rt::vk::f11);
  h.run(2);
  EXPECT_EQ(managers(), 1);
  EXPECT_EQ(manager()->id(), first_id);
}

TEST_F(Launch, TheManagerKeepsTheGuiMouseAndTheMouseOfTheFrameBefore) {
  rt::Harness& h = launch_to_warning();
  h.mouse(100, 50);
  h.run(1);
  EXPECT_EQ(h.global("MouseX").number(), 100);
  EXPECT_EQ(h.global("MouseY").number(), 50);
  h.mouse(320, 200);
  h.run(1);
  // The old position has to be saved before the new one is read. In the other order PrevMouseX
  // would already be 320 here.
  EXPECT_EQ(h.global("PrevMouseX").number(), 100);
  EXPECT_EQ(h.global("PrevMouseY").number(), 50);
  EXPECT_EQ(h.global("MouseX").number(), 320);
  EXPECT_EQ(h.global("MouseY").number(), 200);
}

TEST_F(Launch, TheManagersCreateResetsItsValues) {
  rt::Harness& h = launch();
  // Both values are spoilt after boot but before the restart, so they are clean below only if the
  // manager made by the restart resets them.
  global::TrophyQueue.push_back(game::TrophyQueueEntry{});
  global::DevMode = true;
  h.run(kFirstWarningFrame);  // the restart makes the manager again
  EXPECT_TRUE(global::TrophyQueue.empty());
  EXPECT_FALSE(global::DevMode);
  EXPECT_EQ(manager()->depth, -99) << "its GUI overlay draws above every other instance's";
  EXPECT_EQ(h.global("TrophyQueue").to_json(), json::array());
}

// One key attempt: the held keys go down a frame before key is tapped, and the outcome is compared
// two frames after that.
struct KeyCase {
  const char* name;
  bool dev_mode;
  std::vector<int> held;
  int key;
  const char* room_after;
  bool warning_left;  // the warning screen's instance still exists
};

TEST_F(Launch, DeveloperKeys) {
  // The rows separate the two conditions: F11 depends on developer mode, while F12 depends on both
  // chord keys being held and works with developer mode off.
  const KeyCase cases[] = {
      {"F11 without developer mode", false, {}, rt::vk::f11, "WarningScreen", true},
      {"F12 without the chord", true, {}, rt::vk::f12, "WarningScreen", true},
      {"F12 with one chord key", true, {game::kDevChordKeys[0]}, rt::vk::f12, "WarningScreen", true},
      {"F12 with the chord",
       false,
       {game::kDevChordKeys[0], game::kDevChordKeys[1]},
       rt::vk::f12,
       "CheatRoom",
       false},
  };
  for (const KeyCase& c : cases) {
    rt::Harness& h = launch_to_warning();
    // Set after the launch, because the manager's create during the restart turns DevMode off.
    global::DevMode = c.dev_mode;
    for (int k : c.held) h.press(k);
    h.run(1);
    h.tap(c.key);
    h.run(2);
    EXPECT_EQ(h.room(), c.room_after) << c.name;
    EXPECT_EQ(rt::instance_exists<game::oWarningScreen>(), c.warning_left) << c.name;
    EXPECT_EQ(managers(), 1) << c.name;
  }
}

TEST_F(Launch, F11RestartsTheRoomInDeveloperMode) {
  rt::Harness& h = launch_to_warning();
  global::DevMode = true;
  auto* before = rt::instance_first<game::oWarningScreen>();
  // After launch_to_warning the offset is down to about 0.1, so the 480 expected below can come
  // only from a new instance that has not yet taken its first step.
  ASSERT_LT(before->YOffset, 1);
  const rt::InstanceId old_id = before->id();
  h.tap(rt::vk::f11);
  h.run(1);
  auto* after = rt::instance_first<game::oWarningScreen>();
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after->id(), old_id);
  EXPECT_DOUBLE_EQ(after->YOffset, 480) << "made again at the end of the frame, sliding up anew";
  EXPECT_EQ(h.room(), "WarningScreen");
}

TEST_F(Launch, F12ChordStopsTheSoundAndInTheConsoleRoomF12GoesToTheTitle) {
  rt::Harness& h = launch_to_warning();
  // The drawing flag and the looping sound are set up so that the jump has something to undo. The
  // sound loops so that it cannot run out by itself before the check.
  rt::World::get().app_surface_auto_draw = false;
  rt::audio_play_sound(rt::audio_get_index("sfxCamSwitch"), 1, true);
  h.press(game::kDevChordKeys[0]);
  h.press(game::kDevChordKeys[1]);
  h.run(1);
  h.tap(rt::vk::f12);
  h.run(1);
  EXPECT_EQ(h.room(), "CheatRoom");
  EXPECT_EQ(rt::audio::playing_count(), 0);
  EXPECT_TRUE(rt::World::get().app_surface_auto_draw);
  // The chord is let go first; otherwise the second F12 would not show that the console room works
  // without it.
  h.release(game::kDevChordKeys[0]);
  h.release(game::kDevChordKeys[1]);
  h.run(1);
  h.tap(rt::vk::f12);
  h.run(1);
  EXPECT_EQ(h.room(), "TitleScreenMap") << "in the console room F12 needs no chord";
}

TEST_F(Launch, TheRecordsAreSavedAtGameEnd) {
  rt::Harness& h = launch_to_warning();
  global::UnlockedTrophies[3] = true;
  h.quit();
  // Quitting takes effect in a frame, so one more has to run before the records file is read.
  h.run(1);
  json rec = read_save(records_path());
  EXPECT_NEAR(rec["_Playtime"].get<double>(), global::Playtime, 1e-9);
  // The launch alone runs 84 frames, 1.4 seconds, so a value above 1.0 cannot be the zero of a new
  // records file.
  EXPECT_GT(rec["_Playtime"].get<double>(), 1.0);
  EXPECT_EQ(rec["_UnlockedTrophies"][3], true);
}

TEST_F(Launch, TabOutsideDeveloperModeTakesNoScreenshot) {
  rt::Harness& h = launch_to_warning();
  h.tap(rt::vk::tab);
  h.run(2);
  EXPECT_EQ(manager()->ScreenshotsTaken, 0);
  EXPECT_FALSE(rt::files::file_exists(path(game::developer_screenshot_name(0))));
}

TEST_F(Launch, DeveloperScreenshotsNeverOverwriteAnEarlierOne) {
  rt::Harness& h = launch_to_warning({}, true);
  if (!rt::gfx::using_gl()) GTEST_SKIP() << "no GL context";
  // Screenshots of an earlier session: numbers 0 and 2 are taken.
  for (int n : {0, 2}) std::ofstream(path(game::developer_screenshot_name(n))) << "earlier " << n;
  global::DevMode = true;
  std::vector<int> counts;
  for (int shot = 0; shot < 2; ++shot) {
    h.tap(rt::vk::tab);
    h.run(2);
    counts.push_back(manager()->ScreenshotsTaken);
  }
  // ScreenshotsTaken is the next number to try. From 0 the first shot skips the taken 0, saves as
  // 1 and leaves 2; the second skips the taken 2, saves as 3 and leaves 4.
  EXPECT_THAT(counts, testing::ElementsAre(2, 4)) << "numbers 1 and 3 were used";
  for (int n : {0, 2})
    EXPECT_EQ(rt::files::read_file(path(game::developer_screenshot_name(n))), "earlier " + std::to_string(n));
  for (int n : {1, 3}) {
    std::string err;
    // Loading the file shows that a real picture was written under the free number, not just an
    // empty file.
    auto img = rt::gfx::load_image_file(path(game::developer_screenshot_name(n)), err);
    EXPECT_TRUE(img) << n << ": " << err;
  }
  int switches = 0;
  for (const auto& t : rt::audio::trace()) switches += t.start && t.name == "sfxCamSwitch";
  // One click of the camera sound for each saved shot; skipping a taken number adds none.
  EXPECT_EQ(switches, 2);
}

TEST_F(Launch, WithoutAPictureAScreenshotSavesNothingAndKeepsItsNumber) {
  rt::Harness& h = launch_to_warning();
  if (rt::gfx::using_gl()) GTEST_SKIP() << "a GL context is open";
  global::DevMode = true;
  h.tap(rt::vk::tab);
  h.run(2);
  // The number moves on only after a save, so a failed attempt leaves no gap.
  EXPECT_EQ(manager()->ScreenshotsTaken, 0);
  EXPECT_THAT(rt::debug_lines(), testing::Contains("developer screenshot: no picture to save"));
}

TEST_F(Launch, TheManagerCountsTheAddonGuardsAtItsCreate) {
  rt::files::create_directory(path("addons"));
  // Empty folders are enough to be counted. They are made in the order Wendel, Brisa but expected
  // as Brisa, Wendel, after the four built-in guards, which gives 4 + 2 = 6.
  for (const char* g : {"Wendel", "Brisa"}) rt::files::create_directory(path("addons/") + g);
  rt::Harness& h = launch();
  EXPECT_EQ(h.global("GuardAmount").number(), 6) << "counted by the manager in the first room";
  EXPECT_EQ(h.global("GuardNames").to_json(),
            json({"Jorvel", "Tavik", "Odalie", "Kasimo", "Brisa", "Wendel"}));
}

}  // namespace
