// The win at 6 AM, the power-out, the tool locks and the token rewards.
#include "office/night/office_actions_standins.h"

#include "named_ids.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/room.h"

namespace officetest {
namespace {

using game::Upgrade;

class Night : public Office {
 protected:
  void SetUp() override {
    Office::SetUp();
    enter();
  }
  // Runs the frame in which the room change takes effect.
  void finish_frame() { h->run(1); }
};

// A tenth of the power, rounded to hundredths, plus a tenth of the tokens, rounded to tenths.
// 37.456 gives 3.7456 and so 3.75; 12 tokens give 1.2; together 4.95. Negative tokens take money
// away, and 0.04 power with 0.4 tokens rounds to nothing in both parts.
TEST(NightEarnings, FollowTheFormulaWithHalvesToTheEvenNeighbour) {
  struct Case {
    double power, tokens, earnings;
  } cases[] = {
      {37.456, 12, 4.95},                      // 3.75 + 1.2
      {-999, 12, 1.2},                         // the power out counts nothing
      {100, 0, 10},           {0, 12.5, 1.2},  // 1.25 to the tenth: the even neighbour
      {52.3, -7, 5.23 - 0.7}, {0.04, 0.4, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(game::night_earnings(c.power, c.tokens), c.earnings, 1e-9) << c.power << ", " << c.tokens;
}

TEST_F(Night, ANumberedNightWinPaysUnlocksSavesAndGoesToTheClearScreen) {
  global::Night = game::NightValue(2);
  // The first row of the formula test again: the night earns 4.95, which is added to both the
  // paycheck of 10 and the total of 30.
  global::Power = 37.456;
  global::Tokens = 12;
  global::RunEarnings = 10;
  global::RunEarningsTotal = 30;
  global::RunTime = 812.5;
  // Unlocks come from two sources: the salvages listed here, and the animatronics with an AI level
  // above zero, for which a level of 1 is enough. One that was unlocked before stays so without
  // being in either.
  global::AllTimeSalvages = {0, 1, 2, 3, 16};
  global::AILevels[anim::Coilwick] = 5;
  global::AILevels[anim::JollockVimsy] = 1;
  global::UnlockedAnimatronics[anim::PsychicFriendGrumwald] = true;
  std::vector<bool> unlocked_before = global::UnlockedAnimatronics;
  game::win_night();

  EXPECT_DOUBLE_EQ(global::RunEarnings, 14.95);
  EXPECT_DOUBLE_EQ(global::RunEarningsTotal, 34.95);
  EXPECT_EQ(global::StartRoom, rt::rooms::index_of("MidnightCutscnes"));
  EXPECT_EQ(global::SavedTime, 812.5);
  // Built from the state before the win, so the comparison also fails if anything else is unlocked
  // or an earlier unlock is lost.
  std::vector<bool> expected = unlocked_before;
  for (int id : {0, 1, 2, 3, 16, 20, 47}) expected[id] = true;
  EXPECT_EQ(global::UnlockedAnimatronics, expected);
  EXPECT_EQ(count<oAnimatronicParent>(), 0);

  EXPECT_EQ(saves_since_mark(), 2);
  EXPECT_DOUBLE_EQ(run_file()["_Paycheck"].get<double>(), 14.95);
  EXPECT_EQ(run_file()["_StartRoom"], rt::rooms::index_of("MidnightCutscnes"));
  EXPECT_EQ(records_file()["_UnlockedAnimatronics"][20], true);
  EXPECT_EQ(rt::sprite_get_width(global::Freezeframe), 640)
      << "the freeze frame is the whole composed screen";
  EXPECT_EQ(rt::sprite_get_height(global::Freezeframe), 360);

  // The win only asks for the new room. Until a frame has run the game is still in the office.
  finish_frame();
  EXPECT_EQ(h->room(), "NightClear");
}

class ChallengeWin : public Night {
 protected:
  // A custom-night win of a challenge, with the controller's purchase grade.
  void win(int challenge, int itemless) {
    // The win reads the night, the challenge and the grade, so all three are set before it. No
    // frame runs afterwards, so the office and its camera are still there when a test calls this
    // again.
    global::Night = game::NightValue::Custom();
    chosen_challenge() = challenge;
    first<oCamera>()->Itemless = itemless;
    game::win_night();
  }
};

// The stored grade is Itemless plus one, from 1 for a night with a death coin to 3 for one without
// a purchase, and 0 means not cleared. The higher of the old and the new grade is kept.
TEST_F(ChallengeWin, GradesTheNightAndKeepsTheBestGrade) {
  struct Case {
    int itemless, before, after;
  } cases[] = {
      {1, 0, 2},  // something was bought
      {0, 0, 1},  // a death coin was used
      {2, 0, 3},  // nothing bought
      {0, 3, 3},  // a lower grade never replaces a higher one
      {1, 1, 2},
  };
  for (const Case& c : cases) {
    global::ClearedChallenges[7] = c.before;
    win(7, c.itemless);
    EXPECT_EQ(global::ClearedChallenges[7], c.after) << c.itemless << " from " << c.before;
    EXPECT_EQ(records_file()["_ClearedChallenges"][7], c.after);
  }
}

TEST_F(ChallengeWin, LeavesTheRunAlone) {
  global::RunEarnings = 3;
  int start_room = global::StartRoom;
  // Taken before the win; the one save counted below is therefore the records file.
  nlohmann::json run = run_file();
  win(2, 2);
  EXPECT_EQ(global::RunEarnings, 3);
  EXPECT_EQ(global::StartRoom, start_room);
  EXPECT_EQ(run_file(), run);
  EXPECT_EQ(saves_since_mark(), 1);
}

TEST_F(ChallengeWin, GrantsTheCollectionTrophies) {
  auto trophies = [] {
    std::vector<int> out;
    // Just the trophies this test is about, in rising order, so that each expectation also names
    // the ones that must not have been granted.
    for (int t : {16, 32, 37, 38, 43, 44})
      if (global::UnlockedTrophies[t]) out.push_back(t);
    return out;
  };
  auto fresh_records = [] {
    // Both lists start empty for each part, since grades or trophies left from the part before
    // would add to the next count.
    global::ClearedChallenges.assign(30, 0);
    global::UnlockedTrophies.assign(48, false);
  };
  fresh_records();
  // Four challenges at grade 3, and the win makes the fifth. The win has to store its grade before
  // the trophies are checked.
  for (int c = 0; c < 4; ++c) global::ClearedChallenges[c] = 3;
  win(4, 2);
  EXPECT_EQ(trophies(), std::vector<int>{16}) << "five without a purchase";

  fresh_records();
  // Nine at grade 2 and a tenth by the win. None has grade 3, so trophy 16 stays out.
  for (int c = 0; c < 9; ++c) global::ClearedChallenges[c] = 2;
  win(9, 1);
  EXPECT_EQ(trophies(), std::vector<int>{32}) << "ten without a death coin";

  fresh_records();
  for (int c = 0; c < 19; ++c) global::ClearedChallenges[c] = 1;
  win(19, 0);
  EXPECT_EQ(trophies(), std::vector<int>{37}) << "twenty cleared";

  fresh_records();
  // Twenty at the best grade. A grade counts for the lower ones too, so the three trophies above
  // come together, along with 38 and 44, which twenty at the lowest grade did not bring.
  for (int c = 0; c < 19; ++c) global::ClearedChallenges[c] = 3;
  win(19, 2);
  EXPECT_EQ(trophies(), (std::vector<int>{16, 32, 37, 38, 44}));

  fresh_records();
  // Challenge 21 at the lowest grade and with nothing else cleared, which shows that trophy 43
  // depends on no count.
  win(21, 0);
  EXPECT_EQ(trophies(), std::vector<int>{43}) << "the hardest challenge, at any grade";
}

TEST_F(Night, ACustomNightWithoutAChallengeGradesNothing) {
  global::Night = game::NightValue::Custom();
  std::vector<int> grades = global::ClearedChallenges;
  game::win_night();
  EXPECT_EQ(global::ClearedChallenges, grades);
  EXPECT_EQ(saves_since_mark(), 1);
}

TEST_F(Night, AWinWithoutANightControllerWorksOnTheGlobals) {
  enter("TitleScreenMap");
  global::Night = game::NightValue(1);
  global::Power = 50;
  global::Tokens = 0;
  // A marker value. With no night controller no screen is captured, so it must still be there
  // after the win.
  global::Freezeframe = -1;
  game::win_night();
  EXPECT_EQ(global::Freezeframe, -1);
  EXPECT_DOUBLE_EQ(global::RunEarnings, 5);
  finish_frame();
  EXPECT_EQ(h->room(), "NightClear");
}

TEST_F(Night, PowerdownLocksEveryToolButTheMask) {
  global::CamUp = 1;
  global::Fan = 1;
  global::Doors = {1, 1};
  global::MaskDown = 1;
  game::powerdown();
  EXPECT_EQ(global::Power, -999);
  game::ToolsRecord locked;
  // The full 9999 seconds in frames. The function is called outside a step and no frame follows,
  // so nothing has been counted down yet.
  locked.Camera = locked.Fan = locked.Flashlight = 9999 * 60;
  locked.Doors = {9999 * 60, 9999 * 60};
  EXPECT_EQ(global::Tools, locked);
  EXPECT_EQ(global::CamUp, 0);
  EXPECT_EQ(global::Fan, 0);
  EXPECT_EQ(global::Doors, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(global::MaskDown, 1) << "the mask is not a powered tool";
  EXPECT_EQ(h->global("Tools").members().at("Camera").number(), 9999 * 60) << "reachable by name";
}

TEST_F(Night, ToolLocksTakeTheLongerLockButTheDoorsTakeTheLast) {
  game::disable_doors(10);
  // The shorter lock comes second on purpose. The doors take it, 2 * 60 = 120, while the camera
  // below keeps the 600 of its first lock.
  game::disable_doors(2);
  EXPECT_EQ(global::Tools.Doors, (std::array<double, 2>{120, 120}));
  game::disable_camera(10);
  game::disable_camera(2);
  EXPECT_EQ(global::Tools.Camera, 600);
  game::disable_fan(1);
  game::disable_fan(3);
  EXPECT_EQ(global::Tools.Fan, 180);
  game::disable_flashlight(5);
  game::disable_flashlight(0.5);
  EXPECT_EQ(global::Tools.Flashlight, 300);
  // A sixtieth of a second is one frame, the shortest lock there is in whole frames.
  game::disable_mask(1.0 / 60);
  EXPECT_EQ(global::Tools.Mask, 1) << "a one-frame lock, given every frame, holds the tool";
}

// Every lock but the mask's also switches its tool off at once. The mask's lock leaves the mask as
// it is, so a guard who wears it keeps it on.
TEST_F(Night, ToolLocksPutTheirToolOutOfUse) {
  global::CamUp = 1;
  global::Fan = 1;
  global::MaskDown = 1;
  global::Doors = {1, 0};
  game::disable_camera(1);
  game::disable_fan(1);
  game::disable_mask(1);
  game::disable_doors(1);
  EXPECT_EQ(global::CamUp, 0);
  EXPECT_EQ(global::Fan, 0);
  EXPECT_EQ(global::MaskDown, 1) << "a worn mask stays on";
  EXPECT_EQ(global::Doors, (std::array<int, 2>{0, 0}));
}

// Four tokens become 5, 6 or 8 with the three multipliers, so the factors are 1.25, 1.5 and 2. Of
// two upgrades in one line the stronger counts and they are not multiplied: 1.25 and 2 together
// give 8, not 10. The minigame and the block rewards do not affect each other.
TEST_F(Night, TokenRewardsFollowTheUpgradesAndOnlyCountInTheOffice) {
  struct Case {
    std::vector<game::Upgrade> upgrades;
    double minigame, block;
  } cases[] = {
      {{}, 4, 1},
      {{Upgrade::MiniMultiplier}, 5, 1},
      {{Upgrade::MiniMultiplierPlus}, 6, 1},
      {{Upgrade::MiniMultiplierPlusPlus}, 8, 1},
      {{Upgrade::MiniMultiplier, Upgrade::MiniMultiplierPlusPlus}, 8, 1},
      {{Upgrade::BearChange}, 4, 1.5},
      {{Upgrade::BearChangePlus}, 4, 2},
      {{Upgrade::BearChange, Upgrade::BearChangePlus}, 4, 2},
  };
  for (const Case& c : cases) {
    global::Upgrades = upgrade_ids(c.upgrades);
    global::Tokens = 0;
    game::add_tokens(4);
    EXPECT_EQ(global::Tokens, c.minigame) << testing::PrintToString(c.upgrades);
    global::Tokens = 0;
    game::block_tokens();
    EXPECT_EQ(global::Tokens, c.block) << testing::PrintToString(c.upgrades);
  }
  global::Upgrades = upgrade_ids({Upgrade::MiniMultiplierPlus});
  global::Tokens = 0;
  // The silent variant uses the same factor: 3 * 1.5 is 4.5.
  game::add_tokens_silently(3);
  EXPECT_EQ(global::Tokens, 4.5) << "fractional tokens are kept";

  enter("Extras");
  // Both upgrades are held, so any reward that still counted outside the office would move the 2
  // tokens visibly.
  global::Upgrades = upgrade_ids({Upgrade::MiniMultiplierPlus, Upgrade::BearChangePlus});
  global::Tokens = 2;
  game::add_tokens(4);
  game::add_tokens_silently(4);
  game::block_tokens(3);
  EXPECT_EQ(global::Tokens, 2);
}

TEST_F(Night, TheOfficeStopsWithoutItsControllerToo) {
  enter("TitleScreenMap");
  global::MaskDown = 1;
  global::CamUp = 1;
  // Both functions are called in a room without the night's camera and must still clear the two
  // globals.
  game::end_office_processes(true);
  game::force_mask_off();
  EXPECT_EQ(global::MaskDown, 0);
  EXPECT_EQ(global::CamUp, 0);
}

}  // namespace
}  // namespace officetest
