// The after-night host in its room through the frame loop: the conversation it chooses by the night and
// the route held, the rooms it leaves for at once (saving nothing), the fade over the parking lot, the
// box at frame 180, and the run moved on when a conversation ends without doing so itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dialogue/box/text_box.h"
#include "foundation/input_slots.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "freeroam/wipe/transition_minigame.h"
#include "game_binary.h"
#include "rooms/game_boot.h"
#include "run/midnight/midnight_cutscene.h"
#include "run/upgrade_ids.h"
#include "runtime/files.h"
#include "runtime/harness.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/world.h"
#include "scenes/game_text_midnight.h"

namespace {

using game::oMidnightCutscene;
using game::oTextBox;
using game::oTransitionMinigame;

// Held as an int so that RunState::apply can append it to global::Upgrades as it stands.
constexpr int kFiles = static_cast<int>(game::Upgrade::TillwicksFiles);

// The route state of a run: the mask and scrap of locations 1 to 4, the night, the upgrade, the route.
struct RunState {
  // Night n is judged on the locations before it, so night 3 reads the entries of locations 1 and
  // 2.
  int night;
  // Entry 0 stands for location 1. A case may give fewer than four entries, and apply fills in the
  // rest as not salvaged.
  std::vector<bool> masks, scraps;
  bool files = false;
  // In the choice table this is set only for the night 6 cases; earlier nights leave it at 0 and
  // are decided by masks, scraps and files.
  int route = 0;
  // Overwrites every global the choice is tested on, so a case takes nothing over from the one
  // before. It has to run before choose_after_night is called or the room is entered.
  void apply() const {
    global::Night = game::NightValue{night};
    global::SalvagedMasks = masks;
    global::SalvagedScraps = scraps;
    // Pads with false up to the four locations: {true} becomes {true, false, false, false}.
    global::SalvagedMasks.resize(4, false);
    global::SalvagedScraps.resize(4, false);
    // Without the clear, the files held in one case would still be held in the next.
    global::Upgrades.clear();
    if (files) global::Upgrades.push_back(kFiles);
    global::Route = route;
  }
};

const std::vector<bool> kNone = {false, false, false, false}, kAll = {true, true, true, true};

// Calls the choice directly on the globals, with no harness or room. A route counts as held only
// if its item was salvaged at every earlier location: on night 3, masks {false, true} with scraps
// {true, false} leave neither route whole, yet the scrap at location 1 had begun one, so the run
// has failed. Take that scrap away and no route was ever begun, so there is no conversation at
// all.
TEST(AfterNightChoice, FollowsTheNightAndTheRouteHeldAtEveryEarlierLocation) {
  struct Case {
    RunState run;
    const char* conversation;
    const char* room;
  };
  // Each row fills exactly one of the two names: a conversation to hold in the lot, or a room to
  // leave for at once.
  for (const Case& c : {
           Case{{1, kNone, kNone}, "Midnight_Night1", ""},
           Case{{2, kNone, kNone}, "", "MinigameStartup"},
           Case{{2, {true}, {true}}, "Midnight_Night2_Ultimate", ""},
           Case{{2, {true}, {false}}, "Midnight_Night2_Brevin", ""},
           Case{{2, {false}, {true}}, "Midnight_Night2_Marrit", ""},
           // Only the scrap of location 1 and the mask of location 2: evil was held, and is lost.
           Case{{3, {false, true}, {true, false}}, "Midnight_Failed", ""},
           Case{{3, {false, true}, {false, false}}, "", "MinigameStartup"},
           Case{{3, {false, false}, {true, true}}, "Midnight_Night3_Marrit", ""},
           // Both held through location 2, only the mask kept at 3: failed, not the good conversation.
           Case{{4, {true, true, true}, {true, true, false}}, "Midnight_Failed", ""},
           Case{{4, {true, true, true}, {false, true, false}}, "Midnight_Night4_Brevin", ""},
           Case{{4, kAll, kAll}, "Midnight_Night4_Ultimate", ""},
           Case{{4, kNone, kNone, true}, "", "MinigameStartup"},
           Case{{5, kAll, kAll}, "Midnight_Night5_Ultimate", ""},
           Case{{5, kAll, kNone}, "Midnight_Night5_Brevin", ""},
           Case{{5, kNone, kNone, true}, "Midnight_Night5_Money", ""},
           Case{{5, kNone, kNone, false}, "", "Credits"},
           Case{{6, kAll, kAll, false, 4}, "", "MirabeyEnding"},
           Case{{6, kAll, kAll, false, 1}, "", "Credits"},
           Case{{6, kAll, kNone, false, 2}, "", "Credits"},
       }) {
    c.run.apply();
    const game::AfterNightChoice got = game::choose_after_night();
    // Both names are compared, so a row also demands that the other one is empty.
    EXPECT_EQ(got.conversation, c.conversation) << "night " << c.run.night;
    EXPECT_EQ(got.room, c.room) << "night " << c.run.night;
  }
}

class Host : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.boot()) << h.error();
    // Done after the boot, so a run file found later can only have been written during the test
    // itself.
    std::filesystem::remove(run_path());
    rt::clear_logs();
  }
  std::string run_path() const { return h.save_dir() + "/" + game::run_file_name(); }
  // Gives nullopt if the file can't be read. The text is cut at its first NUL; with no NUL, find
  // returns npos and substr keeps the whole. Parsing doesn't throw, so malformed text comes back
  // as a discarded value, which the caller's is_object check turns away.
  std::optional<nlohmann::json> run_file() const {
    std::optional<std::string> b = rt::files::read_file(run_path());
    if (!b) return std::nullopt;
    return nlohmann::json::parse(b->substr(0, b->find('\0')), nullptr, false);
  }
  // Sets the state first, because the host makes its choice from the globals on entering. The
  // single frame performs the room change and also counts as the host's first, so tests that count
  // frames start from there.
  oMidnightCutscene* enter(const RunState& run) {
    run.apply();
    h.goto_room("MidnightCutscnes");
    h.run(1);
    return rt::instance_first<oMidnightCutscene>();
  }
  // Matches the whole line, as a short word such as None could turn up inside another message.
  static bool logged(const std::string& line) {
    for (const std::string& l : rt::debug_lines())
      if (l == line) return true;
    return false;
  }
  static bool logged_part(const std::string& part) {
    for (const std::string& l : rt::debug_lines())
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // Takes up one frame itself, which loops that count frames have to allow for.
  void confirm() {
    h.tap(game::input_binding(game::slot::Confirm));
    h.run(1);
  }

  rt::Harness h{game::boot()};
};

