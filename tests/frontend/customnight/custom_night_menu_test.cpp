// The custom-night menu's controller and its guard chooser: what an entry sets up, the description
// window's slide, the fade from black, the way back to the title, the face sheets' life, the guard
// count and its wrap, and the faces' test screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "custom_night_support.h"
#include "foundation/animatronic_ids.h"
#include "foundation/guard_folders.h"
#include "foundation/input_slots.h"
#include "foundation/run_predicates.h"
#include "frontend/custom_night_ids.h"
#include "frontend/customnight/custom_night_challenge_button.h"
#include "frontend/customnight/custom_night_cheat_button.h"
#include "frontend/customnight/custom_night_guard_select.h"
#include "frontend/customnight/custom_night_set_button.h"
#include "frontend/customnight/randomizer_test.h"
#include "runtime/gfx/sprite_registry.h"

namespace {

using cntest::CustomNight;
namespace anim = game::anim;

// Looks the chooser up anew on each call. Anything needed after it is destroyed, such as its
// sprite id, has to be read first.
game::oCustomNightGuardSelect* chooser() {
  return rt::instance_first<game::oCustomNightGuardSelect>();
}

TEST_F(CustomNight, AnEntryClearsTheChallengeAndStartsItsMusicAndBuildsTheColumn) {
  // Stands for a challenge left over from an earlier night, which the entry has to forget.
  enter({}, [] {
    global::Challenge = 3;
    global::ChallengeTitle = "Ladies' Night";
  });
  EXPECT_FALSE(global::Challenge.has_value());
  EXPECT_EQ(global::ChallengeTitle, "None");
  EXPECT_EQ(starts_of("musCustomNight"), 1);
  ASSERT_NE(menu(), nullptr);
  EXPECT_FALSE(menu()->ChallengesOpen);
  struct Button {
    int role;
    double x, y;
    std::string label;
  };
  // Roles 5 and 6 have no button here, so START NIGHT is the sixth entry but has role 7; role and
  // position in the list are not the same thing.
  const std::vector<Button> want = {{0, 480, 0, "Challenges"},  {1, 480, 32, "SET ALL 0"},
                                    {2, 560, 32, "ADD ALL 1"},  {3, 480, 64, "ADD ALL 5"},
                                    {4, 560, 64, "SET ALL 20"}, {7, 480, 328, "START NIGHT"}};
  const auto buttons = rt::instances_of<game::oCustomNightSetButton>();
  // Fatal, because the loop below indexes the buttons by the length of the expected list.
  ASSERT_EQ(buttons.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(buttons[i]->ButtonVal, want[i].role);
    EXPECT_EQ(buttons[i]->x, want[i].x) << want[i].label;
    EXPECT_EQ(buttons[i]->y, want[i].y) << want[i].label;
    EXPECT_EQ(buttons[i]->label(), want[i].label);
    // A lower depth is drawn later, and so on top.
    EXPECT_LT(buttons[i]->depth, menu()->depth) << "in front of the panels";
  }
  const auto cheats = rt::instances_of<game::oCustomNightCheatButton>();
  ASSERT_EQ(cheats.size(), 7u);
  EXPECT_EQ(cheats[0]->Text, "Enable Extra Characters");
  EXPECT_EQ(cheats[6]->Text, "Cam Radar");
  EXPECT_EQ(cheats[6]->CheatID, static_cast<int>(game::Cheat::CamRadar));
  EXPECT_EQ(cheats[6]->y, 106 + 17 * 6);
  const auto rows = rt::instances_of<game::oCustomNightChallengeButton>();
  // All 22 row objects are built on entry, even when the two hidden challenges are not cleared and
  // the list shows twenty.
  ASSERT_EQ(rows.size(), 22u);
  EXPECT_EQ(rows[21]->Text, "Infernal 47");
  EXPECT_EQ(rows[21]->ChallengeID, 21);
  // BaseY is the place before scrolling, 536 for the last row, far below the screen's list until
  // the offset is taken off.
  EXPECT_EQ(rows[21]->BaseY, 32 + 24 * 21);
  EXPECT_EQ(rows[15]->Text, "Minute 2 Win It");
  EXPECT_EQ(menu()->CNChallenges[15][0], "Minute 2 Win It");
}

TEST_F(CustomNight, TheWindowSlidesAQuarterOfTheWayDownWhileTheExtrasAreOnAndBackWhenOff) {
  enter();
  EXPECT_DOUBLE_EQ(menu()->WindowY, 256);
  global::Cheats[static_cast<size_t>(game::Cheat::ExtraCharacters)] = true;
  h->run(1);
  // Each frame covers a quarter of what is left to 320: 256 + 64 / 4 = 272, then 272 + 48 / 4 =
  // 284.
  EXPECT_DOUBLE_EQ(menu()->WindowY, 272);
  h->run(1);
  EXPECT_DOUBLE_EQ(menu()->WindowY, 284);
  h->run(60);
  // The slide nears 320 without a fixed last step, hence the tolerance.
  EXPECT_NEAR(menu()->WindowY, 320, 0.01);
  global::Cheats[static_cast<size_t>(game::Cheat::ExtraCharacters)] = false;
  h->run(1);
  // The way back to 256 starts with the same quarter: 320 − 64 / 4 = 304.
  EXPECT_NEAR(menu()->WindowY, 304, 0.01);
}

TEST_F(CustomNight, TheScreenFadesInFromBlackOverThirtyFrames) {
  enter();
  const double after_one = menu()->TransitionAlpha;
  // The entry has already run one frame of the fade, so 28 more make 29 and leave one thirtieth.
  EXPECT_NEAR(after_one, 1 - 1.0 / 30, 1e-9);
  h->run(28);
  EXPECT_NEAR(menu()->TransitionAlpha, 1.0 / 30, 1e-9);
  h->run(5);
  // Compared exactly: the fade has run past its thirtieth frame and must stop at 0, not go below.
  EXPECT_EQ(menu()->TransitionAlpha, 0);
}

TEST_F(CustomNight, TheBackKeyLeavesForTheTitleWithABumpWithTheListOpenOrNot) {
  for (bool open : {false, true}) {
    enter();
    menu()->ChallengesOpen = open;
    // The ids are kept here because the controller is gone once the room changes, and the test
    // must still ask whether its sprites were freed.
    const int faces = menu()->SPRITE_FaceActive, grey = menu()->SPRITE_FaceInactive;
    ASSERT_TRUE(rt::sprite_exists(faces));
    ASSERT_TRUE(rt::sprite_exists(grey));
    EXPECT_EQ(rt::sprite_get_number(faces), 47);
    h->tap(game::input_binding(game::slot::Back));
    h->run(2);
    EXPECT_EQ(h->room(), "TitleScreenMap") << "list open " << open;
    EXPECT_EQ(starts_of("sfxBump"), 1);
    bool stopped = false;
    for (const auto& r : rt::audio::trace())
      stopped = stopped || (r.kind == rt::audio::TraceKind::Stop && r.name == "musCustomNight");
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(rt::sprite_exists(faces)) << "freed with the controller";
    EXPECT_FALSE(rt::sprite_exists(grey));
  }
}

TEST_F(CustomNight, TheGuardChooserCyclesTheGuardsThereAreAndWrapsBothWays) {
  struct Case {
    const char* what;
    bool hard_run;
    std::vector<std::string> addons;
    int count;
  };
  // Three guards are built in and the Hard run adds a fourth. An addon guard makes it five with or
  // without that run, so the fourth is counted whenever an addon follows it.
  for (const Case& c : {Case{"no flag, no addon", false, {}, 3}, Case{"after a Hard run", true, {}, 4},
                        Case{"one addon guard", false, {"Zed"}, 5}, Case{"both", true, {"Zed"}, 5}}) {
    enter(
        {},
        [&] {
          // This unlock is what the guard count takes as the sign of a Hard run.
          global::UnlockedAnimatronics[anim::OdalieQuenby] = c.hard_run;
          global::Guard = 0;
        },
        c.addons);
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(game::custom_night_guard_count(), c.count) << c.what;
    const double px = chooser()->x + 24, mx = chooser()->x + 8, sy = chooser()->y + 8;
    std::vector<int> seen;
    for (int i = 0; i < c.count; ++i) {
      click(px, sy);
      seen.push_back(global::Guard);
    }
    std::vector<int> want;
    // With three guards the plus gives 1, 2, 0, so after count clicks the chooser is back at 0 and
    // the minus below starts from there.
    for (int i = 1; i <= c.count; ++i) want.push_back(i % c.count);
    EXPECT_EQ(seen, want) << c.what;
    click(mx, sy);
    EXPECT_EQ(global::Guard, c.count - 1) << c.what << ": minus from 0 wraps to the last";
    // One tick for each plus and one for the minus.
    EXPECT_EQ(starts_of("sfxTick"), c.count + 1);
  }
}

TEST_F(CustomNight, TheGuardChooserStepsOncePerPressAndBringsAKeptGuardIntoRange) {
  enter({}, [] { global::Guard = 7; });
  // The kept number is wrapped, not cut off: 7 % 3 = 1.
  EXPECT_EQ(global::Guard, 1) << "7 of 3 guards";
  h->mouse(chooser()->x + 24, chooser()->y + 8);
  h->button_down();
  // Forty frames would be long enough for a level tile's held minus to repeat; the guard moves a
  // single step, from 1 to 2.
  h->run(40);
  EXPECT_EQ(global::Guard, 2) << "no repeat while held";
  EXPECT_EQ(chooser()->image_index, 2);
  h->button_up();
  h->run(1);
}

TEST_F(CustomNight, TheGuardChooserHidesWithTheListAndStandsAloneWithoutAController) {
  enter({}, [] { global::Guard = 0; });
  EXPECT_EQ(chooser()->x, 592);
  EXPECT_EQ(chooser()->y, 312) << "the strip at the foot of the free slot";
  EXPECT_LT(chooser()->depth, menu()->depth);
  menu()->ChallengesOpen = true;
  // The chooser follows the list's state on its next frame, and while hidden it must ignore the
  // click below.
  h->run(1);
  EXPECT_FALSE(chooser()->visible);
  click(chooser()->x + 24, chooser()->y + 8);
  EXPECT_EQ(global::Guard, 0) << "inert";
  rt::instance_destroy(menu());
  // With no controller there is no list to hide behind, so the chooser shows itself and takes
  // clicks again.
  h->run(1);
  EXPECT_TRUE(chooser()->visible);
  click(chooser()->x + 24, chooser()->y + 8);
  EXPECT_EQ(global::Guard, 1);
  const int faces = chooser()->FaceSprites;
  EXPECT_GE(rt::sprite_get_number(faces), 4);
  rt::instance_destroy(chooser());
  // The sprites are checked a frame after the chooser is destroyed.
  h->run(1);
  EXPECT_FALSE(rt::sprite_exists(faces));
}

TEST(RandomizerTest, OneOfTheChosenIdsMustComeInTheFirstFive) {
  struct Case {
    std::vector<int> order;
    bool ok;
  };
  // 16 passes in fifth place and fails in sixth. An order shorter than five is judged by what it
  // has, so a lone 20 passes and an empty order does not.
  for (const Case& c : {Case{{0, 1, 2, 3, 16, 5}, true}, Case{{45, 1, 2, 3, 4}, true},
                        Case{{0, 1, 2, 3, 4, 16}, false}, Case{{20}, true}, Case{{}, false}}) {
    EXPECT_EQ(game::randomizer_test::wanted_up_front(c.order), c.ok) << c.order.size();
  }
}

TEST_F(CustomNight, TheFacesTestScreenShufflesEveryRosterIdOnce) {
  enter();
  auto* t = rt::instance_create_depth<game::oRandomizerTest>(0, 0, 0);
  // A copy is sorted, since the order itself is still needed for the last check.
  std::vector<int> sorted = t->Order;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> all(47);
  for (int i = 0; i < 47; ++i) all[static_cast<size_t>(i)] = i;
  // Equal to 0 to 46 in sequence means no id is missing and none comes twice.
  EXPECT_EQ(sorted, all);
  // A plain shuffle would not guarantee this, so the screen's order has to be made to meet the
  // rule.
  EXPECT_TRUE(game::randomizer_test::wanted_up_front(t->Order));
}

}  // namespace
