// The title and pause menu: the pages its conditions build, navigation and the back rules, the actions
// and their 60-frame transitions, the review pages, the line under "Continue", the addon guards' entries
// and the guard pictures staying inside the menu's own slots when a folder appears meanwhile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/addons/import_media.h"
#include "foundation/animatronic_ids.h"
#include "foundation/game_manager.h"
#include "foundation/guard_folders.h"
#include "foundation/input_slots.h"
#include "foundation/pause.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "frontend/menu/menu_pages.h"
#include "frontend/menu/title_menu.h"
#include "plain_room.h"
#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "roster/descriptions.h"
#include "run/upgrades.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/harness.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace {

using game::oTitleMenu;
using Entries = std::vector<std::string>;

// Fixture that leaves the harness empty after SetUp, because each test calls boot() itself once
// any addon folders it needs are named. From there a test opens a menu with open_in(), drives it
// with press() and choose(), and reads the menu's fields directly. Pointers to a menu belong to
// the game's world and hold while that menu exists, so tests that end it ask menu() again.
class TitleMenu : public ::testing::Test {
 protected:
  void SetUp() override { dir = rt::make_temp_dir("ng-menu-"); }
  // The harness goes before the folder, so that no running game is left on a save folder that is
  // gone.
  void TearDown() override {
    h.reset();
    rt::remove_tree(dir);
  }

  // Boots the game on its own save folder (holding these addon guard folders) with nothing unlocked.
  void boot(const Entries& addon_guards = {}) {
    // The folders are made before the harness boots, so the game finds them whenever it first
    // looks for guards.
    for (const std::string& g : addon_guards) add_guard_folder(g);
    // Assigning over a live harness would construct the new one before destroying the old. The
    // reset makes sure that two never exist at once.
    h.reset();
    rt::Harness::Options o;
    o.save_dir = dir;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    // A fatal assertion in a helper ends the helper, not the test that called it.
    ASSERT_TRUE(h->boot()) << h->error();
  }
  void add_guard_folder(const std::string& name) const {
    // Creates the addons folder too when it is missing, and accepts a guard folder that is already
    // there. An empty folder is enough to count as a guard.
    std::filesystem::create_directories(dir + "/addons/" + name);
  }
  // Enters a room and opens the menu there at the pause depth, as a pause controller does.
  oTitleMenu* open_in(const std::string& room) {
    h->goto_room(room);
    h->run(1);
    // Menus the room made itself are removed, so that menu(), which returns the first instance,
    // finds the one created below.
    rt::instance_destroy_all<oTitleMenu>();
    return rt::instance_create_depth<oTitleMenu>(0, 0, game::kPauseMenuDepth);
  }
  // Null when no menu is open, which is how the resume test sees that the pause has ended.
  static oTitleMenu* menu() { return rt::instance_first<oTitleMenu>(); }
  // A press of a slot's key landing in the next frame.
  void press(int slot, long frames = 1) {
    h->run(1);  // a tap right after another's release would not read as a new press
    h->tap(game::input_binding(slot));
    // With the default of one frame the press has just been handled when this returns. That is why
    // a transition started by choose() stands at TransitionFrame 1.
    h->run(frames);
  }
  // Moves the cursor to the entry with that label and confirms it.
  void choose(const std::string& label) {
    ASSERT_NE(menu(), nullptr);
    // A reference into the live menu, good until the press below, which may replace the page's
    // entries.
    const Entries& e = menu()->CurrentOptions;
    auto it = std::find(e.begin(), e.end(), label);
    ASSERT_NE(it, e.end()) << label << " is not on " << menu()->CurMenu;
    // The cursor is put on the entry directly instead of being walked there, so choosing plays no
    // move sounds of its own and works from any cursor position.
    menu()->SelectedOption = static_cast<int>(it - e.begin());
    press(game::slot::Confirm);
  }
  // Counts since the last clear_trace(), or since the trace began when the test has not cleared
  // it.
  static long starts_of(const std::string& sound) {
    long n = 0;
    for (const auto& r : rt::audio::trace())
      if (r.kind == rt::audio::TraceKind::Start && r.name == sound) ++n;
    return n;
  }

