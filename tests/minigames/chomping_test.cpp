// Chomping With Vimsy as a host runs it, and EAT! on the stand-in manager: the arcs, the pause and the
// mouth, the throws eaten, missed and dropped, the payouts, the shrinking bag, the bomb's wait; and the
// turn's ten throws, its losses and its speed.
#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/game_manager.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "foundation/ui_functions.h"
#include "microgame_stage.h"
#include "minigames/chomping/chomping.h"

namespace minitest {
namespace {

using game::oMicrogame_VimsysFeedingFrenzy;
using game::oMinigame_VimsysFeedingFrenzy;
using game::Projectile;

constexpr int kSpace = 32;  // the confirm slot's default key

// A throw at x along an arc of height 70.
Projectile at(double x, int bomb = 0) {
  // The throw is built with its arc first and then moved along it, so it need not fly there frame
  // by frame.
  Projectile p = game::projectile(bomb, 70, 1);
  p.XPosition = x;
  return p;
}

// The tests place throws themselves and hold the schedule back, which leaves the random order and
// heights out of the results.
class Chomping : public MinigameTest {
 protected:
  // A game opened and unpaused by a click in the window, with no throw coming on its own.
  oMinigame_VimsysFeedingFrenzy* open() {
    auto* g = make_game<oMinigame_VimsysFeedingFrenzy>();
    // One frame runs with the button up before the click, so the game sees a new press inside the
    // window. The frame after the release ends the click, and only then are throws held back.
    h->run(1);
    h->mouse(80, 72);
    h->button_down();
    h->run(1);
    h->button_up();
    h->run(1);
    EXPECT_FALSE(g->Paused);
    hold_back(*g);
    return g;
  }
  static void hold_back(oMinigame_VimsysFeedingFrenzy& g) { g.SpawnTimer = -100000; }
  // One frame with the mouth held open (from outside the window) and a throw in the mouth zone.
  void feed(oMinigame_VimsysFeedingFrenzy& g, int bomb = 0) {
    // x 110 is just short of 112, where each arc comes down to the mouth's height, so the throw is
    // eaten in the very next frame.
    g.ProjectileArray.push_back(at(110, bomb));
    h->mouse(600, 300);
    h->button_down();
    h->run(1);
    // No frame runs after the release, so the mouth counts as open until the caller runs another
    // one.
    h->button_up();
  }
  static int trophy_toasts(game::Trophy t) {
    return static_cast<int>(std::count_if(global::TrophyQueue.begin(), global::TrophyQueue.end(),
                                          [&](const auto& e) { return e.TrophyID == static_cast<int>(t); }));
  }
};

TEST_F(Chomping, EveryArcLeavesTheHatchAndLandsInTheMouth) {
  struct Case {
    int height;
    // The peak lies halfway, at x 56, and is 80 - 56 * 56 / height. Height 40 gives 80 - 78.4 =
    // 1.6 and height 100 gives 48.64, so a larger height makes a flatter arc.
    double peak;
  } cases[] = {{40, 1.6}, {70, 80 - 3136 / 70.0}, {100, 48.64}};
  for (const Case& c : cases) {
    Projectile p = game::projectile(0, c.height, 1);
    EXPECT_DOUBLE_EQ(game::arc_y(p), 80) << c.height;
    p.XPosition = 56;
    EXPECT_NEAR(game::arc_y(p), c.peak, 1e-9) << c.height;
    // Back at the starting y of 80, whatever the height, so the mouth can stay in one place for
    // every throw.
    p.XPosition = 112;
    EXPECT_DOUBLE_EQ(game::arc_y(p), 80) << c.height;
  }
}

TEST_F(Chomping, TheUnpausingClickOpensNoMouthButHoldingOnDoes) {
  start();
  auto* g = make_game<oMinigame_VimsysFeedingFrenzy>();
  h->run(3);
  EXPECT_TRUE(g->Paused) << "the game opens paused";
  h->mouse(80, 72);
  h->button_down();
  // The press is spent on lifting the pause; the mouth stays shut in this frame and opens in the
  // next if the button is still down.
  h->run(1);
  EXPECT_FALSE(g->Paused);
  EXPECT_FALSE(g->mouth_open());
  EXPECT_NE(g->vimsy_frame(), 2);
  h->run(1);
  EXPECT_TRUE(g->mouth_open());
  EXPECT_EQ(g->vimsy_frame(), 2);
  h->button_up();
  // The confirm key pauses and unpauses; a click outside the window lifts no pause.
  h->tap(kSpace);
  h->run(1);
  EXPECT_TRUE(g->Paused);
  h->mouse(300, 300);
  h->button_down();
  // Two frames, because a click that did lift the pause would open the mouth only in its second.
  h->run(2);
  h->button_up();
  EXPECT_TRUE(g->Paused);
  EXPECT_FALSE(g->mouth_open());
  h->tap(kSpace);
  h->run(1);
  EXPECT_FALSE(g->Paused);
}

TEST_F(Chomping, TheFirstThrowFliesOnThe31stUnpausedFrame) {
  start();
  auto* g = make_game<oMinigame_VimsysFeedingFrenzy>();
  // Twenty paused frames come first, to show that they bring the first throw no closer.
  h->run(20);
  h->tap(kSpace);
  h->run(30);
  EXPECT_EQ(g->ProjNum, 0);
  h->run(1);
  EXPECT_EQ(g->ProjNum, 1);
  ASSERT_EQ(g->ProjectileArray.size(), 1u);
  // The height is drawn at random, so only its range can be checked.
  EXPECT_GE(g->ProjectileArray[0].ArcHeight, 40);
  EXPECT_LE(g->ProjectileArray[0].ArcHeight, 100);
}

TEST_F(Chomping, HoldingTheButtonOutsideTheWindowStillEats) {
  start();
  auto* g = open();
  clear_sounds();
  feed(*g);
  EXPECT_EQ(g->Score, 1);
  EXPECT_EQ(g->Combo, 1);
  EXPECT_TRUE(g->ProjectileArray.empty());
  EXPECT_EQ(starts("sfxBitCrunch"), 1);
  h->run(1);
  EXPECT_FALSE(g->mouth_open());
  EXPECT_LT(g->vimsy_frame(), 2) << "idle again";
}

TEST_F(Chomping, AMissedPizzaBreaksOnlyTheComboAndADroppedBombCostsNothing) {
  start();
  auto* g = open();
  for (int i = 0; i < 7; ++i) feed(*g);
  h->run(1);
  ASSERT_EQ(g->Score, 7);
  // Each pizza eaten adds 0.01 to a starting speed of 1. Seven give 1.07, and the miss below does
  // not take it back.
  EXPECT_NEAR(g->Speed, 1.07, 1e-9);
  // The bomb goes first, while the combo of 7 still stands; after the missed pizza there would be
  // nothing left for it to break.
  g->ProjectileArray.push_back(at(200, 1));  // far below the floor
  h->run(1);
  EXPECT_TRUE(g->ProjectileArray.empty());
  EXPECT_EQ(g->Combo, 7);
  EXPECT_FALSE(g->Dead);
  g->ProjectileArray.push_back(at(200, 0));
  h->run(1);
  EXPECT_EQ(g->Combo, 0);
  EXPECT_EQ(g->Score, 7);
  EXPECT_NEAR(g->Speed, 1.07, 1e-9);
}

TEST_F(Chomping, EveryFifthPizzaInARowPaysMoreForLongerCombos) {
  struct Case {
    int combo_before, paid;
  } cases[] = {{3, 0}, {4, 1}, {9, 1}, {49, 1}, {54, 2}, {99, 2}, {104, 3}, {454, 10}, {999, 10}};
  start();
  auto* g = open();
  global::TokensPerMinigame.assign(11, 0);
  for (const Case& c : cases) {
    g->Combo = g->Score = c.combo_before;
    // Payouts add up over the cases, so each is measured as a difference.
    int before = global::TokensPerMinigame[2];
    feed(*g);
    EXPECT_EQ(global::TokensPerMinigame[2] - before, c.paid) << "pizza " << c.combo_before + 1;
  }
}

TEST_F(Chomping, OneHundredFiftyInARowUnlockTheTrophyOnce) {
  start();
  auto* g = open();
  g->Combo = g->Score = 148;
  feed(*g);
  EXPECT_FALSE(global::UnlockedTrophies[static_cast<size_t>(game::Trophy::ChompingCombo)]);
  feed(*g);
  EXPECT_TRUE(global::UnlockedTrophies[static_cast<size_t>(game::Trophy::ChompingCombo)]);
  // The combo is set back to pass 150 a second time, which must queue no further toast.
  g->Combo = 149;
  feed(*g);
  EXPECT_EQ(trophy_toasts(game::Trophy::ChompingCombo), 1);
}

TEST_F(Chomping, TheBagLosesAPizzaEveryFiftyPointsDownToOneOfEach) {
  struct Case {
    int score_before;
    // The bag holds 0 for a pizza and 1 for a bomb. It shrinks when the score reaches a multiple
    // of 50, always by a pizza, and {0, 1} stays as it is at 200.
    std::vector<int> bag, after;
  } cases[] = {
      {48, {0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}},
      {49, {0, 0, 0, 0, 1}, {0, 0, 0, 1}},
      {49, {1, 0, 0, 0, 0}, {1, 0, 0, 0}},  // the bomb stays when it comes first
      {99, {0, 1, 0, 0}, {1, 0, 0}},
      {149, {0, 0, 1}, {0, 1}},
      {199, {0, 1}, {0, 1}},
  };
  start();
  auto* g = open();
  for (const Case& c : cases) {
    g->Score = c.score_before;
    // The throw fed below does not come out of this bag, so any change in it is due to the score
    // alone.
    g->BombOrd = c.bag;
    feed(*g);
    EXPECT_EQ(g->BombOrd, c.after) << "pizza " << c.score_before + 1;
  }
}

TEST_F(Chomping, AMouthHeldOpenEatsTheBombAmongTheFirstFive) {
  start();
  auto* g = make_game<oMinigame_VimsysFeedingFrenzy>();
  h->run(1);
  // The key lifts the pause, since the button will be held outside the window, where a click does
  // not.
  h->tap(kSpace);
  h->run(1);
  h->mouse(600, 300);
  h->button_down();
  ASSERT_TRUE(h->run_until([&] { return g->Dead; }, 1000));
  // A full bag is five throws with one bomb among them, so at most four pizzas can come before it.
  EXPECT_LE(g->Score, 4) << "the pizzas eaten before it";
  EXPECT_TRUE(g->ProjectileArray.empty());
  EXPECT_EQ(starts("sfxBitExplosion"), 1);
  EXPECT_EQ(g->KillShake, 4);
  // Two frames in a row hold exactly one odd frame, so the shake changes once, from 4 to 3.8 in
  // size. Its sign flips too, hence the absolute value.
  h->run(2);
  EXPECT_EQ(g->vimsy_frame(), 4);
  EXPECT_NEAR(std::abs(g->KillShake), 4 * 0.95, 1e-9) << "the shake turns and fades on odd frames only";
}

TEST_F(Chomping, TheWaitAfterABombRunsWhilePausedAndTheNewAttemptStartsPaused) {
  start();
  auto* g = open();
  g->Score = 12;
  feed(*g, 1);
  ASSERT_TRUE(g->Dead);
  h->tap(kSpace);
  h->run(1);
  ASSERT_TRUE(g->Paused);
  // The wait is three seconds of 60 frames and one more for the restart. The pause set just before
  // must not stop it.
  h->run(3 * 60 + 1);
  EXPECT_FALSE(g->Dead) << "a new attempt";
  EXPECT_EQ(g->Score, 0);
  EXPECT_EQ(g->BombOrd.size(), 5u);
  EXPECT_TRUE(g->Paused);
  EXPECT_EQ(global::HiScores[2], 12) << "the attempt's score stays the night's best";
}

// ---- EAT! ----

class EatTurn : public MicrogameTest {};

TEST_F(EatTurn, LeftAloneItLosesAtTheFirstMissedPizza) {
  start_stage();
  turn("oMicrogame_VimsysFeedingFrenzy");
  auto* g = game<oMicrogame_VimsysFeedingFrenzy>();
  ASSERT_FALSE(g->Paused) << "it never pauses";
  EXPECT_TRUE(global::MicrogameWin);
  // No button is touched, so pizzas fall past. In the hosted game a miss only breaks the combo;
  // here it ends the turn.
  ASSERT_TRUE(h->run_until([&] { return g->Dead; }, 400));
  EXPECT_FALSE(global::MicrogameWin);
  EXPECT_EQ(starts("sfxBitFail"), 1);
  EXPECT_EQ(starts("sfxBitExplosion"), 1);
  EXPECT_TRUE(g->ProjectileArray.empty());
  EXPECT_LE(manager->MicrogameTimer, 1.0);
  // The throws go on until ten are out, and the turn stays lost whatever they meet.
  int thrown = g->ProjNum;
  EXPECT_LT(thrown, 10);
  h->mouse(gui_x(80), gui_y(72));
  h->button_down();
  // The timer was cut to a second at most, so 59 frames stay inside the turn while more throws
  // come out.
  h->run(59);
  EXPECT_GT(g->ProjNum, thrown);
  EXPECT_LE(g->ProjNum, 10);
  EXPECT_FALSE(global::MicrogameWin);
  run_out();
  EXPECT_FALSE(manager->Result);
}

TEST_F(EatTurn, AnEatenBombLeavesTwoSeconds) {
  start_stage();
  turn("oMicrogame_VimsysFeedingFrenzy");
  auto* g = game<oMicrogame_VimsysFeedingFrenzy>();
  h->mouse(gui_x(80), gui_y(72));
  h->button_down();
  ASSERT_TRUE(h->run_until([&] { return g->Dead; }, 400));
  EXPECT_FALSE(global::MicrogameWin);
  EXPECT_DOUBLE_EQ(manager->MicrogameTimer, 2.0) << "cut to two seconds, not one";
  // The bomb counts as a throw but not as a point, so the score stays behind the number thrown.
  EXPECT_LT(g->Score, g->ProjNum);
  EXPECT_EQ(global::TokensPerMinigame[2], 0) << "no payouts";
}

TEST_F(EatTurn, TenPizzasEatenWinAndNoEleventhComes) {
  start_stage();
  turn("oMicrogame_VimsysFeedingFrenzy");
  auto* g = game<oMicrogame_VimsysFeedingFrenzy>();
  // A bag of one pizza refills without a bomb, so all ten throws can be eaten with the mouth
  // simply held open.
  g->BombOrd = {0};
  h->mouse(gui_x(80), gui_y(72));
  h->button_down();
  ASSERT_TRUE(h->run_until([&] { return g->Score == 10; }, 359));
  EXPECT_EQ(g->ProjNum, 10);
  EXPECT_TRUE(g->ProjectileArray.empty());
  EXPECT_GE(starts("sfxBitBoost"), 1) << "the last pizza eaten leaves none in flight";
  // Time enough for another throw to appear if the limit of ten did not hold.
  h->run(40);
  EXPECT_EQ(g->ProjNum, 10) << "no eleventh";
  run_out();
  EXPECT_TRUE(manager->Result);
}

TEST_F(EatTurn, EachLevelStartsItsOwnBagAndThePaceFollowsTheSpeed) {
  struct Case {
    int level;
    // Higher levels begin with fewer pizzas around the single bomb: one throw in five, then in
    // four, then in two.
    size_t bag;
  } cases[] = {{0, 5}, {1, 4}, {2, 2}};
  start_stage();
  for (const Case& c : cases) {
    rt::instance_destroy_all<game::oMinigameParent>();
    rt::instance_destroy_all<oGrumwaldManager>();
    turn("oMicrogame_VimsysFeedingFrenzy", c.level, 2);
    auto* g = game<oMicrogame_VimsysFeedingFrenzy>();
    ASSERT_EQ(g->BombOrd.size(), c.bag) << c.level;
    EXPECT_EQ(std::count(g->BombOrd.begin(), g->BombOrd.end(), 1), 1) << c.level;
    EXPECT_DOUBLE_EQ(g->Speed, 2.5) << "1.25 times the speed";
    h->run(29);
    // Opening the turn has already run one frame, so with the 29 above it is 30. Each adds speed /
    // 60, which at speed 2 makes 1.
    EXPECT_NEAR(g->Frame, 30 * 2 / 60.0, 1e-9) << c.level;
  }
}

}  // namespace
}  // namespace minitest
