// The credits roll in room Credits through the frame loop: what a finished run records (counters,
// trophies in the order of their pop-ups, gallery entries) and that nothing is saved; the extras' replay,
// which records nothing and is handed back once; the list's rows, height, scroll and hidden names; the
// camera's drift; the ultimate route's slideshow with an addon guard's photo and caption; and the game
// binary played from the command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "extras/pages/credits_page.h"
#include "foundation/game_manager.h"
#include "runtime/audio/audio.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "game_binary.h"
#include "named_ids.h"
#include "rooms/game_boot.h"
#include "run/credits/camera_credits.h"
#include "runtime/files.h"
#include "runtime/gfx/image.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/harness.h"
#include "runtime/log.h"
#include "runtime/world.h"

namespace {

using game::oCameraCredits;
using game::oExtras_Credits;
using game::Trophy;
namespace slot = game::slot;

// A finished run as the credits find it.
struct FinishedRun {
  // The cases below fill this struct by position, so the order of the fields matters, and trailing
  // fields left out keep these defaults. The defaults earn no trophy beyond those for difficulty
  // and route: Normal's evil route, run with them, expects just BeatNormal and EvilEnding.
  int difficulty = game::difficulty::kNormal;
  int route = game::route::kMoney;
  std::vector<int> upgrades = {5, 6};
  std::vector<int> salvages = {0, 1, 2, 3, 16};
  std::vector<int> deaths = {0, 2, 0, 1, 0, 0};
  double run_time = 5000;
  double earnings = 120;
  int guard = 0;
  // Has to run before the room is entered, because the credits read these globals as they record
  // the run in their first frame.
  void apply() const {
    global::Difficulty = difficulty;
    global::Route = route;
    global::Upgrades = upgrades;
    global::AllTimeSalvages = salvages;
    global::Deaths = deaths;
    global::RunTime = run_time;
    global::RunEarningsTotal = earnings;
    global::Guard = guard;
  }
};

// Returns 0 to n-1, each once: ids_up_to(31) gives 31 different salvages, 0 to 30.
std::vector<int> ids_up_to(int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(i);
  return out;
}

// Turns the expected trophies into plain ints so that they compare directly with the ids popups()
// reads from the queue.
std::vector<int> trophy_ids(const std::vector<Trophy>& ts) {
  std::vector<int> out;
  for (Trophy t : ts) out.push_back(static_cast<int>(t));
  return out;
}

// Boots the game for each test with a save folder of its own and empty records. Tests set up
// globals, input or addon folders first and then call enter(), since recording happens on the way
// in.
class CreditsRoll : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = rt::make_temp_dir("ng-credits-");
    rt::Harness::Options o;
    o.save_dir = dir_;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    fresh_records();
  }
  void TearDown() override {
    // The harness goes first, while the folder it was given for saves still exists.
    h.reset();
    rt::remove_tree(dir_);
  }
  // Clears the records in memory and leaves files alone. ClearedEndings is indexed by difficulty,
  // then route: four rows of five counters. Tests that enter the credits more than once call it
  // between runs so that earlier trophies don't hide new ones.
  static void fresh_records() {
    std::fill(global::UnlockedTrophies.begin(), global::UnlockedTrophies.end(), false);
    std::fill(global::UnlockedAnimatronics.begin(), global::UnlockedAnimatronics.end(), false);
    global::ClearedEndings.assign(4, std::vector<int>(5, 0));
    global::TrophyQueue.clear();
  }
  // Applies the run, changes room and plays one frame. That frame already scrolls, so tests that
  // count frames start from 1, and the list's top has left 480 by the time the camera is returned.
  oCameraCredits* enter(const FinishedRun& run) {
    run.apply();
    h->goto_room("Credits");
    h->run(1);
    EXPECT_EQ(h->room(), "Credits");
    return camera();
  }
  // Looks the camera up afresh on each call. A pointer kept from enter() goes stale once the room
  // is restarted or entered again, so tests that do so come back here.
  static oCameraCredits* camera() { return rt::instance_first<oCameraCredits>(); }
  // Lists the ids in queue order without removing them, so a comparison checks the order of the
  // pop-ups as well as which ones there are.
  static std::vector<int> popups() {
    std::vector<int> out;
    for (const auto& e : global::TrophyQueue) out.push_back(e.TrophyID);
    return out;
  }
  static bool entry(int id) { return global::UnlockedAnimatronics.at(static_cast<size_t>(id)); }
  // The key stays down across frames until let_go() is called with the same slot, unlike the
  // harness's tap.
  void hold(int s) { h->press(game::input_binding(s)); }
  void let_go(int s) { h->release(game::input_binding(s)); }
  // An addon guard's folder with these files (relative path, contents).
  void addon(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files) {
    const std::string folder = dir_ + "/addons/" + name;
    // Made even when files is empty. Calling addon() again for the same name adds to the folder,
    // which the slideshow test uses to drop in a dialogue file afterwards.
    std::filesystem::create_directories(folder);
    for (const auto& [path, text] : files) {
      std::filesystem::create_directories(std::filesystem::path(folder + "/" + path).parent_path());
      std::ofstream(folder + "/" + path, std::ios::binary) << text;
    }
  }
  // The picture of an addon guard's endphoto.png: one flat colour.
  void addon_photo(const std::string& name, uint32_t rgba) {
    const std::string path = dir_ + "/addons/" + name + "/SPOILERS/cutscenes/endphoto.png";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    rt::gfx::Image img(240, 180);
    std::fill(img.px.begin(), img.px.end(), rgba);
    ASSERT_TRUE(rt::gfx::save_png(path, img));
  }

  std::string dir_;
  std::unique_ptr<rt::Harness> h;
};