  std::string dir;
  // Declared after dir, so it is also destroyed before it.
  std::unique_ptr<rt::Harness> h;
};

TEST_F(TitleMenu, TheTitlePageShowsOnlyTheEntriesTheSaveHasEarned) {
  struct Case {
    const char* what;
    bool can_continue, dev;
    std::vector<int> unlocked;
    Entries entries;
  };
  // ID 3 is enough for "Custom Night", while 56 brings "Extras" as well. Developer mode shows both
  // with nothing unlocked.
  const Case cases[] = {
      {"a fresh save", false, false, {}, {"New Game", "Options", "Quit Game"}},
      {"a saved run", true, false, {}, {"New Game", "Continue", "Options", "Quit Game"}},
      {"one animatronic unlocked", false, false, {3}, {"New Game", "Custom Night", "Options", "Quit Game"}},
      {"credits reached", false, false, {56}, {"New Game", "Custom Night", "Extras", "Options", "Quit Game"}},
      {"developer mode",
       true,
       true,
       {},
       {"New Game", "Continue", "Custom Night", "Extras", "Options", "Quit Game"}},
  };
  boot();
  // The room is entered once, ahead of the loop, because entering it reads the stored run back and
  // would overwrite the globals each case sets.
  h->goto_room("TitleScreenMap");
  h->run(1);
  for (const Case& c : cases) {
    global::CanContinue = c.can_continue;
    global::DevMode = c.dev;
    // Clears the unlocks of the case before. Otherwise 56 would still be set in the developer case
    // and its entries would prove nothing.
    global::UnlockedAnimatronics.assign(global::UnlockedAnimatronics.size(), false);
    for (int id : c.unlocked) global::UnlockedAnimatronics[id] = true;
    // The entries are built when a menu is created, so each case needs a new menu after its
    // globals are set.
    rt::instance_destroy_all<oTitleMenu>();
    oTitleMenu* m = rt::instance_create_depth<oTitleMenu>(0, 0, 0);
    EXPECT_EQ(m->CurMenu, "Title") << c.what;
    EXPECT_EQ(m->CurrentOptions, c.entries) << c.what;
  }
}

TEST_F(TitleMenu, TheCursorWrapsBothWaysAndUpWithDownMovesNothing) {
  boot();
  oTitleMenu* m = open_in("TitleScreenMap");
  // Three entries fix the numbers below: up from 0 wraps to 2, and down from 2 wraps to 0.
  ASSERT_EQ(m->CurrentOptions.size(), 3u);
  rt::audio::clear_trace();
  press(game::slot::Up);
  EXPECT_EQ(m->SelectedOption, 2) << "up on the first entry selects the last";
  EXPECT_EQ(starts_of("sfxCamSwitch"), 1);
  press(game::slot::Down);
  EXPECT_EQ(m->SelectedOption, 0) << "down on the last selects the first";
  // An idle frame lets the earlier Down tap be released. Both taps after it then land as new
  // presses in one and the same frame.
  h->run(1);
  h->tap(game::input_binding(game::slot::Up));
  h->tap(game::input_binding(game::slot::Down));
  h->run(1);
  EXPECT_EQ(m->SelectedOption, 0);
  EXPECT_EQ(starts_of("sfxCamSwitch"), 2) << "a cancelled move plays nothing";
}

TEST_F(TitleMenu, BackOnTheTitlePageDoesNothingAndPlaysNothing) {
  boot();
  oTitleMenu* m = open_in("TitleScreenMap");
  // Starts off the first entry, so that a reset of the cursor to 0 would be noticed.
  m->SelectedOption = 1;
  rt::audio::clear_trace();
  press(game::slot::Back, 3);
  // The same pointer shows that the menu was neither closed nor replaced by a new one.
  ASSERT_EQ(menu(), m);
  EXPECT_EQ(m->CurMenu, "Title");
  EXPECT_EQ(m->SelectedOption, 1);
  EXPECT_EQ(starts_of("sfxBump"), 0);
}

