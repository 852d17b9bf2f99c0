// The Dazuvodezo's trade, the taking of the mask, being caught, and the location guide: the openings,
// the way out by its first matching case, and the escape, in a location laid out of stand-ins.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "foundation/animatronic_ids.h"
#include "foundation/pause.h"
#include "foundation/save_data.h"
#include "freeroam/chaser/enemy_spawn_point.h"
#include "freeroam/chaser/maze_enemy.h"
#include "freeroam/dazuvodezo/dazuvodezo_prop.h"
#include "freeroam/dazuvodezo/escape_point.h"
#include "freeroam/location_globals.h"
#include "freeroam/maze/upright_pictures.h"
#include "freeroam/wipe/transition_minigame.h"
#include "location_stand_ins.h"
#include "runtime/gfx/sprite_registry.h"
#include "scenes/scene_conventions.h"

namespace {

using game::oTextBox;
using game::oTransitionMinigame;
using scenetest::events;
using scenetest::LocationRig;
using game::oDazuvodezoProp;
using scenetest::oInteraction_Animatronic;
using scenetest::oInteractionPoint;
using game::oEnemySpawnPoint;
using game::oMazeEnemy;
using game::oMazeWall_Flat;

// A point that notes when it goes, for the order in which the mask clears the location.
class oNotedPoint : public game::oInteractionPoint {
  // The note goes into the shared events() list, so a test clears that list after its own set-up
  // and before the action it watches.
  NG_OBJECT(oNotedPoint, game::oInteractionPoint)
  void on_destroy() override { events().push_back("point gone: " + Text); }
};

// Each test starts on night 1 with guard 0, a quota of 2, no gift, nothing carried and no masks.
// These values are set after the rig's own set-up, so they win over whatever it leaves in the same
// globals.
class Mask : public LocationRig {
 protected:
  void SetUp() override {
    LocationRig::SetUp();
    global::SalvagesCurrent.clear();
    global::SalvageQuota = 2;
    global::Night = 1;
    global::Guard = 0;
    global::HasGift = false;
    global::SalvagedMasks.assign(4, false);
    prop = rt::instance_create_depth<oDazuvodezoProp>(300, 300, 0);
    prop->Text = "Dazuvodezo";
  }
  // Runs the box's pages until it reaches that page, confirming each typed one.
  void reach(oTextBox* box, int page) {
    // The 2000 frame cap turns a page that never comes into a failed expectation instead of a
    // hang. A confirm goes in only once the page is typed out, so each press is meant to move on
    // rather than to finish the typing.
    for (int f = 0; f < 2000 && box->TextPage < page && rt::instance_exists(box); ++f) {
      h.run(1);
      if (box->fully_typed()) confirm();
    }
  }
  oDazuvodezoProp* prop = nullptr;
};

TEST_F(Mask, TheDazuvodezoAsksForTheGiftByWhatItHasSeenAndHolds) {
  struct Case {
    const char* what;
    int holding;
    bool checked, gift, scrap_carried;
    int pages;
    std::vector<std::string> links;
  };
  // The gift brings the yes and no choice unless a scrap is carried on night 1. The scrap then
  // replaces the choice with one more page: 3 becomes 4 at a first look, and 1 becomes 2 once
  // seen. In the last row the scrap does not hold back TakeMask, because with Holding at 2 the
  // refusal comes only after the choice.
  const Case cases[] = {
      {"first look, no gift", 0, false, false, false, 2, {}},
      {"first look, gift", 0, false, true, false, 3, {"Dazuvodezo_Yes", "Dazuvodezo_No"}},
      {"first look, gift, scrap on night 1", 0, false, true, true, 4, {}},
      {"seen, no gift", 0, true, false, false, 1, {}},
      {"seen, gift", 0, true, true, false, 1, {"Dazuvodezo_Yes", "Dazuvodezo_No"}},
      {"seen, gift, scrap on night 1", 0, true, true, true, 2, {}},
      {"holding the mask", 2, true, false, true, 1, {"TakeMask", "Dazuvodezo_No"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prop->Holding = c.holding;
    prop->Checked = c.checked;
    global::HasGift = c.gift;
    global::SalvagesCurrent = c.scrap_carried ? std::vector<int>{20} : std::vector<int>{};
    oTextBox* box = open("Dazuvodezo");
    // The page count includes an empty page at each end, so 2 comes off to leave the written ones:
    // a first look without a gift has 4 - 2 = 2.
    EXPECT_EQ(box->TextPageNumber - 2, c.pages);
    // Only the first TextOptionNumber links are compared. With no options the range is empty and
    // matches the empty list of the row.
    EXPECT_EQ(std::vector<std::string>(box->TextOptionLink.begin(),
                                       box->TextOptionLink.begin() + box->TextOptionNumber),
              c.links);
    // Checked is set by the page as it runs, not by opening the box, so a frame has to pass before
    // it is read.
    h.run(1);
    EXPECT_TRUE(prop->Checked) << "the first page marks it looked at";
    rt::instance_destroy(box);
  }
}

TEST_F(Mask, GivingTheGiftLiftsItAndBringsTheMaskDownAfterASecond) {
  global::HasGift = true;
  oTextBox* box = open_choice_of("Dazuvodezo_Yes");
  confirm();
  EXPECT_FALSE(global::HasGift);
  // Holding goes from 0 to 1 in answer to the choice, and to 2 once page 2 is reached. TakeMask is
  // offered only from then on.
  EXPECT_EQ(prop->Holding, 1);
  reach(box, 2);
  EXPECT_EQ(box->Delay[2], 59) << "a second's wait, its first frame counted as the page starts";
  EXPECT_EQ(prop->Holding, 2);
  EXPECT_EQ(box->TextOptionLink[0], "TakeMask");
}

TEST_F(Mask, TakingTheMaskClearsThePointsThenLooksTheChasersAndDarkensTheLocation) {
  auto* shelf = rt::instance_create_depth<oNotedPoint>(0, 0, 0);
  shelf->Text = "FT_Fridge";
  auto* exit_point = rt::instance_create_depth<oInteractionPoint>(0, 0, 0);
  exit_point->Text = "Escape";
  auto* spawn = rt::instance_create_depth<oEnemySpawnPoint>(40, 50, 0);
  spawn->PatrolID = 3;
  // A negative index means the sprite is not there. The check that boarded passages open is then
  // skipped, while the rest of the test still runs.
  const int boards = rt::sprite_find("sMazeDecor_Boards");
  auto* boarded = rt::instance_create_depth<oMazeWall_Flat>(0, 0, 0);
  boarded->Sprite = boards;
  const rt::InstanceId boarded_id = boarded->id();  // it is gone once the boards open
  auto* plain_wall = rt::instance_create_depth<oMazeWall_Flat>(0, 0, 0);
  // The two walls differ only in their sprite, so this one needs an index that cannot equal the
  // boards': one past it, or 0 when the boards were not found.
  plain_wall->Sprite = boards >= 0 ? boards + 1 : 0;
  rt::audio_play_sound(rt::audio_get_index("musMinigameA"), 10, true);
  // Cleared after the points are made, so the comparison below sees only what opening the box and
  // choosing bring about.
  events().clear();
  oTextBox* box = open_choice_of("TakeMask");
  confirm();
  EXPECT_EQ(box->Delay[1], 59) << "a second's wait, its first frame counted in the frame of the choice";
  EXPECT_EQ(events(), (std::vector<std::string>{"point gone: FT_Fridge"}));
  EXPECT_TRUE(rt::instance_exists(exit_point));
  EXPECT_TRUE(rt::instance_exists(prop));
  // The prop is already active and re-keyed here, with 59 frames of the wait still to go. The
  // change belongs to the choice, not to the end of the wait.
  EXPECT_TRUE(prop->Activated);
  EXPECT_EQ(prop->Text, "Dazuvodezo_Active") << "re-keyed while building";
  auto* chaser = rt::instance_first<oMazeEnemy>();
  ASSERT_NE(chaser, nullptr);
  // The chaser takes its patrol and its place from the spawn point made above: patrol 3 at x 40.
  EXPECT_EQ(chaser->PatrolID, 3);
  EXPECT_EQ(chaser->x, 40);
  EXPECT_EQ(camera->CurrentPalette, 14);
  EXPECT_EQ(camera->CurrentLoadZone, 99);
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("musMinigameA")));
  const std::vector<std::string> s = started();
  const auto amb = std::find(s.begin(), s.end(), "sfxAmbience");
  const auto down = std::find(s.begin(), s.end(), "sfxPowerDown");
  // Both sounds must be found before their order is compared. A missing power-down would give
  // end(), which lies after any ambience found, and the order check would pass wrongly.
  ASSERT_NE(amb, s.end());
  ASSERT_NE(down, s.end());
  EXPECT_LT(amb, down);
  if (boards >= 0) {
    EXPECT_FALSE(rt::instance_exists(boarded_id)) << "boarded passages open";
  }
  EXPECT_TRUE(rt::instance_exists(plain_wall));
}

// The reticle offers the points there are: what it reads is every interaction point and its key.
TEST_F(Mask, AfterTheMaskOnlyTheDazuvodezoAndTheExitAreLeftToTheReticleUnderTheEscapeColours) {
  rt::instance_create_depth<oInteractionPoint>(500, 500, 0)->Text = "FT_Fridge";
  rt::instance_create_depth<oInteraction_Animatronic>(520, 500, 0)->Text = "Withered Tobbin";
  auto* exit_point = rt::instance_create_depth<game::oInteraction_Escape>(640, 80, 0, [](auto* e) {
    e->Text = "Escape";
  });
  // The exit moves itself to x -512 once it runs, and has to keep 640, 80 for its return. These
  // frames give it time to move away before the mask is taken.
  h.run(2);
  EXPECT_EQ(exit_point->x, -512) << "out of reach before the mask";
  // Set directly to skip the gift trade; it is the value that trade ends on.
  prop->Holding = 2;
  open_choice_of("TakeMask");
  confirm();
  h.run(2);
  std::vector<std::string> keys;
  // The list takes in types derived from the interaction point, which is how the prop and the exit
  // appear in it. It is sorted because the order of the instances is not what is tested.
  for (oInteractionPoint* p : rt::instances_of<oInteractionPoint>()) keys.push_back(p->Text);
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"Dazuvodezo_Active", "Escape"}));
  EXPECT_EQ(exit_point->x, 640) << "the exit at its spot";
  EXPECT_EQ(exit_point->y, 80);
  EXPECT_EQ(camera->CurrentPalette, 14);
}

