// The route end screens and the run results window in room RunResults, through the frame loop: the
// layers each route draws by its flags and guard, an addon guard's own picture, the ultimate screen's
// rise and song, when confirm opens the window (once); the window's grid and row, its amounts and
// records, an animatronic listed twice, the close of the run with both files written and one wipe, and
// the songs stopped when the room ends.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "end_of_run_support.h"
#include "game_binary.h"
#include "foundation/music.h"
#include "foundation/animatronic_ids.h"
#include "freeroam/wipe/transition_minigame.h"
#include "plain_room.h"
#include "run/endscreen/demo_endscreen.h"
#include "runtime/input.h"
#include "run/endscreen/end_screen.h"
#include "run/endscreen/results_window.h"
#include "run/endscreen/ultimate_endscreen.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/world.h"

namespace {

using endrun::FinishedRun;
using game::oEndScreen;
using game::oResultsWindow;
using game::oTransitionMinigame;
using game::oUltimateEndscreen;

// Screen and window are looked up afresh on each call, so a helper's result belongs to the room it
// was asked in; after another enter() an older pointer must not be used.
class EndScreens : public endrun::Rig {
 protected:
  // The run is put in the globals before the room is entered, because the end screen reads the
  // route as it is made: on route 4 it has already turned into the ultimate screen when goto_room
  // returns. Clearing the trace last means started() reports nothing from the entry itself.
  void enter(const FinishedRun& run) {
    run.apply();
    h->goto_room("RunResults");
    rt::audio::clear_trace();
  }
  static oEndScreen* screen() { return rt::instance_first<oEndScreen>(); }
  static oResultsWindow* window() { return rt::instance_first<oResultsWindow>(); }
  // Runs until the end screen's Frame is n, then confirm in the next frame.
  void confirm_at_frame(double n) {
    // The comparison is exact, which works because Frame grows by one each frame. The press falls
    // in the frame after the match, so n = 61 means confirm in the 62nd frame. There must be an
    // end screen in the room, since the condition dereferences it.
    ASSERT_TRUE(h->run_until([&] { return screen()->Frame == n; }, 1000));
    confirm();
  }
};

// The layers are picture numbers in drawing order. The guard's picture is 4 + guard on routes 0
// and 1 and 2 + guard on routes 2 and 3, so money with guard 3 gives 7 and good with guard 2 gives
// 4. This also explains the set sizes checked below: with four built-in guards, 4 + 4 = 8 and 2 +
// 4 = 6.
TEST_F(EndScreens, EachRouteLaysItsPicturesByItsFlagsAroundTheGuard) {
  const std::vector<bool> none(5, false), all(5, true), first = {true, false, false, false, false};
  const std::vector<bool> three = {true, true, true, false, false};
  struct Case {
    const char* what;
    FinishedRun run;
    std::vector<int> layers;
  } cases[] = {
      {"slacker, neither first mask nor scrap", {0, 0, none, none}, {0, 4, 3}},
      {"slacker, first mask and scrap: both under the guard, the light again on top", {0, 1, first, first}, {0, 3, 2, 5, 3}},
      {"slacker, only the first scrap", {0, 0, none, first}, {0, 2, 4, 3}},
      {"money, every mask and scrap: both after the light", {1, 3, all, all}, {0, 7, 3, 3, 2}},
      {"money, three masks only", {1, 0, three, none}, {0, 4, 3}},
      {"good, guard 2", {2, 2, all, all}, {0, 4, 1}},
      {"evil, guard 0", {3, 0, none, none}, {0, 2, 1}},
  };
  // Each case enters the room again, so its layers come from a screen made under its own flags and
  // not from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter(c.run);
    h->run(1);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->layers(), c.layers);
    EXPECT_EQ(screen()->sprite_index, screen()->EndscreenSprites);
    EXPECT_EQ(rt::sprite_get_number(screen()->EndscreenSprites), c.run.route < 2 ? 8 : 6);
  }
}