TEST_F(TitleMenu, BackLeadsEachPageWhereItBelongs) {
  // One addon guard gives the page five entries, with Ana after the built-in four at index 4. Both
  // Guard and the restored cursor are checked against that index.
  boot({"Ana"});
  oTitleMenu* m = open_in("TitleScreenMap");
  choose("New Game");
  EXPECT_EQ(m->CurMenu, "New Game");
  EXPECT_EQ(m->PreviousOptions, (Entries{"New Game", "Options", "Quit Game"})) << "the title page slides out";
  choose("Ana");
  EXPECT_EQ(m->CurMenu, "Difficulty");
  EXPECT_EQ(global::Guard, 4);
  EXPECT_EQ(m->CurrentOptions, (Entries{"Easy", "Normal", "Hard"})) << "Lunatic waits for the Hard ending";
  rt::audio::clear_trace();
  press(game::slot::Back);
  EXPECT_EQ(m->CurMenu, "New Game");
  EXPECT_EQ(m->SelectedOption, 4) << "back on the chosen guard";
  EXPECT_EQ(starts_of("sfxBump"), 1);
  press(game::slot::Back);
  EXPECT_EQ(m->CurMenu, "Title");
  choose("Options");
  choose("Graphics");
  EXPECT_EQ(m->OptionsMenu, 1);
  press(game::slot::Back);
  EXPECT_EQ(m->CurMenu, "Options");
  // The page's own "Back" entry has to lead to the same place as the Back key.
  choose("Back");
  EXPECT_EQ(m->CurMenu, "Title");
}

TEST_F(TitleMenu, PausingInTheOfficeOpensThePausePageAndResumeEndsThePause) {
  boot();
  global::Night = game::NightValue(2);
  h->goto_room("Office");
  h->run(10);
  // open_in() is not used here: the Back key has to make the room's own pauser open the menu.
  press(game::slot::Back, 2);
  game::oPauser* pauser = rt::instance_first<game::oPauser>();
  ASSERT_NE(pauser, nullptr);
  ASSERT_TRUE(pauser->Paused);
  ASSERT_NE(menu(), nullptr);
  EXPECT_EQ(menu()->CurMenu, "Pause");
  EXPECT_EQ(menu()->CurrentDesc, "GAME PAUSED");
  EXPECT_EQ(menu()->CurrentOptions, (Entries{"Resume", "Restart Night", "Review Animatronics",
                                             "Review Upgrades", "Options", "Quit to Menu", "Quit Game"}));
  choose("Resume");
  // The menu and the pause are checked one frame after the choice was handled.
  h->run(1);
  EXPECT_EQ(menu(), nullptr);
  EXPECT_FALSE(pauser->Paused);
}

TEST_F(TitleMenu, InASalvageLocationThePausePageHasNoRestart) {
  boot();
  oTitleMenu* m = open_in("MinigameMaze_2");
  EXPECT_EQ(m->CurMenu, "Pause");
  EXPECT_EQ(m->CurrentOptions, (Entries{"Resume", "Review Animatronics", "Review Upgrades", "Options",
                                        "Quit to Menu", "Quit Game"}));
  choose("Options");
  EXPECT_EQ(std::count(m->CurrentOptions.begin(), m->CurrentOptions.end(), "Delete Save Data"), 0)
      << "only the title room deletes the save";
}