TEST_F(Host, LeavingAtOnceWritesNoneAndSavesNothing) {
  struct Case {
    RunState run;
    const char* room;
  };
  for (const Case& c :
       {Case{{2, kNone, kNone}, "MinigameStartup"}, Case{{4, kNone, kNone}, "MinigameStartup"},
        Case{{5, kNone, kNone}, "Credits"}, Case{{6, kAll, kNone, false, 2}, "Credits"},
        Case{{6, kAll, kAll, false, 4}, "MirabeyEnding"}}) {
    // A None line left by the previous case would otherwise satisfy the check below.
    rt::clear_logs();
    enter(c.run);
    h.run(1);
    EXPECT_EQ(h.room(), c.room) << "night " << c.run.night;
    EXPECT_TRUE(logged("None"));
    EXPECT_FALSE(rt::instance_exists<oTransitionMinigame>()) << "no wipe";
    EXPECT_FALSE(std::filesystem::exists(run_path())) << "no save";
  }
}

TEST_F(Host, TheLotFadesInUnderAShrinkingCoverAndTheBoxOpensAtFrame180WhateverIsPressed) {
  auto* host = enter({5, kNone, kNone, true});
  ASSERT_NE(host, nullptr);
  EXPECT_TRUE(logged("Midnight_Night5_Money"));
  // The host is looked up by id for every check, so no pointer is kept across the frames run in
  // between.
  const rt::InstanceId id = host->id();
  auto get = [&] { return static_cast<oMidnightCutscene*>(rt::World::get().find_by_id(id)); };
  while (get()->Frame < 2) h.run(1);
  EXPECT_DOUBLE_EQ(get()->FadeAlpha, 0.98) << "full in frames 0 and 1, then a fiftieth less a frame";
  while (get()->Frame < 61) {
    // Confirm is pressed in every frame to show that the player can't hurry the fade or bring the
    // box forward.
    h.tap(game::input_binding(game::slot::Confirm));
    h.run(1);
  }
  // The cover is multiplied by 0.98 each frame, not lowered by a fixed step: 0.98 at Frame 2, and
  // 0.98 to the 60th power, 0.2976, at Frame 61.
  EXPECT_NEAR(get()->FadeAlpha, 0.2976, 1e-3) << "about 0.30 at frame 60";
  // Dividing by 0.98 gives back the cover before this frame's fall, 0.2976 / 0.98 = 0.3036, and
  // half of that on top of 1 makes a scale of about 1.152.
  EXPECT_NEAR(get()->image_xscale, 1 + get()->FadeAlpha / 0.98 / 2, 1e-9)
      << "scaled by the cover before it fell";
  while (get()->Frame < 180) {
    EXPECT_FALSE(rt::instance_exists<oTextBox>()) << "frame " << get()->Frame;
    h.tap(game::input_binding(game::slot::Confirm));
    h.run(1);
  }
  // Frame names the frame about to run, so at 180 the box is still to come; the next run opens it
  // and leaves the counter at 181.
  EXPECT_FALSE(rt::instance_exists<oTextBox>());
  h.run(1);
  EXPECT_EQ(get()->Frame, 181);
  EXPECT_EQ(rt::instance_number<oTextBox>(), 1) << "one box, opened at frame 180";
  EXPECT_LT(get()->FadeAlpha, 0.03);
  EXPECT_GT(get()->FadeAlpha, 0);
}

