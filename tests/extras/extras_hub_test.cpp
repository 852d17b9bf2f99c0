// The extras hub in its room: the tiles shown by the records, the page protocol (a shrinking page
// removed by the next click, the back key closing a page before the hub), the background's colours
// following the open page, and the two pages that lead into other rooms: the credits trip there and
// back, and the building viewer's window.
#include <gtest/gtest.h>

#include <algorithm>

#include "extras/hub/extras_page.h"
#include "extras/pages/building_viewer_page.h"
#include "extras/pages/credits_page.h"
#include "extras/pages/statistics_page.h"
#include "extras/pages/trophies_page.h"
#include "extras_support.h"
#include "foundation/animatronic_ids.h"
#include "foundation/game_manager.h"
#include "foundation/input_slots.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "runtime/world.h"

namespace {

using extras_test::ExtrasRoom;
using game::oExtras;
namespace slot = game::slot;

constexpr int kCreditsTile = 6, kRematchTile = 7, kViewerTile = 8, kStatisticsTile = 4, kTrophiesTile = 3;

void earn_first_trophies() {
  for (int t = 0; t < static_cast<int>(game::Trophy::HundredPercent); ++t)
    global::UnlockedTrophies[static_cast<size_t>(t)] = true;
}

void unlock_rematch() {
  global::UnlockedAnimatronics[game::anim::PsychoFoeGrumwald] = true;
}

class ExtrasHub : public ExtrasRoom {};

TEST_F(ExtrasHub, ShowsTheTilesUpToTheFirstLockedOne) {
  struct Case {
    const char* what;
    bool rematch, trophies, dev;
    int shown;
  };
  const Case cases[] = {
      {"nothing unlocked", false, false, false, 7},
      {"the viewer's trophies without the rematch", false, true, false, 7},
      {"the rematch without every trophy", true, false, false, 8},
      {"both", true, true, false, 9},
      {"developer mode", false, false, true, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::fill(global::UnlockedTrophies.begin(), global::UnlockedTrophies.end(), false);
    global::UnlockedAnimatronics[game::anim::PsychoFoeGrumwald] = c.rematch;
    if (c.trophies) earn_first_trophies();
    global::DevMode = c.dev;
    enter();
    EXPECT_EQ(hub()->tiles_shown(), c.shown);
    EXPECT_EQ(hub()->BossMenuUnlocked, c.rematch || c.dev);
    EXPECT_EQ(hub()->BuildingViewerUnlocked, c.trophies || c.dev);
    if (c.shown < 9) {
      click_tile(c.shown);  // where the first hidden tile would stand
      EXPECT_TRUE(hub()->Active) << "a hidden tile opened a page";
    }
  }
}

TEST_F(ExtrasHub, TheFiveTrophiesAfterTheFirstFortyTwoDoNotCountForTheViewer) {
  unlock_rematch();
  std::fill(global::UnlockedTrophies.begin(), global::UnlockedTrophies.end(), true);
  global::UnlockedTrophies[static_cast<size_t>(game::Trophy::HundredPercent) - 1] = false;
  enter();
  EXPECT_FALSE(hub()->BuildingViewerUnlocked);
  h->goto_room("TitleScreenMap");
  run(2);
  std::fill(global::UnlockedTrophies.begin(), global::UnlockedTrophies.end(), false);
  earn_first_trophies();
  enter();
  EXPECT_TRUE(hub()->BuildingViewerUnlocked);
}

TEST_F(ExtrasHub, StartsTheExtrasMusicAndOpensAPageInFrontOfItself) {
  enter();
  EXPECT_EQ(starts_of("musExtras"), 1u);
  click_tile(kStatisticsTile);
  EXPECT_FALSE(hub()->Active);
  auto* page = rt::instance_first<game::oExtras_Statistics>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->depth, hub()->depth - 2);
  EXPECT_EQ(page->x, -220);
  EXPECT_EQ(hub()->CurColor, kStatisticsTile + 1);
  EXPECT_EQ(starts_of("sfxClick"), 1u);
}

TEST_F(ExtrasHub, AClickOnATileRemovesAShrinkingPageAtOnceButNeverTheCredits) {
  enter();
  click_tile(kStatisticsTile);
  run(30);
  tap_slot(slot::Back);
  ASSERT_TRUE(hub()->Active);
  run(3);  // the page shrinks, the hub grows back
  ASSERT_NE(rt::instance_first<game::oExtras_Statistics>(), nullptr) << "the page should still be shrinking";
  click_tile(kTrophiesTile);
  EXPECT_EQ(rt::instance_first<game::oExtras_Statistics>(), nullptr);
  EXPECT_NE(rt::instance_first<game::oExtras_Trophies>(), nullptr);

  // A credits page on its way out of the room is left alone by the next page.
  rt::instance_create_depth<game::oExtras_Credits>(0, 0, 0);
  hub()->Active = true;
  click_tile(kTrophiesTile);
  EXPECT_NE(rt::instance_first<game::oExtras_Credits>(), nullptr);
}

TEST_F(ExtrasHub, TheBackKeyClosesAnOpenPageFirstAndLeavesForTheTitleOnlyOnALaterPress) {
  enter();
  click_tile(kStatisticsTile);
  run(30);
  tap_slot(slot::Back);
  EXPECT_EQ(h->room(), "Extras");
  EXPECT_TRUE(hub()->Active);
  EXPECT_FALSE(rt::instance_first<game::oExtras_Statistics>()->Active);
  // The hub is still small: a press before it has grown past half is ignored.
  tap_slot(slot::Back);
  run(1);
  EXPECT_EQ(h->room(), "Extras");
  run(10);
  tap_slot(slot::Back);
  run(1);
  EXPECT_EQ(h->room(), "TitleScreenMap");
}

TEST_F(ExtrasHub, WhileAPageIsOpenTheGridKeepsItsScroll) {
  enter();
  click_tile(kCreditsTile - 3);  // a page of the second row, the grid unscrolled
  hub()->BarOffset = 73;
  h->mouse(320, 200);
  h->button_down();
  run(2);
  h->button_up();
  run(40);
  EXPECT_EQ(hub()->BarOffset, 73);
  EXPECT_FALSE(hub()->BarDragged);
}

TEST_F(ExtrasHub, TheBackgroundFadesToTheOpenPagesColoursAndBackToTheHubs) {
  enter();
  const auto& rows = game::extras_colours();
  EXPECT_EQ(hub()->current_colours().left, rows[0].left);
  click_tile(kTrophiesTile);
  run(200);
  EXPECT_EQ(hub()->current_colours().left, rows[kTrophiesTile + 1].left);
  EXPECT_EQ(hub()->current_colours().main, rows[kTrophiesTile + 1].main);
  tap_slot(slot::Back);
  run(1);
  EXPECT_EQ(hub()->CurColor, 0);
  EXPECT_EQ(hub()->PrevColor, kTrophiesTile + 1);
  run(200);
  EXPECT_EQ(hub()->current_colours().right, rows[0].right);
}

class ExtrasCredits : public ExtrasRoom {
 protected:
  static game::oExtras_Credits* page() { return rt::instance_first<game::oExtras_Credits>(); }
};

TEST_F(ExtrasCredits, TheSneakKeyPlaysTheUltimateCreditsOnlyWithTheUltimateEnding) {
  struct Case {
    bool trophy, sneak;
    int route;
  };
  const Case cases[] = {{true, true, game::route::kUltimate},
                        {true, false, game::route::kSlacker},
                        {false, true, game::route::kSlacker}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "trophy " << c.trophy << ", sneak " << c.sneak);
    global::UnlockedTrophies[static_cast<size_t>(game::Trophy::UltimateEnding)] = c.trophy;
    global::Route = game::route::kGood;
    enter();
    if (c.sneak) h->press(game::input_binding(slot::Sneak));
    click_tile(kCreditsTile);
    if (c.sneak) h->release(game::input_binding(slot::Sneak));
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(global::Route, c.route);
    rt::instance_destroy(page());
    h->goto_room("TitleScreenMap");
    run(2);
  }
}