TEST_F(TitleMenu, QuitToMenuLeadsByNightAndRouteSixtyFramesAfterTheChoice) {
  struct Case {
    game::NightValue night;
    int route;
    const char* room;
  };
  // On a custom night the route picks the room. The last case repeats the evil route on a numbered
  // night, which leads to the title instead, so the night kind is what decides first.
  const Case cases[] = {
      {game::NightValue::Custom(), game::route::kSlacker, "CustomNightMenu"},
      {game::NightValue::Custom(), game::route::kEvil, "Extras"},
      {game::NightValue(2), game::route::kEvil, "TitleScreenMap"},
  };
  const testkit::BareRoom bare("MinigameMaze_1");  // a location's name, without its guard
  boot();
  for (const Case& c : cases) {
    // The case before ended in another room, so the location is entered anew with a fresh menu.
    oTitleMenu* m = open_in("MinigameMaze_1");
    global::Night = c.night;  // after the room's own creation code, which starts its night
    global::Route = c.route;
    choose("Quit to Menu");
    EXPECT_TRUE(m->Transitioning);
    EXPECT_EQ(m->RoomDestination, c.room);
    EXPECT_EQ(m->TransitionFrame, 1) << "counted from the choice's frame";
    // The count goes from 1 to 60 in these 59 frames, and the room must still be the old one at
    // 60.
    h->run(59);
    EXPECT_EQ(h->room(), "MinigameMaze_1") << c.room << ": 59 frames after the choice";
    EXPECT_EQ(m->TransitionFrame, 60);
    // The next frame's step asks for the room, which is entered as that frame ends.
    h->run(2);
    EXPECT_EQ(h->room(), c.room);
  }
}

TEST_F(TitleMenu, NoInputIsTakenWhileTheBarsClose) {
  const testkit::BareRoom bare("MinigameMaze_1");  // no pause controller of a location's guard
  boot();
  oTitleMenu* m = open_in("MinigameMaze_1");
  choose("Quit Game");
  ASSERT_TRUE(m->Transitioning);
  EXPECT_EQ(m->RoomDestination, "GameEnd");
  // Taken after the choice, since choose() itself moves the cursor.
  const int cursor = m->SelectedOption;
  // Each press runs two frames, so both are over after four, long before the 60-frame transition
  // could end.
  press(game::slot::Down);
  press(game::slot::Back);
  EXPECT_EQ(menu(), m) << "back does not resume";
  EXPECT_EQ(m->SelectedOption, cursor);
  EXPECT_EQ(m->CurMenu, "Pause");
}

TEST_F(TitleMenu, LockedTheMenuTakesNoNavigationOrConfirm) {
  boot();
  oTitleMenu* m = open_in("TitleScreenMap");
  m->Lock = true;
  press(game::slot::Down);
  // The cursor still stands on "New Game", so a confirm that got through would change CurMenu.
  press(game::slot::Confirm);
  EXPECT_EQ(m->SelectedOption, 0);
  EXPECT_EQ(m->CurMenu, "Title");
}

TEST_F(TitleMenu, TheContinueLineNamesNightDifficultyAndPlace) {
  struct Case {
    int night, difficulty;
    const char* room;
    const char* line;
  };
  // The last two cases cover values without a name: "Office" as the start room leaves the place
  // empty, and difficulty 7 leaves the middle empty. The separators stay in both, which gives the
  // two spaces in "Night 1 -  - Office".
  const Case cases[] = {
      {3, 0, "MinigameStartup", "Night 3 - Easy - Salvaging"},
      {2, 2, "MidnightCutscnes", "Night 2 - Hard - Post-Night"},
      {4, 3, "NightOpening", "Night 4 - Lunatic - Office"},
      {5, 1, "Credits", "Night 5 - Normal - Credits"},
      {1, 1, "Office", "Night 1 - Normal - "},
      {1, 7, "NightOpening", "Night 1 -  - Office"},
  };
  boot();
  for (const Case& c : cases) {
    global::Night = game::NightValue(c.night);
    global::Difficulty = c.difficulty;
    // Rooms are looked up by name, so the strings in the table must match the registered spelling
    // letter for letter.
    global::StartRoom = rt::rooms::index_of(c.room);
    EXPECT_EQ(game::continue_line(), c.line);
  }
  oTitleMenu* m = open_in("TitleScreenMap");
  global::CanContinue = true;  // after the room read the stored run back
  global::Night = game::NightValue(2);
  global::Difficulty = 2;
  global::StartRoom = rt::rooms::index_of("MidnightCutscnes");
  // The page was built before CanContinue was set, so it is built again to gain "Continue", with
  // the cursor on entry 0.
  m->goto_menu("Title", 0);
  ASSERT_EQ(m->CurrentOptions[1], "Continue");
  EXPECT_EQ(m->bottom_line(), "") << "only under Continue";
  m->SelectedOption = 1;
  EXPECT_EQ(m->bottom_line(), "Night 2 - Hard - Post-Night");
}