// The night is still 1 from the set-up. The mask can be chosen, but the choice leads to three
// pages and none of the mask's effects: the prop keeps its key and no chaser appears.
TEST_F(Mask, WithAScrapOnTheFirstNightTheMaskIsLeftHanging) {
  global::SalvagesCurrent = {35};
  prop->Holding = 2;
  oTextBox* box = open_choice_of("TakeMask");
  confirm();
  EXPECT_EQ(box->TextPageNumber - 2, 3);
  EXPECT_FALSE(prop->Activated);
  EXPECT_EQ(prop->Text, "Dazuvodezo");
  EXPECT_FALSE(rt::instance_exists<oMazeEnemy>());
}

// Runs the box to its visit-ending page and on until its action has made the wipe (which takes the game
// to the salvage results two seconds later).
void run_visit_ending(LocationRig& rig, oTextBox* box, const std::function<void(int)>& run,
                      const std::function<void()>& press) {
  (void)rig;
  // The visit-ending page is known by its text, a single space. The loop stops on it without a
  // press, and also stops if the box goes or 3000 frames pass.
  for (int f = 0;
       f < 3000 && rt::instance_exists(box) && box->Text[static_cast<size_t>(box->TextPage)] != " "; ++f) {
    run(1);
    if (box->fully_typed()) press();
  }
  // Nothing is pressed here, since the page's action comes by itself after its delay. The limit of
  // 601 leaves one frame beyond a delay of 600, the length the Escape conversation uses.
  for (int f = 0; f < 601 && !rt::instance_exists<oTransitionMinigame>(); ++f) run(1);
}

