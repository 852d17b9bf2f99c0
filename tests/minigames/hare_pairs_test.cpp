// Hare Pairs on boards laid out by hand: which clicks select and which remove, the dead end with cards
// left in the deck, the clock and the two tables of times, the cards flying in, and the restarts; and
// MATCH! on the stand-in manager: its layouts won and lost by the order of removals, its faces shuffled
// from one play to the next, and its restart key kept for developers.
#include <set>
#include <string>

#include "foundation/game_manager.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "foundation/ui_functions.h"
#include "microgame_stage.h"
#include "minigames/pairs/hare_pairs.h"
#include "office/monitor/monitor.h"
#include "office/night/night_state.h"

namespace minitest {
namespace {

using game::oMicrogame_HarePairs;
using game::oMinigame_HarePairs;

// Faces that never touch a match on the board: place i gets face 2 + i % 4 shifted by row, so no two
// neighbours share one.
std::vector<int> filler(int n) {
  std::vector<int> d;
  for (int i = 0; i < n; ++i) d.push_back(2 + (i % 5 + 2 * (i / 5)) % 4);
  return d;
}

class HarePairs : public MinigameTest {
 protected:
  oMinigame_HarePairs* open() {
    global::HiScores.assign(11, 0);
    global::HiScores[4] = global::HiScoresOverall[4] = 360;
    global::TokensPerMinigame.assign(15, 0);
    g = make_game<oMinigame_HarePairs>();
    h->run(1);
    clear_sounds();
    return g;
  }
  // The board dealt by hand, every board card already on its slot and the rest waiting off the screen.
  void deal(const std::vector<int>& deck) {
    g->CardDeck = deck;
    g->CardPositions.clear();
    for (int i = 0; i < static_cast<int>(deck.size()); ++i)
      g->CardPositions.push_back(
          i < game::kPairsBoard ? game::card_slot(i) : game::CardSpot{game::kCardsAwayX, game::kCardsAwayY});
  }
  // A left click in the middle of a board place's slot.
  void click(int place) {
    game::CardSpot s = game::card_slot(place);
    h->mouse(s.x + 12, s.y + 16);
    h->button_down();
    h->run(1);
    h->button_up();
    h->run(1);
  }
  oMinigame_HarePairs* g = nullptr;
};

TEST_F(HarePairs, OnlyATouchingCardOfTheSameFaceMatchesTheSelection) {
  struct Case {
    const char* name;
    int first, second;
    bool same_face;
    bool removed;
  } cases[] = {
      {"across", 6, 7, true, true},
      {"up", 6, 1, true, true},
      {"diagonal down", 6, 12, true, true},
      {"diagonal up", 6, 2, true, true},
      {"two slots apart", 6, 8, true, false},
      {"a row and two columns", 6, 13, true, false},
      {"touching, another face", 6, 7, false, false},
      {"the selected card again", 6, 6, true, false},
      {"last column to the next row's first", 4, 5, true, false},
  };
  start();
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> deck = filler(20);
    deck[static_cast<size_t>(c.first)] = 0;
    deck[static_cast<size_t>(c.second)] = c.same_face ? 0 : 1;
    // A spare pair far away keeps the board alive after a removal.
    deck[18] = deck[19] = 5;
    deal(deck);
    g->SelectedCardPosition = -1;
    clear_sounds();
    click(c.first);
    EXPECT_EQ(g->SelectedCardPosition, c.first);
    click(c.second);
    EXPECT_EQ(g->CardDeck.size(), c.removed ? 18u : 20u);
    EXPECT_EQ(g->SelectedCardPosition, c.removed ? -1 : c.second);
    EXPECT_EQ(starts("sfxBitPlace"), c.removed ? 1 : 0);
    EXPECT_EQ(starts("sfxBitCrunch"), c.removed ? 1 : 2);
    EXPECT_FALSE(g->Dead);
  }
}

TEST_F(HarePairs, ARemovalThatLeavesNoTouchingPairLosesEvenWithCardsInTheDeck) {
  start();
  open();
  // After the pair at places 0 and 1 goes, the board is the filler, with a pair still in the deck.
  std::vector<int> deck = {0, 0};
  for (int f : filler(20)) deck.push_back(f);
  deck.push_back(1);
  deck.push_back(1);
  deal(deck);
  click(0);
  click(1);
  EXPECT_TRUE(g->Dead);
  EXPECT_FALSE(g->won());
  EXPECT_EQ(starts("sfxBitFail"), 1);
  EXPECT_EQ(global::TokensPerMinigame[4], 0);
  EXPECT_EQ(global::HiScores[4], 360);
  EXPECT_GE(g->zibbet_frame(), 5);
  // The clock stops at the result; the cards fly away for the last 30 frames, then a new deal.
  const double clock = g->Frame;
  h->run(89);
  EXPECT_EQ(g->Frame, clock);
  EXPECT_TRUE(g->Dead);
  EXPECT_NEAR(g->CardPositions[0].x, 0, 0.01) << "on the board for 90 frames";
  h->run(20);
  EXPECT_GT(g->CardPositions[0].x, 150) << "flying away";
  h->run(10);
  EXPECT_FALSE(g->Dead);
  EXPECT_EQ(g->CardDeck.size(), 48u);
  EXPECT_EQ(g->Frame, 0);
  EXPECT_TRUE(g->WaitForClick);
}

TEST_F(HarePairs, TheClockStartsAtTheFirstSelection) {
  start();
  open();
  h->run(30);
  EXPECT_EQ(g->Frame, 0);
  EXPECT_TRUE(g->WaitForClick);
  h->run(60);  // the dealt cards have flown in
  click(0);
  EXPECT_FALSE(g->WaitForClick);
  h->run(10);
  EXPECT_EQ(g->Frame, 12);
}

TEST_F(HarePairs, AClearIsScoredWholeSecondsTonightAndExactlyForEver) {
  struct Case {
    double frames;
    double tonight, ever;
    bool trophy;
  } cases[] = {{1554, 25, 25.9, true}, {1500, 25, 25, true}, {1560, 26, 26, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frames << " frames");
    start();
    global::UnlockedTrophies[static_cast<size_t>(game::Trophy::QuickHarePairs)] = false;
    open();
    deal({3, 3});
    click(0);
    g->Frame = c.frames;
    click(1);
    EXPECT_TRUE(g->Dead);
    EXPECT_TRUE(g->won());
    EXPECT_EQ(global::HiScores[4], c.tonight);
    EXPECT_NEAR(global::HiScoresOverall[4], c.ever, 1e-9);
    EXPECT_EQ(global::TokensPerMinigame[4], 45);
    EXPECT_EQ(global::UnlockedTrophies[static_cast<size_t>(game::Trophy::QuickHarePairs)], c.trophy);
    EXPECT_GE(g->zibbet_frame(), 3);
    EXPECT_LE(g->zibbet_frame(), 4);
    // A win deals again after 60 frames (counted from the removal's frame).
    h->run(58);
    EXPECT_TRUE(g->Dead);
    h->run(1);
    EXPECT_FALSE(g->Dead);
  }
}

TEST_F(HarePairs, ASlowerClearLowersNeitherTable) {
  start();
  open();
  global::HiScores[4] = 40;
  global::HiScoresOverall[4] = 30.5;
  deal({3, 3});
  click(0);
  g->Frame = 50 * 60;
  click(1);
  EXPECT_EQ(global::HiScores[4], 40);
  EXPECT_EQ(global::HiScoresOverall[4], 30.5);
}

TEST_F(HarePairs, CardsFromTheDeckFlyInFromBelowRightAndLaterCardsMoveUp) {
  start();
  open();
  std::vector<int> deck = filler(22);
  deck[0] = deck[1] = 0;
  deck[18] = deck[19] = 5;
  deal(deck);
  const int entering = deck[20];
  click(0);
  h->mouse(36, 16);
  h->button_down();
  h->run(1);  // the second press removes the pair at places 0 and 1
  h->button_up();
  ASSERT_EQ(g->CardDeck.size(), 20u);
  EXPECT_EQ(g->CardDeck[18], entering);
  // Eased once from (184, 176) toward slot 18 at (72, 96).
  EXPECT_NEAR(g->CardPositions[18].x, 184 + (72 - 184) * 0.2, 1e-9);
  EXPECT_NEAR(g->CardPositions[18].y, 176 + (96 - 176) * 0.2, 1e-9);
  // The card that was at place 7 is now at 5, on its way from its old slot.
  EXPECT_NEAR(g->CardPositions[5].x, 48 + (0 - 48) * 0.2, 1e-9);
  h->run(60);
  EXPECT_NEAR(g->CardPositions[18].x, 72, 0.01);
  EXPECT_NEAR(g->CardPositions[18].y, 96, 0.01);
  EXPECT_NEAR(g->CardPositions[5].x, 0, 0.01);
  EXPECT_NEAR(g->CardPositions[5].y, 32, 0.01);
}

TEST_F(HarePairs, ANewDealHasEightCardsOfEachFaceAllStartingOffTheScreen) {
  start();
  open();
  ASSERT_EQ(g->CardDeck.size(), 48u);
  int counts[6] = {};
  for (int f : g->CardDeck) ++counts[f];
  for (int n : counts) EXPECT_EQ(n, 8);
  EXPECT_NEAR(g->CardPositions[30].x, 184, 1e-9) << "a card in the deck waits where the cards fly from";
  EXPECT_LT(g->CardPositions[0].x, 184) << "a board card is on its way in";
}

TEST_F(HarePairs, InTheOfficeAwayFromTheGamesClicksAreRefusedAndTheClockStops) {
  start("Office");
  open();
  global::CamUp = 1;
  global::MonitorSystem = game::monitor_system::kShop;
  h->run(60);
  click(0);
  EXPECT_EQ(g->SelectedCardPosition, -1);
  EXPECT_TRUE(g->Paused);
}

// ---- MATCH! ----

class MatchTurn : public MicrogameTest {
 protected:
  // A turn at a level; its cards have flown in.
  oMicrogame_HarePairs* play(int level) {
    turn("oMicrogame_HarePairs", level);
    h->run(40);
    return game<oMicrogame_HarePairs>();
  }
  // Two clicks on places of the board, then the moved cards settle.
  void pair(int a, int b) {
    for (int place : {a, b}) {
      game::CardSpot s = game::card_slot(place);
      h->mouse(gui_x(s.x + 12), gui_y(s.y + 16));
      h->button_down();
      h->run(1);
      h->button_up();
      h->run(1);
    }
    h->run(30);
  }
};

TEST_F(MatchTurn, TheLevelsAreWonOrLostByTheOrderOfRemovals) {
  struct Case {
    const char* name;
    int level;
    std::vector<std::pair<int, int>> removals;
    bool won;
  } cases[] = {
      {"level 0, the B pair first", 0, {{2, 7}, {1, 2}, {0, 1}, {0, 1}}, true},
      {"level 0, the A pair first", 0, {{5, 6}}, false},
      // Two pairs still touch after it, but every way on ends at a dead end, as this one does.
      {"level 2, the first column's A pair first", 2, {{0, 5}, {1, 6}, {2, 8}, {6, 7}}, false},
  };
  start_stage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    global::HiScores.assign(11, 0);
    global::HiScores[4] = 360;
    global::MicrogameWin = false;
    oMicrogame_HarePairs* m = play(c.level);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(global::MicrogameWin) << "a do-it turn";
    clear_sounds();
    for (auto [a, b] : c.removals) pair(a, b);
    EXPECT_TRUE(m->Dead);
    EXPECT_EQ(global::MicrogameWin, c.won);
    EXPECT_LE(game::microgame_time_left(), 1) << "the result cuts the turn to a second";
    EXPECT_EQ(starts("sfxBitFail"), c.won ? 0 : 1);
    if (c.won) {
      EXPECT_LT(global::HiScores[4], 360);
    }
    run_out();
    EXPECT_EQ(manager->Result, c.won);
    rt::instance_destroy_all<oGrumwaldManager>();
    h->run(1);
  }
}

