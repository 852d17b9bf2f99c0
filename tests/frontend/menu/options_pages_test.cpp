// The options pages of the title and pause menu, driven by keys as a player drives them: the value
// pages stepping their settings, leaving a sub-page and when the records file is written, the remap
// wait and its rules, Delete Save Data and the two Restore Defaults.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/audio_groups.h"
#include "foundation/input_slots.h"
#include "foundation/pause.h"
#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "foundation/trophy_ids.h"
#include "frontend/menu/options/option_pages.h"
#include "frontend/menu/title_menu.h"
#include "frontend/title/title_camera.h"
#include "frontend/title_support.h"
#include "runtime/audio/audio.h"
#include "runtime/files.h"
#include "runtime/harness.h"
#include "runtime/input.h"
#include "runtime/platform.h"
#include "runtime/world.h"

namespace {

using game::oTitleMenu;
using Entries = std::vector<std::string>;
namespace page = game::settings_page;

// The helpers look the menu up afresh on each use and keep no pointer to it, because a room change
// or restart can replace the menu between two steps. The ASSERT macros inside a helper leave only
// that helper, so a test runs on after a failed one unless it checks for the failure itself.
class OptionsPages : public titletest::TitleScreen {
 protected:
  // Lets prepare set the run and the records (both then stored), enters the title room and throws the
  // logo off with confirm, as a player does, until the menu is up.
  void title(const std::function<void()>& prepare = {}, bool gl = false) {
    enter(
        [&] {
          // Runs before the save, so whatever the test puts in the settings or unlocks is already
          // part of the records file that the title starts from.
          if (prepare) prepare();
          ASSERT_TRUE(game::save_permanent_data());
        },
        gl);
    h->run(300);
    // Gives up after 20 tries of 30 frames, 600 frames in all. The menu is looked for before each
    // tap, so no further confirm is sent once it is open, where it would choose the first entry.
    for (int tries = 0; tries < 20 && !menu(); ++tries) {
      h->tap(game::input_binding(game::slot::Confirm));
      h->run(30);
    }
    ASSERT_NE(menu(), nullptr) << "the logo flight opens the menu";
  }
  // The office on a night of the run with its pause menu open, opened by the back key.
  void pause_in_office() {
    // The night is set before the room is entered and replaces any night the calling test had set,
    // so a test that needs another one must assign it after this helper.
    global::Night = game::NightValue(2);
    h->goto_room("Office");
    h->run(10);
    press(game::slot::Back, 2);
    ASSERT_NE(menu(), nullptr);
    ASSERT_EQ(menu()->CurMenu, "Pause");
  }

  // Null while no menu exists, as during the intro or in an unpaused office. selected() below
  // dereferences it unchecked, so it may be called only with a menu open; its at() throws if the
  // cursor lies outside the list.
  static oTitleMenu* menu() { return rt::instance_first<oTitleMenu>(); }
  static const std::string& selected() {
    return menu()->CurrentOptions.at(static_cast<size_t>(menu()->SelectedOption));
  }
  // A key going down in the next frame (after a frame of rest, so a repeat reads as a new press).
  void tap_key(int code, long frames = 1) {
    h->run(1);
    h->tap(code);
    h->run(frames);
  }
  // The slot's key is looked up at the moment of the press, so the same call goes on working after
  // a test has remapped that slot.
  void press(int slot, long frames = 1) { tap_key(game::input_binding(slot), frames); }
  // Moves the cursor down to the entry with that label, key by key, and confirms it.
  void choose(const std::string& label) {
    ASSERT_NE(menu(), nullptr);
    const Entries& e = menu()->CurrentOptions;
    ASSERT_NE(std::find(e.begin(), e.end(), label), e.end()) << label << " is not on " << menu()->CurMenu;
    // Bounded by the number of entries, so a cursor that does not move ends the loop and fails the
    // check below instead of hanging. An entry above the cursor is reached by wrapping: in a list
    // of 7, going from entry 5 to entry 1 takes three presses (6, 0, 1).
    for (size_t i = 0; i < e.size() && selected() != label; ++i) press(game::slot::Down);
    ASSERT_EQ(selected(), label);
    press(game::slot::Confirm);
  }
  void open(const Entries& path) {
    for (const std::string& label : path) {
      choose(label);
      // A failed ASSERT in choose() returns only from choose(). Without this check the remaining
      // labels would be looked for on the wrong page and bury the first failure under others.
      if (HasFatalFailure()) return;
    }
  }

