// Diziru Zirediv as a host runs it, and AVOID! on the stand-in manager: the step asked for by the halves
// of the screen and kept for 20 frames, the stops' ends, the strikes' reach, the walk slowed by the gold,
// the banking coin by coin, the treasure, the strike and the fresh life; and the turn survived or lost by
// where the still tentacle stands and when the others strike.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "foundation/ui_functions.h"
#include "microgame_stage.h"
#include "minigames/plunder/pirate_plunder.h"
#include "office/monitor/monitor.h"
#include "office/night/night_state.h"

namespace minitest {
namespace {

using game::kPlunderStops;
using game::oMicrogame_PiratePlunder;
using game::oMinigame_PiratePlunder;

constexpr int kSpace = 32;  // the confirm slot's default key
// Points on the left and the right half of the whole 640-wide interface.
constexpr double kLeftHalf = 100, kRightHalf = 500;

// Tentacles that stay down: none ever reaches its strike.
void calm(oMinigame_PiratePlunder& g) {
  // A tentacle's frame grows by its speed / 60 each frame and it strikes from 4 up to 5, so a
  // speed of 0 holds it where it is. A test can still set one frame to 4 or more to make a strike.
  std::fill(g.TentacleFrame.begin(), g.TentacleFrame.end(), 0);
  std::fill(g.TentacleSpeed.begin(), g.TentacleSpeed.end(), 0);
}

// The walker put on a stop, standing.
void stand_on(oMinigame_PiratePlunder& g, int stop) {
  // CurrentPosition is the index of the stop he is heading for and SkarvoPosition his place in
  // units; they must agree here, or he would set off walking. Other tests set them apart on
  // purpose, to start a walk without a press.
  g.CurrentPosition = stop;
  g.SkarvoPosition = kPlunderStops[stop];
  g.AtStop = true;
}

class Plunder : public MinigameTest {
 protected:
  // A game opened, its first frame run, with calm tentacles.
  oMinigame_PiratePlunder* open() {
    auto* g = make_game<oMinigame_PiratePlunder>();
    h->run(1);
    EXPECT_FALSE(g->Paused) << "it opens running";
    // Calmed after the first frame, because a fresh game sets its tentacles' frames and speeds
    // itself. Once a strike has started the game afresh they are no longer calm.
    calm(*g);
    return g;
  }
  // A left-button press at a GUI x: down for this frame, up after it.
  void press_at(double gui_x) {
    h->mouse(gui_x, 100);
    h->button_down();
    h->run(1);
    h->button_up();
  }
  // Frames run until he stands on his stop, at most limit; the frames it took.
  int run_to_stop(oMinigame_PiratePlunder& g, int limit = 400) {
    int n = 0;
    // Comparing doubles exactly works because the last step lands on the stop itself instead of
    // passing it. If he never arrives, the limit is returned.
    while (n < limit && g.SkarvoPosition != kPlunderStops[g.CurrentPosition]) {
      h->run(1);
      ++n;
    }
    return n;
  }
};

TEST_F(Plunder, APressOnTheRightHalfWalksToTheNextStopAndOneOnTheLeftWalksBack) {
  start();
  auto* g = open();
  press_at(kRightHalf);
  EXPECT_EQ(g->CurrentPosition, 1);
  EXPECT_EQ(g->MovementDirection, 1);
  // The whole walk takes 10 frames, nine steps of 5 and a last one of 3; the first step was made
  // in the frame press_at ran.
  EXPECT_EQ(run_to_stop(*g), 9) << "48 units at 5 a frame, the last landing exactly";
  h->run(1);
  press_at(kLeftHalf);
  EXPECT_EQ(g->CurrentPosition, 0);
  EXPECT_EQ(g->MovementDirection, -1);
  run_to_stop(*g);
  EXPECT_EQ(g->SkarvoPosition, 0);
}

TEST_F(Plunder, APressDuringAWalkIsTakenOnArrivalAndASecondPressReplacesIt) {
  struct Case {
    std::vector<double> presses;  // made one a frame, from the third frame of the walk
    int coins;                    // carried, slowing the walk
    int stop_after;               // where he ends up heading
  } cases[] = {
      {{kRightHalf}, 0, 2},             // taken the frame he stands on stop 1
      {{kRightHalf, kLeftHalf}, 0, 0},  // the second replaces the first
      {{kLeftHalf, kRightHalf}, 0, 2},  //
      {{kRightHalf}, 5, 2},             // 48 units at 50/18 a frame: there within 20 frames
      {{kRightHalf}, 10, 1},            // at 50/26 a frame: the press is gone when he arrives
  };
  for (const Case& c : cases) {
    start();
    auto* g = open();
    g->Money = c.coins;
    press_at(kRightHalf);
    h->run(2);
    // The first of these presses comes three frames after the one that started the walk. With 5
    // coins the 48 units take 18 frames, so it waits 14; with 10 coins they take 25, so it would
    // have to wait 21, one more than it is kept.
    for (double x : c.presses) press_at(x);
    h->run(60);
    EXPECT_EQ(g->CurrentPosition, c.stop_after)
        << c.presses.size() << " presses with " << c.coins << " coins";
    EXPECT_EQ(g->BufferInput, 0);
  }
}

TEST_F(Plunder, APressWhilePlunderingIsTakenOnceTheCoinIsTakenWithinTwentyFrames) {
  start();
  auto* g = open();
  stand_on(*g, 4);
  h->mouse(kLeftHalf, 100);
  h->button_down(rt::mb::right);
  h->run(1);
  EXPECT_EQ(g->Money, 1);
  EXPECT_EQ(g->PlunderTimer, 19);
  EXPECT_EQ(starts("sfxBitPlace"), 1);
  h->run(5);
  h->button_down();
  h->run(1);
  h->button_up();
  EXPECT_EQ(g->CurrentPosition, 4) << "not while the coin is being taken";
  // Frame 1 took the coin and left the timer at 19, so it reaches 0 in frame 20. In frame 21 both
  // another coin and the step asked for in frame 7 are due; the step, 14 frames old, goes first.
  h->run(13);
  EXPECT_EQ(g->CurrentPosition, 4);
  EXPECT_EQ(g->PlunderTimer, 0);
  h->run(1);
  EXPECT_EQ(g->CurrentPosition, 3) << "taken before the next coin";
  EXPECT_EQ(g->Money, 1);
  h->button_up(rt::mb::right);
}

TEST_F(Plunder, HoldingTheRightButtonAtTheTreasureTakesACoinEveryTwentyFramesAndNowhereElse) {
  start();
  auto* g = open();
  stand_on(*g, 4);
  h->mouse(kLeftHalf, 100);
  h->button_down(rt::mb::right);
  // Coins come in frames 1, 21 and 41, so 60 frames give three and the next one brings the fourth.
  h->run(60);
  EXPECT_EQ(g->Money, 3);
  EXPECT_EQ(starts("sfxBitPlace"), 3);
  EXPECT_GE(g->skarvo_frame(), 4) << "the plunder poses";
  h->run(1);
  EXPECT_EQ(g->Money, 4);
  h->button_up(rt::mb::right);
  stand_on(*g, 3);
  g->PlunderTimer = 0;
  h->button_down(rt::mb::right);
  h->run(30);
  EXPECT_EQ(g->Money, 4) << "only at the treasure";
}

TEST_F(Plunder, ARequestBeyondTheEndsOnlyTurnsHim) {
  struct Case {
    int stop;
    double gui_x;
    int facing;
  } cases[] = {{0, kLeftHalf, -1}, {4, kRightHalf, 1}};
  for (const Case& c : cases) {
    start();
    auto* g = open();
    stand_on(*g, c.stop);
    g->MovementDirection = -c.facing;
    h->run(1);
    press_at(c.gui_x);
    h->run(20);
    EXPECT_EQ(g->MovementDirection, c.facing);
    EXPECT_EQ(g->CurrentPosition, c.stop);
    EXPECT_EQ(g->SkarvoPosition, kPlunderStops[c.stop]);
  }
}

TEST_F(Plunder, AStrikeReachesTwelveUnitsRoundItsStopAndNoFurther) {
  struct Case {
    double position;
    int striking;  // the one tentacle in its strike pose; -1 every one
    // The reach is less than 12 units either side: at 59.9 he is 11.9 from the tentacle at 48 and
    // is struck, at 60 he is exactly 12 away and is not. Tentacles 0 to 3 guard stops 1 to 4, so
    // one striking elsewhere leaves him alone.
    bool struck;
  } cases[] = {
      {0, -1, false},  {30, -1, false}, {36.5, -1, true}, {48, 0, true},    {48, 1, false},
      {48, 3, false},  {59.9, 0, true}, {60, -1, false},  {80, -1, false},  {100.5, 1, true},
      {112, 1, true},  {112, 0, false}, {112, 2, false},  {124, -1, false}, {148.5, 2, true},
      {160, 2, true},  {160, 3, false}, {172, -1, false}, {180.5, 3, true}, {192, 3, true},
      {192, 2, false},
  };
  start();
  for (const Case& c : cases) {
    close_games();
    auto* g = open();
    g->Paused = true;  // he stands where he is put
    g->SkarvoPosition = c.position;
    // The stop he is heading for is put well away from where he stands, so a strike that went by
    // it instead of his position would show.
    g->CurrentPosition = c.position < 96 ? 4 : 0;
    for (int t = 0; t < 4; ++t)
      if (c.striking < 0 || c.striking == t) g->TentacleFrame[static_cast<size_t>(t)] = 4.5;
    clear_sounds();
    h->run(1);
    EXPECT_EQ(g->Dead, c.struck) << "at " << c.position << " with tentacle " << c.striking;
    EXPECT_EQ(starts("sfxBitFail"), c.struck ? 1 : 0);
    EXPECT_EQ(g->SkarvoPosition, c.position) << "a pause holds him";
  }
}

TEST_F(Plunder, TenCoinsBankInTenFramesWithOneCoinSoundAndPayTenTokensInTheOffice) {
  start("Office");
  global::Upgrades.clear();
  global::TokensPerMinigame.assign(11, 0);
  global::CamUp = 1;
  global::MonitorSystem = game::monitor_system::kGames;
  auto* g = open();
  stand_on(*g, 0);
  g->Money = 10;
  const double tokens = global::Tokens;
  clear_sounds();
  std::vector<int> banked;
  for (int f = 0; f < 12; ++f) {
    // Set again before each frame, since the game pauses in the office when the monitor is not
    // showing the games, and the count below relies on twelve running frames.
    global::CamUp = 1;
    global::MonitorSystem = game::monitor_system::kGames;
    h->run(1);
    banked.push_back(g->TotalMoney);
  }
  EXPECT_EQ(banked, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}));
  EXPECT_EQ(g->Money, 0);
  EXPECT_EQ(global::Tokens, tokens + 10);
  EXPECT_EQ(global::TokensPerMinigame[5], 10);
  EXPECT_EQ(global::HiScores[5], 10);
  EXPECT_EQ(starts("sfxBitCollect"), 1) << "the last coin's";
  EXPECT_EQ(starts("sfxTally"), 9);
}