// ---- the recording ----

TEST_F(CreditsRoll, AFinishedRunEarnsItsTrophiesInPopUpOrderAndItsEntries) {
  using T = Trophy;
  const std::vector<int> thirty_one = ids_up_to(31);
  struct Case {
    const char* what;
    FinishedRun run;
    std::vector<Trophy> popups;
    std::vector<int> entries;
  };
  // Neighbouring cases differ by little, to pin one rule each. Tillwick's files don't count as an
  // upgrade, while upgrade 5 does. With 31 salvages, one other upgrade still earns
  // ManySalvagesWithoutUpgrades and two don't. A run time of 1200 earns QuickRun and 1200.5
  // doesn't. Earnings of 300 are enough for RunEarnings, the default 120 are not.
  const Case cases[] = {
      {"a Hard money run with an ordinary upgrade",
       {game::difficulty::kHard, game::route::kMoney, {5}},
       {T::BeatHard, T::MoneyEnding},
       {anim::OdalieQuenby, anim::PsychicFriendGrumwald, anim::ZeduzAdis, anim::TheBoss}},
      {"Hard with only Tillwick's files",
       {game::difficulty::kHard, game::route::kMoney, {static_cast<int>(game::Upgrade::TillwicksFiles)}},
       {T::BeatHard, T::HardRunWithoutUpgrades, T::MoneyEnding},
       {anim::OdalieQuenby}},
      {"Lunatic without upgrades, rich, fast and never dying, on the slacker route",
       {game::difficulty::kLunatic, game::route::kSlacker, {}, {0, 1}, {0, 0, 0, 0, 0, 0}, 1200, 300},
       {T::SlackerEnding, T::BeatLunatic, T::HardRunWithoutUpgrades, T::RunEarnings, T::QuickRun,
        T::LunaticWithoutDying},
       {anim::KasimoDobbler, anim::PsychicFriendGrumwald, anim::ZeduzAdis}},
      {"Lunatic, 31 salvages and one upgrade other than the files",
       {game::difficulty::kLunatic, game::route::kMoney, {5}, thirty_one},
       {T::BeatLunatic, T::MoneyEnding, T::MostSalvagedRun, T::ManySalvagesWithoutUpgrades},
       {anim::KasimoDobbler}},
      {"Lunatic, 31 salvages and two upgrades",
       {game::difficulty::kLunatic, game::route::kMoney, {5, 6}, thirty_one},
       {T::BeatLunatic, T::MoneyEnding, T::MostSalvagedRun},
       {}},
      {"a run time just over the mark, on Easy's good route",
       {game::difficulty::kEasy, game::route::kGood, {5}, {0}, {1, 0, 0, 0, 0, 0}, 1200.5},
       {T::BeatEasy, T::GoodEnding},
       {anim::JorvelPennock, anim::BrevinCrowle, anim::Nightmare, anim::NightmareTobbin, anim::NightmareZibbet,
        anim::NightmareVimsy, anim::NightmareSkarvo}},
      {"Normal's evil route",
       {game::difficulty::kNormal, game::route::kEvil},
       {T::BeatNormal, T::EvilEnding},
       {anim::TavikBrannel, anim::Marrit, anim::Salvage}},
      {"Normal's ultimate route",
       {game::difficulty::kNormal, game::route::kUltimate},
       {T::BeatNormal, T::UltimateEnding},
       {anim::TavikBrannel, anim::MissingChildren, anim::PsychoFoeGrumwald}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh_records();
    // Leaves the credits between cases, so that enter() makes a new camera that records again
    // instead of finding the room already running.
    h->goto_room("RunResults");
    h->run(2);
    // Cleared again after the two frames in RunResults, so that popups() shows just what the
    // credits queue.
    global::TrophyQueue.clear();
    enter(c.run);
    // The pop-ups must match exactly, in order and with no extras. The entries are checked one
    // way: those listed must be open, but others may be too, so the empty list in the two-upgrades
    // case checks nothing.
    EXPECT_EQ(popups(), trophy_ids(c.popups));
    for (int id : c.entries) EXPECT_TRUE(entry(id)) << "entry " << id;
    EXPECT_EQ(global::ClearedEndings[static_cast<size_t>(c.run.difficulty)][static_cast<size_t>(c.run.route)], 1);
    EXPECT_EQ(global::SavedTime, c.run.run_time);
  }
}

TEST_F(CreditsRoll, ALunaticRunThatFinishesTheLastMissingRouteEarnsIntoMadnessInTheSamePass) {
  // The evil route is index 3, the one zero in Lunatic's row. The run raises it to 1 before the
  // trophy looks for zeros, so the same pass completes the row, and the trophy queues between the
  // one for the difficulty and the one for the route.
  global::ClearedEndings[3] = {2, 1, 1, 0, 4};
  enter({game::difficulty::kLunatic, game::route::kEvil, {5, 6}});
  EXPECT_EQ(global::ClearedEndings[3], (std::vector<int>{2, 1, 1, 1, 4}));
  EXPECT_EQ(popups(), trophy_ids({Trophy::BeatLunatic, Trophy::EveryEndingOnLunatic, Trophy::EvilEnding}));

  // One route still missing: no trophy.
  fresh_records();
  h->goto_room("RunResults");
  h->run(2);
  global::TrophyQueue.clear();
  // Index 1 is still zero after the evil route is counted, so the row stays incomplete.
  global::ClearedEndings[3] = {2, 0, 1, 0, 4};
  enter({game::difficulty::kLunatic, game::route::kEvil, {5, 6}});
  EXPECT_FALSE(earned(Trophy::EveryEndingOnLunatic));
}

// A salvage list that names an animatronic twice (an old run resumed after a quit in the leaving wipe,
// or an edited file) counts each animatronic once.
TEST_F(CreditsRoll, AnAnimatronicListedTwiceCountsOnceTowardTheSalvageTrophies) {
  // Gives 32 list items but 16 different animatronics. Counting items would pass the 31 that earn
  // both trophies in the table above with the same single upgrade.
  std::vector<int> twice = ids_up_to(16);
  const std::vector<int> again = ids_up_to(16);
  twice.insert(twice.end(), again.begin(), again.end());
  ASSERT_EQ(twice.size(), 32u);
  enter({game::difficulty::kLunatic, game::route::kMoney, {5}, twice});
  EXPECT_FALSE(earned(Trophy::MostSalvagedRun));
  EXPECT_FALSE(earned(Trophy::ManySalvagesWithoutUpgrades));
}

TEST_F(CreditsRoll, AnAddonGuardOnHardOpensTheLunaticGuardsPage) {
  addon("Tester", {{"properties.txt", "{}"}});
  // The last value is the guard: 4 is the first addon guard, after the built-in 0 to 3. The
  // addon's folder has to be on disk before the room is entered.
  enter({game::difficulty::kHard, game::route::kMoney, {5}, {0}, {0, 1, 0, 0, 0, 0}, 5000, 0, 4});
  EXPECT_TRUE(entry(anim::OdalieQuenby)) << "entry 68: the fourth guard and Lunatic for a new game";
  EXPECT_EQ(camera()->PhotoCaptions.size(), 12u);
}

TEST_F(CreditsRoll, NothingIsSavedWhileTheCreditsRecord) {
  const std::string records = dir_ + "/" + game::records_file_name(), run = dir_ + "/" + game::run_file_name();
  // Both files are read before the credits start and again 31 frames in. The check that BeatHard
  // was earned shows that recording did happen, so unchanged files mean it stayed in memory.
  const auto records_before = rt::files::read_file(records), run_before = rt::files::read_file(run);
  enter({game::difficulty::kHard, game::route::kMoney});
  h->run(30);
  EXPECT_TRUE(earned(Trophy::BeatHard));
  EXPECT_EQ(rt::files::read_file(records), records_before);
  EXPECT_EQ(rt::files::read_file(run), run_before);
}

TEST_F(CreditsRoll, TheMusicStartsOnceAndDeveloperModesRStartsTheRollAndItsRecordingAgain) {
  // Emptied before the room is entered, so that the start made in the first frame is the one
  // counted.
  rt::audio::clear_trace();
  oCameraCredits* cam = enter({game::difficulty::kHard, game::route::kMoney});
  auto starts = [] {
    std::vector<rt::audio::TraceRecord> out;
    for (const auto& r : rt::audio::trace())
      if (r.kind == rt::audio::TraceKind::Start && r.name == "musCredits") out.push_back(r);
    return out;
  };
  ASSERT_EQ(starts().size(), 1u);
  EXPECT_EQ(starts()[0].priority, 99);
  EXPECT_FALSE(rt::audio_sound_get_loop(starts()[0].handle)) << "once, no loop";
  h->run(30);
  // After 31 frames at a third of a pixel the top is at about 469.7. The same mark of 470 then
  // tells a restarted roll, a few frames old, from one that went on.
  EXPECT_LT(cam->Frame, 470);
  h->tap('R');
  h->run(2);
  EXPECT_EQ(global::ClearedEndings[2][1], 1) << "R does nothing outside developer mode";
  // DevMode is a global, so the test puts it back by hand at the end.
  global::DevMode = true;
  h->tap('R');
  h->run(2);
  EXPECT_EQ(h->room(), "Credits");
  EXPECT_EQ(global::ClearedEndings[2][1], 2) << "the restarted room records the run again";
  EXPECT_GT(camera()->Frame, 470) << "from the top";
  EXPECT_EQ(starts().size(), 2u);
  global::DevMode = false;
}

// ---- the replay from the extras ----

TEST_F(CreditsRoll, AReplayRecordsNothingAndIsHandedBackExactlyOnce) {
  // Set before the copies are taken, so that it belongs to the state that must come back
  // unchanged.
  global::UnlockedTrophies[static_cast<size_t>(Trophy::UltimateEnding)] = true;
  const auto trophies = global::UnlockedTrophies;
  const auto entries = global::UnlockedAnimatronics;
  const auto endings = global::ClearedEndings;
  auto* replay = rt::instance_create_depth<oExtras_Credits>(0, 0, 0);
  // As the replay stands once its bars have opened over the credits room.
  replay->Transitioning = false;
  replay->TransitionFrame = 61;
  // The replay outlives the change of room, so it's found again by id for each check instead of
  // through the pointer from its creation.
  const rt::InstanceId replay_id = replay->id();
  auto page = [&] { return static_cast<oExtras_Credits*>(rt::World::get().find_by_id(replay_id)); };
  hold(slot::Confirm);
  // Lunatic with no upgrades, no deaths and a run time of 10 would earn several trophies if it
  // were recorded, so unchanged records show that the replay's presence stopped the recording.
  oCameraCredits* cam = enter({game::difficulty::kLunatic, game::route::kUltimate, {}, {}, {0, 0, 0, 0, 0, 0}, 10});
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(cam->UltimateMode);
  EXPECT_EQ(cam->XCenter, 160) << "the left-half layout";
  EXPECT_EQ(global::UnlockedTrophies, trophies);
  EXPECT_EQ(global::UnlockedAnimatronics, entries);
  EXPECT_EQ(global::ClearedEndings, endings);
  EXPECT_TRUE(global::TrophyQueue.empty());
  bool slideshow = false;
  // The limit of 800 leaves a little room over the 780 frames the roll takes with confirm held.
  // PhotoSlot is back at -1 by the end, so the lambda remembers having seen a slot on the way.
  ASSERT_TRUE(h->run_until([&] {
    slideshow = slideshow || camera()->PhotoSlot >= 0;
    return page()->Transitioning;
  }, 800));
  EXPECT_TRUE(slideshow) << "the slideshow played on the way";
  let_go(slot::Confirm);
  EXPECT_EQ(page()->TransitionFrame, 0);
  // The fade back runs its course: it is never started again, and the extras are where it ends.
  double last = -1;
  // TransitionFrame has to grow in each frame: handing the replay back a second time would set it
  // to 0 again and fail here. Starting last at -1 lets the first 0 pass, and the frame limit stops
  // the loop if the room never changes.
  while (h->room() == "Credits" && h->frame() < 10000) {
    EXPECT_GT(page()->TransitionFrame, last);
    last = page()->TransitionFrame;
    h->run(1);
  }
  EXPECT_EQ(h->room(), "Extras");
  h->run(80);
  EXPECT_EQ(h->room(), "Extras") << "not sent back to the credits";
  EXPECT_EQ(global::UnlockedTrophies, trophies);
}

// ---- the list ----

TEST_F(CreditsRoll, TheListHas134RowsAndIs3420PixelsHighAsDrawn) {
  const auto& rows = game::credits_rows();
  EXPECT_EQ(rows.size(), 134u);
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const game::CreditsRow& r) { return r.mode == 0; }), 111);
  EXPECT_EQ(rows.back().left, "Thanks for playing!");
  oCameraCredits* cam = enter({});
  EXPECT_EQ(cam->ListHeight, 3420);
  EXPECT_EQ(cam->YOffset, 480 + 3420) << "the y below the list, drawn from the start at 480";
  EXPECT_EQ(cam->XCenter, 320);
  EXPECT_FALSE(cam->UltimateMode);
}