  static long count_of(const std::string& sound) { return static_cast<long>(starts_of(sound).size()); }
  static double priority_of(const std::string& sound) {
    const auto starts = starts_of(sound);
    // A sound that never started gives -1 rather than a read from an empty list, so a comparison
    // with the expected priority fails cleanly. With several starts the first one counts.
    return starts.empty() ? -1 : starts.front().priority;
  }

  // An empty optional stands for a file that is not there, which lets tests use has_value() as the
  // sign that a write took place.
  std::optional<std::string> raw(const std::string& name) const {
    return rt::files::read_file(dir + "/" + name);
  }
  nlohmann::json file(const std::string& name) const {
    std::optional<std::string> b = raw(name);
    if (!b) return nullptr;
    // Cuts the text at the first NUL byte, since the parser would reject anything after the JSON
    // value; with no NUL, find() gives npos and the whole text is parsed. The last argument turns
    // parser exceptions off, so broken JSON comes back as a discarded value and fails the
    // comparison instead of throwing.
    return nlohmann::json::parse(b->substr(0, b->find('\0')), nullptr, false);
  }
  nlohmann::json records() const { return file(game::records_file_name()); }
  nlohmann::json run_file() const { return file(game::run_file_name()); }
  void remove_records() const { rt::files::remove_file(dir + "/" + game::records_file_name()); }