// Night 5 with no route held and Tillwick's files, Tavik: the money-only call, the route fixed only by
// the closing page, which saves on its way to the fifth location.
TEST_F(Host, TheMoneyOnlyNightFiveFixesTheMoneyRouteOnItsClosingPage) {
  global::Guard = 1;
  enter({5, kNone, kNone, true});
  // Entering already ran frame 0, so this many more frames end just after the one that opens the
  // box.
  h.run(oMidnightCutscene::kBoxFrame);
  oTextBox* box = rt::instance_first<oTextBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->TextPageNumber - 2, 21) << "pages between the opening and the closing page";
  const rt::InstanceId box_id = box->id();
  // Steps by 2 because each pass runs one frame here and another in confirm. Looking the box up by
  // its id ends the loop when this very box goes, and the cap stops a stuck conversation from
  // hanging the test.
  for (int f = 0; f < 6000 && rt::World::get().find_by_id(box_id); f += 2) {
    const auto* b = static_cast<oTextBox*>(rt::World::get().find_by_id(box_id));
    // Pages count from 0, so with 23 pages this covers 0 to 21, and the closing page 22 is left
    // free to set the route and save.
    if (b->TextPage < b->TextPageNumber - 1) {
      EXPECT_EQ(global::Route, 0) << "page " << b->TextPage;
      EXPECT_FALSE(std::filesystem::exists(run_path()));
    }
    h.run(1);
    confirm();
  }
  EXPECT_EQ(global::Route, 1);
  ASSERT_TRUE(rt::instance_exists<oTransitionMinigame>());
  const std::optional<nlohmann::json> run = run_file();
  ASSERT_TRUE(run && run->is_object());
  EXPECT_EQ((*run)["_StartRoom"], rt::rooms::index_of("MinigameStartup"));
  EXPECT_EQ((*run)["_Route"], 1);
  // Long enough for the wipe to finish and change the room.
  h.run(130);
  EXPECT_EQ(h.room(), "MinigameStartup");
}