TEST_F(CreditsRoll, HoldingConfirmFromTheStartEndsTheRollAfter780Frames) {
  hold(slot::Confirm);
  enter({});
  // Starts at 1 for the frame enter() has run. The top begins at 480 and the list is 3420 high, so
  // its bottom leaves the screen after 3900 pixels, which is 780 frames at 5 a frame.
  long frames = 1;
  while (h->room() == "Credits" && frames < 2000) {
    h->run(1);
    ++frames;
  }
  EXPECT_EQ(h->room(), "RunResults");
  EXPECT_EQ(frames, 781) << "780 frames of scrolling, then the list is gone";
}

TEST_F(CreditsRoll, ReleasingConfirmScrollsAThirdOfAPixelAFrameFromWhereItIs) {
  hold(slot::Confirm);
  oCameraCredits* cam = enter({});
  // With the frame from enter() this makes 100 frames at 5 pixels, so the top is at -20.
  h->run(99);
  EXPECT_DOUBLE_EQ(cam->Frame, 480 - 5 * 100);
  let_go(slot::Confirm);
  // One frame passes before the starting point is read, so the 30 frames measured all run at the
  // slow speed: 30 thirds make 10 pixels.
  h->run(1);
  const double from = cam->Frame;
  h->run(30);
  EXPECT_NEAR(cam->Frame, from - 10, 1e-9);
  EXPECT_EQ(h->room(), "Credits");
}

