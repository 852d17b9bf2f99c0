// The scene catalogue's key table against the catalogue's families, the keys built so far opened out of
// their context (a choice in a plain room with no location object), and the mask rule every key is
// opened with.
#include <algorithm>
#include <map>
#include <set>

#include "foundation/game_manager.h"
#include "foundation/save_data.h"
#include "foundation/trophies.h"
#include "foundation/type_links.h"
#include "freeroam/location_globals.h"
#include "freeroam/shop/shop_menu.h"
#include "location_stand_ins.h"
#include "office/night/night_state.h"

namespace {

using game::oTextBox;
using scenetest::LocationRig;
using scenetest::SceneRig;

// The catalogue's 200 keys by family, as the game's design lists them.
const std::map<std::string, std::vector<std::string>> kFamilies = {
    {"test", {"Test", "Test2"}},
    {"guard_intro", {"GuardIntro"}},
    {"pause_menu",
     {"Pause", "Resume", "View_Salvages", "View_Salvage_0", "View_Salvage_1", "View_Salvage_2",
      "View_Salvage_3", "View_Salvage_4", "View_Salvage_5", "View_Salvage_6", "Quit_Game", "Quit"}},
    {"credits_leftover", {"CreditsEnd"}},
    {"salvage_results", {"Salvage_Yes", "Salvage_Yes_Special", "Salvage_No"}},
    {"meetings",
     {"Withered Tobbin",
      "Withered Zibbet",
      "Withered Vimsy",
      "Withered Skarvo",
      "Golden Tobbin",
      "Endoskeleton",
      "Coilwick",
      "Toy Tobbin",
      "Toy Zibbet",
      "Toy Vimsy",
      "Skrindle",
      "JJ",
      "PLKMOIJNBU",
      "Sinnet",
      "Shadow Tobbin",
      "The Phantoms",
      "Pippit",
      "Rader Avo",
      "Mr. Gorrum",
      "Vexhop",
      "Junkabelle",
      "Mossby",
      "Nightmare Grumwald",
      "Nightmare BB",
      "Vespereen",
      "Gnarlfang",
      "Grislow",
      "Molten Tobbin",
      "Carnivelle",
      "Jollock Tobbin",
      "Jollock Skarvo",
      "Doravel",
      "Snerkle",
      "Hexlark",
      "Pixbrat",
      "Coffee",
      "Gnawley",
      "Rufflin",
      "Zidav",
      "Fizzlewick",
      "Quillon"}},
    {"dazuvodezo",
     {"Dazuvodezo", "Dazuvodezo_Yes", "TakeMask", "Dazuvodezo_No", "Dazuvodezo_Active", "Endo_Death"}},
    {"guide",
     {"PsychicFriendGrumwald_Intro", "PsychicFriendGrumwald_2", "PsychicFriendGrumwald_3",
      "PsychicFriendGrumwald_4", "PsychicFriendGrumwald_5", "PsychicFriendGrumwald_Leave",
      "PsychicFriendGrumwald_LeaveAlt", "PsychicFriendGrumwald_Stay", "PsychicFriendGrumwald_Quit",
      "Escape"}},
    {"shopkeeper",
     {"Shop_Intro", "Shop_Explain", "Shop_Continue", "Shop", "Shop_Gift", "Shop_GiftAccept",
      "Shop_GiftRefuse", "Shop_Upgrades", "Shop_Story", "Shop_StoryTell", "Shop_StoryTell_Money",
      "Shop_StoryTell_Evil", "Shop_StoryTell_Good", "Shop_StoryTell_Ultimate", "Shop_Quit"}},
    {"quiz",
     {"BB_Normal", "BB_Quiz", "BB_Quiz_Short", "BB_Quiz_Cleared", "BB_Quiz_No", "BB_Quiz_Fail", "BB_Quiz_1",
      "BB_Quiz_2", "BB_Quiz_3", "BB_Quiz_Win"}},
    {"location_props",
     {"FT_LockedDoor", "FT_DoorControls", "FT_GoldenTobbinPoster", "FT_TobbinPoster", "FT_Rules",
      "FT_SafeRoomBoards", "FT_LockedParts&ServiceDoor", "FT_LockedParts&ServiceDoor_Unlocked", "FT_Hatchet",
      "FT_Klonkle", "FT_KlonkleAlt", "FT_WallHint_Box", "FT_WallHint_Tobbin", "FT_WallHint_Skarvo",
      "FT_WallHint_Zibbet", "FT_WallHint_Vimsy", "FT_Carousel", "FT_Fridge", "FT_Television"}},
    {"location_notes", {"PaperTip_CoilwickHint",     "PaperTip_CharacterNumber",
                        "PaperTip_ReturnToOffice",   "PaperTip_SalvageValues",
                        "PaperTip_EndoChaser",       "PaperTip_GameBoards",
                        "PaperTip_SinnetHint",       "PaperTip_ThreatLevels",
                        "PaperTip_SalvageBonus",     "PaperTip_TokenDrops",
                        "PaperTip_Ebbert",           "PaperTip_JunkabelleHint",
                        "PaperTip_FrightsLore1",     "PaperTip_FrightsLore2",
                        "PaperTip_ArcadeBonus",      "Marvane_Box",
                        "PaperTip_MoltenTobbinHint", "PaperTip_MinigamesPersist",
                        "PaperTip_LogEbbert",        "PaperTip_LogCC",
                        "PaperTip_LogYarrowen",      "PaperTip_LogBaby",
                        "PaperTip_LogBrevin",        "PaperTip_LogSpringZibbet",
                        "PaperTip_LogTallock",       "PaperTip_FinalArdley",
                        "PaperTip_FinalTobb",        "PaperTip_DarkTinkett",
                        "PaperTip_UpgradeCadet",     "PaperTip_Hexlark"}},
    {"newspapers", {"Newspaper1", "Newspaper2", "Newspaper3", "Newspaper4", "Newspaper_5"}},
    {"stairs", {"GoUpstairs", "GoDownstairs", "Upstairs_Yes", "Downstairs_Yes"}},
    {"arcade", {"Arcade", "Arcade_Yes", "Arcade_Clear"}},
    {"locks", {"Keypad", "Keypad_After", "Keypad_Yes", "Box", "Box_Yes", "Box_Cracked", "Keypad_Cracked"}},
    {"closers",
     {"GrumwaldCloser_Slacker", "GrumwaldCloser_Evil", "GrumwaldCloser_Good", "GrumwaldCloser_Money",
      "GrumwaldCloser_Ultimate", "MirabeyEndscene"}},
    {"final_boss",
     {"GrumwaldMonologue", "GrumwaldFightOpener", "Grumwald_BossStart", "Grumwald_BossBoss",
      "Grumwald_Cracked"}},
    {"microgame_results",
     {"Microgame_Quiz", "Microgame_Win", "Microgame_Fail", "Microgame_Fail_0", "Microgame_Fail_1",
      "Microgame_Fail_2", "Microgame_Fail_3", "Microgame_Found"}},
    {"route_choice",
     {"RouteChoice", "ChoiceConfirm_Money", "ChoiceConfirm_Good", "ChoiceConfirm_Evil", "Chosen_Money",
      "Chosen_Good", "Chosen_Evil", "RouteChoice_Ultimate", "ChoiceConfirmUlt_Good", "ChoiceConfirmUlt_Evil",
      "UltSplit_Brevin", "UltSplit_Marrit"}},
};

// The families above are written out by hand, so a key added to the game, dropped or moved to
// another family must be changed there too.
TEST_F(SceneRig, TheKeyTableHoldsExactlyTheCataloguesKeysEachInItsFamily) {
  std::set<std::string> expected;
  for (const auto& [family, keys] : kFamilies)
    for (const std::string& key : keys) {
      expected.insert(key);
      EXPECT_EQ(game::scene_family(key), family) << key;
    }
  const std::vector<std::string> keys = game::catalogue_keys();
  // Comparing whole sets catches both a key the game lacks and one it has in excess.
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), expected);
  // A set hides repeats, so the length of the list itself is compared as well: a key listed twice
  // would give 201 entries against 200.
  EXPECT_EQ(keys.size(), expected.size()) << "no key is listed twice";
  EXPECT_EQ(game::scene_family("Default"), "") << "a text that only closes a box is no key";
  EXPECT_EQ(game::scene_family("test"), "") << "keys are matched exactly";
}