// Guards 0 to 3 are built in, so guard 4 is the first addon folder, Ana, and its picture is 2 + 4
// = 6. Bo has no end screen but still takes a place in the set, which keeps the guard number
// usable as an offset whichever folders have a picture.
TEST_F(EndScreens, AnAddonGuardOnTheGoodRouteShowsItsOwnAppendedPicture) {
  addon_picture("Ana", "SPOILERS/endscreens/good.png", 640, 360, 0xFF3050E0);
  addon_picture("Bo", "icon.png", 48, 48, 0xFF000000);  // a second folder with no end screen
  FinishedRun run;
  run.route = 2;
  run.guard = 4;
  enter(run);
  h->run(1);
  EXPECT_EQ(screen()->layers(), (std::vector<int>{0, 6, 1}));
  EXPECT_EQ(rt::sprite_get_number(screen()->EndscreenSprites), 6 + 2) << "one picture for each addon folder";
  // The set leaves with the room.
  const int set = screen()->EndscreenSprites;
  // The sprite's number is kept before leaving, because the screen that holds it is gone once the
  // title room is entered.
  h->goto_room("TitleScreenMap");
  h->run(1);
  EXPECT_FALSE(rt::sprite_exists(set));
}

// The three early presses land in frames 1, 31 and 61 and must open nothing; the press in the 62nd
// is the first that counts.
TEST_F(EndScreens, ConfirmOpensOneWindowFromTheSixtySecondFrameOnly) {
  for (double frame : {0.0, 30.0, 60.0}) {
    enter({});
    confirm_at_frame(frame);
    EXPECT_FALSE(rt::instance_exists<oResultsWindow>()) << "confirm on frame " << frame + 1;
  }
  enter({});
  confirm_at_frame(61);
  ASSERT_EQ(rt::instance_number<oResultsWindow>(), 1);
  EXPECT_EQ(window()->depth, 0);
  EXPECT_EQ(started(), (std::vector<std::string>{"sfxSwoosh"}));
  h->run(5);
  confirm();
  h->run(60);
  // By now the window is 66 frames old and at rest, so this press reaches the window's own closing
  // step, while the one before it came during the slide. Neither may open another window.
  confirm();
  EXPECT_EQ(rt::instance_number<oResultsWindow>(), 1) << "further presses open no second window";
  EXPECT_EQ(screen()->Frame, 61 + 1 + 5 + 1 + 60 + 1) << "the screen stays drawn beneath it";
}

TEST_F(EndScreens, TheUltimateScreenRisesInto360FramesAndOpensTheWindowFromThe481st) {
  global::Route = 4;
  // The credits are visited first so that their song is already playing when the ultimate screen
  // appears; otherwise there would be no fade to measure.
  h->goto_room("Credits");
  h->run(2);
  ASSERT_TRUE(rt::audio_is_playing(rt::audio_get_index("musCredits")));
  FinishedRun run;
  run.route = 4;
  enter(run);
  EXPECT_FALSE(rt::instance_exists<oEndScreen>()) << "the end screen turned into the ultimate one";
  auto* ultimate = rt::instance_first<oUltimateEndscreen>();
  ASSERT_NE(ultimate, nullptr);
  EXPECT_EQ(ultimate->YLevel, 1080);
  EXPECT_TRUE(rt::audio_is_playing(rt::audio_get_index("mus_Mirabey")));
  EXPECT_EQ(rt::instance_number<game::oLoopingMusicPlayer>(), 1) << "through the looping player";
  h->run(1);
  EXPECT_EQ(ultimate->YLevel, 1080) << "the first frame starts all the way down";
  // The counts add up from the room's first frame: 1 + 30 = 31 frames here, 360 after the next run
  // and 361 after the one that brings YLevel to exactly 0. The extra frame is the first, which
  // still draws at 1080.
  h->run(30);
  EXPECT_LT(rt::audio_sound_get_gain(rt::audio_get_index("musCredits")), 0.6) << "the credits' song fades";
  h->run(360 - 31);
  EXPECT_GT(ultimate->YLevel, 0);
  EXPECT_LT(ultimate->YLevel, 0.1);
  h->run(1);
  EXPECT_EQ(ultimate->YLevel, 0) << "at rest on the 361st frame";
  EXPECT_EQ(ultimate->Alpha, 0);
  // Timer moves by a half each frame, so 239.5 is reached after 479 frames and the press falls in
  // the 480th. Halves are exact in a double, which makes the equality reliable.
  ASSERT_TRUE(h->run_until([&] { return ultimate->Timer == 239.5; }, 400));
  confirm();
  EXPECT_FALSE(rt::instance_exists<oResultsWindow>()) << "confirm in the 480th frame";
  EXPECT_EQ(ultimate->Alpha, 0);
  // confirm() lets the key go after its frame, so this second call is a new press in the very next
  // frame. The same frame adds the first 1/120 to Alpha.
  confirm();
  ASSERT_EQ(rt::instance_number<oResultsWindow>(), 1) << "confirm in the 481st frame";
  EXPECT_NEAR(ultimate->Alpha, 1.0 / 120, 1e-12) << "the end title starts to show";
  EXPECT_EQ(window()->depth, ultimate->depth - 1) << "one step in front of the screen";
  confirm();
  EXPECT_EQ(rt::instance_number<oResultsWindow>(), 1);
}

