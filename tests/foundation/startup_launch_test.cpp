// A launch from the first room to the warning screen: both save files, the one restart, the guard count,
// the text variant of the final route, Confirm through its binding, and the command line's view of it.
#include <gmock/gmock.h>

#include "runtime/audio/audio.h"
#include "runtime/input.h"
#include "startup_test_support.h"

using namespace startuptest;
using nlohmann::json;

namespace {

TEST_F(Launch, AFirstLaunchWritesBothFilesRestartsOnceAndStaysOnTheWarningScreen) {
  rt::Harness& h = launch();
  EXPECT_TRUE(rt::files::file_exists(path(game::run_file_name()))) << "written by the start-up units";
  EXPECT_TRUE(rt::files::file_exists(records_path()));
  EXPECT_TRUE(rt::files::directory_exists(path("addons")));

  std::vector<std::string> rooms;
  std::vector<bool> restarted;
  for (int f = 0; f < 6; ++f) {
    h.run(1);
    rooms.push_back(h.room());
    restarted.push_back(global::GameRestarted.value_or(false));
  }
  // The room after each frame: the first room hands over to the warning screen, whose first visit
  // restarts the game, which enters the first room again and then the warning screen for good.
  EXPECT_THAT(rooms, testing::ElementsAre("WarningScreen", "Init", "WarningScreen", "WarningScreen",
                                          "WarningScreen", "WarningScreen"));
  EXPECT_THAT(restarted, testing::Each(true));
  h.run(300);
  EXPECT_EQ(h.room(), "WarningScreen");
  EXPECT_EQ(managers(), 1);
  EXPECT_EQ(rt::instance_number<game::oWarningScreen>(), 1);
  EXPECT_EQ(h.global("GuardAmount").number(), 4);
  EXPECT_EQ(h.global("GuardNames").to_json(), json({"Jorvel", "Tavik", "Odalie", "Kasimo"}));
}

TEST_F(Launch, EveryLaunchRestartsOnceEvenInTheSameProcess) {
  launch_to_warning();
  rt::Harness& h = launch();
  EXPECT_FALSE(global::GameRestarted.has_value()) << "a new launch has not restarted yet";
  h.run(2);
  EXPECT_EQ(h.room(), "Init") << "the warning screen restarted this launch too";
}

TEST_F(Launch, TheWarningScreenSlidesUpAndSettles) {
  rt::Harness& h = launch();
  h.run(kFirstWarningFrame);
  auto* w = rt::instance_first<game::oWarningScreen>();
  ASSERT_NE(w, nullptr);
  EXPECT_DOUBLE_EQ(w->YOffset, 480 * 0.9) << "a tenth of the way to 0 in its first frame";
  h.run(1);
  EXPECT_DOUBLE_EQ(w->YOffset, 480 * 0.81);
  h.run(kSettled);
  EXPECT_LT(w->YOffset, 0.5);
  EXPECT_GE(w->YOffset, 0);
}

TEST_F(Launch, TheFinalRouteFlagComesFromTheLoadedRun) {
  struct Case {
    int night, route;
    bool can_continue, grumwald;
  };
  const Case cases[] = {{6, 4, true, true}, {6, 4, false, false}, {5, 4, true, false}, {6, 3, true, false}};
  for (const Case& c : cases) {
    // The run file as a saved run leaves it.
    launch();
    json run = read_save(path(game::run_file_name()));
    run["_Night"] = c.night;
    run["_Route"] = c.route;
    run["_CanContinue"] = c.can_continue;
    write_save(path(game::run_file_name()), run);
    rt::Harness& h = launch_to_warning();
    EXPECT_EQ(h.global("GrumwaldMode").truthy(), c.grumwald)
        << c.night << " " << c.route << " " << c.can_continue;
  }
  EXPECT_EQ(game::warning_lines(true).size(), 2u);
  EXPECT_EQ(game::warning_lines(false).size(), 4u);
}

// Confirm is whatever slot 0 is bound to in the records file; the text keeps saying "space".
TEST_F(Launch, ConfirmFollowsTheBindingOfSlotZero) {
  struct Case {
    int binding;  // -2: the records file as written (Space)
    int key;      // pressed first: must not leave
    int confirm;  // pressed next: leaves
  };
  const Case cases[] = {
      {-2, rt::vk::enter, rt::vk::space}, {13, rt::vk::space, rt::vk::enter}, {'Z', rt::vk::space, 'Z'}};
  for (const Case& c : cases) {
    launch();
    if (c.binding != -2) {
      json rec = read_save(records_path());
      rec["_Settings"][0][0] = c.binding;
      write_save(records_path(), rec);
    }
    rt::Harness& h = launch_to_warning();
    h.tap(c.key);
    h.run(5);
    EXPECT_EQ(h.room(), "WarningScreen") << "binding " << c.binding << ", key " << c.key;
    rt::audio::clear_trace();
    h.tap(c.confirm);
    h.run(1);
    EXPECT_EQ(h.room(), "TitleScreenMap") << "binding " << c.binding << ", key " << c.confirm;
    int clicks = 0;
    for (const auto& t : rt::audio::trace()) clicks += t.start && t.name == "sfxClick";
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(Launch, AMouseButtonBindingConfirmsWithAClick) {
  launch();
  json rec = read_save(records_path());
  rec["_Settings"][0][0] = rt::mb::left;
  write_save(records_path(), rec);
  rt::Harness& h = launch_to_warning();
  h.tap(rt::vk::space);
  h.run(2);
  EXPECT_EQ(h.room(), "WarningScreen");
  h.click(100, 100);
  h.run(1);
  EXPECT_EQ(h.room(), "TitleScreenMap");
}

TEST_F(Launch, ConfirmBeforeTheRestartIsNotTaken) {
  rt::Harness& h = launch();
  h.run(1);  // into the warning screen's first visit, which restarts the game
  rt::audio::clear_trace();
  h.press(rt::vk::space);
  h.run(1);
  EXPECT_EQ(h.room(), "Init");
  for (const auto& t : rt::audio::trace())
    EXPECT_NE(t.name, "sfxClick") << "the visit that restarts takes no Confirm";
}

TEST(StartupCommandLine, AHeadlessFirstLaunchDumpsTheWarningScreen) {
  std::string dir = rt::make_temp_dir("ng-startup-cli-");
  int rc = 0;
  std::string out = run_binary("--headless --frames 10 --save-dir " + dir +
                                   " --quiet --dump room,GameRestarted,GuardAmount,GuardNames",
                               rc);
  EXPECT_EQ(rc, 0);
  json j = json::parse(out, nullptr, false);
  ASSERT_FALSE(j.is_discarded()) << out;
  EXPECT_EQ(j, json({{"room", "WarningScreen"},
                     {"GameRestarted", true},
                     {"GuardAmount", 4},
                     {"GuardNames", {"Jorvel", "Tavik", "Odalie", "Kasimo"}}}));
  rt::remove_tree(dir);
}

TEST(StartupCommandLine, ARoomGivenOnTheCommandLineSkipsTheWarningScreen) {
  std::string dir = rt::make_temp_dir("ng-startup-cli-");
  int rc = 0;
  std::string out = run_binary("--headless --frames 30 --room TitleScreenMap --save-dir " + dir +
                                   " --quiet --dump room,GameRestarted,instances",
                               rc);
  EXPECT_EQ(rc, 0);
  json j = json::parse(out, nullptr, false);
  ASSERT_FALSE(j.is_discarded()) << out;
  EXPECT_EQ(j["room"], "TitleScreenMap");
  EXPECT_TRUE(j["GameRestarted"].is_null());
  EXPECT_EQ(j["instances"]["oSuperGameManager"], 1) << "the manager comes along, persistent";
  EXPECT_FALSE(j["instances"].contains("oWarningScreen"));
  rt::remove_tree(dir);
}

}  // namespace