  // Returned by value, so the result is a snapshot that later remapping does not alter.
  static std::vector<int> keys() { return global::Settings[page::kKeys]; }
  static const std::vector<int>& default_keys() { return game::default_settings_record()[page::kKeys]; }
};

TEST_F(OptionsPages, TheValuePagesShowEveryRowWithItsValueTextThenBack) {
  struct Case {
    const char* page;
    // Used both as the expected OptionsMenu and as the page argument of option_column_text(),
    // which ties the label of a page to its list in the settings.
    int number;
    Entries rows, values;
  };
  const Case cases[] = {
      {"Graphics", page::kGraphics, {"Window Size", "Window Mode"}, {"x1", "Windowed"}},
      {"Audio",
       page::kAudio,
       {"Master Volume", "SFX Volume", "Music Volume", "Voice Volume", "Jumpscare Screams", "Voice Lines",
        "Subtitles"},
       {"100", "100", "100", "100", "On", "On", "On"}},
      {"Gameplay",
       page::kGameplay,
       {"Lock Mouse in Window", "Mouse Sensitivity (Freeroam)", "View Bobbing (Freeroam)", "Game Timer"},
       {"No", "100%", "On", "Off"}},
  };
  title();
  choose("Options");
  EXPECT_EQ(menu()->CurrentOptions, (Entries{"Remap Controls", "Graphics", "Audio", "Gameplay",
                                             "Delete Save Data", "Restore Defaults", "Back"}));
  for (const Case& c : cases) {
    // Returns to the top of Options before each case, so choose() searches the right list whatever
    // page the case before left open.
    menu()->goto_menu("Options", 0);
    choose(c.page);
    ASSERT_EQ(menu()->CurMenu, c.page);
    EXPECT_EQ(menu()->OptionsMenu, c.number);
    EXPECT_EQ(menu()->CurrentDesc, "") << c.page;
    Entries entries = c.rows;
    entries.push_back("Back");
    EXPECT_EQ(menu()->CurrentOptions, entries) << c.page;
    Entries values;
    for (size_t row = 0; row < c.rows.size(); ++row)
      values.push_back(game::option_column_text(c.number, static_cast<int>(row)));
    EXPECT_EQ(values, c.values) << c.page << " at the defaults";
    // Back comes right after the rows, so its index equals their count: Graphics has rows 0 and 1,
    // and index 2 must give an empty text.
    EXPECT_EQ(game::option_column_text(c.number, static_cast<int>(c.rows.size())), "") << "none beside Back";
  }
}

TEST_F(OptionsPages, RightOnMasterVolumeAtOneHundredGivesZeroAtOnceAndOnDiskOnlyWhenThePageIsLeft) {
  title();
  open({"Options", "Audio"});
  ASSERT_EQ(selected(), "Master Volume");
  // The bytes as title() stored them. They are compared again after the change, so a write while
  // the page is still open shows up even if only one value differs.
  const std::optional<std::string> before = raw(game::records_file_name());
  ASSERT_TRUE(before);
  // Opening the two pages has already played sounds; clearing here leaves only those of the Right
  // press to be counted.
  rt::audio::clear_trace();
  h->run(1);
  h->tap(game::input_binding(game::slot::Right));
  h->run(1);  // the frame the key goes down in
  EXPECT_EQ(global::Settings[page::kAudio][game::kMasterVolume], 0);
  EXPECT_EQ(game::option_column_text(page::kAudio, game::kMasterVolume), "0");
  const game::GroupGains& gains = game::applied_group_gains();
  EXPECT_EQ(gains[game::agEffects], 0) << "the groups follow in the same frame";
  EXPECT_EQ(gains[game::agMusic], 0);
  EXPECT_EQ(gains[game::agEssentialLines], 0);
  EXPECT_EQ(count_of("sfxCamSwitch"), 1);
  EXPECT_EQ(priority_of("sfxCamSwitch"), 10);
  // Leaves time for a write that comes some frames after the change, which a check in the very
  // next frame would miss.
  h->run(30);
  EXPECT_EQ(raw(game::records_file_name()), before) << "nothing on disk while the page is shown";
  press(game::slot::Back);
  EXPECT_EQ(menu()->CurMenu, "Options");
  EXPECT_EQ(selected(), "Audio") << "the back key lands on the page's own entry";
  // Outer index 2 is the audio page's list and inner index 0 its first row, Master Volume. The
  // value is read from the file, so it proves that leaving the page wrote the change.
  EXPECT_EQ(records()["_Settings"][2][0], 0);
}

TEST_F(OptionsPages, LeftAndRightStepTheRowWithWrapAndTogetherCancel) {
  struct Case {
    const char* page;
    const char* row;
    int start;
    std::vector<int> slots;  // pressed in the same frame
    const char* shown;
  };
  // The first four single-key cases and the fifth begin at one end of their range and step past
  // it: Window Size at 0 goes left to x4, and Mouse Sensitivity at 8 goes right to 0%. In the last
  // case both keys land together, so the timer stays at 1, shown as Run Time.
  const Case cases[] = {
      {"Graphics", "Window Size", 0, {game::slot::Left}, "x4"},
      {"Graphics", "Window Mode", 1, {game::slot::Right}, "Windowed"},
      {"Audio", "Voice Lines", 4, {game::slot::Right}, "On"},
      {"Audio", "Jumpscare Screams", 0, {game::slot::Left}, "Funny"},
      {"Gameplay", "Mouse Sensitivity (Freeroam)", 8, {game::slot::Right}, "0%"},
      {"Gameplay", "Game Timer", 1, {game::slot::Left, game::slot::Right}, "Run Time"},
  };
  title();
  for (const Case& c : cases) {
    menu()->goto_menu(c.page, 0);
    const Entries& e = menu()->CurrentOptions;
    const int row = static_cast<int>(std::find(e.begin(), e.end(), c.row) - e.begin());
    // Writes the starting value and then places the cursor directly, without keys, so a case
    // depends neither on the defaults nor on what an earlier case left behind. The open page's
    // number serves as the first index into the settings.
    global::Settings[menu()->OptionsMenu][static_cast<size_t>(row)] = c.start;
    menu()->SelectedOption = row;
    rt::audio::clear_trace();
    h->run(1);
    // All taps are queued before the single frame that follows, so two slots are seen as pressed
    // in one step. Running a frame between them would give two separate changes instead of a
    // cancelled one.
    for (int s : c.slots) h->tap(game::input_binding(s));
    h->run(1);
    EXPECT_EQ(game::option_column_text(menu()->OptionsMenu, row), c.shown) << c.row;
    EXPECT_EQ(count_of("sfxCamSwitch"), c.slots.size() == 1 ? 1 : 0) << c.row;
  }
  menu()->goto_menu("Audio", 0);
  menu()->SelectedOption = static_cast<int>(menu()->CurrentOptions.size()) - 1;
  // A full copy of the settings, so a change to any page, not just Audio, would be noticed after
  // the two presses on Back.
  const game::SettingsRecord settings = global::Settings;
  press(game::slot::Right);
  press(game::slot::Left);
  EXPECT_EQ(global::Settings, settings) << "left and right on Back change nothing";
  EXPECT_EQ(menu()->CurMenu, "Audio");
}

TEST_F(OptionsPages, OnlyTheGraphicsPageResizesTheWindow) {
  title({}, true);
  menu()->goto_menu("Audio", 0);
  // Written straight into the settings, past the page that would apply it. If a change on the
  // audio page applied the window settings too, this pending size would take effect and the width
  // would differ.
  global::Settings[page::kGraphics][game::kWindowSize] = 1;  // stored but not yet in force
  const int width = rt::platform::window_get_width();
  press(game::slot::Right);
  EXPECT_EQ(rt::platform::window_get_width(), width) << "an audio change leaves the window as it is";
  menu()->goto_menu("Graphics", 0);
  // From 0 a Left wraps to the last size, x4. The window must then be 2560 by 1440, which is four
  // times a base of 640 by 360.
  global::Settings[page::kGraphics][game::kWindowSize] = 0;
  press(game::slot::Left);
  EXPECT_EQ(game::option_column_text(page::kGraphics, game::kWindowSize), "x4");
  EXPECT_EQ(rt::platform::window_get_width(), 2560);
  EXPECT_EQ(rt::platform::window_get_height(), 1440);
}

TEST_F(OptionsPages, LeavingAPageLandsWhereItBelongsAndWritesTheRecordsOnlyFromASubPage) {
  struct Case {
    const char* page;
    bool back_key;  // else the entry named by leave
    const char* leave;
    const char* lands_on;
    const char* cursor;
    bool written;
  };
  // The way out matters as well as the page: Gameplay left by the back key puts the cursor on
  // Gameplay, but left by its Back entry on the first entry. Delete Save Data writes the records
  // when left by the back key and does not when No is chosen.
  const Case cases[] = {
      {"Remap Controls", true, "", "Options", "Remap Controls", true},
      {"Graphics", true, "", "Options", "Graphics", true},
      {"Audio", true, "", "Options", "Audio", true},
      {"Gameplay", true, "", "Options", "Gameplay", true},
      {"Gameplay", false, "Back", "Options", "Remap Controls", true},
      {"Remap Controls", false, "Back", "Options", "Remap Controls", true},
      {"Delete Save Data", true, "", "Options", "Remap Controls", true},
      {"Delete Save Data", false, "No", "Options", "Remap Controls", false},
      {"Options", true, "", "Title", "New Game", false},
      {"Options", false, "Back", "Title", "New Game", false},
  };
  title();
  for (const Case& c : cases) {
    // Options is an entry of the title page and the other pages are entries of Options, so the
    // parent is opened first. Wrapping one side in std::string makes this compare the text rather
    // than two pointers.
    menu()->goto_menu(c.page == std::string("Options") ? "Title" : "Options", 0);
    choose(c.page);
    ASSERT_EQ(menu()->CurMenu, c.page);
    // Removed only once the page is open, so a records file found afterwards can have been written
    // only by leaving it.
    remove_records();
    if (c.back_key) {
      press(game::slot::Back);
    } else {
      choose(c.leave);
    }
    EXPECT_EQ(menu()->CurMenu, c.lands_on) << c.page << " " << c.leave;
    EXPECT_EQ(selected(), c.cursor) << c.page << " " << c.leave;
    EXPECT_EQ(raw(game::records_file_name()).has_value(), c.written) << c.page << " " << c.leave;
  }
}

TEST_F(OptionsPages, TheRemapPageListsTheSlotsWithTheirKeysThenItsTwoEntries) {
  title();
  open({"Options", "Remap Controls"});
  const Entries& e = menu()->CurrentOptions;
  // The 26 input slots, at 0 to 25, plus two entries. The position of an entry equals its slot
  // number, which the remap tests rely on when they compare the cursor with a slot.
  ASSERT_EQ(e.size(), 28u);
  EXPECT_EQ(e[0], "Confirm");
  EXPECT_EQ(e[1], "Back / Pause");
  EXPECT_EQ(e[12], "Hotkey - Cam 01");
  EXPECT_EQ(e[25], "Sneak (Freeroam)");
  EXPECT_EQ(e[26], "Restore Defaults");
  EXPECT_EQ(e[27], "Back");
  EXPECT_EQ(game::option_column_text(page::kKeys, game::slot::Confirm), "Space");
  EXPECT_EQ(game::option_column_text(page::kKeys, game::slot::Back), "Esc");
  EXPECT_EQ(game::option_column_text(page::kKeys, game::slot::Sneak), "Shift");
  // Changed behind the page's back, without rebuilding it, to show that the column text is worked
  // out from the current binding on each call.
  global::Settings[page::kKeys][game::slot::Fan] = 'P';
  EXPECT_EQ(game::option_column_text(page::kKeys, game::slot::Fan), "P") << "the column reads the bindings";
  EXPECT_EQ(game::option_column_text(page::kKeys, 26), "") << "none beside Restore Defaults";
}

TEST_F(OptionsPages, TheRemapWaitJudgesTheFirstKeyByTheMenuKeysRules) {
  struct Case {
    const char* slot_label;
    int slot;
    int key;
    int bound;           // the slot's binding afterwards
    const char* sound;   // the one sound the key plays
    bool still_waiting;  // "Remap In Progress" stays
  };
  // A menu slot may not take a key another menu slot holds: Left refuses D, which is Right's, and
  // the wait goes on. Office, freeroam and camera slots may share one, so Fan accepts W although
  // Up has it. Escape ends the wait with the binding unchanged, as Right keeps D, and the right
  // shift key is stored as plain shift.
  const Case cases[] = {
      {"Left", game::slot::Left, 'D', 'A', "sfxError", true},
      {"Up", game::slot::Up, rt::vk::space, 'W', "sfxError", true},
      {"Back / Pause", game::slot::Back, 'S', rt::vk::escape, "sfxError", true},
      {"Fan (Office)", game::slot::Fan, 'W', 'W', "sfxClick", false},
      {"Monitor (Office)", game::slot::Monitor, rt::vk::space, rt::vk::space, "sfxClick", false},
      {"Back / Pause", game::slot::Back, 'P', 'P', "sfxClick", false},
      {"Confirm", game::slot::Confirm, rt::vk::enter, rt::vk::enter, "sfxClick", false},
      {"Right", game::slot::Right, rt::vk::escape, 'D', "sfxClick", false},
      {"Sprint (Freeroam)", game::slot::Sprint, rt::vk::space, rt::vk::space, "sfxClick", false},
      {"Hotkey - Cam 03", game::slot::Cam1 + 2, 'W', 'W', "sfxClick", false},
      {"Flashlight (Office)", game::slot::Flashlight, rt::vk::rshift, rt::vk::shift, "sfxClick", false},
  };
  title();
  for (const Case& c : cases) {
    // Puts every binding back before each case. A key given out by one case would otherwise count
    // as taken in the next, and the search for moved slots below compares with the defaults.
    game::default_settings();
    menu()->goto_menu("Remap Controls", 0);
    choose(c.slot_label);
    ASSERT_EQ(menu()->CurMenu, "Remap In Progress") << c.slot_label;
    EXPECT_EQ(menu()->CurrentOptions, (Entries{"Press any key not in use."}));
    EXPECT_EQ(menu()->RemapKey, c.slot);
    rt::audio::clear_trace();
    tap_key(c.key);
    const std::string what = std::string(c.slot_label) + " to " + game::key_name(c.key);
    EXPECT_EQ(game::input_binding(c.slot), c.bound) << what;
    EXPECT_EQ(count_of(c.sound), 1) << what;
    // Adding both counts catches a second sound of either kind, which would mean that the key was
    // also handled as a menu key after the wait had judged it.
    EXPECT_EQ(count_of("sfxClick") + count_of("sfxError"), 1) << what << ": nothing else acted on the key";
    // sfxBump is what going back plays. This matters most for Escape, which is both the key that
    // ends the wait and the default key of the back slot.
    EXPECT_EQ(count_of("sfxBump"), 0) << what << ": the back rule took no key";
    if (c.still_waiting) {
      EXPECT_EQ(menu()->CurMenu, "Remap In Progress") << what;
    } else {
      EXPECT_EQ(menu()->CurMenu, "Remap Controls") << what;
      EXPECT_EQ(menu()->SelectedOption, c.slot) << what << ": the cursor is back on the slot";
    }
    Entries changed;
    // Walks over all slots but the one being remapped and gathers the labels of those that differ
    // from the defaults, so a failure names the slots that moved.
    for (int s = 0; s < game::kInputSlotCount; ++s)
      if (s != c.slot && game::input_binding(s) != default_keys()[static_cast<size_t>(s)])
        changed.push_back(game::input_slot_label(s));
    EXPECT_EQ(changed, Entries{}) << what << ": no other slot moved";
  }
}

TEST_F(OptionsPages, TheWaitIgnoresTheConfirmThatOpenedItMouseButtonsAndTheNavigationRules) {
  title();
  open({"Options", "Remap Controls"});
  choose("Confirm");
  ASSERT_EQ(menu()->CurMenu, "Remap In Progress");
  // Choosing the entry pressed Space, the very key bound to Confirm. Had the wait taken that press
  // as its answer, it would already be over after these frames.
  h->run(5);
  EXPECT_EQ(menu()->CurMenu, "Remap In Progress") << "the opening press is not judged";
  EXPECT_EQ(game::input_binding(game::slot::Confirm), rt::vk::space);
  h->run(1);
  h->click(100, 100, rt::mb::left);
  h->run(2);
  h->click(100, 100, rt::mb::right);
  h->run(2);
  EXPECT_EQ(menu()->CurMenu, "Remap In Progress") << "a mouse button is no key here";
  EXPECT_EQ(game::input_binding(game::slot::Confirm), rt::vk::space);
  tap_key('T');
  EXPECT_EQ(game::input_binding(game::slot::Confirm), 'T');
  EXPECT_EQ(menu()->CurMenu, "Remap Controls");
  // Looks the binding up again and therefore sends T, not Space, so the entry under the cursor
  // opens only if the new key already works.
  press(game::slot::Confirm);
  EXPECT_EQ(menu()->CurMenu, "Remap In Progress") << "the new confirm key is in force at once";
}

TEST_F(OptionsPages, ABackKeyGivenAFreeKeyPausesTheOfficeWithIt) {
  title();
  open({"Options", "Remap Controls", "Back / Pause"});
  tap_key('P');
  ASSERT_EQ(game::input_binding(game::slot::Back), 'P');
  // Sends P, because the slot has just been remapped. Going back also has to work before the
  // office part, which tests the same key against the pause controller.
  press(game::slot::Back);
  EXPECT_EQ(menu()->CurMenu, "Options") << "P now goes back";
  global::Night = game::NightValue(2);
  h->goto_room("Office");
  h->run(10);
  // Escape is sent by its key code and not through the slot, which now stands for P. The office
  // must be running for this to show anything, hence the ten frames before.
  tap_key(rt::vk::escape, 2);
  game::oPauser* pauser = rt::instance_first<game::oPauser>();
  ASSERT_NE(pauser, nullptr);
  EXPECT_FALSE(pauser->Paused) << "Esc is no longer the back key";
  tap_key('P', 2);
  EXPECT_TRUE(pauser->Paused);
  ASSERT_NE(menu(), nullptr);
  EXPECT_EQ(menu()->CurMenu, "Pause");
}

TEST_F(OptionsPages, DeleteSaveDataKeepsOnlyTheSettingsAndStartsTheTitleOverFromBlack) {
  // Gives the run, the records and the settings values that differ from a new game, so that each
  // reset, and each setting kept, can be told apart from a default.
  title([] {
    global::Night = game::NightValue(4);
    global::CanContinue = true;
    global::AllTimeSalvages = {0, 1, 2, 3, 16, 7};
    global::UnlockedTrophies[static_cast<size_t>(game::Trophy::BuyThePickles)] = true;
    global::UnlockedTrophies[static_cast<size_t>(game::Trophy::BuyThePickles) + 1] = true;
    global::GameFirstOpened = "2001-01-01";
    global::UnlockedAnimatronics[3] = true;
    global::Settings[page::kKeys][game::slot::Fan] = 'P';
    global::Settings[page::kAudio][game::kMusicVolume] = 4;
  });
  // Confirms the starting point: Continue comes from the saved run and Custom Night from the
  // unlocked animatronic. Both must be missing from the list at the end.
  ASSERT_EQ(menu()->CurrentOptions,
            (Entries{"New Game", "Continue", "Custom Night", "Options", "Quit Game"}));
  open({"Options", "Delete Save Data"});
  EXPECT_EQ(menu()->CurrentOptions, (Entries{"Yes", "No"}));
  EXPECT_EQ(menu()->CurrentDesc, "Are you sure you want to delete all save data? This can't be undone!");
  // Keeps the ID by value rather than a pointer, since the restarted room replaces this camera and
  // a pointer to it would dangle.
  const rt::InstanceId camera = rt::instance_first<game::oCameraTitleScreen>()->id();
  rt::audio::clear_trace();
  choose("Yes");
  EXPECT_EQ(count_of("sfxBitExplosion"), 1);
  EXPECT_EQ(priority_of("sfxBitExplosion"), 10);
  h->run(1);
  EXPECT_EQ(h->room(), "TitleScreenMap");
  const game::oCameraTitleScreen* fresh = rt::instance_first<game::oCameraTitleScreen>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh->id(), camera) << "the room started over";
  // The frame counter begins well below zero and counts up, so a value still under -80 this soon
  // after the choice can belong only to an intro that has just begun.
  EXPECT_LT(fresh->Frame, -80) << "the intro plays again";
  EXPECT_EQ(fresh->Brightness, 0) << "from black";
  EXPECT_EQ(menu(), nullptr);