TEST_F(Plunder, OutsideTheOfficeBankingPaysNoTokensButCountsItsStatistics) {
  start();
  global::TokensPerMinigame.assign(11, 0);
  auto* g = open();
  stand_on(*g, 0);
  g->Money = 3;
  const double tokens = global::Tokens;
  h->run(5);
  EXPECT_EQ(global::Tokens, tokens);
  EXPECT_EQ(global::TokensPerMinigame[5], 3);
  EXPECT_EQ(global::HiScoresOverall[5], 3);
}

TEST_F(Plunder, TheTrophyComesAtTheEndOfALoadThatBringsTheBankTo80) {
  struct Case {
    int banked, load;
    // 75 + 10 passes 80 at the fifth coin, yet the trophy waits for the tenth, when the load is
    // empty; 70 + 9 stops at 79 and brings none.
    int trophy_frame;  // 0: none
  } cases[] = {{75, 10, 10}, {70, 9, 0}, {79, 1, 1}};
  for (const Case& c : cases) {
    start();
    const size_t t = static_cast<size_t>(game::Trophy::DiziruZiredivScore);
    // Cleared because every start boots on the same save folder, where an earlier case may have
    // left it unlocked.
    global::UnlockedTrophies[t] = false;
    auto* g = open();
    stand_on(*g, 0);
    g->TotalMoney = c.banked;
    g->Money = c.load;
    int got = 0;
    for (int f = 1; f <= c.load + 2 && !got; ++f) {
      h->run(1);
      if (global::UnlockedTrophies[t]) got = f;
    }
    EXPECT_EQ(got, c.trophy_frame) << c.banked << " banked, " << c.load << " carried";
  }
}