TEST_F(ExtrasCredits, GoesToTheCreditsAndBackThroughClosingBars) {
  enter();
  click_tile(kCreditsTile);
  ASSERT_NE(page(), nullptr);
  EXPECT_TRUE(page()->persistent);
  // The back key does nothing before the room changes.
  run(20);
  tap_slot(slot::Back);
  EXPECT_TRUE(page()->Transitioning);
  ASSERT_TRUE(h->run_until([] { return rt::room_name() == "Credits"; }, 60));
  EXPECT_EQ(page()->TransitionFrame, 60);
  EXPECT_FALSE(page()->Transitioning);
  run(1);
  // In the credits the back key works from the first frame; a second press while closing does nothing.
  tap_slot(slot::Back);
  EXPECT_TRUE(page()->Transitioning);
  run(10);
  tap_slot(slot::Back);
  EXPECT_EQ(page()->TransitionFrame, 11);
  ASSERT_TRUE(h->run_until([] { return rt::room_name() == "Extras"; }, 60));
  ASSERT_NE(hub(), nullptr);
  ASSERT_NE(page(), nullptr);
  EXPECT_TRUE(h->run_until([this] { return page() == nullptr; }, 12));
  EXPECT_EQ(starts_of("musExtras"), 2u) << "a fresh hub starts the extras music again";
}