  // Both files are read from disk after the deletion, so the checks below cover what the next
  // start of the game would load, not only what is in memory.
  const nlohmann::json run = run_file(), rec = records();
  EXPECT_EQ(run["_Night"], 1);
  EXPECT_EQ(run["_CanContinue"], false);
  // 7 is one of the salvages set in the preparation above, so it serves as a marker: if it is
  // still listed, the old run reached the new file.
  EXPECT_EQ(std::count(run["_Salvages"].begin(), run["_Salvages"].end(), 7), 0)
      << "the run's salvages are gone";
  EXPECT_EQ(std::count(rec["_UnlockedTrophies"].begin(), rec["_UnlockedTrophies"].end(), true), 0);
  EXPECT_EQ(std::count(rec["_UnlockedAnimatronics"].begin(), rec["_UnlockedAnimatronics"].end(), true), 0);
  EXPECT_NE(rec["_GameFirstOpened"], "2001-01-01") << "the first-opened date starts again";
  EXPECT_EQ(rec["_Settings"][0][game::slot::Fan], int{'P'}) << "the settings survive";
  EXPECT_EQ(rec["_Settings"][2][game::kMusicVolume], 4);
  EXPECT_EQ(game::input_binding(game::slot::Fan), 'P') << "the remapped key still works";