TEST_F(SceneRig, AKeyOfAFamilyNotBuiltYetIsPendingAndOpensNothing) {
  EXPECT_FALSE(game::scene_pending("Salvage_Yes")) << "built";
  EXPECT_FALSE(game::scene_pending("Default")) << "not a key at all";
  const std::vector<std::string> keys = game::catalogue_keys();
  // The test takes the first pending key it finds, so it names no family and needs no change as
  // families are built. With none pending it is skipped, not passed.
  const auto pending = std::find_if(keys.begin(), keys.end(), game::scene_pending);
  if (pending == keys.end()) GTEST_SKIP() << "every family is built";
  oTextBox* box = open(*pending);
  // A pending key still opens a box, but one without a page of its own, and repeated confirms must
  // be able to close it.
  EXPECT_EQ(box->TextPageNumber, 2) << "only the opening and closing pages";
  EXPECT_TRUE(confirm_through(40));
}

TEST_F(SceneRig, ASceneForAKeyOutsideTheTableIsRefused) {
  // The key is refused at registration: the scene does not exist afterwards, and one debug line
  // names the key. A misspelt key therefore shows up in the log.
  game::register_scene("Not_A_Key", [](oTextBox& box) { box.add_page("stray", ""); });
  EXPECT_FALSE(game::scene_exists("Not_A_Key"));
  EXPECT_EQ(debug_with("\"Not_A_Key\" is not a key"), 1);
}

