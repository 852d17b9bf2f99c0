// The minigames page: what opening it resets, the list with its locks, starting and switching games, the
// help texts and the all-time high score, the cupcake meter kept full until the page opens again, no
// tokens earned, and closing (every game gone, the screen let go).
#include <gtest/gtest.h>

#include <string>

#include "extras/pages/minigames_page.h"
#include "extras_support.h"
#include "foundation/compositing.h"
#include "foundation/input_slots.h"
#include "foundation/minigame_ids.h"
#include "foundation/save_data.h"
#include "foundation/ui_functions.h"
#include "minigames/cupcake/cupcake.h"
#include "minigames/minigame_parent.h"
#include "minigames/minigame_table.h"
#include "office/night/night_state.h"
#include "runtime/gfx/surface.h"
#include "runtime/world.h"

namespace {

using extras_test::ExtrasRoom;
namespace minigame = game::minigame;

// Drives the minigames page with clicks and key taps and reads the outcome from the page object,
// the global records and the sound counts. A test calls open(), which enters the extras room,
// clicks the page's tile and waits for the list to slide in; click_row() then picks a game, and
// games_running() and running_type() tell what runs. Tests about the opening itself click the tile
// on their own, because open() has already run past that moment. The records are global state
// shared with the page, so a value that opening resets, such as the cupcake meter, must be set
// after open() to last.
constexpr int kMinigamesTile = 2;
// Row i is clicked at y 30 + 14 * i + 7: row 0 at 37, row 1 at 51.
constexpr double kRowX = 40, kRowTop = 30, kRowH = 14;

class MinigamesPage : public ExtrasRoom {
 protected:
  static game::oExtras_Minigames* page() { return rt::instance_first<game::oExtras_Minigames>(); }
  // A fatal assertion in here returns only from open() itself, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE. The 40 frames matter because rows ignore clicks while the page is
  // still opening.
  void open() {
    enter();
    click_tile(kMinigamesTile);
    ASSERT_NE(page(), nullptr);
    run(40);
  }
  void click_row(int i) { click(kRowX, kRowTop + kRowH * i + kRowH / 2); }
  static int games_running() { return rt::instance_number<game::oMinigameParent>(); }
  static std::string running_type() {
    auto* g = rt::instance_first<game::oMinigameParent>();
    return g ? g->object_name() : "";
  }
};

TEST_F(MinigamesPage, OpeningPlacesTheWindowAndResetsTheRunningScoresTheMeterAndTheScreen) {
  ASSERT_NO_FATAL_FAILURE(enter());
  global::HiScores.assign(game::kMinigameCount, 50);
  global::CupcakeMeter = 1;
  global::MinigameSurface = rt::surface_create(160, 144);
  // The ID is kept because the check below is about this surface, whatever the global holds after
  // the page opens.
  const int old = global::MinigameSurface;
  click_tile(kMinigamesTile);
  ASSERT_NE(page(), nullptr);
  EXPECT_EQ(global::MinigameWindowX, 270);
  EXPECT_EQ(global::MinigameWindowY, 36);
  EXPECT_EQ(global::MinigameWindowScale, 2);
  for (int g = 0; g < game::kMinigameCount; ++g) {
    // The timed games start from 360 seconds, shown as 6:00.00, and the others from 0; the 50 set
    // above must survive for neither kind.
    const bool timed = g == minigame::Zuravuvazed || g == minigame::HarePairs || g == minigame::GoldenZuravuvazed;
    EXPECT_EQ(global::HiScores[static_cast<size_t>(g)], timed ? 360 : 0) << g;
  }
  EXPECT_EQ(global::CupcakeMeter, 0);
  EXPECT_FALSE(rt::surface_exists(old));
  EXPECT_EQ(page()->Selected, -1);
  EXPECT_EQ(page()->MinigameNames[minigame::GumbertsSlots], "Gumbert's Slots");
  EXPECT_EQ(page()->MinigameArray[minigame::Zuravuvazed], "oMinigame_TobbinPollisweep");
  EXPECT_EQ(page()->help_text(), "Select a game from the menu above!");
}

TEST_F(MinigamesPage, LockedRowsAndTheRunningRowIgnoreClicks) {
  ASSERT_NO_FATAL_FAILURE(open());
  for (int i = minigame::ChompingWithVimsy; i < game::kMinigameCount; ++i) {
    click_row(i);
    EXPECT_EQ(page()->Selected, -1) << i;
  }
  EXPECT_EQ(games_running(), 0);
  EXPECT_EQ(starts_of("sfxCamSwitch"), 0u);

  click_row(minigame::Zuravuvazed);
  EXPECT_EQ(page()->Selected, minigame::Zuravuvazed);
  EXPECT_EQ(running_type(), "oMinigame_TobbinPollisweep");
  EXPECT_EQ(starts_of("sfxCamSwitch"), 1u);
  // A restarted game would be a new instance with another ID, so an equal ID shows that the click
  // left the running one alone.
  const rt::InstanceId first = rt::instance_first<game::oMinigameParent>()->id();
  click_row(minigame::Zuravuvazed);
  EXPECT_EQ(rt::instance_first<game::oMinigameParent>()->id(), first) << "not restarted";
  EXPECT_EQ(starts_of("sfxCamSwitch"), 1u);
}

TEST_F(MinigamesPage, ARowClickedWhileThePageOpensDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(enter());
  click_tile(kMinigamesTile);
  ASSERT_NE(page(), nullptr);
  run(1);
  // Guards the test's premise: with the page already grown, the ignored click below would prove
  // nothing.
  ASSERT_LT(page()->TileSize, 0.5);
  // The list is still sliding in, yet its first row lies under the pointer.
  click_row(minigame::Zuravuvazed);
  EXPECT_EQ(page()->Selected, -1);
  EXPECT_EQ(games_running(), 0);
  run(40);
  click_row(minigame::AirAdventure);
  EXPECT_EQ(page()->Selected, minigame::AirAdventure);
}

TEST_F(MinigamesPage, SwitchingGamesLeavesOnlyTheNewGameWithItsHelpAndScore) {
  ASSERT_NO_FATAL_FAILURE(open());
  click_row(minigame::Zuravuvazed);
  EXPECT_EQ(page()->hi_score_text(), "All-Time Hi-Score: 6:00.00") << "never beaten: the untouched time";
  EXPECT_EQ(page()->help_text(), game::arcade_games()[minigame::Zuravuvazed].description);
  click_row(minigame::AirAdventure);
  EXPECT_EQ(games_running(), 1);
  EXPECT_EQ(running_type(), "oMinigame_AirAdventure");
  EXPECT_EQ(page()->help_text(),
            "Help BB navigate through the clouds! Left click to rise and space to pause. Passing ten clouds in a "
            "row will increase your multiplier!");
  EXPECT_EQ(page()->hi_score_text(), "All-Time Hi-Score: 0");
  // The text is read again without another click, so it must follow the all-time record as it
  // stands.
  global::HiScoresOverall[minigame::AirAdventure] = 42;
  EXPECT_EQ(page()->hi_score_text(), "All-Time Hi-Score: 42");
  // 83.456 seconds are one minute and 23.456; the text cuts to hundredths, where rounding would
  // give 23.46.
  global::HiScoresOverall[minigame::Zuravuvazed] = 83.456;
  click_row(minigame::Zuravuvazed);
  EXPECT_EQ(page()->hi_score_text(), "All-Time Hi-Score: 1:23.45");
}

TEST_F(MinigamesPage, AFullCupcakeMeterStaysFullUntilThePageOpensAgain) {
  global::UnlockedMinigames[minigame::CupcakeClicker] = true;
  ASSERT_NO_FATAL_FAILURE(open());
  global::CupcakeMeter = 0.5;
  run(10);
  // Ten frames take 0.02, so the meter loses 0.002 a frame, here with no game selected.
  EXPECT_NEAR(global::CupcakeMeter, 0.48, 1e-9) << "it drains while not full";
  // Two frames would take 0.004, more than is left, so the meter has to stop at 0.
  global::CupcakeMeter = 0.001;
  run(2);
  EXPECT_EQ(global::CupcakeMeter, 0) << "not below 0";
  click_row(minigame::CupcakeClicker);
  // Set after the row click, since the frames that a click runs would drain a meter that is not
  // yet full.
  global::CupcakeMeter = 1;
  run(30);
  EXPECT_EQ(global::CupcakeMeter, 1);
  click_row(minigame::Zuravuvazed);
  click_row(minigame::CupcakeClicker);
  auto* cupcake = rt::instance_first<game::oMinigame_CupcakeClicker>();
  ASSERT_NE(cupcake, nullptr);
  EXPECT_EQ(cupcake->CupcakeSize, 0) << "back with a full meter: no cupcake";
  tap_slot(game::slot::Back);
  ASSERT_TRUE(h->run_until([] { return page() == nullptr; }, 60));
  // Gives the hub time to grow back before its tile is clicked again.
  run(10);
  click_tile(kMinigamesTile);
  EXPECT_EQ(global::CupcakeMeter, 0);
}

TEST_F(MinigamesPage, GamesHereAddNoTokens) {
  global::UnlockedMinigames[minigame::CupcakeClicker] = true;
  ASSERT_NO_FATAL_FAILURE(open());
  click_row(minigame::CupcakeClicker);
  run(5);
  const double tokens = global::Tokens;
  // The window stands at (270, 36) with scale 2, so a 160 by 144 screen has its middle at 270 +
  // 160, 36 + 144.
  for (int i = 0; i < 10; ++i) click(430, 180);  // the cupcake, in the middle of the screen
  // Without this check the unchanged tokens could also mean that the clicks missed.
  EXPECT_GT(rt::instance_first<game::oMinigame_CupcakeClicker>()->Score, 0) << "the clicks reached the game";
  EXPECT_EQ(global::Tokens, tokens);
}

TEST_F(MinigamesPage, ClosingEndsEveryGameAndLetsTheScreenGo) {
  ASSERT_NO_FATAL_FAILURE(open());
  click_row(minigame::AirAdventure);
  run(3);
  ASSERT_TRUE(rt::surface_exists(global::MinigameSurface)) << "the game draws into its screen";
  const int screen = global::MinigameSurface;
  tap_slot(game::slot::Back);
  // The game and its surface go in the frame of the key press, while the page itself lives on
  // until it has slid out.
  EXPECT_EQ(games_running(), 0);
  EXPECT_FALSE(rt::surface_exists(screen));
  EXPECT_TRUE(hub()->Active);
  EXPECT_EQ(page()->Selected, minigame::AirAdventure) << "the last game's score line stays while it slides out";
  ASSERT_TRUE(h->run_until([] { return page() == nullptr; }, 40));
}

}  // namespace