// A conversation that stops without a closing action would strand the run in the lot: the host moves
// it on 60 frames after the last box went, with a debug line.
TEST_F(Host, AConversationThatEndsWithoutMovingOnIsMovedOnByTheHost) {
  struct Case {
    const char* what;
    const char* script;  // the guard folder's night-1 file
  };
  for (const Case& c : {Case{"a script without a closing command", R"({"DIALOGUE": [["Nice night."]]})"},
                        Case{"a script that is not JSON", "{nope"}, Case{"no pages", R"({"DIALOGUE": []})"}}) {
    SCOPED_TRACE(c.what);
    const std::string folder = h.save_dir() + "/addons/" + game::guard_name();
    // Removes the script of the case before, so each case reads only its own.
    std::filesystem::remove_all(folder);
    if (c.script) {
      std::filesystem::create_directories(folder + "/dialogue");
      // The unnamed stream is closed at the end of the statement, so the script is fully on disk
      // before the room is entered.
      std::ofstream(folder + "/dialogue/cutscene_Midnight_Night1.txt") << c.script;
    }
    rt::clear_logs();
    enter({1, kNone, kNone});
    h.run(oMidnightCutscene::kBoxFrame);
    ASSERT_TRUE(rt::instance_exists<oTextBox>());
    // Counts frames in a row without a box, and starts again from 0 whenever one is there.
    int gone_for = 0;
    for (int f = 0; f < 2000 && !rt::instance_exists<oTransitionMinigame>(); ++f) {
      if (f % 2) h.tap(game::input_binding(game::slot::Confirm));
      h.run(1);
      gone_for = rt::instance_exists<oTextBox>() ? 0 : gone_for + 1;
    }
    ASSERT_TRUE(rt::instance_exists<oTransitionMinigame>());
    // One frame of slack, since the box may go before or after the host's own step in the frame
    // where counting begins.
    EXPECT_NEAR(gone_for, oMidnightCutscene::kStrandedFrames, 1) << "frames without a box";
    EXPECT_TRUE(logged_part("ended without moving the run on"));
    EXPECT_EQ(rt::instance_first<oTransitionMinigame>()->Destination, "MinigameStartup");
    h.run(125);
    EXPECT_EQ(h.room(), "MinigameStartup");
    // A wipe left standing would end the next case's wait at once.
    rt::instance_destroy_all<oTransitionMinigame>();
    h.run(1);
  }
}

// The game binary as a player's build runs it: the room entered straight from the command line.
TEST(HostBinary, TheRoomFromTheCommandLineChoosesByTheStateSet) {
  const std::string dir = rt::make_temp_dir("ng-midnight-");
  struct Case {
    const char* sets;
    const char* room;
  };
  for (const Case& c :
       {Case{"--set Night=4", "MinigameStartup"}, Case{"--set Night=6 --set Route=2", "Credits"}}) {
    // Route state comes only from the --set options, so night 4 starts with no mask, scrap or
    // files, as in the matching case of the choice table.
    auto [rc, out] =
        gametest::run_game("--headless --save-dir " + dir + " --frames 5 --room MidnightCutscnes " + c.sets +
                           " --dump room,debug");
    ASSERT_EQ(rc, 0) << out;
    const nlohmann::json j = nlohmann::json::parse(out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << out;
    EXPECT_EQ(j["room"], c.room) << c.sets;
    bool none = false;
    for (const auto& l : j["debug"]) none = none || l == "None";
    EXPECT_TRUE(none) << c.sets;
  }
  rt::remove_tree(dir);
}

}  // namespace