TEST_F(TitleMenu, ContinueLoadsTheSavedRunAndEntersItsRoom) {
  boot();
  global::Night = game::NightValue(3);
  global::StartRoom = rt::rooms::index_of("MidnightCutscnes");
  global::CanContinue = true;
  ASSERT_TRUE(game::create_save());
  // Memory now differs from the file, so the 3 expected below has to come from the save.
  global::Night = game::NightValue(1);
  oTitleMenu* m = open_in("TitleScreenMap");
  choose("Continue");
  EXPECT_EQ(global::Night.number, 3) << "the run is read back";
  EXPECT_EQ(m->RoomDestination, "MidnightCutscnes");
  // The choice was frame 1 of the transition. The last of these 60 frames asks for the room, which
  // is entered as that frame ends.
  h->run(60);
  EXPECT_EQ(h->room(), "MidnightCutscnes");
}

TEST_F(TitleMenu, AddonGuardsFollowTheBuiltInFourWithKasimoFourth) {
  boot({"Ana (the Nurse)", "Bert", "Cleo"});
  oTitleMenu* m = open_in("TitleScreenMap");
  choose("New Game");
  EXPECT_EQ(m->CurrentDesc, "Select your night guard.");
  // The bracketed part of a folder's name is left out of its label. Kasimo is listed although
  // nothing is unlocked, so addon guards start at index 4 and Bert is 5.
  EXPECT_EQ(m->CurrentOptions, (Entries{"Jorvel", "Tavik", "Odalie", "Kasimo", "Ana", "Bert", "Cleo"}));
  EXPECT_EQ(m->XOffset.size(), 7u) << "one indent per entry";
  EXPECT_EQ(m->GuardOffset.size(), 7u) << "one picture slot per guard";
  choose("Bert");
  EXPECT_EQ(m->CurMenu, "Difficulty") << "an addon guard goes on to the difficulty";
  EXPECT_EQ(global::Guard, 5);
}

TEST_F(TitleMenu, WithoutAddonsKasimoWaitsForTheHardEnding) {
  boot();
  oTitleMenu* m = open_in("TitleScreenMap");
  m->goto_menu("New Game", 0);
  EXPECT_EQ(m->CurrentOptions, (Entries{"Jorvel", "Tavik", "Odalie"}));
  // This one flag opens both Kasimo and the Lunatic difficulty. Each page is built again
  // afterwards to pick it up.
  global::UnlockedAnimatronics[68] = true;
  m->goto_menu("New Game", 0);
  EXPECT_EQ(m->CurrentOptions, (Entries{"Jorvel", "Tavik", "Odalie", "Kasimo"}));
  m->goto_menu("Difficulty", 0);
  EXPECT_EQ(m->CurrentOptions, (Entries{"Easy", "Normal", "Hard", "Lunatic"}));
}

TEST_F(TitleMenu, AFolderAddedWhileTheMenuIsOpenDrawsNothingOutOfRange) {
  boot({"Ana", "Bert", "Cleo"});
  oTitleMenu* m = open_in("TitleScreenMap");
  ASSERT_GE(m->FaceSprites, 0);
  const int frames = rt::sprite_get_number(m->FaceSprites);
  add_guard_folder("Dora");
  // The import is called for its side effect of counting the folders again: four built-in guards
  // and four addons make 8, while the open menu still has slots for 7.
  const int silhouettes = game::import_guard_sprites("Silhouette");
  ASSERT_EQ(global::GuardAmount, 8) << "the import counted the new folder";
  // Puts the cursor on index 7, the new guard, the one entry that has no slot.
  m->goto_menu("New Game", 7);
  ASSERT_EQ(m->CurrentOptions.size(), 8u);
  for (const oTitleMenu::GuardPicture& p : m->guard_pictures()) {
    EXPECT_LT(p.guard, 7);
    EXPECT_GE(p.frame, 0);
    EXPECT_LT(p.frame, frames);
  }
  EXPECT_EQ(m->guard_pictures().size(), 14u) << "two layers for each of the seven slots";
  h->run(5);  // the drawing reads the slots of the new guard's entry too
  EXPECT_EQ(m->GuardOffset.size(), 7u);
  // The test owns the sprite it imported and frees it after the last drawn frame. A negative index
  // means there is none to free.
  if (silhouettes >= 0) rt::sprite_delete(silhouettes);
}