TEST_F(CreditsRoll, NamesOfUnmetCharactersReadAsQuestionMarks) {
  enter({});
  EXPECT_EQ(oCameraCredits::name(anim::Coilwick), "???");
  global::UnlockedAnimatronics[anim::Coilwick] = true;
  EXPECT_EQ(oCameraCredits::name(anim::Coilwick), "Coilwick");
  // The rows that hide: a character label, the three thirds, the stagehand by entry 27, the theme line.
  const auto& rows = game::credits_rows();
  // Dereferences the search result directly, so pick must match some row. The row is copied, but
  // its text is worked out on each call, so the same copies read differently once the entries
  // open.
  auto row_of = [&](auto pick) { return *std::find_if(rows.begin(), rows.end(), pick); };
  const auto thirds = row_of([](const game::CreditsRow& r) { return r.name == anim::MoltenTobbin; });
  const auto stagehand = row_of([](const game::CreditsRow& r) { return r.unlock == anim::JollockTobbin; });
  const auto theme = row_of([](const game::CreditsRow& r) { return r.unlock == anim::PsychoFoeGrumwald; });
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                          [](const game::CreditsRow& r) { return r.name == anim::MoltenTobbin; }),
            3);
  EXPECT_EQ(game::credits_left_text(thirds), "1/3 of ???");
  EXPECT_EQ(game::credits_left_text(stagehand), "???");
  EXPECT_EQ(game::credits_left_text(theme).rfind("??? by ", 0), 0u) << game::credits_left_text(theme);
  for (int id : {anim::MoltenTobbin, anim::JollockTobbin, anim::PsychoFoeGrumwald})
    global::UnlockedAnimatronics[static_cast<size_t>(id)] = true;
  EXPECT_EQ(game::credits_left_text(thirds), "1/3 of Molten Tobbin");
  EXPECT_EQ(game::credits_left_text(stagehand), stagehand.hidden);
  EXPECT_EQ(game::credits_left_text(theme).rfind("Final boss theme composed by ", 0), 0u);
}