TEST_F(ExtrasCredits, CreditsRolledToTheirEndComeBackToTheExtras) {
  enter();
  click_tile(kCreditsTile);
  ASSERT_TRUE(h->run_until([] { return rt::room_name() == "Credits"; }, 61));
  run(100);
  page()->transition_out_of_credits();  // what the credits room's camera does at their end
  run(60);
  EXPECT_EQ(h->room(), "Extras");
}

class ExtrasBuildingViewer : public ExtrasRoom {
 protected:
  void open() {
    unlock_rematch();
    earn_first_trophies();
    enter();
    click_tile(kViewerTile);
    run(30);
    ASSERT_NE(page(), nullptr);
  }
  static game::oExtras_BuildingViewer* page() { return rt::instance_first<game::oExtras_BuildingViewer>(); }
  // The window stands at (120, 80) when open: Continue at its bottom left, back at its top left.
  void press_continue() { click(120 + 4 + 48, 80 + 174 + 11); }
  void press_back_button() { click(120 + 4 + 11, 80 + 4 + 11); }
};

TEST_F(ExtrasBuildingViewer, ContinueReachesTheViewerSixtyFramesLater) {
  open();
  press_continue();
  EXPECT_TRUE(page()->Transitioning);
  EXPECT_TRUE(stopped("musExtras"));
  run(58);
  EXPECT_EQ(h->room(), "Extras");
  run(2);
  EXPECT_EQ(h->room(), "MainLocationMap");
}

TEST_F(ExtrasBuildingViewer, AfterContinueTheBackKeyIsIgnoredButTheBackButtonStillClosesTheWindow) {
  open();
  press_continue();
  tap_slot(slot::Back);
  EXPECT_TRUE(page()->Active);
  EXPECT_FALSE(hub()->Active);
  press_back_button();
  EXPECT_FALSE(page()->Active);
  EXPECT_TRUE(hub()->Active);
  // The window goes, and the way into the viewer goes on all the same.
  EXPECT_TRUE(h->run_until([] { return rt::room_name() == "MainLocationMap"; }, 60));
}

TEST_F(ExtrasBuildingViewer, TheBackKeyClosesTheWindowBeforeContinue) {
  open();
  tap_slot(slot::Back);
  EXPECT_FALSE(page()->Active);
  EXPECT_TRUE(hub()->Active);
  EXPECT_TRUE(h->run_until([] { return page() == nullptr; }, 40));
  run(60);
  EXPECT_EQ(h->room(), "Extras");
}

}  // namespace