TEST_F(MatchTurn, TheFacesDifferFromOnePlayToTheNextWhileTheLayoutStays) {
  start_stage();
  const std::vector<int>& layout = game::match_layout(1);
  ASSERT_EQ(layout.size(), 12u);
  std::set<std::vector<int>> decks;
  for (int n = 0; n < 6; ++n) {
    oMicrogame_HarePairs* m = play(1);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->CardDeck.size(), layout.size());
    for (size_t i = 0; i < layout.size(); ++i)
      for (size_t j = 0; j < layout.size(); ++j)
        EXPECT_EQ(m->CardDeck[i] == m->CardDeck[j], layout[i] == layout[j]) << i << ", " << j;
    decks.insert(m->CardDeck);
    rt::instance_destroy_all<game::oMinigameParent>();
    rt::instance_destroy_all<oGrumwaldManager>();
    h->run(1);
  }
  EXPECT_GT(decks.size(), 1u);
}

TEST_F(MatchTurn, TheRestartKeyWorksInDeveloperModeOnly) {
  struct Case {
    bool developer;
    int level_before, level_after;
  } cases[] = {{false, 1, 1}, {false, 2, 2}, {true, 1, 2}, {true, 2, 0}};
  start_stage();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.developer ? "developer mode" : "a player") << ", level "
                                    << c.level_before);
    global::DevMode = c.developer;
    oMicrogame_HarePairs* m = play(c.level_before);
    ASSERT_NE(m, nullptr);
    rt::InstanceId id = m->id();
    h->tap('R');
    h->run(2);
    EXPECT_EQ(global::MicrogameLevel, c.level_after);
    EXPECT_EQ(rt::instance_exists(id), !c.developer) << "only a restart removes the turn's object";
    rt::instance_destroy_all<game::oMinigameParent>();
    rt::instance_destroy_all<oGrumwaldManager>();
    h->run(1);
  }
  global::DevMode = false;
}

}  // namespace
}  // namespace minitest