TEST_F(Mask, BeingCaughtStillTakesTheMaskOutAndEndsTheVisit) {
  global::Night = 3;
  rt::instance_create_depth<game::oPauser>(0, 0, 0);
  oTextBox* box = open("Endo_Death");
  EXPECT_EQ(box->Delay[1], 180) << "the jumpscare plays first";
  run_visit_ending(
      *this, box, [&](int n) { h.run(n); }, [&] { confirm(); });
  // The mask's place in the list is the night less one: night 3 marks index 2 and leaves the other
  // three alone.
  EXPECT_EQ(global::SalvagedMasks, (std::vector<bool>{false, false, true, false}));
  EXPECT_FALSE(rt::instance_exists<game::oPauser>());
  auto* wipe = rt::instance_first<oTransitionMinigame>();
  ASSERT_NE(wipe, nullptr);
  EXPECT_EQ(wipe->Destination, "SalvageResults");
  // Made at depth 1000, the wipe draws above the GUI from its first frame on.
  EXPECT_EQ(wipe->depth, -1);
}

// Adds a guide at 150, 120 to the Mask set-up, whose quota of 2 and night 1 the tests rely on. The
// second point lies far off so that a search for the nearest one has a wrong answer to avoid.
class Guide : public Mask {
 protected:
  void SetUp() override {
    Mask::SetUp();
    guide = rt::instance_create_depth<oInteraction_Animatronic>(150, 120, 0);
    guide->Text = "PsychicFriendGrumwald_Intro";
    guide->Height = 30;
    rt::instance_create_depth<oInteraction_Animatronic>(900, 900, 0);  // a far one
  }
  oInteraction_Animatronic* guide = nullptr;
};