TEST_F(Plunder, WithTwentyFiveCoinsTheWalkFromTheTreasureToTheBankTakes192Frames) {
  start();
  auto* g = open();
  stand_on(*g, 4);
  g->Money = 25;
  // The walk is started by moving the goal rather than by a press, so run_to_stop counts every
  // frame of it: 192 units at 1 a frame with 25 coins.
  g->CurrentPosition = 0;
  EXPECT_EQ(run_to_stop(*g), 192);
  EXPECT_EQ(g->TotalMoney, 0) << "he banks from the frame after he lands";
  h->run(1);
  EXPECT_EQ(g->TotalMoney, 1);
}

TEST_F(Plunder, TheGoldSlowsTheWalk) {
  struct Case {
    int coins;
    // The steps listed fit 50 / (10 + 1.6 * coins): 15 coins give 50 / 34 and 25 give 50 / 50 = 1.
    double step;
  } cases[] = {{0, 5}, {5, 50 / 18.0}, {15, 50 / 34.0}, {25, 1}};
  for (const Case& c : cases) {
    start();
    auto* g = open();
    g->Money = c.coins;
    g->CurrentPosition = 2;
    h->run(3);
    EXPECT_NEAR(g->SkarvoPosition, 3 * c.step, 1e-9) << c.coins << " coins";
  }
}