  // Here the frames run before the tap, unlike in title(). The loop ends as soon as the menu
  // exists and no frame runs after it, so a tap still queued cannot confirm an entry before the
  // list is compared.
  for (int tries = 0; tries < 20 && !menu(); ++tries) {
    h->run(30);
    h->tap(game::input_binding(game::slot::Confirm));
  }
  ASSERT_NE(menu(), nullptr);
  EXPECT_EQ(menu()->CurrentOptions, (Entries{"New Game", "Options", "Quit Game"})) << "Continue is gone";
}

TEST_F(OptionsPages, RestoreDefaultsStoresTheSettingsInTheRecordsAndLeavesTheRunFileAlone) {
  // A setting outside the key bindings, moved off its default, to tell a reset of the keys alone
  // from a reset of everything.
  title([] { global::Settings[page::kAudio][game::kMasterVolume] = 3; });
  open({"Options", "Remap Controls", "Fan (Office)"});
  tap_key('P');
  // Works directly after the first remap because a finished wait returns to the remap page; the
  // search goes down from the Fan slot and wraps if it has to.
  choose("Left Door (Office)");
  tap_key('O');
  ASSERT_EQ(game::input_binding(game::slot::Fan), 'P');
  ASSERT_EQ(game::input_binding(game::slot::LeftDoor), 'O');
  // Taken before the night and the upgrades are altered in memory. If Restore Defaults saved the
  // run as well, the file would then differ from this copy.
  const std::optional<std::string> run_before = raw(game::run_file_name());
  global::Night = game::NightValue::Custom();  // a run in memory that must not reach the file
  global::Upgrades = {};
  choose("Restore Defaults");
  EXPECT_EQ(menu()->CurMenu, "Remap Controls") << "the page stays";
  EXPECT_EQ(keys(), default_keys());
  EXPECT_EQ(records()["_Settings"][0], default_keys());
  EXPECT_EQ(global::Settings[page::kAudio][game::kMasterVolume], 3) << "the remap page resets the keys alone";
  EXPECT_EQ(raw(game::run_file_name()), run_before);
}