// ---- the camera ----

TEST_F(CreditsRoll, TheDriftStaysWithinAFewUnitsAndNeverMovesTheText) {
  oCameraCredits* cam = enter({});
  // The camera's y without drift: it moves half a unit for each pixel scrolled.
  const auto base_y = [&] { return (480 - cam->Frame) / 2 - 200; };
  hold(slot::Right);
  hold(slot::Down);
  double widest = 0;
  for (int f = 0; f < 120; ++f) {
    const double frame_before = cam->Frame;
    h->run(1);
    EXPECT_DOUBLE_EQ(cam->Frame, frame_before - 1.0 / 3) << "the scroll takes no notice";
    // Measured against the scroll position from before the frame, because the camera is placed
    // before the list moves on.
    widest = std::max({widest, std::abs(cam->CameraX - 320), std::abs(cam->CameraY - (480 - frame_before) / 2 + 200)});
  }
  EXPECT_GT(widest, 3);
  EXPECT_LT(widest, 3.5);
  EXPECT_GT(cam->CameraX, 323);
  let_go(slot::Right);
  let_go(slot::Down);
  h->run(60);
  EXPECT_NEAR(cam->CameraX, 320, 0.01) << "it dies away";
  // base_y() uses the position after the scroll step, a third of a pixel further on, so the camera
  // is half of that, a sixth, behind it.
  EXPECT_NEAR(cam->CameraY, base_y() - 1.0 / 6, 0.01);
  // Almost straight down, 128 below, a fraction of a unit toward -y.
  EXPECT_EQ(cam->CameraZ, 280);
  EXPECT_NEAR(cam->CameraZTo, 280 - 128, 1e-3);
  // 0.2234 across for 128 down is a tilt of about a tenth of a degree.
  EXPECT_NEAR(cam->CameraY - cam->CameraYTo, 0.2234, 1e-3);
}

