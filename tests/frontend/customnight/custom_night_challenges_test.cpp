// The custom night's challenge list: the rows' lock test, choosing a row and what its preset sets, the
// list's scroll and length, the chosen row's description, and how long a choice lasts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "custom_night_support.h"
#include "foundation/animatronic_ids.h"
#include "foundation/input_slots.h"
#include "foundation/minigame_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/trophy_ids.h"
#include "frontend/customnight/custom_night_layout.h"
#include "runtime/input.h"

namespace {

using cntest::CustomNight;
using game::Cheat;
namespace anim = game::anim;
namespace cn = game::custom_night;

// One click at this point moves the list by one row, 24 pixels, until the bottom stops it.
constexpr double kDownArrowX = 632, kDownArrowY = 312;

// Rows stand at 32 + 24 × id − ChallengesOffset, and the visible part of the list runs from y 32
// to 320. The tests below work out their click points from these two facts.
class CustomNightList : public CustomNight {
 protected:
  // Enters and opens the list.
  void open(const std::vector<int>& locked = {}, const std::function<void()>& prepare = {}) {
    enter(locked, prepare);
    press_button(cn::Challenges);
    // A failed ASSERT leaves this helper alone, not the test that called it, so the test body
    // carries on after a failure here.
    ASSERT_TRUE(menu()->ChallengesOpen);
  }
  // A click on the left part of a row, where it stands now.
  void choose(int id) { click(cn::kColumnX + 30, row(id)->y + 12); }
  // Scrolls the list down by that many arrow clicks.
  void scroll_down(int clicks) {
    // Each click starts from the offset the one before it left, so surplus clicks at the bottom do
    // no harm.
    for (int i = 0; i < clicks; ++i) click(kDownArrowX, kDownArrowY);
  }
  // Zero levels are left out, so comparing the whole map also proves that every id missing from
  // the expected one stands at 0.
  static std::map<int, int> levels_above_0() {
    std::map<int, int> out;
    for (int id = 0; id < 48; ++id)
      if (level(id) > 0) out[id] = level(id);
    return out;
  }
};

TEST_F(CustomNightList, MinuteTwoWinItScrolledIntoViewAndChosenSetsItsLineUpCheatsAndLength) {
  open();
  // Eight clicks of 24 make 192, which is the furthest twenty rows can go: 20 × 24 − 288.
  scroll_down(8);
  EXPECT_EQ(menu()->ChallengesOffset, 192);
  click(kDownArrowX, kDownArrowY);
  EXPECT_EQ(menu()->ChallengesOffset, 192) << "the bottom of twenty rows";
  // 32 + 24 × 15 − 192 = 200, so the click at y 210 falls within this row's 200 to 224.
  EXPECT_EQ(row(15)->y, 200);
  click(500, 210);
  EXPECT_EQ(global::ChallengeTitle, "Minute 2 Win It");
  ASSERT_TRUE(global::Challenge.has_value());
  EXPECT_EQ(*global::Challenge, 15);
  const std::map<int, int> want = {{anim::ShadowTobbin, 21}, {anim::Carnivelle, 20}, {anim::Coffee, 20},
                                   {anim::Pixbrat, 20},      {anim::Gnawley, 20},    {anim::Doravel, 15},
                                   {anim::ToyTobbin, 5}};
  EXPECT_EQ(levels_above_0(), want);
  EXPECT_EQ(cheats_on(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(global::NightSpeedup, 6);
  EXPECT_EQ(lengths()->Text, "1 Min.");
  // The setting counts from 0 and so is one less than the minutes, while the speed-up is 6 divided
  // by the minutes.
  EXPECT_EQ(lengths()->TimeSetting, 0);
  EXPECT_EQ(row(15)->image_index, 1) << "the chosen row lit";
  EXPECT_EQ(row(14)->image_index, 0);
  EXPECT_EQ(
      row(15)->description_text(),
      "You have 60 seconds to deal with every animatronic listed here. Good luck! (Rewind Clock disabled) "
      "(NIGHT LENGTH: 1 Min.) (No Power Drain)");
  // The tiles clamp their levels on each frame, so a level of 21 has to outlast many frames and
  // not just the one in which the row was clicked.
  h->run(30);
  EXPECT_EQ(levels_above_0(), want) << "the tiles keep the preset's level 21";
  h->tap(game::input_binding(game::slot::Confirm));
  h->run(2);
  EXPECT_EQ(h->room(), "NightOpening");
  // The choice must survive the change of room, because the night is started as this challenge.
  ASSERT_TRUE(global::Challenge.has_value());
  EXPECT_EQ(*global::Challenge, 15);
}

TEST_F(CustomNightList, EveryUnlockedPresetSurvivesTheTilesAndChoosingItAgainReappliesIt) {
  open({}, [] {
    global::UnlockedMinigames[game::minigame::GoldenZuravuvazed] = true;
    global::UnlockedTrophies[static_cast<size_t>(game::Trophy::UnlockAllAnimatronics)] = true;
    // A cleared Infernal 47 is enough for 22 rows, the Forty's row included, so every preset can
    // be scrolled to. The two unlocks above open the rows that have a condition of their own.
    global::ClearedChallenges[game::challenge::kInfernal47] = 1;
  });
  for (const cn::ChallengePreset& p : cn::challenge_presets()) {
    // The id is the preset's index, taken from its address. This needs p to be a reference into
    // the table itself; with a copy the subtraction would mean nothing.
    const int id = static_cast<int>(&p - cn::challenge_presets().data());
    ASSERT_FALSE(row(id)->Locked) << p.title;
    // This aims at y 32 + 200 = 232, well inside the list. Up to id 8 the result would be
    // negative, so the offset stays 0 and the row stands where the list opens. The frame after it
    // moves the rows before choose() reads their y.
    menu()->ChallengesOffset = std::max(0.0, 24.0 * id - 200);
    h->run(1);
    choose(id);
    ASSERT_EQ(global::ChallengeTitle, p.title);
    h->run(3);  // the tiles clamp every frame
    // A preset that listed an animatronic at 0 would put it in this map but not in
    // levels_above_0(), so the comparison relies on presets naming levels above 0.
    std::map<int, int> want;
    for (const auto& [a, l] : p.levels) want[a] = l;
    EXPECT_EQ(levels_above_0(), want) << p.title;
    std::vector<int> cheats(p.cheats.begin(), p.cheats.end());
    // Sorted so that the order in which a preset names its cheats makes no difference.
    std::sort(cheats.begin(), cheats.end());
    EXPECT_EQ(cheats_on(), cheats) << p.title;
    // A preset of 2 minutes, for example, gives setting 1 and speed-up 3.
    EXPECT_EQ(lengths()->TimeSetting, p.minutes - 1) << p.title;
    EXPECT_DOUBLE_EQ(global::NightSpeedup, 6.0 / p.minutes) << p.title;
    // Editing is impossible while the list is open, but a changed level (set behind the menu's back)
    // returns with a second choice.
    set_level(anim::Tobbin, 7);
    // A second click on the row already chosen must apply the preset again; it neither does
    // nothing nor undoes the choice.
    choose(id);
    EXPECT_EQ(levels_above_0(), want) << p.title << " again";
  }
}

TEST_F(CustomNightList, TheFortyChosenInTheListSetsItsForty) {
  open({}, [] { global::ClearedChallenges[game::challenge::kBrumblebyForty] = 2; });
  // A cleared Forty adds a 21st row, and 21 × 24 − 288 = 216 is exactly nine clicks.
  scroll_down(9);
  EXPECT_EQ(menu()->ChallengesOffset, 216);
  // Row 20 now stands at 32 + 480 − 216 = 296, the last place in the list, and is clicked at y
  // 308.
  choose(20);
  EXPECT_EQ(global::ChallengeTitle, "The Brumbleby Forty");
  std::map<int, int> want;
  // Ids 0 to 39 are at 20; leaving 40 to 47 out of the map demands that they stay at 0.
  for (int id = 0; id < 40; ++id) want[id] = 20;
  EXPECT_EQ(levels_above_0(), want);
  EXPECT_TRUE(cheats_on().empty());
  EXPECT_EQ(lengths()->Text, "6 Min.");
  h->tap(game::input_binding(game::slot::Confirm));
  h->run(1);
  ASSERT_TRUE(global::Challenge.has_value());
  EXPECT_EQ(*global::Challenge, 20) << "the start's own test agrees";
}

TEST_F(CustomNightList, TheWheelOverTheListStepsByARowAndTheThumbDragsSmoothly) {
  open();
  struct Step {
    double x, y;
    int dy;  // a wheel notch, positive up
    double offset;
  };
  // The steps build on each other, each starting from the offset the last one left. The wheel
  // works over the rows (x 550) and over the scroll bar (x 632) but not over the tiles (x 200),
  // and a notch up at offset 0 changes nothing.
  for (Step s : {Step{550, 200, -1, 24}, Step{632, 200, -1, 48}, Step{200, 200, -1, 48},
                 Step{550, 100, 1, 24}, Step{550, 100, 1, 0}, Step{550, 100, 1, 0}}) {
    h->mouse(s.x, s.y);
    rt::input::wheel(s.dy);
    h->run(1);
    EXPECT_EQ(menu()->ChallengesOffset, s.offset) << s.x << "," << s.y;
  }
  // Twenty rows over 288 pixels: the thumb is 256 x 288 / 480 long, and 50 pixels of it move the list
  // by 50 x 192 / (256 - 153.6).
  h->mouse(632, 100);
  h->button_down();
  // The press gets a frame of its own at y 100, so that the drag is measured from there and the
  // move to 150 counts as 50 pixels.
  h->run(1);
  EXPECT_TRUE(menu()->ChallengesDrag);
  h->mouse(632, 150);
  h->run(1);
  EXPECT_NEAR(menu()->ChallengesOffset, 93.75, 1e-9);
  // The rows need one more frame to take up the offset the drag has just set; row 3 then stands at
  // 32 + 72 − 93.75 = 10.25.
  h->run(1);
  EXPECT_EQ(row(3)->y, 32 + 72 - menu()->ChallengesOffset) << "the rows follow";
  h->button_up();
  h->run(1);
  EXPECT_FALSE(menu()->ChallengesDrag);
}

TEST_F(CustomNightList, TheListGrowsWithTheHiddenChallengesCleared) {
  struct Case {
    int forty, infernal;
    int rows;
  };
  // Any count above 0 reveals a row. Infernal 47 is the last row, so clearing it alone gives 22
  // and brings the Forty's row along.
  for (Case c : {Case{0, 0, 20}, Case{1, 0, 21}, Case{0, 3, 22}, Case{2, 1, 22}}) {
    open({}, [&] {
      global::ClearedChallenges[game::challenge::kBrumblebyForty] = c.forty;
      global::ClearedChallenges[game::challenge::kInfernal47] = c.infernal;
    });
    EXPECT_EQ(game::custom_night_challenge_rows(), c.rows);
    // Twelve clicks ask for 288, more than the 240 the longest list allows, so each case ends at
    // its own bottom.
    scroll_down(12);
    // 192, 216 or 240. The last row's y comes to 32 + 24 × (rows − 1) − bottom = 296 whatever the
    // number of rows.
    const double bottom = 24.0 * c.rows - 288;
    EXPECT_EQ(menu()->ChallengesOffset, bottom) << c.rows;
    // The last row sits at the foot of the list; the next one is out of sight and out of reach.
    EXPECT_EQ(row(c.rows - 1)->y, 296) << c.rows;
    EXPECT_TRUE(row(c.rows - 1)->shown());
    // With 22 rows there is no further row object to ask about.
    if (c.rows < 22) {
      EXPECT_FALSE(row(c.rows)->shown()) << c.rows;
      // The next row would begin at 320, so y 319 is the last pixel that still belongs to the last
      // row.
      click(500, 319);
      EXPECT_EQ(global::ChallengeTitle, row(c.rows - 1)->Text) << "only the last row is under the pointer";
    }
  }
}

TEST_F(CustomNightList, TheLockTestLocksRowsWithAnAnimatronicStillLockedAndTwoByUnlocksOfTheirOwn) {
  struct Case {
    const char* what;
    std::vector<int> locked;
    bool golden_game, all_trophy;
    std::vector<int> locked_rows;
  };
  // The second and third cases drop one unlock each with the roster complete, and the last two
  // lock animatronics with both unlocks given, so each list of rows has a single cause. Coffee
  // leaves row 20 open because the Forty sets just ids 0 to 39.
  const std::vector<Case> cases = {
      {"everything unlocked", {}, true, true, {}},
      {"no golden game", {}, false, true, {game::challenge::kGamingHard}},
      {"no trophy", {}, true, false, {game::challenge::kHexlarkShuffle}},
      // Rabbit Season, Ladies' Night, Old Friends, Blind Mode, Watchful Eye, Demo Demons and A Bit of
      // Everything use Zibbet or Vimsy; the Forty and Infernal 47 use everyone.
      {"Zibbet and Vimsy", {anim::Zibbet, anim::Vimsy}, true, true, {0, 3, 4, 8, 10, 17, 19, 20, 21}},
      // An extra character locks its rows whether or not the extras are enabled.
      {"Coffee", {anim::Coffee}, true, true, {5, 12, 15, 19, 21}},
  };
  for (const Case& c : cases) {
    enter(c.locked, [&] {
      global::UnlockedMinigames[game::minigame::GoldenZuravuvazed] = c.golden_game;
      global::UnlockedTrophies[static_cast<size_t>(game::Trophy::UnlockAllAnimatronics)] = c.all_trophy;
    });
    std::vector<int> locked;
    // All 22 rows are asked, although the list may show fewer: a hidden row has its lock worked
    // out too.
    for (int id = 0; id < 22; ++id) {
      ASSERT_TRUE(row(id)->Loaded);
      if (row(id)->Locked) locked.push_back(id);
    }
    EXPECT_EQ(locked, c.locked_rows) << c.what;
  }
}

TEST_F(CustomNightList, TheLockTestLeavesLevelsAndCheatsAsTheyWereAndNoChallengeChosen) {
  // These values are in place before the entry. If working out the locks left any preset's levels,
  // cheats or length behind, the checks below would find them changed.
  enter({}, [] {
    global::Cheats.assign(10, false);
    global::Cheats[static_cast<size_t>(Cheat::CamRadar)] = true;
    global::AILevels.assign(48, 0);
    global::AILevels[anim::Tobbin] = 13;
    global::AILevels[anim::Quillon] = 4;
  });
  EXPECT_EQ(levels_above_0(), (std::map<int, int>{{anim::Tobbin, 13}, {anim::Quillon, 4}}));
  EXPECT_EQ(cheats_on(), std::vector<int>{static_cast<int>(Cheat::CamRadar)});
  EXPECT_FALSE(global::Challenge.has_value());
  EXPECT_EQ(lengths()->Text, "6 Min.");
  EXPECT_EQ(global::NightSpeedup, 1);
}

TEST_F(CustomNightList, ALockedRowIgnoresClicksAndCarriesTheLockedText) {
  open({anim::Zibbet});
  ASSERT_TRUE(row(0)->Locked);
  EXPECT_EQ(row(0)->Desc, "This challenge has yet to be unlocked.");
  choose(0);
  EXPECT_FALSE(global::Challenge.has_value());
  EXPECT_TRUE(levels_above_0().empty());
  // A locked row makes no sound either.
  EXPECT_EQ(starts_of("sfxBump"), 0);
}

TEST_F(CustomNightList, ARowAcrossTheTopEdgeIsChosenOnlyThroughItsPartInsideTheList) {
  open();
  rt::instance_destroy(button(cn::Challenges));  // so that a click above the list reaches the rows alone
  menu()->ChallengesOffset = 36;                 // row 1 from y 20 to 44
  h->run(1);
  ASSERT_EQ(row(1)->y, 20);
  EXPECT_TRUE(row(1)->shown());
  // y 25 lies within row 1, which spans 20 to 44, but above the list's top edge at 32; y 40 lies
  // within both.
  click(500, 25);
  EXPECT_FALSE(global::Challenge.has_value()) << "above the list";
  click(500, 40);
  EXPECT_EQ(global::ChallengeTitle, "Window Watchers");
  menu()->ChallengesOffset = 48;  // row 1 from 8 to 32: wholly above the list
  h->run(1);
  // Row 1 covers this point but lies above the list, so the title stays. Row 2 now spans 32 to 56
  // and takes the next click.
  click(500, 20);
  EXPECT_EQ(global::ChallengeTitle, "Window Watchers");
  click(500, 40);
  EXPECT_EQ(global::ChallengeTitle, "Era of '87");
  menu()->ChallengesOffset = 49;  // row 1's top at 7: no longer drawn
  h->run(1);
  EXPECT_FALSE(row(1)->shown());
  EXPECT_TRUE(row(2)->shown());
}

TEST_F(CustomNightList, TheDescriptionNamesTheLengthAndTheNotesOfTheCheatsOn) {
  open({}, [] { global::UnlockedMinigames[game::minigame::GoldenZuravuvazed] = true; });
  struct Case {
    int id;
    const char* ends;
  };
  for (Case c : {Case{0, "the roster! (NIGHT LENGTH: 2 Min.)"},
                 Case{11, "ALL of them. (NIGHT LENGTH: 6 Min.) (No Power Drain) (No Temperature Gain)"},
                 Case{14, "before time runs out! (NIGHT LENGTH: 6 Min.) (No Power Drain)"}}) {
    menu()->ChallengesOffset = std::max(0.0, 24.0 * c.id - 200);
    h->run(1);
    choose(c.id);
    const std::string text = row(c.id)->description_text();
    // Without this check a text shorter than the ending would wrap the unsigned subtraction below,
    // and substr would throw instead of the test failing with a message.
    ASSERT_GE(text.size(), std::string(c.ends).size());
    EXPECT_EQ(text.substr(text.size() - std::string(c.ends).size()), c.ends) << text;
  }
}

TEST_F(CustomNightList, AChoiceLastsOnlyWhileTheListStaysOpen) {
  open();
  choose(2);
  ASSERT_EQ(global::ChallengeTitle, "Era of '87");
  h->run(5);
  EXPECT_EQ(global::ChallengeTitle, "Era of '87");
  menu()->ChallengesOpen = false;  // closed some other way than the toggle
  // One frame is enough for the menu to notice the closed list and drop the challenge and its
  // title.
  h->run(1);
  EXPECT_FALSE(global::Challenge.has_value());
  EXPECT_EQ(global::ChallengeTitle, "None");
  EXPECT_EQ(level(anim::ToyTobbin), 20) << "the levels stay";
  EXPECT_EQ(row(2)->image_index, 0);
}

TEST_F(CustomNightList, TheListWithoutAChoiceStartsANightWithNoChallengeNoCheatAndEveryLevelZero) {
  enter({}, [] {
    // Everything is turned on beforehand, so the zeros at the end must come from the menu and not
    // from a fresh state.
    global::Cheats.assign(10, true);
    global::AILevels.assign(48, 20);
    global::UnlockedAnimatronics[anim::JollockVimsy] = true;
  });
  press_button(cn::Challenges);
  // No row has been clicked, so the night starts with the list open and nothing chosen.
  h->tap(game::input_binding(game::slot::Confirm));
  h->run(2);
  EXPECT_EQ(h->room(), "NightOpening");
  EXPECT_FALSE(global::Challenge.has_value());
  EXPECT_TRUE(cheats_on().empty());
  EXPECT_TRUE(levels_above_0().empty()) << levels_above_0().size();
}

}  // namespace
