// Starting a run from the title menu: which entries start it at which difficulty, what the two save
// files and the run values hold afterwards, and the locked menu with the camera sent into the cutscene.
#include <gtest/gtest.h>

#include "foundation/animatronic_ids.h"
#include "foundation/settings.h"
#include "new_game_support.h"
#include "runtime/room.h"

namespace newgametest {
namespace {

using Ids = std::vector<int>;
// The order matters: vectors compare element by element, and the tests hold this list against both
// the one in memory and the one in the run file.
const Ids kFreshSalvages = {game::anim::Tobbin, game::anim::Zibbet, game::anim::Vimsy, game::anim::Skarvo,
                            game::anim::Dazuvodezo};

TEST_F(NewGame, EachEntryStartsItsGuardAtItsDifficulty) {
  struct Case {
    const char* what;
    std::vector<std::string> labels;
    int guard, difficulty;
  };
  // The four built-in guards take numbers 0 to 3 and one choice each. Addon guards follow from 4,
  // so Ana is 4 and Bert 5, and each needs a second choice for the difficulty.
  const Case cases[] = {
      {"Jorvel plays Easy", {"Jorvel"}, 0, 0},
      {"Tavik plays Normal", {"Tavik"}, 1, 1},
      {"Odalie plays Hard", {"Odalie"}, 2, 2},
      {"Kasimo plays Lunatic", {"Kasimo"}, 3, 3},
      {"an addon guard on Easy", {"Bert", "Easy"}, 5, 0},
      {"an addon guard on Hard", {"Ana", "Hard"}, 4, 2},
      {"an addon guard on Lunatic", {"Bert", "Lunatic"}, 5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The folders must exist before the title room is entered. Making them again in a later case
    // does no harm, since create_directories accepts a folder that is already there.
    addon_folder("Ana");
    addon_folder("Bert");
    reach_menu([] {
      // This unlock puts Lunatic on the difficulty page. Without it the page ends at Hard, and
      // choose would not find the label in Bert's last case.
      global::UnlockedAnimatronics[68] = true;
      game::save_permanent_data();
    });
    start(c.labels);
    EXPECT_EQ(global::Guard, c.guard);
    EXPECT_EQ(global::Difficulty, c.difficulty);
    // The extra entry goes last, so a Lunatic run is expected to hold six salvages with BB after
    // the usual five.
    Ids salvages = kFreshSalvages;
    if (c.difficulty == 3) salvages.push_back(game::anim::BB);
    EXPECT_EQ(global::AllTimeSalvages, salvages) << "14 joins only on Lunatic";
    const nlohmann::json run = run_file();
    EXPECT_EQ(run["_Guard"], c.guard);
    EXPECT_EQ(run["_Difficulty"], c.difficulty);
    EXPECT_EQ(run["_Salvages"].get<Ids>(), salvages);
  }
}

TEST_F(NewGame, TheRunStartsAfreshWhileRecordsAndSettingsStay) {
  game::SettingsRecord changed;
  reach_menu([&] {
    // An old run far along, and records with deaths, unlocks and a changed setting.
    global::Night = game::NightValue(4);
    global::Route = 2;
    global::Upgrades = {1, 2};
    global::Deaths = {3, 1, 0, 0, 0, 0};
    global::RunEarnings = 250;
    global::RunTime = 900;
    global::SalvagedMasks = {true, false, false, false};
    global::DeathRecord[5] = 7;
    global::UnlockedAnimatronics[22] = true;
    global::Settings[2][1] = global::Settings[2][1] == 0 ? 1 : 0;
    // Clamping comes before the copy, so that changed holds the settings exactly as they are
    // written.
    game::clamp_settings(global::Settings);
    changed = global::Settings;
    game::save_permanent_data();
  });
  // If clamping had put the toggled setting back to its default, the later comparisons would pass
  // even when a new game reset the settings.
  ASSERT_NE(changed, game::default_settings_record());
  // A record earned since the records were last written: new game writes it before the reset.
  global::UnlockedTrophies[3] = true;
  // The snapshot comes from the file, so it lacks the trophy just set in memory. That is why
  // trophy 3 is later compared with true and not with this snapshot.
  const nlohmann::json records_before = records_file();
  start({"Tavik"});

  const nlohmann::json run = run_file();
  EXPECT_EQ(run["_Night"], 1);
  EXPECT_EQ(run["_StartRoom"], rt::rooms::index_of("NightOpening"));
  EXPECT_EQ(run["_Difficulty"], 1);
  EXPECT_EQ(run["_Guard"], 1);
  EXPECT_EQ(run["_Salvages"].get<Ids>(), kFreshSalvages);
  EXPECT_EQ(run["_CanContinue"], true);
  EXPECT_TRUE(run["_Upgrades"].empty());
  // The parentheses make six zeros; braces would make the two-element list 6, 0.
  EXPECT_EQ(run["_Deaths"].get<Ids>(), Ids(6, 0));
  EXPECT_EQ(run["_Route"], 0);
  EXPECT_EQ(run["_RunTime"], 0);
  EXPECT_EQ(run["_Paycheck"], 0);
  EXPECT_EQ(run["_Masks"].get<std::vector<bool>>(), std::vector<bool>(4, false));

  const nlohmann::json records = records_file();
  EXPECT_EQ(records["_DeathRecord"], records_before["_DeathRecord"]);
  EXPECT_EQ(records["_UnlockedAnimatronics"], records_before["_UnlockedAnimatronics"]);
  EXPECT_EQ(records["_FunValue"], records_before["_FunValue"]) << "the rotating picks keep their order";
  EXPECT_EQ(records["_Settings"].get<game::SettingsRecord>(), changed);
  EXPECT_EQ(records["_UnlockedTrophies"][3], true) << "the record earned since the last write was kept";
  EXPECT_EQ(global::DeathRecord[5], 7) << "the records in memory came back";
  EXPECT_TRUE(global::UnlockedTrophies[3]);
  EXPECT_EQ(global::Settings, changed);
}

TEST_F(NewGame, AnAddonGuardAsksForTheDifficultyWithTheCursorOnEasy) {
  addon_folder("Ana");
  addon_folder("Bert");
  reach_menu();
  choose("New Game");
  // Unlike a built-in guard, an addon guard opens another page here and starts nothing yet.
  choose("Bert");
  EXPECT_EQ(menu()->CurMenu, "Difficulty");
  EXPECT_EQ(menu()->SelectedOption, 0) << "the cursor starts on Easy";
  EXPECT_EQ(menu()->CurrentOptions, (std::vector<std::string>{"Easy", "Normal", "Hard"}))
      << "Lunatic waits for the Hard ending even with addon guards";
  EXPECT_FALSE(menu()->Lock) << "no run has started yet";
  // This confirms directly and not through choose, which would move the cursor itself and hide
  // where the page had put it.
  confirm_in(frame + 2);
  EXPECT_TRUE(menu()->Lock);
  EXPECT_EQ(global::Difficulty, 0) << "confirming at once starts an Easy run";
  EXPECT_EQ(global::Guard, 5);
}

TEST_F(NewGame, TheMenuLocksOnItsEmptyPageAndTheCameraTurnsToTheStreet) {
  reach_menu();
  start({"Jorvel"});
  oTitleMenu* m = menu();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->Lock);
  EXPECT_EQ(m->CurMenu, "Null");
  EXPECT_EQ(m->RoomDestination, "NightOpening");
  EXPECT_FALSE(m->Transitioning) << "the cutscene holds the room until the intro ends";
  EXPECT_TRUE(cam()->TransitionToCutscene);
  EXPECT_EQ(cam()->Frame, 1) << "the choice is the cutscene's first frame";
  // Four presses led here: the skip, the logo, "New Game" and the guard. The skip and "New Game"
  // do not play this sound.
  EXPECT_EQ(starts_of("sfxMeleeConfirm").size(), 2u) << "the logo's press, then the choice";
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("musTitleScreen")));
  // Navigation and confirm do nothing while locked; the camera keeps its timeline.
  h->tap(game::input_binding(game::slot::Down));
  run_to(frame + 2);
  confirm_in(frame + 2);
  EXPECT_EQ(m->CurMenu, "Null");
  EXPECT_EQ(m->SelectedOption, 0);
  // The two waits end four frames after the choice, so the camera should be on frame 5.
  EXPECT_EQ(cam()->Frame, frame - choice + 1);
}

}  // namespace
}  // namespace newgametest