// ---- the slideshow ----

class CreditsSlideshow : public CreditsRoll {
 protected:
  // The slot and opacity drawn in a frame that starts with the list's top at frame.
  std::pair<int, double> at(double frame) {
    // The slot and opacity are worked out from the value set here, before this frame's scroll
    // step, so the expected numbers can be computed from it exactly.
    camera()->Frame = frame;
    h->run(1);
    return {camera()->PhotoSlot, camera()->PhotoAlpha};
  }
};

TEST_F(CreditsSlideshow, FillsTheMiddleOfTheScrollFromATwelfthToElevenTwelfths) {
  enter({game::difficulty::kNormal, game::route::kUltimate});
  ASSERT_TRUE(camera()->UltimateMode);
  // L = 3420 + 480; p = (480 - Frame) / L.
  struct Case {
    double frame;
    int slot;
    double alpha;
  } cases[] = {
      {480, -1, 0},               // the start
      {156, -1, 0},               // just before p = 1/12
      {154, 0, 0.036923},         // just after p = 1/12: slot 0 begins, nearly clear
      {152, 0, 0.110769},         // fading in
      {100, 0, 1},                // held
      {-3094, 11, 0.036923},      // the last slot fading out
      {-3100, -1, 0},             // past 11/12
  };
  // The twelve slots share ten twelfths of the scroll, so each is 10/144 of L, about 271 pixels.
  // At Frame 154, p = 326 / 3900 = 0.08359, which is 0.00369 of the way into slot 0. The opacity
  // is ten times that, 0.0369, so a fade takes a tenth of a slot. Frame -3094 mirrors this at the
  // other end.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Frame " << c.frame);
    const auto [slot, alpha] = at(c.frame);
    EXPECT_EQ(slot, c.slot);
    EXPECT_NEAR(alpha, c.alpha, 1e-4);
    EXPECT_EQ(rt::shader_current(), -1) << "the shader is reset whatever was drawn";
  }
  // Only slots 2, 5, 8 and 11 carry captions; the last is the built-in guard's.
  const auto& captions = camera()->PhotoCaptions;
  for (int s = 0; s < 12; ++s) EXPECT_EQ(captions[static_cast<size_t>(s)].empty(), s % 3 != 2) << "slot " << s;
  // The last case left the roll past the slideshow, where no picture is chosen. Going back to slot
  // 11 picks one by guard: pictures 11 to 14 belong to the built-in guards 0 to 3.
  EXPECT_EQ(camera()->PhotoPicture, -1);
  at(-3094);
  EXPECT_EQ(camera()->PhotoPicture, 11 + global::Guard);
}

