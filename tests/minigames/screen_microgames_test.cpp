// The screen room's turns on the stand-in manager, in interface coordinates: PADDLEBALL!'s court, serve,
// returns, misses and clear; CLOSE!'s pop-ups, close boxes and win; PICK ME!'s tiles by level, its one
// pick and the replay after a wrong one.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "extras/gallery/jumpscare_test.h"
#include "foundation/animatronic_ids.h"
#include "foundation/run_predicates.h"
#include "microgame_stage.h"
#include "minigames/screen/close_popups.h"
#include "minigames/screen/paddleball.h"
#include "minigames/screen/pick_me.h"
#include "office/night/office_actions.h"
#include "roster/descriptions.h"

namespace minitest {
namespace {

namespace anim = game::anim;

using game::oMicrogame_Coffee;
using game::oMicrogame_Extras;
using game::oJumpscareTest;
using game::oMicrogame_Pippit;
using game::oPopupGrumwald;

class ScreenRoom : public MicrogameTest {
 public:
  // The stage is started once per test; turns are then begun on it one after another, so each loop
  // below has to remove what its turn made.
  void SetUp() override {
    MicrogameTest::SetUp();
    start_stage();
  }
  // One frame with a left press at a GUI point (the button goes up in the frame after, unrun).
  void press_at(double gx, double gy) {
    h->mouse(gx, gy);
    h->button_down();
    h->run(1);
    h->button_up();
  }
  // The gains of the started sounds of that name.
  static std::vector<double> gains(const std::string& name) {
    std::vector<double> out;
    for (const auto& r : rt::audio::trace())
      if (r.start && r.name == name) out.push_back(r.gain);
    return out;
  }
};

// ---- PADDLEBALL! ----

class Paddleball : public ScreenRoom {
 public:
  // Belongs to the game and is set anew by each rally; once the instances are destroyed it must
  // not be used.
  oMicrogame_Coffee* ball = nullptr;
  // A turn whose clock never runs out by itself, its first frame (the serve's) run.
  void rally(int level, double speed = 1) {
    turn("oMicrogame_Coffee", level, speed);
    manager->MicrogameTimer = 1000;
    ball = game<oMicrogame_Coffee>();
    ASSERT_NE(ball, nullptr);
    start_y = ball->BallY;
    h->run(1);
  }
  double start_y = 0;
  // A frame with the pointer at the ball's height plus an offset.
  void follow(double offset = 0) {
    // The offset is from the height before the step, so the ball moves on by one step of its own
    // after the pointer is set.
    h->mouse(320, ball->BallY + offset);
    h->run(1);
  }
};

TEST_F(Paddleball, TheFirstFrameMovesDownAndLeftAndTheServeThenGoesUpAndLeftAtTheChainsSpeed) {
  for (double speed : {1.0, 1.5}) {
    SCOPED_TRACE(speed);
    global::MicrogameSpeed = speed;
    clear_sounds();
    rally(0, speed);
    EXPECT_GE(start_y, 32);
    EXPECT_LE(start_y, 328);
    EXPECT_EQ(start_y, std::floor(start_y));
    EXPECT_EQ(ball->BallX, 540);
    // Down by 4 at both speeds, as this frame's move comes before the serve takes effect; the
    // speeds read below are the serve's, -5 and -7.5.
    EXPECT_EQ(ball->BallY, start_y + 4);
    EXPECT_EQ(ball->XSpeed, -5 * speed);
    EXPECT_EQ(ball->YSpeed, -5 * speed);
    EXPECT_EQ(gains("sfxCoffeeBounce"), std::vector<double>{0.5});
    EXPECT_TRUE(global::MicrogameWin) << "a survive turn";
    // Turn and manager go, and one frame runs, so that the next round's lookup finds its own
    // instances.
    rt::instance_destroy_all<oMicrogame_Coffee>();
    rt::instance_destroy_all<oGrumwaldManager>();
    h->run(1);
  }
}

TEST_F(Paddleball, EachLevelBringsBothLinesInSoLevelTwosCourtIs304Wide) {
  // Each level moves both lines in by 48: 72, 120, 168 on the left and 568, 520, 472 on the right,
  // so level 2 leaves 472 - 168 = 304.
  struct Case {
    int level;
    double left, right;
  } cases[] = {{0, 72, 568}, {1, 120, 520}, {2, 168, 472}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    rally(c.level);
    double low = 1e9, high = -1e9;
    // At the serve's 5 pixels a frame the widest court, 496, takes about 100 frames, so 400 reach
    // both lines. The extremes match exactly because a returned ball is set on the line and not
    // past it.
    for (int i = 0; i < 400; ++i) {
      follow();
      low = std::min(low, ball->BallX);
      high = std::max(high, ball->BallX);
    }
    EXPECT_EQ(low, c.left);
    EXPECT_EQ(high, c.right);
    EXPECT_FALSE(ball->Cleared);
    EXPECT_GT(ball->Returns, 0);
    rt::instance_destroy_all<oMicrogame_Coffee>();
    rt::instance_destroy_all<oGrumwaldManager>();
    h->run(1);
  }
}

TEST_F(Paddleball, TheGuardReturnsABallCaughtInTheLastFrameWithinReachAndLetsItThroughBeyond) {
  // Reach is 48 on either side, ends included: 48 is returned and 49 goes through.
  struct Case {
    double pointer_offset;
    bool returned;
  } cases[] = {{0, true}, {48, true}, {-48, true}, {49, false}, {-60, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pointer_offset);
    rally(0);
    // Three pixels before the line, one frame from crossing it.
    ball->BallX = ball->left_line() + 3;
    ball->BallY = 180;
    ball->XSpeed = -5;
    // With no vertical speed the ball stays at 180, so the pointer's offset is exact in the frame
    // that decides.
    ball->YSpeed = 0;
    clear_sounds();
    h->mouse(320, 180 + c.pointer_offset);
    h->run(1);
    if (c.returned) {
      EXPECT_EQ(ball->BallX, ball->left_line());
      EXPECT_EQ(ball->XSpeed, 5);
      EXPECT_EQ(gains("sfxCoffeeBounce"), std::vector<double>{0.5});
    } else {
      // A ball let through just flies on: 3 - 5 = -2 from the line, speed unchanged. A returned
      // one is put on the line with its speed turned.
      EXPECT_EQ(ball->BallX, ball->left_line() - 2);
      EXPECT_EQ(ball->XSpeed, -5);
      EXPECT_TRUE(gains("sfxCoffeeBounce").empty());
    }
    rt::instance_destroy_all<oMicrogame_Coffee>();
    rt::instance_destroy_all<oGrumwaldManager>();
    h->run(1);
  }
}

TEST_F(Paddleball, ABallLetThroughIsLostOnlyOncePastMinus32AndTheTurnEndsWithinASecond) {
  rally(0);
  // Replaces rally's 1000 seconds with 6, so the cut to one second at the loss can be told from
  // the timer.
  manager->MicrogameTimer = 6;
  // Rally once to the rabbit and back, then look away.
  for (int i = 0; i < 300 && ball->Returns == 0; ++i) follow();
  ASSERT_EQ(ball->Returns, 1);
  double x_before = ball->BallX;
  while (ball->XSpeed < 0 && !ball->Cleared && !ball->decided()) {
    x_before = ball->BallX;
    // The pointer goes to the side with room: a ball at 300 gives 180, one at 100 gives 220. That
    // is 120 away, well past the guard's reach of 48, and inside the screen.
    follow(ball->BallY > 180 ? -120 : 120);
    ASSERT_FALSE(ball->BallX > x_before) << "never returned while the pointer is away";
  }
  EXPECT_TRUE(ball->Cleared);
  EXPECT_LT(ball->BallX, -32);
  EXPECT_GE(x_before, -32) << "the frame before, it was still in";
  EXPECT_FALSE(global::MicrogameWin);
  EXPECT_EQ(starts("sfxBitExplosion"), 1);
  EXPECT_EQ(starts("sfxCoffeeWarning"), 1);
  EXPECT_LE(manager->MicrogameTimer, 1.0);
  const int at_loss = manager->Frames;
  // run_out gives the turn's total frames, so the count at the loss is taken off; 60 frames are
  // one second.
  EXPECT_LE(run_out() - at_loss, 60);
  EXPECT_FALSE(manager->Result);
}

TEST_F(Paddleball, AfterTheRabbitsFifthReturnTheNextBallClearsOnItsSideAndThePictureFoldsInASecond) {
  rally(0);
  // The guard follows the ball all the way, so the one that gets away is on the rabbit's side;
  // 3000 frames only bound the loop.
  for (int i = 0; i < 3000 && !ball->Cleared; ++i) follow();
  ASSERT_TRUE(ball->Cleared);
  EXPECT_EQ(ball->Returns, oMicrogame_Coffee::kRabbitReturns);
  EXPECT_GT(ball->BallX, 672);
  EXPECT_TRUE(global::MicrogameWin);
  EXPECT_EQ(starts("sfxBitExplosion"), 0);
  EXPECT_GT(manager->MicrogameTimer, 1) << "a clear on the rabbit's side does not end the turn";
  // The clearing frame itself takes the first sixtieth, leaving 59/60; the 59 frames that follow
  // bring it to zero.
  EXPECT_NEAR(ball->SpriteDraw, 59.0 / 60, 1e-9);
  const double x = ball->BallX;
  h->run(59);
  EXPECT_EQ(ball->SpriteDraw, 0);
  EXPECT_EQ(ball->BallX, x) << "a cleared court stays still";
}

// ---- CLOSE! ----

class Close : public ScreenRoom {
 public:
  std::vector<oPopupGrumwald*> popups() { return rt::instances_of<oPopupGrumwald>(); }
};

TEST_F(Close, ThreePopupsStartInsideTheScreenStillStraightOrDiagonalByLevel) {
  struct Case {
    int level;
    double speed;
  } cases[] = {{0, 1}, {1, 1}, {1, 1.5}, {2, 1}, {2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " speed " << c.speed);
    turn("oMicrogame_Pippit", c.level, c.speed);
    EXPECT_FALSE(global::MicrogameWin);
    ASSERT_EQ(popups().size(), 3u);
    for (oPopupGrumwald* p : popups()) {
      EXPECT_EQ(p->xstart, std::floor(p->xstart));
      EXPECT_GE(p->xstart, 0);
      EXPECT_LE(p->xstart, 436);
      EXPECT_GE(p->ystart, 0);
      EXPECT_LE(p->ystart, 232);
      EXPECT_GE(p->PippitAnimation, 0);
      EXPECT_LE(p->PippitAnimation, 1);
      // Signs are free, so sizes are compared. At level 2 both axes share the speed: at speed 2
      // each gets 4 / 1.414, about 2.83, and the whole is 4.
      const double ax = std::abs(p->XSpeed), ay = std::abs(p->YSpeed);
      if (c.level == 0) {
        EXPECT_EQ(ax + ay, 0);
      } else if (c.level == 1) {
        EXPECT_NEAR(std::max(ax, ay), 2 * c.speed, 1e-9);
        EXPECT_NEAR(std::min(ax, ay), 0, 1e-9);
      } else {
        EXPECT_NEAR(ax, 2 * c.speed / std::sqrt(2), 1e-9);
        EXPECT_NEAR(ay, ax, 1e-9);
      }
    }
    rt::instance_destroy_all<oMicrogame_Pippit>();
    rt::instance_destroy_all<oPopupGrumwald>();
    rt::instance_destroy_all<oGrumwaldManager>();
    h->run(1);
  }
}

TEST_F(Close, APopupIsSetAgainstTheEdgeItWouldReachAndTurnsBack) {
  struct Case {
    double x, y, xs, ys;
    double to_x, to_y, xs_after, ys_after;
  } cases[] = {
      {435, 50, 2, 0, 436, 50, -2, 0},              // its right edge would reach 640
      {1, 50, -2, 0, 0, 50, 2, 0},                  // its left edge would pass 0
      {100, 1, 0, -2, 100, 0, 0, 2},                // the top
      {100, 360 - 150 - 1, 0, 2, 100, 210, 0, -2},  // the bottom, for the window's 150 pixels
      {100, 100, 2, 2, 102, 102, 2, 2},             // free
  };
  turn("oMicrogame_Pippit", 2);
  oPopupGrumwald* p = popups().front();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    p->x = c.x;
    p->y = c.y;
    p->XSpeed = c.xs;
    p->YSpeed = c.ys;
    h->mouse(-100, -100);
    h->run(1);
    // A move that would cross an edge ends on it and only that axis turns: 435 + 2 = 437 becomes
    // 436 with speed -2, and 209 + 2 = 211 becomes 210.
    EXPECT_EQ(p->x, c.to_x);
    EXPECT_EQ(p->y, c.to_y);
    EXPECT_EQ(p->XSpeed, c.xs_after);
    EXPECT_EQ(p->YSpeed, c.ys_after);
  }
}

TEST_F(Close, TheCloseBoxIsWidenedByFourPixelsWithItsRightAndBottomEdgesOutside) {
  // Measured from the window's corner the box runs from 178 to 202 and from 2 to 24, left and top
  // included: 201.5 hits, 202 misses.
  struct Case {
    double dx, dy;
    bool closes;
  } cases[] = {{178, 2, true},     {201.5, 23.5, true}, {202, 10, false}, {190, 24, false},
               {177.5, 10, false}, {190, 1.5, false},   {190, 13, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
    turn("oMicrogame_Pippit", 0);
    std::vector<oPopupGrumwald*> ps = popups();
    ps[0]->x = 100;
    ps[0]->y = 100;
    // The other two stand where their boxes are out of reach of the presses, so a close counted
    // here is the first window's.
    ps[1]->x = 400;
    ps[1]->y = 220;
    ps[2]->x = 0;
    ps[2]->y = 220;
    clear_sounds();
    press_at(100 + c.dx, 100 + c.dy);
    EXPECT_EQ(popups().size(), c.closes ? 2u : 3u);
    EXPECT_EQ(starts("sfxClick"), c.closes ? 1 : 0);
    rt::instance_destroy_all<oMicrogame_Pippit>();
    rt::instance_destroy_all<oPopupGrumwald>();
    rt::instance_destroy_all<oGrumwaldManager>();
    h->run(1);
  }
}

TEST_F(Close, OnePressWhereTwoCloseBoxesOverlapClosesBothAndClosingAllThreeWinsWithinASecond) {
  turn("oMicrogame_Pippit", 0);
  std::vector<oPopupGrumwald*> ps = popups();
  ps[0]->x = 100;
  ps[0]->y = 100;
  ps[1]->x = 110;  // its box 288 to 312 by 107 to 129, over the first's 278 to 302 by 102 to 124
  ps[1]->y = 105;
  ps[2]->x = 400;
  ps[2]->y = 200;
  // The point 295, 110 lies in both boxes, so one press has to reach two windows.
  press_at(295, 110);
  ASSERT_EQ(popups().size(), 1u);
  EXPECT_EQ(starts("sfxClick"), 2);
  // The turn gets a frame to look at what is left, and its timer, still above 5, shows that it was
  // not cut short.
  h->run(1);
  EXPECT_FALSE(global::MicrogameWin) << "one is left";
  EXPECT_GT(manager->MicrogameTimer, 5);
  press_at(400 + 190, 200 + 12);
  const int closed_at = manager->Frames;
  EXPECT_TRUE(popups().empty());
  const int frames = run_out();
  // One frame over the second, which leaves room for the turn to notice the empty screen in the
  // frame after the last close.
  EXPECT_LE(frames - closed_at, 61);
  EXPECT_TRUE(manager->Result);
  EXPECT_EQ(starts("sfxBitCollect"), 1);
}

TEST_F(Close, LeftAloneTheTurnIsLostWhenItsSixSecondsRunOut) {
  turn("oMicrogame_Pippit", 1);
  EXPECT_EQ(run_out(), 360);
  EXPECT_FALSE(manager->Result);
}

// ---- PICK ME! ----

class PickMe : public ScreenRoom {
 public:
  oMicrogame_Extras* gallery = nullptr;
  void open(int level) {
    turn("oMicrogame_Extras", level);
    gallery = game<oMicrogame_Extras>();
    ASSERT_NE(gallery, nullptr);
    h->mouse(-100, -100);
    h->run(30);  // the tiles grown in
  }
  // A press on the middle of tile i where it stands now.
  void press_tile(int i) {
    // Asked for at the moment of the press, as tiles change place; 24 is half a tile's 48 pixels.
    const oMicrogame_Extras::Place at = gallery->place(i);
    press_at(at.x + 24, at.y + 24);
  }
  // Clears the replay too, which a wrong pick leaves as an instance of its own and the next case
  // could find first.
  void close() {
    rt::instance_destroy_all<oMicrogame_Extras>();
    rt::instance_destroy_all<oJumpscareTest>();
    rt::instance_destroy_all<oGrumwaldManager>();
    h->run(1);
  }
};

TEST_F(PickMe, EachLevelShowsFiveTwentyOrThirtySixFacesAmongFiftyTilesAllInTheFirstForty) {
  struct Case {
    int level, faces;
  } cases[] = {{0, 5}, {1, 20}, {2, 36}};
  for (const Case& c : cases)
    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE(testing::Message() << "level " << c.level << " round " << round);
      open(c.level);
      EXPECT_FALSE(global::MicrogameWin);
      EXPECT_EQ(gallery->unlocked_count(), c.faces);
      for (int i = oMicrogame_Extras::kPickable; i < oMicrogame_Extras::kTiles; ++i)
        EXPECT_FALSE(gallery->UnlockedArray[static_cast<size_t>(i)]) << i;
      const int boss = gallery->GrumwaldTile;
      EXPECT_TRUE(gallery->UnlockedArray[static_cast<size_t>(boss)]);
      EXPECT_EQ(gallery->NamesArray[static_cast<size_t>(boss)][0], "Psycho Foe Grumwald");
      EXPECT_EQ(gallery->NamesArray[static_cast<size_t>(boss)][1], "");
      // The tile after the boss's, wrapping from the last pickable to 0, still has its own name,
      // so the boss took over one tile and not its neighbour.
      const int other = (boss + 1) % oMicrogame_Extras::kPickable;
      EXPECT_EQ(gallery->NamesArray[static_cast<size_t>(other)][0],
                global::Descriptions[static_cast<size_t>(other)][0]);
      EXPECT_NEAR(gallery->TileSize, 1, 0.01);
      close();
    }
}

TEST_F(PickMe, ALockedSilhouetteIgnoresClicksAndTheBossesTileWinsAndBringsThePortraitIn) {
  open(0);
  int locked = -1;
  for (int i = 0; i < oMicrogame_Extras::kPickable && locked < 0; ++i)
    if (!gallery->UnlockedArray[static_cast<size_t>(i)]) locked = i;
  ASSERT_GE(locked, 0);
  clear_sounds();
  press_tile(locked);
  h->run(1);
  EXPECT_TRUE(gallery->Active);
  EXPECT_TRUE(started_sounds().empty());
  // About 32 frames have run, so some 2.5 of the 3 seconds are left; a click that counted would
  // have cut it to 1 or less.
  EXPECT_GT(manager->MicrogameTimer, 2);
  EXPECT_EQ(gallery->tile_under(gallery->place(locked).x + 24, gallery->place(locked).y + 24), -1);

  press_tile(gallery->GrumwaldTile);
  EXPECT_FALSE(gallery->Active);
  EXPECT_TRUE(global::MicrogameWin);
  EXPECT_EQ(starts("sfxClick"), 1);
  EXPECT_EQ(starts("sfxBitBoost"), 1);
  EXPECT_EQ(starts("sfxBitFail"), 0);
  EXPECT_LE(manager->MicrogameTimer, 1.0);
  EXPECT_EQ(rt::instance_number<oJumpscareTest>(), 0);
  // One pick only: a second press on the same tile changes nothing.
  press_tile(gallery->GrumwaldTile);
  EXPECT_EQ(starts("sfxClick"), 1);
  // The portrait grows by a fifth of what is left toward its fitted size, never above its own size.
  h->run(40);
  // By then about 0.8 to the power of 40, roughly 0.0001, of the gap is left, so the portrait is
  // close to its fitted size.
  EXPECT_GT(gallery->PortraitSize, 0.9);
  EXPECT_LE(gallery->PortraitSize, 1.0);
  EXPECT_LT(gallery->TileSize, 0.01);
  run_out();
  EXPECT_TRUE(manager->Result);
}

TEST_F(PickMe, AWrongPickLosesWithTimeLeftAndReplaysThatCharactersJumpscare) {
  struct Case {
    int tile, id, vertical;
  } cases[] = {
      {anim::Vimsy, anim::Vimsy, -1},
      {anim::Skrindle, anim::Skrindle, 1},      // tile 9 comes from above
      {anim::JJ, anim::PsychoFoeGrumwald, -1},  // the non-lethal ones play the boss's
      {anim::Phantoms, anim::PsychoFoeGrumwald, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile);
    // Guards the table: a character that is_nonlethal names has to be listed with the boss's id,
    // the others with their own.
    ASSERT_EQ(game::is_nonlethal(c.tile), c.id == anim::PsychoFoeGrumwald);
    open(2);
    // The boss may have drawn the very tile under test, which would make the pick right, so it is
    // then moved one on. Both tiles are unlocked by hand, since level 2 still leaves four of the
    // 40 locked.
    if (gallery->GrumwaldTile == c.tile) gallery->GrumwaldTile = (c.tile + 1) % 40;
    gallery->UnlockedArray[static_cast<size_t>(c.tile)] = true;
    gallery->UnlockedArray[static_cast<size_t>(gallery->GrumwaldTile)] = true;
    clear_sounds();
    press_tile(c.tile);
    EXPECT_FALSE(gallery->Active);
    EXPECT_FALSE(global::MicrogameWin);
    EXPECT_LE(manager->MicrogameTimer, 1.0) << "the turn ends with time left";
    EXPECT_EQ(starts("sfxClick"), 1);
    EXPECT_EQ(starts("sfxBitFail"), 1);
    auto* replay = rt::instance_first<oJumpscareTest>();
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(replay->JumpscareID, c.id);
    EXPECT_EQ(replay->Side, 0);
    EXPECT_EQ(replay->SideVertical, c.vertical);
    run_out();
    EXPECT_FALSE(manager->Result);
    close();
  }
}

TEST_F(PickMe, NoPickAtAllIsALossWhenTheThreeSecondsRunOut) {
  open(1);
  // The 30 frames that open ran are counted in, as run_out gives the whole turn: 3 * 60 = 180.
  EXPECT_EQ(run_out(), 180);
  EXPECT_FALSE(manager->Result);
}

}  // namespace
}  // namespace minitest