TEST_F(Plunder, AfterAStrikeHeShakesStruckFor120FramesEvenPausedThenStartsAfreshAtZero) {
  start();
  auto* g = open();
  stand_on(*g, 0);
  g->TotalMoney = 30;
  g->Money = 4;
  // Overrides stand_on: he is now at stop 2, where tentacle 1, at 4.2, is in its strike.
  g->SkarvoPosition = 112;
  g->CurrentPosition = 2;
  g->TentacleFrame[1] = 4.2;
  h->run(1);
  ASSERT_TRUE(g->Dead);
  EXPECT_EQ(g->skarvo_frame(), 6);
  EXPECT_NE(g->KillShake, 0);
  h->tap(kSpace);
  h->run(1);
  ASSERT_TRUE(g->Paused);
  press_at(kRightHalf);
  EXPECT_EQ(g->BufferInput, 0) << "no requests while struck";
  // Three frames have run since the strike was set up, its own included, so these make 119 and the
  // next is the 120th.
  h->run(116);
  EXPECT_TRUE(g->Dead);
  EXPECT_EQ(g->skarvo_frame(), 6);
  h->run(1);
  EXPECT_TRUE(g->Initialize) << "the countdown ran through the pause";
  h->run(1);
  EXPECT_FALSE(g->Dead);
  EXPECT_FALSE(g->Paused);
  EXPECT_EQ(g->TotalMoney, 0);
  EXPECT_EQ(g->Money, 0);
  EXPECT_EQ(g->SkarvoPosition, 0);
  const double starts_at[] = {0, 3.5, 1.25, 1};
  for (size_t t = 0; t < 4; ++t) {
    EXPECT_GE(g->TentacleSpeed[t], 1);
    EXPECT_LT(g->TentacleSpeed[t], 1.2);
    EXPECT_NEAR(g->TentacleFrame[t], starts_at[t] + g->TentacleSpeed[t] / 60, 1e-9) << "one frame on";
  }
}

TEST_F(Plunder, ATentacleCycleWrapsAtEightWithANewSpeed) {
  start();
  auto* g = open();
  g->Paused = true;
  stand_on(*g, 0);
  // 1.8 / 60 adds 0.03, and 7.99 becomes 8.02. The wrap starts the cycle at 0 exactly and drops
  // the 0.02 left over.
  g->TentacleFrame = {7.99, 0, 0, 0};
  g->TentacleSpeed = {1.8, 0, 0, 0};
  g->Paused = false;
  h->run(1);
  EXPECT_EQ(g->TentacleFrame[0], 0);
  EXPECT_GE(g->TentacleSpeed[0], 1.25);
  EXPECT_LT(g->TentacleSpeed[0], 2);
}