TEST_F(Guide, EachOpeningArrivesLateTurnsTheCameraAndRekeysTheGuide) {
  struct Case {
    const char* key;
    int pages, camera_page;
  };
  for (const Case& c : {Case{"PsychicFriendGrumwald_Intro", 14, 3}, Case{"PsychicFriendGrumwald_2", 6, 2},
                        Case{"PsychicFriendGrumwald_3", 4, 2}, Case{"PsychicFriendGrumwald_4", 5, 2},
                        Case{"PsychicFriendGrumwald_5", 6, 2}}) {
    SCOPED_TRACE(c.key);
    // Each opening re-keys the guide and locks the camera. Without putting both back, a later case
    // could pass on what the one before it left.
    guide->Text = "PsychicFriendGrumwald_Intro";
    camera->LockOnTarget = rt::noone;
    oTextBox* box = open(c.key);
    EXPECT_EQ(box->TextPageNumber - 2, c.pages);
    EXPECT_EQ(box->Delay[1], 60);
    EXPECT_EQ(guide->Text, "PsychicFriendGrumwald_Leave");
    // Stopping one page early shows that the camera does not turn too soon: for the intro it is
    // still free on page 2 and locked on page 3.
    reach(box, c.camera_page - 1);
    EXPECT_EQ(camera->LockOnTarget, rt::noone);
    reach(box, c.camera_page);
    EXPECT_EQ(camera->LockOnTarget, guide->id()) << "the nearest animatronic point";
    EXPECT_EQ(camera->LockX, 150);
    // LockZ matches the Height of 30 given to the guide in the set-up.
    EXPECT_EQ(camera->LockZ, 30);
    rt::instance_destroy(box);
  }
}