TEST_F(EndScreens, TheDemoScreenScaresOnceOpensItsEntryAndLeavesOnTheSpaceKeyItself) {
  // Locked by hand first, so that the true value below can come from creating the demo screen and
  // not from earlier state.
  global::UnlockedAnimatronics[game::anim::PsychicFriendGrumwald] = false;
  h->goto_room(testkit::plain_room());
  // Drains the sounds of the boot and of the room change, leaving the scare alone in the next
  // list. No frame runs between creation and that check, so the scare and the unlock both happen
  // on creation.
  started();
  rt::instance_create_depth<game::oDemoEndscreen>(0, 0, 0);
  EXPECT_EQ(started(), std::vector<std::string>{"sfxJumpscare_Funny_Plimp"});
  EXPECT_TRUE(global::UnlockedAnimatronics[game::anim::PsychicFriendGrumwald]);
  h->tap(13);  // Enter
  h->run(3);
  EXPECT_EQ(h->room(), testkit::plain_room());
  EXPECT_EQ(started(), std::vector<std::string>{}) << "once";
  h->tap(rt::vk::space);
  h->run(2);
  EXPECT_EQ(h->room(), "TitleScreenMap");
}

// ---- the results window ----

class ResultsWindow : public EndScreens {
 protected:
  // The window of a run, opened as the player would.
  oResultsWindow* open(const FinishedRun& run) {
    // 61 frames and then confirm hits the 62nd, the earliest that opens the window. A route 4 run
    // cannot be opened this way, as its screen waits for the 481st. The check does not stop the
    // test, because gtest's fatal assertions need a function returning void; on failure the caller
    // gets null.
    enter(run);
    h->run(61);
    confirm();
    EXPECT_NE(window(), nullptr);
    return window();
  }
};

// Up to 16 faces stand 8 to a row, 48 apart; from 17 on they stand 15 to a row, 24 apart. Both
// rows end at x 396 (60 + 7 * 48 and 60 + 14 * 24), and the second row is at y 74 either way.
// Upgrades keep one row, 32 apart up to 12 and 16 apart from 13.
TEST_F(ResultsWindow, MoreThanSixteenSalvagesTakeTheTightGridAndMoreThanTwelveUpgradesTheTightRow) {
  using Place = std::array<double, 2>;
  struct Case {
    int count, index;
    Place place;
  } salvages[] = {
      {17, 0, {60, 26}},       {17, 14, {60 + 14 * 24, 26}}, {17, 15, {60, 74}},
      {17, 16, {84, 74}},      {16, 7, {60 + 7 * 48, 26}},   {16, 8, {60, 74}},
      {16, 15, {60 + 7 * 48, 74}}, {1, 0, {60, 26}},
  };
  for (const Case& c : salvages)
    EXPECT_EQ(oResultsWindow::salvage_place(c.index, c.count), c.place) << c.index << " of " << c.count;
  Case upgrades[] = {{13, 1, {92, 144}}, {13, 12, {76 + 12 * 16, 144}}, {12, 1, {108, 144}}, {12, 11, {76 + 11 * 32, 144}}};
  for (const Case& c : upgrades)
    EXPECT_EQ(oResultsWindow::upgrade_place(c.index, c.count), c.place) << c.index << " of " << c.count;
}