// Every value a salvage, a mask or an escape would change.
struct RunSnapshot {
  // The vectors are copies, so later changes to the globals do not reach a snapshot already taken.
  std::vector<int> current, all_time, record;
  std::vector<bool> masks, scraps, unlocked, trophies;
  double earnings, earnings_total;
  int quota;
  bool gift;
  static RunSnapshot take() {
    // The values fill the members by position, so this order must follow the declarations above.
    // Two neighbours of one type, such as the two earnings, could be swapped without an error from
    // the compiler.
    return {global::SalvagesCurrent,  global::AllTimeSalvages, global::SalvageRecord,
            global::SalvagedMasks,    global::SalvagedScraps,  global::UnlockedAnimatronics,
            global::UnlockedTrophies, global::RunEarnings,     global::RunEarningsTotal,
            global::SalvageQuota,     global::HasGift};
  }
  // The comparison covers each member, including one added later. The earnings are compared
  // exactly, without a tolerance, because a scene that pays nothing leaves the very same number.
  bool operator==(const RunSnapshot&) const = default;
};

// Keys whose actions need a location (an offer, a sheet, the camera, the Dazuvodezo): out of one they
// say what they skipped.
const std::set<std::string> kNeedALocation = {"Salvage_Yes",
                                              "Salvage_Yes_Special",
                                              "Dazuvodezo",
                                              "Dazuvodezo_Yes",
                                              "TakeMask",
                                              "Endo_Death",
                                              "PsychicFriendGrumwald_Intro",
                                              "PsychicFriendGrumwald_2",
                                              "PsychicFriendGrumwald_3",
                                              "PsychicFriendGrumwald_4",
                                              "PsychicFriendGrumwald_5",
                                              "PsychicFriendGrumwald_Quit",
                                              "Escape",
                                              "Upstairs_Yes",
                                              "Downstairs_Yes",
                                              "Arcade",
                                              "Arcade_Clear",
                                              "Keypad_Cracked",
                                              "Shop_GiftAccept",
                                              "Shop_StoryTell",
                                              "FT_Hatchet",
                                              "FT_SafeRoomBoards",
                                              "FT_LockedParts&ServiceDoor_Unlocked"};

// Each scene is reached through a choice, as an addon script could do it, in a room that lacks the
// objects the scene expects. It must come to an end and leave the run as it was.
TEST_F(SceneRig, EveryBuiltSceneTakenByAChoiceInAPlainRoomEndsAndChangesNothingOfTheRun) {
  // A scene that used the night as an index would have no valid number to use here, so such a
  // lookup has to be guarded.
  global::Night = game::NightValue::Custom();  // no numbered night to index either
  global::HasGift = true;                      // so the gift scenes reach their actions
  int built = 0;
  for (const std::string& key : game::catalogue_keys()) {
    // Keys without a scene are passed over, so the loop grows by itself as families are built.
    if (!game::scene_exists(key) || key == "GuardIntro") continue;
    // The route choice is there to change the run (route_choice_test covers what it changes).
    if (game::scene_family(key) == "route_choice") continue;
    // The pause menu's quit is there to end the game (pause_scenes_test covers it).
    if (key == "Quit" || key == "Quit_Game") continue;
    SCOPED_TRACE(key);
    ++built;
    // The log is emptied for each key; otherwise the count of skipped actions further down could
    // be met by an earlier scene's line.
    rt::clear_logs();
    const RunSnapshot before = RunSnapshot::take();
    // The box opens on a choice that leads to the key, and the confirm takes it.
    open_choice_of(key);
    confirm();
    // A scene may lock its box so that confirms cannot end it. That is noted now, while the box is
    // sure to show the scene just opened, and is accepted at the end.
    bool locked = false;
    if (auto* box = rt::instance_first<oTextBox>())
      locked = std::any_of(box->Lock.begin(), box->Lock.end(), [](bool l) { return l; });
    // The shopkeeper's choices come back after every scene of his until "Quit" is taken.
    const rt::InstanceId box_id =
        rt::instance_exists<oTextBox>() ? rt::instance_first<oTextBox>()->id() : rt::noone;
    // The box is looked up by its ID on each pass because the confirm before may have destroyed
    // it, and a kept pointer would then dangle. The loop steps by 2, one for the frame run here
    // and one for the confirm, so 3000 allows 1500 passes.
    for (int f = 0; f < 3000; f += 2) {
      auto* box = static_cast<oTextBox*>(rt::World::get().find_by_id(box_id));
      if (!box) break;
      {
        // Without this the first choice would be taken again and again and the shopkeeper's talk
        // would never close. The cursor is put on "Quit" wherever it stands in the list: as the
        // third of three options it gets position 2.
        const auto quit = std::find(box->TextOption.begin(), box->TextOption.end(), "Quit");
        if (quit != box->TextOption.end() && game::scene_family(key) == "shopkeeper")
          box->TextOptionPosition = static_cast<int>(quit - box->TextOption.begin());
        // An upgrade menu (where its type is registered) holds the box until its "Back".
        if (box->ExternalPause) {
          // Removing the menu is not enough: the box stays paused until its flag is cleared too,
          // which is done by hand in place of the menu's "Back".
          rt::instance_destroy_all<game::oShopMenu>();
          box->ExternalPause = false;
        }
      }
      h.run(1);
      confirm();
    }
    // confirm_through() stands first, so it is run for locked boxes as well.
    EXPECT_TRUE(confirm_through() || locked) << "repeated confirms end it";
    // Compared after the box has had its chance to close, so that changes made on the last page
    // are caught too.
    EXPECT_TRUE(RunSnapshot::take() == before) << "nothing is paid, recorded, marked or taken";
    if (kNeedALocation.count(key)) {
      // Leaving the run alone is not enough for these keys; at least one debug line must tell the
      // author of a script why nothing happened.
      EXPECT_GE(debug_with("the action is skipped"), 1);
    }
  }
  // Guards against a loop that skips nearly all keys and so passes without testing anything.
  EXPECT_GE(built, 60) << "the salvage, meeting, Dazuvodezo and guide families are built";
}

