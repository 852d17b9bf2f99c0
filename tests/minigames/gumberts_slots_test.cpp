// Gumbert's Slots as a host runs it: the symbols' table, judging a line with wilds, the buttons and their
// costs, the floor a bet may go down to, the spin stopping the reels left to right on whole rows, lines
// bought during a spin and bets lost in the flash, and the pay-out a token a frame with its trophy.
#include <algorithm>
#include <string>
#include <vector>

#include "foundation/game_manager.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "foundation/ui_functions.h"
#include "minigames/slots/gumberts_slots.h"
#include "minigames_support.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"

namespace minitest {
namespace {

using game::oMinigame_GumbertsSlots;
using game::SlotButton;

// An index past the end of the trophy list reads as locked, so a short list gives a plain test
// failure instead of a read out of range.
bool unlocked(game::Trophy t) {
  const size_t i = static_cast<size_t>(t);
  return i < global::UnlockedTrophies.size() && global::UnlockedTrophies[i];
}
void lock(game::Trophy t) {
  const size_t i = static_cast<size_t>(t);
  if (i < global::UnlockedTrophies.size()) global::UnlockedTrophies[i] = false;
}

class Slots : public MinigameTest {
 protected:
  // The frame run here lets the new game settle before a test reads its strips or the stake.
  oMinigame_GumbertsSlots* open() {
    auto* g = make_game<oMinigame_GumbertsSlots>();
    h->run(1);
    return g;
  }
  // A left click on a button, the window at (0, 0) at scale 1: down for a frame, which runs, then up.
  void press(SlotButton b) {
    // The positions are indexed by the button's enum value, so their order must follow the order
    // of SlotButton. A press costs two frames in all, which matters wherever a test counts down a
    // flash or a pay-out.
    const double x[] = {64, 96, 128};
    h->mouse(x[static_cast<int>(b)], 136);
    h->button_down();
    h->run(1);
    h->button_up();
    h->run(1);
  }
  // Every strip made of one symbol, so any spin stops on it.
  static void fill_strips(oMinigame_GumbertsSlots& g, int symbol) {
    for (auto& strip : g.Slots) std::fill(strip.begin(), strip.end(), symbol);
  }
  // The reels about to stop with these rows 1 to 3 on show (one per reel, top to bottom): the first two
  // stand, the third has its last step left.
  static void about_to_stop(oMinigame_GumbertsSlots& g, const int (&rows)[3][3]) {
    // The third reel's last step moves its strip down one row, so its symbols are written one
    // index higher up, at 0 to 2, and land on 1 to 3 with the others. The middle row's third
    // symbol, for example, goes in at index 1 and is judged at index 2.
    for (int r = 0; r < 3; ++r)
      for (int row = 1; row <= 3; ++row)
        g.Slots[static_cast<size_t>(r)][static_cast<size_t>(row - (r == 2 ? 1 : 0))] = rows[row - 1][r];
    g.SpinTimer = {0, 0, 1};
    // A row takes 16 steps, and an offset of 30 leaves the third reel just the one that completes
    // it; the next frame therefore both stops the reel and judges the lines.
    g.SlotsOffsets = {0, 0, 30};
  }
};

TEST_F(Slots, EachStripHoldsEverySymbolsCopiesInItsOwnOrder) {
  start();
  auto* g = open();
  // Indexed by symbol; the copies add up to the strip's 54.
  const int copies[] = {15, 12, 10, 8, 4, 5};
  for (const auto& strip : g->Slots) {
    ASSERT_EQ(strip.size(), 54u);
    for (int s = 0; s < 6; ++s) EXPECT_EQ(std::count(strip.begin(), strip.end(), s), copies[s]) << s;
  }
  // Fails only if all three strips are alike; two equal ones would pass.
  EXPECT_FALSE(g->Slots[0] == g->Slots[1] && g->Slots[1] == g->Slots[2]) << "shuffled apart";
  EXPECT_EQ(global::Tokens, 10) << "the stake outside the office";
}

TEST_F(Slots, ALineWinsWhenEveryFaceOnItIsTheSameWildsStandingForAny) {
  start();  // the symbols' table
  struct Case {
    int a, b, c, pays;  // -1: no win
  } cases[] = {{5, 5, 5, 0},  {2, 2, 2, 15}, {0, 0, 5, 5},  {4, 5, 4, 30}, {5, 3, 5, 20},
               {5, 1, 1, 10}, {0, 1, 5, -1}, {5, 0, 1, -1}, {0, 0, 1, -1}, {3, 4, 3, -1}};
  // A line of wilds alone pays 0, which still counts as a win and so must stay distinct from -1.
  // Otherwise the wilds take the value of the one face present: 5 3 5 pays 20 like three 3s, while
  // 5 0 1 has two different faces and loses.
  for (const Case& c : cases) EXPECT_EQ(game::line_pays(c.a, c.b, c.c), c.pays) << c.a << c.b << c.c;
}

TEST_F(Slots, ThreeWildsOnABoughtLineFlashAndPayNothing) {
  start();
  auto* g = open();
  press(SlotButton::BetOne);
  clear_sounds();
  // The diagonals read 0 5 0 and 2 5 2, which would match with the wild, so the empty queue below
  // also relies on the single bet covering the middle row alone.
  const int rows[3][3] = {{0, 1, 2}, {5, 5, 5}, {2, 1, 0}};
  about_to_stop(*g, rows);
  h->run(1);
  EXPECT_EQ(starts("sfxBitCollect"), 1);
  EXPECT_EQ(g->TokenQueue, 0);
  EXPECT_TRUE(g->LinesToDraw[0]);
  // The flash lasts 60 frames and the judging frame already counts as the first, so the 59 run
  // below end it exactly and clear the bet.
  EXPECT_EQ(g->FlashTimer, 59) << "the flash runs";
  EXPECT_EQ(g->Bet, 1);
  h->run(59);
  EXPECT_EQ(g->Bet, 0);
  EXPECT_FALSE(g->LinesToDraw[0]);
}

TEST_F(Slots, AFaceWithAWildPaysItsValueAndALosingSpinEndsTheBetAtOnce) {
  start();
  auto* g = open();
  press(SlotButton::BetOne);
  press(SlotButton::BetOne);
  const int win[3][3] = {{3, 5, 3}, {0, 1, 2}, {1, 2, 0}};  // the top row, line 1, wins 20
  about_to_stop(*g, win);
  h->run(1);
  // The pay-out starts in the judging frame, moving a token from the queue to the earnings, so
  // only the sum of the two is steady.
  EXPECT_EQ(g->TokenQueue + g->TotalEarnings, 20);
  EXPECT_EQ(g->LinesToDraw, (std::array<bool, 5>{false, true, false, false, false}));
  // Long enough for both the flash and the 20 queued tokens to finish, so the next bet starts
  // again from no lines.
  h->run(60);
  clear_sounds();
  press(SlotButton::BetOne);
  const int lose[3][3] = {{3, 4, 3}, {0, 1, 2}, {1, 2, 0}};
  about_to_stop(*g, lose);
  h->run(1);
  EXPECT_EQ(g->Bet, 0) << "no line won: the bet ends in the judging frame";
  EXPECT_EQ(g->FlashTimer, 0);
  EXPECT_EQ(starts("sfxBitCollect"), 0);
}

TEST_F(Slots, BetMaxBuysTheLinesStillMissing) {
  // Each line costs one token, so the cost is five less the lines already bought: with two bought,
  // 3 more tokens take the stake from 8 to 5.
  struct Case {
    int bought, cost;
  } cases[] = {{0, 5}, {2, 3}, {3, 2}, {4, 1}};
  start();
  for (const Case& c : cases) {
    close_games();
    auto* g = open();
    for (int i = 0; i < c.bought; ++i) press(SlotButton::BetOne);
    ASSERT_EQ(global::Tokens, 10 - c.bought) << c.bought;
    press(SlotButton::BetMax);
    EXPECT_EQ(g->Bet, 5) << c.bought;
    EXPECT_EQ(global::Tokens, 10 - c.bought - c.cost) << c.bought;
    // Five tokens are left in every case, so these presses are refused for want of lines, not of
    // money.
    press(SlotButton::BetOne);
    press(SlotButton::BetMax);
    EXPECT_EQ(global::Tokens, 10 - c.bought - c.cost) << "five lines at most";
  }
}

TEST_F(Slots, ASpinStopsTheReelsLeftToRightOnWholeRowsAndKeepsTheRowsOnShow) {
  start();
  auto* g = open();
  for (int spin = 0; spin < 8; ++spin) {  // the stake buys ten lines
    press(SlotButton::BetOne);
    std::array<std::vector<int>, 3> before = g->Slots;
    press(SlotButton::Spin);
    // The spin's frame already ran a frame of the reels: at most five steps each.
    const std::array<int, 3> steps = {g->SpinTimer[0] + 5, g->SpinTimer[1] + 5, g->SpinTimer[2] + 5};
    // Five steps are fewer than the 16 of a row, so no strip has moved on yet and its first five
    // entries can be compared in place. A spin that reshuffled these would make the symbols on
    // show jump.
    for (int r = 0; r < 3; ++r)
      EXPECT_TRUE(std::equal(before[r].begin(), before[r].begin() + 5, g->Slots[r].begin()))
          << "reel " << r << " keeps its five rows";
    EXPECT_EQ(steps[0] % 16, 0);
    // The first reel turns 8 to 16 whole rows, and each later one 5 to 10 rows more than its
    // neighbour; that gap is what keeps the stops in order from left to right.
    EXPECT_GE(steps[0], 16 * 8);
    EXPECT_LE(steps[0], 16 * 16);
    for (int r = 1; r < 3; ++r) {
      EXPECT_GE(steps[r] - steps[r - 1], 16 * 5) << r;
      EXPECT_LE(steps[r] - steps[r - 1], 16 * 10) << r;
    }
    std::vector<int> order;
    while (g->spinning()) {
      // The timers are copied before each frame so that a fall from above zero to zero marks the
      // very frame in which a reel stops.
      std::array<int, 3> was = g->SpinTimer;
      h->run(1);
      for (int r = 0; r < 3; ++r)
        if (was[r] > 0 && g->SpinTimer[r] == 0) {
          order.push_back(r);
          EXPECT_EQ(g->SlotsOffsets[r], 0) << "a reel stops on a row";
        }
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    // Symbol 4 has four copies in a strip, so a shuffle or a turn that dropped or doubled entries
    // would show up here.
    for (const auto& strip : g->Slots)
      EXPECT_EQ(std::count(strip.begin(), strip.end(), 4), 4) << "the copies stay";
    // Outlasts the 60-frame flash in case the line won; until that ends the bet is not cleared and
    // the next spin would be refused.
    h->run(61);
  }
}

TEST_F(Slots, LinesBoughtDuringASpinCountAndBetsDuringTheFlashAreLost) {
  start();
  auto* g = open();
  // With symbol 0 everywhere each bought line wins 5, so the total tells how many lines were
  // judged: 10 means the late one counted.
  fill_strips(*g, 0);
  press(SlotButton::BetOne);
  press(SlotButton::Spin);
  ASSERT_TRUE(g->spinning());
  press(SlotButton::BetOne);  // the second line, bought while the reels run
  EXPECT_FALSE(g->available(SlotButton::Spin)) << "no second spin while the third reel runs";
  ASSERT_TRUE(h->run_until([&] { return !g->spinning(); }, 400));
  EXPECT_EQ(g->TokenQueue + g->TotalEarnings, 10) << "two lines of the 5-token face";
  ASSERT_GT(g->FlashTimer, 0);
  // Winnings are not credited outside the office, so from here on only the bet itself can change
  // the tokens, even while the pay-out runs.
  const double tokens = global::Tokens;
  press(SlotButton::BetOne);
  EXPECT_EQ(g->Bet, 3);
  EXPECT_EQ(global::Tokens, tokens - 1);
  EXPECT_FALSE(g->available(SlotButton::Spin)) << "no spin during the flash";
  h->run(60);
  EXPECT_EQ(g->Bet, 0) << "the line bought in the flash went with it";
  EXPECT_EQ(global::Tokens, tokens - 1);
}

TEST_F(Slots, OutsideTheOfficeNothingMayBeBetBelowNothing) {
  start();
  auto* g = open();
  EXPECT_EQ(oMinigame_GumbertsSlots::token_floor(), 0);
  struct Case {
    double tokens;
    int bet;
    bool one, max;
  } cases[] = {{0, 0, false, false}, {1, 0, true, false}, {4, 0, true, false}, {5, 0, true, true},
               {2, 3, true, true},   {1, 3, true, false}, {9, 5, false, false}};
  // A bet is allowed when the tokens left after it are not below the floor and a line is still
  // missing. With 2 tokens and 3 lines, the two missing lines leave exactly 0 and pass; with 1
  // token they would leave -1. No frame runs between setting the values and asking.
  for (const Case& c : cases) {
    global::Tokens = c.tokens;
    g->Bet = c.bet;
    EXPECT_EQ(g->available(SlotButton::BetOne), c.one) << c.tokens << " " << c.bet;
    EXPECT_EQ(g->available(SlotButton::BetMax), c.max) << c.tokens << " " << c.bet;
  }
  // Refused clicks take nothing.
  global::Tokens = 0;
  g->Bet = 0;
  press(SlotButton::BetOne);
  press(SlotButton::BetMax);
  EXPECT_EQ(global::Tokens, 0);
  EXPECT_EQ(g->Bet, 0);
}

TEST_F(Slots, InTheOfficeTheNightsLoanLowersTheFloor) {
  start("Office");
  auto* c = rt::instance_first<game::oCamera>();
  ASSERT_NE(c, nullptr);
  auto* g = open();
  // The same rule with the camera's MinTokens as the floor: at -30 with one line bought, the other
  // four take -26 to exactly -30, but -27 to -31, which is refused. The product in the last case
  // overflows to minus infinity, a floor no bet can reach.
  struct Case {
    double floor, tokens;
    int bet;
    bool one, max;
  } cases[] = {{0, 0, 0, false, false},
               {-15, 0, 0, true, true},
               {-15, -14, 0, true, false},
               {-15, -15, 0, false, false},
               {-30, -26, 1, true, true},
               {-30, -27, 1, true, false},
               {-1e300 * 1e300, -500, 0, true, true}};
  for (const Case& k : cases) {
    c->MinTokens = k.floor;
    global::Tokens = k.tokens;
    g->Bet = k.bet;
    EXPECT_EQ(g->available(SlotButton::BetOne), k.one) << k.floor << " " << k.tokens;
    EXPECT_EQ(g->available(SlotButton::BetMax), k.max) << k.floor << " " << k.tokens;
  }
}

TEST_F(Slots, FiveLinesOfTheTopFacePay150OverAsManyFramesWithTheTrophyWhileFortyWait) {
  start();
  auto* g = open();
  fill_strips(*g, 4);
  press(SlotButton::BetMax);
  press(SlotButton::Spin);
  ASSERT_TRUE(h->run_until([&] { return !g->spinning(); }, 400));
  // Five lines at 30 each make 150, less the one already paid.
  EXPECT_EQ(g->TokenQueue, 149) << "judged and the first token paid in the same frame";
  clear_sounds();
  // Starts at one to count the judging frame, which paid the first token before the sounds were
  // cleared; hence 150 frames but 149 tally sounds.
  int frames = 1;
  while (g->TokenQueue > 0 && frames < 1000) {
    h->run(1);
    ++frames;
  }
  EXPECT_EQ(frames, 150);
  EXPECT_EQ(g->TotalEarnings, 150);
  EXPECT_EQ(starts("sfxTally"), 149);
  EXPECT_EQ(global::TokensPerMinigame[10], 150);
  EXPECT_EQ(global::HiScores[10], 150);
  EXPECT_EQ(global::HiScoresOverall[10], 150);
  EXPECT_EQ(global::Tokens, 5) << "outside the office winnings are shown, not credited";
  EXPECT_TRUE(unlocked(game::Trophy::SlotsJackpot));
}

TEST_F(Slots, ThePayOutGrantsTheTrophyOnlyWhileFortyOrMoreWait) {
  struct Case {
    int queue;
    bool trophy;
  } cases[] = {{39, false}, {40, true}};
  start();
  for (const Case& c : cases) {
    close_games();
    auto* g = open();
    // Locked anew for each case, since a trophy left from an earlier grant would hide a wrong
    // threshold.
    lock(game::Trophy::SlotsJackpot);
    // Filling the queue by hand starts the pay-out without a spin. Forty wait only until the first
    // token leaves, so the threshold has to be tested before that token is taken; tested after it,
    // a queue of 40 would already read 39.
    g->TokenQueue = c.queue;
    h->run(c.queue + 1);
    EXPECT_EQ(g->TotalEarnings, c.queue);
    EXPECT_EQ(unlocked(game::Trophy::SlotsJackpot), c.trophy) << c.queue;
  }
}

}  // namespace
}  // namespace minitest