// A run may list an animatronic twice (a visit resumed after a quit in its leaving wipe, or an edited
// file): the window shows each once, at its first place, and the grid counts animatronics.
TEST_F(ResultsWindow, AnAnimatronicListedTwiceShowsOnceAtItsFirstPlace) {
  FinishedRun run;
  run.salvages.clear();
  for (int id = 0; id < 16; ++id) run.salvages.push_back(id);
  // The list becomes 0, 1, 2, 9, 3 and so on, with 9 again at its usual place and a second 2 at
  // the end. Dropping the later copies leaves 16 of the 18 entries, with 9 staying in fourth
  // place.
  run.salvages.insert(run.salvages.begin() + 3, 9);
  run.salvages.push_back(2);
  ASSERT_EQ(run.salvages.size(), 18u);
  oResultsWindow* w = open(run);
  std::vector<int> expected;
  for (int id : {0, 1, 2, 9, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15}) expected.push_back(id);
  EXPECT_EQ(w->Salvaged, expected);
  EXPECT_EQ(global::AllTimeSalvages.size(), 18u) << "the run itself is left as it is";
}

// Money is rounded, 12.345 to 12.35, while a time loses its fraction, 65.9 to 1:05. Hours appear
// from 3600 seconds: 3725 is 3600 + 2 * 60 + 5, so 1:02:05. Deaths are summed over the whole list,
// 1 + 4 + 2 = 7.
TEST_F(ResultsWindow, AmountsReadAsMoneyWithTwoDecimalsAndTimesAsTimers) {
  struct Case {
    double earnings, time;
    const char* money;
    const char* timer;
  } cases[] = {
      {1234.5, 3599, "1234.50", "59:59"}, {0.1, 3600, "0.10", "1:00:00"}, {300, 59, "300.00", "0:59"},
      {0, 3725, "0.00", "1:02:05"},       {12.345, 65.9, "12.35", "1:05"},
  };
  for (const Case& c : cases) {
    FinishedRun run;
    run.earnings = c.earnings;
    run.time = c.time;
    run.deaths = {1, 0, 4, 0, 0, 2};
    oResultsWindow* w = open(run);
    EXPECT_EQ(w->EarningAmount, c.money);
    EXPECT_EQ(w->TimeAmount, c.timer);
    EXPECT_EQ(w->DeathAmount, 7);
  }
}

TEST_F(ResultsWindow, OpeningItKeepsTheBetterRecordsAndLeavesEqualOnesAlone) {
  struct Case {
    double earnings_best, speed_best, earnings, time;
    double new_earnings_best, new_speed_best;
  } cases[] = {
      {100, 999999, 250, 4000, 250, 4000},  // the first finished run
      {250, 4000, 250, 4000, 250, 4000},    // equal: nothing changes
      {300, 3000, 250, 4000, 300, 3000},    // worse on both
      {200, 4500, 250.5, 4499.5, 250.5, 4499.5},
  };
  // More earnings are better but less time is, so the two records move in opposite directions.
  // They are settled by opening the window alone; no confirm to close it is needed.
  for (const Case& c : cases) {
    global::RunEarningsBest = c.earnings_best;
    global::RunSpeedBest = c.speed_best;
    FinishedRun run;
    run.earnings = c.earnings;
    run.time = c.time;
    open(run);
    EXPECT_EQ(global::RunEarningsBest, c.new_earnings_best);
    EXPECT_EQ(global::RunSpeedBest, c.new_speed_best);
  }
}