TEST_F(Plunder, TheViewScrollsDownOnceHeIsPastThirtyTwo) {
  start();
  auto* g = open();
  stand_on(*g, 4);
  h->run(60);
  EXPECT_NEAR(g->CamYOffset, -32, 0.01);
  stand_on(*g, 0);
  h->run(60);
  EXPECT_NEAR(g->CamYOffset, 0, 0.01);
}

TEST_F(Plunder, InTheOfficeAwayFromTheGamesItPausesAndStaysPausedUntilConfirm) {
  start("Office");
  global::CamUp = 1;
  global::MonitorSystem = game::monitor_system::kShop;
  auto* g = make_game<oMinigame_PiratePlunder>();
  h->run(1);
  EXPECT_TRUE(g->Paused);
  h->tap(kSpace);
  h->run(1);
  EXPECT_TRUE(g->Paused) << "the confirm key cannot lift it here";
  global::CamUp = 1;
  global::MonitorSystem = game::monitor_system::kGames;
  // Coming back to the games does not lift the pause by itself; the confirm key afterwards does.
  h->run(3);
  EXPECT_TRUE(g->Paused);
  press_at(kRightHalf);
  EXPECT_EQ(g->CurrentPosition, 0) << "no requests while paused";
  h->tap(kSpace);
  h->run(1);
  EXPECT_FALSE(g->Paused);
}

// ---- AVOID! ----

class AvoidTurn : public MicrogameTest {};

TEST_F(AvoidTurn, StandingStillAtLevelZeroSurvivesOnlyWhenTheStillTentacleGuardsTheMiddleStop) {
  start_stage();
  int survived = 0, lost = 0;
  for (int i = 0; i < 16; ++i) {
    turn("oMicrogame_PiratePlunder", 0);
    auto* g = game<oMicrogame_PiratePlunder>();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(global::MicrogameWin) << "a survive turn";
    EXPECT_EQ(g->SkarvoPosition, 112);
    EXPECT_EQ(g->CurrentPosition, 2);
    const bool still_at_two = g->TentacleSpeed[1] == 0;
    EXPECT_EQ(std::count(g->TentacleSpeed.begin(), g->TentacleSpeed.end(), 0.0), 1);
    run_out();
    EXPECT_EQ(manager->Result, still_at_two) << "turn " << i;
    (manager->Result ? survived : lost) += 1;
    rt::instance_destroy(manager);
    h->run(1);
  }
  EXPECT_GT(survived, 0);
  EXPECT_GT(lost, 0);
}