TEST_F(Guide, TheFirstOpeningNamesTheQuotaAndWhereToLook) {
  oTextBox* box = open("PsychicFriendGrumwald_Intro");
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(box->CharacterSpeaking[static_cast<size_t>(p)], "???");
  EXPECT_EQ(box->CharacterSpeaking[4], "Psychic Friend Grumwald");
  EXPECT_EQ(box->Delay[3], 60);
  EXPECT_NE(box->Text[9].find('2'), std::string::npos) << "a quota of 2 is named";
  // Copied as a string because the box it comes from is destroyed before the comparison.
  const std::string returning_before = box->Text[1];
  rt::instance_destroy(box);
  global::SalvageQuota = 1;
  global::UnlockedAnimatronics[game::anim::ZeduzAdis] = true;
  box = open("PsychicFriendGrumwald_Intro");
  EXPECT_EQ(box->Text[9].find('1'), std::string::npos) << "a quota of one has its own wording";
  EXPECT_NE(box->Text[1], returning_before) << "a returning player is greeted otherwise";
}

TEST_F(Guide, TheFourthOpeningHasTheGuardWonderAndWarnsOnTheUltimateRoute) {
  for (int guard : {0, 1, 2, 3}) {
    global::Guard = guard;
    oTextBox* box = open("PsychicFriendGrumwald_4");
    EXPECT_EQ(box->TextPageNumber - 2, guard == 3 ? 6 : 5) << guard;
    // The speaker follows global::Guard, so the name is asked for again in each round instead of
    // being written out for the four guards.
    EXPECT_EQ(box->CharacterSpeaking[3], game::guard_speaker());
    rt::instance_destroy(box);
  }
  // Back to guard 0, who gets five pages, so that the sixth can come only from night 4 with all
  // masks and scraps and not from the extra page of guard 3.
  global::Guard = 0;
  global::Night = 4;
  global::SalvagedMasks.assign(4, true);
  global::SalvagedScraps.assign(4, true);
  oTextBox* box = open("PsychicFriendGrumwald_4");
  EXPECT_EQ(box->TextPageNumber - 2, 6) << "one more warning page";
}