TEST_F(TitleMenu, ReviewAnimatronicsListsTheRunsNamesAndTakesOnlyBack) {
  boot();
  global::Night = game::NightValue(2);
  global::AllTimeSalvages = {game::anim::Tobbin, 16};
  oTitleMenu* m = open_in("Office");
  choose("Review Animatronics");
  ASSERT_EQ(m->CurMenu, "Review Animatronics");
  // Names are taken from the descriptions table, so rewording an animatronic does not break the
  // test.
  EXPECT_EQ(m->CurrentOptions,
            (Entries{global::Descriptions[game::anim::Tobbin][0], global::Descriptions[16][0], "Back"}));
  EXPECT_EQ(m->bottom_line(), global::Descriptions[game::anim::Tobbin][1]);
  press(game::slot::Confirm);
  EXPECT_EQ(m->CurMenu, "Review Animatronics") << "confirm on an animatronic does nothing";
  choose("Back");
  EXPECT_EQ(m->CurMenu, "Pause");
}

TEST_F(TitleMenu, TheReviewListFollowsTheNightKind) {
  boot();
  // Zeroing the levels leaves 9 and 2 as the sole listed IDs. They are set in descending order to
  // show that the list sorts by ID.
  global::AILevels.assign(global::AILevels.size(), 0);
  global::AILevels[9] = 4;
  global::AILevels[2] = 1;
  global::Night = game::NightValue::Custom();
  global::Route = game::route::kSlacker;
  game::MenuPage page = game::review_animatronics_page();
  EXPECT_EQ(page.entries, (Entries{global::Descriptions[2][0], global::Descriptions[9][0], "Back"}))
      << "a custom night lists the animatronics with a level, in ID order";

  global::Night = game::NightValue(6);
  global::Route = game::route::kEvil;
  global::BossPhase = 2;
  global::AllTimeSalvages = {5};
  page = game::review_animatronics_page();
  ASSERT_EQ(page.entries, (Entries{"Salvage", global::Descriptions[5][0], "Back"}));
  // Searching backwards from position 0 can match nowhere but at the start, so this checks a
  // prefix.
  EXPECT_EQ(page.texts[0].rfind("PHASE 1: ", 0), 0u);
  EXPECT_NE(page.texts[0].find("\nPHASE 2: "), std::string::npos);
  EXPECT_EQ(page.texts[0].find("PHASE 3"), std::string::npos) << "only the phases reached";

  // Night stays 6 and the salvages stay {5}. The good route lists 50, 51 and 52 by name ahead of
  // 5, where the evil route had the single "Salvage" entry.
  global::Route = game::route::kGood;
  global::BossPhase = 3;
  page = game::review_animatronics_page();
  EXPECT_EQ(page.entries, (Entries{global::Descriptions[50][0], global::Descriptions[51][0],
                                   global::Descriptions[52][0], global::Descriptions[5][0], "Back"}));
}

TEST_F(TitleMenu, ReviewUpgradesShowsTheOwnedUpgradesInOrder) {
  boot();
  // Out of numeric order on purpose: the page must keep the order of the list and not sort it,
  // unlike the custom night's animatronics.
  global::Upgrades = {7, 2};
  game::MenuPage page = game::review_upgrades_page();
  EXPECT_EQ(page.entries, (Entries{game::get_upgrades(7).Name, game::get_upgrades(2).Name, "Back"}));
  // "Back" has an empty text, which keeps texts and entries the same length and matched by index.
  EXPECT_EQ(page.texts, (Entries{game::get_upgrades(7).Desc, game::get_upgrades(2).Desc, ""}));
}

}  // namespace