TEST_F(ResultsWindow, TheFirstConfirmAfterTheSlideClosesTheRunAndStartsOneWipe) {
  const std::string run_file = game::run_file_name(), records_file = game::records_file_name();
  FinishedRun run;
  run.route = 1;
  oResultsWindow* w = open(run);
  // Added after the window has opened, so finding it in the records file proves that the file was
  // written by the closing press and not earlier.
  global::UnlockFlags.push_back("MarkOfThisTest");
  // The slide: YOffset first rounds to 0 on the window's 30th frame; confirm until then does nothing.
  int frames = 0;  // the window draws from the frame after the press that opened it
  // YOffset shrinks to 0.8 of itself each frame, so this looks one frame ahead: at 0.6 the next
  // value is 0.48, which rounds to 0, and the loop stops. The arriving frame is then run without a
  // press, which keeps the run open until the confirm that is meant to close it.
  while (std::round(w->YOffset * 0.8) != 0) {
    confirm();
    ++frames;
    EXPECT_FALSE(rt::instance_exists<oTransitionMinigame>()) << "confirm during the slide, frame " << frames;
    ASSERT_LT(frames, 60);
  }
  h->run(1);
  ++frames;
  EXPECT_TRUE(w->arrived());
  EXPECT_EQ(frames, 30);
  EXPECT_TRUE(global::CanContinue);
  EXPECT_FALSE(rt::instance_exists<oTransitionMinigame>());
  confirm();
  EXPECT_FALSE(global::CanContinue);
  EXPECT_EQ(rt::instance_number<oTransitionMinigame>(), 1);
  EXPECT_EQ(rt::instance_first<oTransitionMinigame>()->Destination, "PFGCloser");
  // Both files are read straight after the press, with no frame between, so the writing has to be
  // done within the closing frame itself.
  const nlohmann::json saved = file(run_file), records = file(records_file);
  EXPECT_EQ(saved["_CanContinue"], false);
  EXPECT_EQ(saved["_StartRoom"], 8) << "the wipe's own save on the last night: the intro screen";
  const auto flags = records["_UnlockFlags"];
  EXPECT_NE(std::find(flags.begin(), flags.end(), "MarkOfThisTest"), flags.end()) << "the records file too";
  EXPECT_LT(rt::audio_sound_get_gain(rt::audio_get_index("musCredits")), 1) << "the songs fade";
  for (int f = 0; f < 10; ++f) confirm();
  EXPECT_EQ(rt::instance_number<oTransitionMinigame>(), 1) << "later presses do nothing";
  ASSERT_TRUE(h->run_until([&] { return h->room() == "PFGCloser"; }, 200));
  // The gain belongs to the sound and outlasts its playing, so it must be back at 1 after the stop
  // or the song would start faded the next time.
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("musCredits"))) << "stopped with the room";
  EXPECT_EQ(rt::audio_sound_get_gain(rt::audio_get_index("musCredits")), 1) << "and back to full gain";
}

}  // namespace

// ---- the game binary ----

namespace {

TEST(EndOfRunBinary, AnEvilRunConfirmedTwiceReachesTheCloserWithTheRunClosedOnDisk) {
  const std::string dir = rt::make_temp_dir("ng-endrun-bin-");
  const std::string script = dir + "/confirm.txt";
  // The first press comes after the screen's 61 waiting frames; the second comes 35 frames later,
  // past the window's 30 frames of slide. The 250 frames asked for below leave room for the wipe
  // to end in the closer.
  std::ofstream(script) << "65 press Space\n66 release Space\n100 press Space\n101 release Space\n";
  auto [rc, out] = gametest::run_game("--headless --save-dir " + dir +
                                      " --room RunResults --set Route=3 --set CanContinue=true --input " + script +
                                      " --frames 250 --dump room,CanContinue,UnlockFlags");
  ASSERT_EQ(rc, 0) << out;
  const nlohmann::json j = nlohmann::json::parse(out, nullptr, false);
  ASSERT_FALSE(j.is_discarded()) << out;
  EXPECT_EQ(j["room"], "PFGCloser");
  EXPECT_EQ(j["CanContinue"], false);
  // The whole array is compared, so an additional flag would fail here as well as a missing one.
  EXPECT_EQ(j["UnlockFlags"], nlohmann::json::array({"GrumwaldCloser_Evil"}));
  // The dump shows the program's memory at its end; reading the file as well shows that the closed
  // run reached the disk.
  auto text = rt::files::read_file(dir + "/" + game::run_file_name());
  ASSERT_TRUE(text);
  while (!text->empty() && text->back() == '\0') text->pop_back();
  const nlohmann::json saved = nlohmann::json::parse(*text, nullptr, false);
  EXPECT_EQ(saved["_CanContinue"], false);
  rt::remove_tree(dir);
}

}  // namespace