TEST_F(Guide, LeavingTakesTheFirstCaseThatMatches) {
  struct Case {
    const char* what;
    bool gift;
    std::vector<int> carried;
    int quota, pages;
    bool offers;
    const char* word;  // what the first page must hold, or nullptr
  };
  // The order of the cases shows where two could apply. In the first row 2 of 2 are carried, yet
  // the gift wins and no way out is offered. In the second row 2 of 3 are carried, yet the scrap
  // gets its own three pages instead of the two pages for a missing one. The missing count is the
  // quota less those carried: 2 - 1 = 1 and 2 - 0 = 2.
  const Case cases[] = {
      {"gift, quota met", true, {10, 11}, 2, 3, false, nullptr},
      {"one regular and a scrap at quota 3", false, {10, 20}, 3, 3, false, nullptr},
      {"two regular and a scrap at quota 3", false, {10, 11, 20}, 3, 2, true, nullptr},
      {"one missing", false, {10}, 2, 2, false, "1 more animatronic "},
      {"two missing", false, {}, 2, 2, false, "2 more animatronics "},
      {"quota met", false, {10, 11}, 2, 2, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    global::HasGift = c.gift;
    global::SalvagesCurrent = c.carried;
    global::SalvageQuota = c.quota;
    // A row that offers the way out leaves the guide on LeaveAlt, so the key is put back before
    // each opening.
    guide->Text = "PsychicFriendGrumwald_Leave";
    oTextBox* box = open("PsychicFriendGrumwald_Leave");
    EXPECT_EQ(box->TextPageNumber - 2, c.pages);
    EXPECT_EQ(box->TextOptionNumber, c.offers ? 2 : 0);
    if (c.offers) {
      EXPECT_EQ(box->TextOptionLink[0], "PsychicFriendGrumwald_Quit");
      EXPECT_EQ(box->TextOptionLink[1], "PsychicFriendGrumwald_Stay");
    }
    EXPECT_EQ(guide->Text, c.offers ? "PsychicFriendGrumwald_LeaveAlt" : "PsychicFriendGrumwald_Leave");
    // The space that ends the expected words matters: "1 more animatronic " is not found in a text
    // that says "animatronics".
    if (c.word) {
      EXPECT_NE(box->Text[1].find(c.word), std::string::npos) << box->Text[1];
    }
    rt::instance_destroy(box);
  }
}

// The same gift withholds the choice under the plain Leave key. Under LeaveAlt it does not, and
// the second option leads to Default instead of Stay.
TEST_F(Guide, OnceOfferedTheWayOutStaysOfferedWithTheGiftInHand) {
  global::HasGift = true;
  oTextBox* box = open("PsychicFriendGrumwald_LeaveAlt");
  ASSERT_EQ(box->TextOptionNumber, 2);
  EXPECT_EQ(box->TextOptionLink[0], "PsychicFriendGrumwald_Quit");
  EXPECT_EQ(box->TextOptionLink[1], "Default");
}

TEST_F(Guide, TheEyeHeightBandSaysWhereToLook) {
  std::map<int, std::string> by_height;
  global::Guard = kAddonGuard;
  // The heights are chosen around the bands: 10 and 16 share one, 20 and 40 fall in others, and 60
  // and 80 share the last. The file is rewritten before each box is opened, since the remark is
  // read straight after opening.
  for (int height : {10, 16, 20, 40, 60, 80}) {
    addon_file("properties.txt", "{\"player_height\": " + std::to_string(height) + "}");
    oTextBox* box = open("PsychicFriendGrumwald_Intro");
    by_height[height] = box->Text[2];
    rt::instance_destroy(box);
  }
  EXPECT_EQ(by_height[10], by_height[16]) << "heights below 16 count as 16";
  EXPECT_NE(by_height[20], by_height[16]);
  EXPECT_NE(by_height[40], by_height[20]);
  EXPECT_NE(by_height[60], by_height[40]);
  EXPECT_EQ(by_height[80], by_height[60]) << "the tallest band gets the same remark";
}

TEST_F(Guide, EscapingMarksTheMaskUnlocksTheChaserAndEndsTheVisitEveryTime) {
  // The second attempt starts with the mask unmarked and the chaser locked again, so it passes
  // only if the escape sets both anew.
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    global::Night = 2;
    global::UnlockedAnimatronics[game::anim::EndoChaser] = false;
    global::SalvagedMasks.assign(4, false);
    rt::instance_create_depth<game::oPauser>(0, 0, 0);
    rt::instance_create_depth<oMazeEnemy>(0, 0, 0);
    events().clear();
    oTextBox* box = open("Escape");
    EXPECT_EQ(box->Delay[1], 600);
    // The limit is the delay of 600 frames plus two. The run stops as soon as the wipe exists, so
    // the checks below hold at that moment and not some time later.
    h.run_until([] { return rt::instance_exists<oTransitionMinigame>(); }, 602);
    EXPECT_TRUE(global::SalvagedMasks[1]);
    EXPECT_TRUE(global::UnlockedAnimatronics[game::anim::EndoChaser]);
    EXPECT_FALSE(rt::instance_exists<game::oPauser>());
    EXPECT_FALSE(rt::instance_exists<oMazeEnemy>()) << "after the wipe is made";
    EXPECT_EQ(events(), std::vector<std::string>{}) << "nothing but the wipe is made";
    EXPECT_EQ(rt::instance_number<oTransitionMinigame>(), 1);
    // A wipe left over would end the next attempt's wait at once and make the count of one wrong.
    rt::instance_destroy_all<oTransitionMinigame>();
    if (rt::instance_exists(box)) rt::instance_destroy(box);
  }
}

TEST_F(Guide, QuittingEndsTheVisitWithoutMarkingAnything) {
  rt::instance_create_depth<game::oPauser>(0, 0, 0);
  open("PsychicFriendGrumwald_Quit");
  h.run_until([] { return rt::instance_exists<oTransitionMinigame>(); }, 602);
  // All four were false from the set-up. Quitting leaves them so, while being caught or escaping
  // marks the mask of the night.
  EXPECT_EQ(global::SalvagedMasks, std::vector<bool>(4, false));
  EXPECT_EQ(rt::instance_first<oTransitionMinigame>()->Destination, "SalvageResults");
  EXPECT_FALSE(rt::instance_exists<game::oPauser>());
}

}  // namespace