TEST_F(AvoidTurn, TheTentaclesStrikeInTheWindowsOfTheirStartsAndSpeeds) {
  // (level, start frame, speed, strike windows in seconds).
  struct Case {
    int level;
    double start, speed;
    // A strike runs from frame 4 to 5, so it spans (4 - start) / speed to (5 - start) / speed, and
    // comes again 8 / speed later. From a start at 5 the first strike is in the next cycle: (12 -
    // 5) / 2.25 = 3.11 to (13 - 5) / 2.25 = 3.56.
    std::vector<std::pair<double, double>> windows;
  } cases[] = {
      {0, 0, 2, {{2.0, 2.5}}},
      {1, 5, 2.25, {{3.11, 3.56}}},
      {1, 0, 2, {{2.0, 2.5}}},
      {2, 0, 2.75, {{1.45, 1.82}, {4.36, 4.73}}},
      {2, 0, 2.5, {{1.6, 2.0}, {4.8, 5.2}}},
      {2, 0, 2.25, {{1.78, 2.22}, {5.33, 5.78}}},
      {2, 0, 1, {{4.0, 5.0}}},
  };
  start_stage();
  for (const Case& c : cases) {
    turn("oMicrogame_PiratePlunder", c.level);
    auto* g = game<oMicrogame_PiratePlunder>();
    ASSERT_NE(g, nullptr);
    int t = -1;
    // turn has already run one frame, so a frame's worth of speed is taken off before the start is
    // compared. If several tentacles match, the last is watched.
    for (int i = 0; i < 4; ++i)
      if (g->TentacleSpeed[static_cast<size_t>(i)] == c.speed &&
          std::abs(g->TentacleFrame[static_cast<size_t>(i)] - c.speed / 60 - c.start) < 1e-9)
        t = i;
    ASSERT_GE(t, 0) << "the level's pair (" << c.start << ", " << c.speed << ")";
    // Out of every reach, and too laden to move.
    g->SkarvoPosition = 80;
    // 80 is 32 units from both 48 and 112, the nearest tentacles. By the rule of the slowed walk,
    // 100000 coins leave a step of about 0.0003 units a frame.
    g->Money = 100000;
    std::vector<std::pair<double, double>> seen;
    bool was = false;
    // Counted from 2 because turn ran the first frame.
    for (int frame = 2; !manager->Over; ++frame) {
      h->run(1);
      // The frame that ends the turn is not looked at, as the game may have gone with it.
      if (manager->Over) break;
      const bool striking = std::floor(g->TentacleFrame[static_cast<size_t>(t)]) == 4;
      if (striking && !was) seen.push_back({frame / 60.0, 0});
      if (!striking && was) seen.back().second = frame / 60.0;
      was = striking;
    }
    // 99 marks a strike still going on when the turn ended; its end is then left out of the
    // comparison.
    if (was) seen.back().second = 99;
    ASSERT_GE(seen.size(), c.windows.size()) << "level " << c.level << " speed " << c.speed;
    for (size_t w = 0; w < c.windows.size(); ++w) {
      EXPECT_NEAR(seen[w].first, c.windows[w].first, 0.03) << "level " << c.level << " speed " << c.speed;
      if (seen[w].second != 99) {
        EXPECT_NEAR(seen[w].second, c.windows[w].second, 0.03) << "level " << c.level << " speed " << c.speed;
      }
    }
    EXPECT_TRUE(manager->Result) << "never struck";
    rt::instance_destroy(manager);
    h->run(1);
  }
}

TEST_F(AvoidTurn, AStrikeLosesTheTurnAndTheBankIsOutOfReach) {
  start_stage();
  turn("oMicrogame_PiratePlunder", 0, 1.5);
  auto* g = game<oMicrogame_PiratePlunder>();
  ASSERT_NE(g, nullptr);
  for (double& s : g->TentacleSpeed) s = 0;
  std::fill(g->TentacleFrame.begin(), g->TentacleFrame.end(), 0);
  // Back toward the bank: stop 1, then only a turn.
  h->mouse(100, 100);
  h->button_down();
  h->run(1);
  h->button_up();
  EXPECT_EQ(g->CurrentPosition, 1);
  h->run(1);
  // 5 units at speed 1.5 make 7.5 a frame: the press's frame and the one after it bring him to 97.
  EXPECT_NEAR(g->SkarvoPosition, 112 - 2 * 7.5, 1e-9) << "the walk at the chain's speed";
  h->run(20);
  // He has reached stop 1 by now, 64 units in 9 frames. Facing him right lets the turn made by the
  // next request be seen, since he does not move.
  g->MovementDirection = 1;
  h->button_down();
  h->run(1);
  h->button_up();
  h->run(10);
  EXPECT_EQ(g->CurrentPosition, 1);
  EXPECT_EQ(g->SkarvoPosition, 48);
  EXPECT_EQ(g->MovementDirection, -1);
  // The speed is 0, so the frame stays at 4, the first value that strikes, and this tentacle
  // guards stop 1.
  g->TentacleFrame[0] = 4;
  clear_sounds();
  h->run(1);
  EXPECT_TRUE(g->Dead);
  EXPECT_EQ(starts("sfxBitFail"), 1);
  EXPECT_FALSE(global::MicrogameWin);
  EXPECT_LE(manager->MicrogameTimer, 1.0);
  run_out();
  EXPECT_FALSE(manager->Result);
}

}  // namespace
}  // namespace minitest