// Even with an animatronic's ID on the box, the salvage is refused for want of a sheet: no pay, no
// record, and the box still closes.
TEST_F(SceneRig, AChoiceFromAnAddonScriptCannotSalvageInTheParkingLot) {
  global::Night = game::NightValue::Custom();
  const RunSnapshot before = RunSnapshot::take();
  oTextBox* box = open_choice_of("Salvage_Yes");
  // Withered Zibbet's ID, which would pay 14.00 in a real meeting, so a salvage that slipped
  // through would show in the snapshot.
  box->SalvageID = 11;  // a value left on the box, still no sheet and no location
  confirm();
  EXPECT_TRUE(confirm_through());
  EXPECT_TRUE(RunSnapshot::take() == before);
  // Exactly one line, so the reason is given once and not repeated on each frame or page.
  EXPECT_EQ(debug_with("Salvage_Yes\": no salvage sheet"), 1);
}

// One state of the run and the answer expected of the mask rule for it.
struct MaskCase {
  const char* what;
  std::vector<int> carried;
  game::NightValue night;
  // The first two are exceptions that lift the ban on their own; the third is the expected result.
  bool ultimate_unlocked, dev_mode, can_take;
};

// The rule as the rows show it: a carried scrap (20, 33, 34 or 35) forbids the mask on night 1 and
// on a custom night. From night 2 on, with the ultimate route unlocked or in developer mode, it
// does not. One scrap among regular salvages is enough, as {10, 20} shows.
TEST_F(SceneRig, TheMaskMayBeTakenUnlessAScrapIsCarriedOnTheFirstLocation) {
  const MaskCase cases[] = {
      {"nothing carried", {}, 1, false, false, true},
      {"regular salvages", {10, 11}, 1, false, false, true},
      {"Coilwick on night 1", {10, 20}, 1, false, false, false},
      {"Sinnet on night 1", {33}, 1, false, false, false},
      {"Molten Tobbin on night 1", {34}, 1, false, false, false},
      {"Junkabelle on night 1", {35}, 1, false, false, false},
      {"a scrap on night 2", {33}, 2, false, false, true},
      {"a scrap on night 4", {34}, 4, false, false, true},
      {"a scrap on a custom night", {20}, game::NightValue::Custom(), false, false, false},
      {"a scrap, the ultimate route unlocked", {20}, 1, true, false, true},
      {"a scrap in developer mode", {20}, 1, false, true, true},
  };
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(c.what);
    // All inputs are set anew for each row, so no row depends on the one before it.
    global::SalvagesCurrent = c.carried;
    global::Night = c.night;
    global::DevMode = c.dev_mode;
    // The four trophies are set or cleared together, since the route counts as unlocked when all
    // of them are held. Clearing matters as much as setting: the developer mode row follows the
    // one that unlocks them.
    for (int t : {15, 29, 30, 31}) global::UnlockedTrophies[static_cast<size_t>(t)] = c.ultimate_unlocked;
    // The answer is already on the box when it opens, so no page has to be read. The globals must
    // therefore be set before this call.
    oTextBox* box = open("Dazuvodezo_No");
    EXPECT_EQ(box->CanTakeMask, c.can_take);
    rt::instance_destroy(box);
  }
}

}  // namespace