TEST_F(OptionsPages, RestoreDefaultsInThePauseMenuOfACustomNightResetsEverySettingButKeepsTheWindow) {
  enter({}, true);
  global::Night = game::NightValue(3);
  global::CanContinue = true;
  pause_in_office();
  // Stores a normal run and copies its bytes before the night becomes a custom one. The night
  // stored is 2, since pause_in_office() has just set it over the 3 above.
  ASSERT_TRUE(game::create_save());
  const std::optional<std::string> run_before = raw(game::run_file_name());
  global::Night = game::NightValue::Custom();
  global::Settings[page::kKeys][game::slot::Mask] = 'M';
  global::Settings[page::kGraphics][game::kWindowSize] = 2;
  // Puts the larger window in force before its width is measured. Without it, the later check that
  // the width is unchanged would compare the window with a size it never had.
  game::apply_settings(true);
  global::Settings[page::kGameplay][game::kGameTimer] = 2;
  global::Settings[page::kAudio][game::kSfxVolume] = 0;
  const int width = rt::platform::window_get_width();
  choose("Options");
  EXPECT_EQ(std::count(menu()->CurrentOptions.begin(), menu()->CurrentOptions.end(), "Delete Save Data"), 0);
  choose("Restore Defaults");
  EXPECT_EQ(menu()->CurMenu, "Options");
  EXPECT_EQ(global::Settings, game::default_settings_record());
  EXPECT_EQ(game::applied_group_gains()[game::agEffects], 1) << "in force at once";
  EXPECT_EQ(records()["_Settings"], nlohmann::json(game::default_settings_record()));
  EXPECT_EQ(raw(game::run_file_name()), run_before) << "the saved run is not overwritten";
  EXPECT_EQ(rt::platform::window_get_width(), width) << "the window keeps its size";
  // Restoring has set the stored size back to x1 while the window kept its old width. Right on the
  // first row steps x1 to x2 and applies it, giving 2 times 640, or 1280.
  choose("Graphics");
  press(game::slot::Right);
  EXPECT_EQ(rt::platform::window_get_width(), 1280) << "until the graphics page is changed";
}

}  // namespace
