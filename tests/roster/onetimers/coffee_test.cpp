// Coffee's duel: the countdown and the serve, the guard's returns within reach of the pointer, the
// opponent's returns that complete the duel by level, the power lost with the ball, and level 21's
// night from 4 AM.
#include <cmath>
#include <functional>

#include "office/night/night_state.h"
#include "onetimers_support.h"
#include "roster/nuisances/pippit.h"
#include "roster/onetimers/coffee.h"
#include "roster/stage/skarvo.h"

namespace rostertest {
namespace {

using game::oCoffee;

class Coffee : public RosterNight {
 protected:
  // A custom night with Coffee at the level and the duel starting on the second frame.
  oCoffee* duel(int level, std::function<void()> prepare = {}) {
    boot();
    NightSetup s;
    s.levels = {{game::anim::Coffee, level}};
    s.prepare = prepare;
    start(s);
    run(1);
    oCoffee* c = first<oCoffee>();
    c->ActivationTime = 0;
    rt::audio::clear_trace();
    return c;
  }
  // Runs frames with the pointer at the ball's height while it flies to the opponent, and off it by the
  // offset (above or below, whichever stays on the screen) while it comes back to the guard, until the
  // duel is over, the frames are up or the opponent has made the returns.
  void play(oCoffee* c, long frames, double offset = 0, int until_rallies = 1000) {
    for (long i = 0; i < frames && !c->Cleared && c->Rallies < until_rallies; ++i) {
      double off = c->XSpeed < 0 ? offset : 0;
      if (c->BallY + off < 0 || c->BallY + off > 359) off = -off;
      h->mouse(320, c->BallY + off);
      run(1);
    }
  }
};

TEST_F(Coffee, ThreeBeepsCountDownThenTheBallLeavesTowardsTheOpponentAndDownwards) {
  oCoffee* c = duel(10);
  run(180);
  EXPECT_EQ(started("sfxCoffeeWarning"), 3) << "one in each second";
  EXPECT_EQ(c->XSpeed, 0) << "not served yet";
  EXPECT_EQ(c->Frame, 0);
  run(1);
  EXPECT_EQ(c->XSpeed, 3.5) << "2 -> 5 by level";
  EXPECT_EQ(c->YSpeed, 3.5);
  EXPECT_EQ(started("sfxCoffeeBounce"), 1) << "the serve is a bounce from a paddle";
  EXPECT_EQ(c->BallX, oCoffee::kServeX);
  EXPECT_GT(c->SpriteDraw, 0);
}

TEST_F(Coffee, AtLevelTenFiveReturnsCompleteItAndTheGuardWins) {
  oCoffee* c = duel(10);
  const double power = global::Power;
  play(c, 20000);
  ASSERT_TRUE(c->Cleared);
  EXPECT_EQ(c->Rallies, 5);
  EXPECT_GT(c->BallX, 320) << "the opponent let the ball through";
  EXPECT_EQ(global::Power, power);
  EXPECT_EQ(started("sfxBitExplosion"), 0);
  run(61);
  EXPECT_EQ(c->SpriteDraw, 0) << "the pieces fade out in 60 frames";
}

// The guard's paddle reaches 48 px from the ball: one pixel more and the ball is lost on the left.
TEST_F(Coffee, ThePointerFortyNinePixelsOffTheBallLosesItAndThePower) {
  struct Case {
    double offset;
    bool lost;
  } cases[] = {{49, true}, {-49, true}, {60, true}, {48, false}, {-48, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.offset);
    oCoffee* c = duel(10);
    play(c, 3000, k.offset, 2);  // lost, or returned once and back with the opponent
    EXPECT_EQ(c->Cleared, k.lost);
    if (k.lost) {
      EXPECT_LT(c->BallX, 320);
      EXPECT_LE(global::Power, 0);
      EXPECT_EQ(started("sfxBitExplosion"), 1);
    } else {
      EXPECT_GT(global::Power, 0);
    }
  }
}

TEST_F(Coffee, AtLevel21TheNightStartsAt4AMPippitWaitsAndNoWinBefore555) {
  oCoffee* c = duel(21);
  global::AILevels[game::anim::Pippit] = 1;  // it counts up by itself, held only by the duel
  game::oPippit* pippit = first<game::oPippit>();
  ASSERT_NE(pippit, nullptr);
  pippit->Timer = 50;
  run(1);
  EXPECT_GE(global::Timer, 240) << "the night jumped to 4 AM";
  EXPECT_EQ(c->ActivationTime, 1);
  EXPECT_EQ(pippit->Timer, 0) << "held before 4:50 AM";
  EXPECT_GT(c->SpriteDraw, 0) << "the duel is on at once";
  play(c, 181);
  EXPECT_NEAR(std::abs(c->XSpeed), 4 + 6 * (global::Timer - 240) / 120, 0.01)
      << "4 at 4 AM to 10 at 6 AM: served three minutes after 4 AM";
  EXPECT_NEAR(std::abs(c->YSpeed), 4, 0.45);

  play(c, 60 * 60);
  EXPECT_FALSE(c->Cleared);
  EXPECT_GE(c->Rallies, 9) << "more than enough returns, but before 5:55 AM";
  global::Timer = 300;
  pippit->Timer = 50;
  run(1);
  EXPECT_GT(pippit->Timer, 50) << "left alone from 4:50 AM";

  global::Timer = 356;
  play(c, 20000);
  ASSERT_TRUE(c->Cleared);
  EXPECT_GT(c->BallX, 320) << "won after 5:55 AM";
}

TEST_F(Coffee, AtLevel21TheLostBallAlsoMakesSkarvoWait) {
  oCoffee* c = duel(21);
  game::oSkarvo* skarvo = first<game::oSkarvo>();
  ASSERT_NE(skarvo, nullptr);
  global::AILevels[game::anim::Skarvo] = 0;
  play(c, 20000, 150);
  ASSERT_TRUE(c->Cleared);
  EXPECT_LE(global::Power, 0);
  EXPECT_EQ(skarvo->Phase, 344);
}

}  // namespace
}  // namespace rostertest