TEST_F(CreditsSlideshow, AnAddonGuardsLastSlotShowsItsOwnPhotoAndCaption) {
  struct Case {
    const char* what;
    const char* file;  // ending_dialogue.txt; null: none
    std::string caption;
  } cases[] = {
      {"its caption", R"({"PHOTO_CAPTION": "Nell moved to the coast."})", "Nell moved to the coast."},
      {"a caption that is not text", R"({"PHOTO_CAPTION": 12})", "As for you..."},
      {"no caption", R"({"DIALOGUE": ["Hi."]})", "As for you..."},
      {"no file", nullptr, "As for you..."},
      {"a damaged file", "{nope", "As for you..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the previous case's dialogue file, which would otherwise still be there for the case
    // with no file.
    rt::remove_tree(dir_ + "/addons");
    // Alpha is there to make Beta the second addon, guard 5, so a mix-up between the addon's own
    // index and the first addon's would show. Alpha has no photo, yet it still takes up a picture.
    addon("Alpha", {{"properties.txt", "{}"}});
    addon("Beta", {{"properties.txt", "{}"}});
    if (c.file) addon("Beta", {{"SPOILERS/cutscenes/ending_dialogue.txt", c.file}});
    addon_photo("Beta", 0xFF20C040);
    h->goto_room("RunResults");
    h->run(2);
    // Guard 5 gives picture 11 + 5 = 16, the same as 15 built-in pictures plus index 1 among the
    // addons.
    enter({game::difficulty::kNormal, game::route::kUltimate, {5}, {0}, {1, 0, 0, 0, 0, 0}, 5000, 0, 5});
    ASSERT_NE(camera(), nullptr);
    EXPECT_EQ(camera()->PhotoCaptions[11], c.caption);
    EXPECT_EQ(rt::sprite_get_number(camera()->EndingPhotos), 15 + 2) << "one photo for each addon guard";
    at(-3094);
    EXPECT_EQ(camera()->PhotoSlot, 11);
    EXPECT_EQ(camera()->PhotoPicture, 15 + 1) << "the second addon guard's";
    EXPECT_EQ(h->room(), "Credits");
  }
}

// ---- the game binary ----

TEST(CreditsBinary, AHardMoneyRunRecordsAndConfirmHeldReachesTheResultsInTime) {
  const std::string dir = rt::make_temp_dir("ng-credits-bin-");
  const std::string script = dir + "/confirm.txt";
  // There is no release in the script, so Space stays down for the whole run and the roll scrolls
  // at its fast speed.
  std::ofstream(script) << "1 press Space\n";
  const std::string common = "--headless --save-dir " + dir + " --room Credits --set Route=1 --set Difficulty=2 " +
                             "--set 'Upgrades=[5]' --input " + script;
  struct Case {
    int frames;
    const char* room;
  };
  // The two lengths lie on either side of the 780 frames of scrolling. Both runs share a save
  // folder, and the second still counts the ending once, so the first, stopped during the credits,
  // left nothing behind in it.
  for (const Case& c : {Case{775, "Credits"}, Case{795, "RunResults"}}) {
    SCOPED_TRACE(c.frames);
    auto [rc, out] = gametest::run_game(common + " --frames " + std::to_string(c.frames) +
                                        " --dump room,ClearedEndings,UnlockedTrophies,UnlockedAnimatronics");
    ASSERT_EQ(rc, 0) << out;
    // With exceptions turned off, output that isn't JSON gives a discarded value, and the check
    // below can then print what the game wrote.
    const nlohmann::json j = nlohmann::json::parse(out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << out;
    EXPECT_EQ(j["room"], c.room);
    EXPECT_EQ(j["ClearedEndings"][2][1], 1);
    EXPECT_EQ(j["UnlockedTrophies"][31], true);
    EXPECT_EQ(j["UnlockedTrophies"][28], true);
    EXPECT_EQ(j["UnlockedTrophies"][23], false);
    for (int e : {61, 68, 60, 56}) EXPECT_EQ(j["UnlockedAnimatronics"][e], true) << "entry " << e;
  }
  rt::remove_tree(dir);
}

}  // namespace
