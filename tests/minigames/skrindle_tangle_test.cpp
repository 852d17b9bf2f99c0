// Skrindle Tangle Mania as a host runs it: the start and its first gear, the queued turns taken a cell
// each, death on arriving in a wall or body cell, the gears' pay with the multiplier and its banner, the
// trophy, the halt and the restart, the trail growing past its starting length, and a full board.
#include <algorithm>
#include <string>
#include <vector>

#include "foundation/game_manager.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "foundation/ui_functions.h"
#include "minigames/skrindle/skrindle_tangle.h"
#include "minigames_support.h"

namespace minitest {
namespace {

using game::oMinigame_SkrindleTangleMania;

constexpr int kSpace = 32;  // the confirm slot's default key

bool unlocked(game::Trophy t) {
  const size_t i = static_cast<size_t>(t);
  return i < global::UnlockedTrophies.size() && global::UnlockedTrophies[i];
}

class Skrindle : public MinigameTest {
 protected:
  // A game opened and its first frames run: set up and halted, ready for a starting click.
  oMinigame_SkrindleTangleMania* open() {
    auto* g = make_game<oMinigame_SkrindleTangleMania>();
    h->run(2);
    return g;
  }
  // A press of a mouse button in the window: down for a frame, which runs, then up.
  void click(int button = rt::mb::left) {
    h->mouse(80, 72);
    h->button_down(button);
    h->run(1);
    h->button_up(button);
  }
};

TEST_F(Skrindle, LeftAloneItEatsTheFirstGearOnTheFifthCellAndHasTwoPieces) {
  start();
  auto* g = open();
  EXPECT_TRUE(g->WaitForClick);
  EXPECT_EQ(std::pair(g->SkrindleX, g->SkrindleY), std::pair(10.0, 4.0));
  EXPECT_EQ(std::pair(g->AppleX, g->AppleY), std::pair(10, 8));
  h->run(30);
  EXPECT_EQ(g->SkrindleY, 4) << "halted until a click";
  click();  // the starting click turns nothing and starts the first cell
  EXPECT_FALSE(g->WaitForClick);
  EXPECT_TRUE(g->ControlQueue.empty());
  EXPECT_DOUBLE_EQ(g->SkrindleY, 4.125);
  h->run(31);
  EXPECT_EQ(g->Length, 0);
  h->run(1);
  EXPECT_EQ(g->Length, 2);
  EXPECT_EQ(global::TokensPerMinigame[8], 1);
  EXPECT_EQ(g->header_text(), "Pieces: 1");
  EXPECT_EQ(starts("sfxBitCrunch"), 1);
  EXPECT_EQ(starts("sfxBump"), 5) << "a tick a cell";
  EXPECT_FALSE(g->touching_skrindle(g->AppleX, g->AppleY, true)) << "the new gear lies off the body";
}

TEST_F(Skrindle, TwoLeftClicksTurnAtTwoCellsInARowForAUTurn) {
  start();
  auto* g = open();
  click();
  click();
  click();
  ASSERT_EQ(g->ControlQueue.size(), 2u);
  h->run(5);  // to the end of the first cell
  EXPECT_EQ(std::pair(g->SkrindleX, g->SkrindleY), std::pair(10.0, 5.0));
  h->run(1);
  EXPECT_EQ(g->TravelDirection, 0) << "down, turned left: right";
  EXPECT_EQ(g->PieceTurn[0], 1);
  EXPECT_EQ(g->ControlQueue.size(), 1u) << "one turn a cell";
  h->run(8);
  EXPECT_EQ(g->TravelDirection, 90) << "then up";
  EXPECT_EQ(std::pair(g->PieceX[0], g->PieceY[0]), std::pair(11, 5));
  h->run(7);
  EXPECT_EQ(std::pair(g->SkrindleX, g->SkrindleY), std::pair(11.0, 4.0));
  EXPECT_EQ(starts("sfxBitPlace"), 2);
  // Ten quick right clicks are taken over the next ten cells: the first and the ninth came as a cell began.
  for (int i = 0; i < 10; ++i) click(rt::mb::right);
  size_t waiting = g->ControlQueue.size();
  EXPECT_EQ(waiting, 8u);
  for (; waiting > 0; --waiting) {
    h->run(8);
    EXPECT_EQ(g->ControlQueue.size(), waiting - 1);
  }
}

TEST_F(Skrindle, ItDiesOnArrivingInAWallCellAndNotOnTheLastCellBeforeIt) {
  struct Case {
    double x, y;
    int direction;
    bool dies;
  } cases[] = {{17, 5, 0, true},  {16, 5, 0, false},  {2, 5, 180, true},   {3, 5, 180, false},
               {12, 0, 90, true}, {12, 1, 90, false}, {12, 15, 270, true}, {12, 14, 270, false}};
  start();
  for (const Case& c : cases) {
    close_games();
    auto* g = open();
    g->SkrindleX = c.x;
    g->SkrindleY = c.y;
    g->TravelDirection = c.direction;
    clear_sounds();
    click();
    h->run(6);
    EXPECT_FALSE(g->Dead) << c.x << "," << c.y;
    h->run(1);
    EXPECT_EQ(g->Dead, c.dies) << c.x << "," << c.y;
    EXPECT_EQ(starts("sfxBitExplosion"), c.dies ? 1 : 0);
  }
}

TEST_F(Skrindle, ATightLoopKillsOnTheTailsCellOnlyOnceTheBodyReachesIt) {
  struct Case {
    int length;
    bool dies;
  } cases[] = {{2, false}, {4, true}};
  start();
  for (const Case& c : cases) {
    close_games();
    auto* g = open();
    g->Length = c.length;
    g->ControlQueue = {90, 90, 90, 90};  // right, up, left, down: back to the start cell
    click();
    h->run(8 * 4 - 2);
    EXPECT_FALSE(g->Dead) << c.length;
    h->run(1);
    EXPECT_EQ(std::pair(g->SkrindleX, g->SkrindleY), std::pair(10.0, 4.0)) << c.length;
    EXPECT_EQ(g->Dead, c.dies) << c.length;
  }
}

TEST_F(Skrindle, TheTenthGearRaisesTheMultiplierSoGearsElevenToTwentyPayTwo) {
  start();
  auto* g = open();
  g->Length = 18;
  g->AppleX = 10;
  g->AppleY = 5;
  click();
  h->run(8);
  EXPECT_EQ(g->Length, 20);
  EXPECT_EQ(global::TokensPerMinigame[8], 1) << "the tenth gear still pays one";
  EXPECT_EQ(g->Multiplier, 2);
  EXPECT_EQ(starts("sfxBitBoost"), 1);
  EXPECT_EQ(g->header_text(), "MULTI 2X!");
  g->AppleX = 10;
  g->AppleY = 6;
  h->run(8);
  EXPECT_EQ(global::TokensPerMinigame[8], 3);
  EXPECT_EQ(g->Length, 22);
  EXPECT_EQ(g->header_text(), "MULTI 2X!");
  g->AppleX = g->AppleY = -1;  // no third gear on the way
  h->run(120 - 8 - 2);
  EXPECT_EQ(g->header_text(), "MULTI 2X!");
  h->run(1);
  EXPECT_EQ(g->header_text(), "Pieces: 11") << "120 frames of the banner";
  EXPECT_EQ(global::HiScores[8], 11);
}

TEST_F(Skrindle, TheTrophyComesWithTheFiftiethGearExactly) {
  struct Case {
    int length_before;
    bool trophy;
  } cases[] = {{96, false}, {98, true}, {100, false}};
  start();
  for (const Case& c : cases) {
    close_games();
    auto* g = open();
    g->Length = c.length_before;
    g->AppleX = 10;
    g->AppleY = 4;
    global::UnlockedTrophies[static_cast<size_t>(game::Trophy::SkrindleTangleScore)] = false;
    click();  // the first cell starts on the gear
    EXPECT_EQ(g->Length, c.length_before + 2);
    EXPECT_EQ(unlocked(game::Trophy::SkrindleTangleScore), c.trophy) << c.length_before;
  }
}

TEST_F(Skrindle, TheConfirmKeyHaltsKeepingTheQueueAndADeathRestartsHaltedAfter180Frames) {
  start();
  auto* g = open();
  click();
  click();
  h->tap(kSpace);
  h->run(1);
  EXPECT_TRUE(g->WaitForClick);
  EXPECT_EQ(g->ControlQueue.size(), 1u);
  const double y = g->SkrindleY;
  h->run(20);
  EXPECT_EQ(g->SkrindleY, y);
  h->tap(kSpace);
  h->run(1);
  EXPECT_FALSE(g->WaitForClick);
  ASSERT_TRUE(h->run_until([&] { return g->Dead; }, 400)) << "it crawls into the right wall";
  g->Multiplier = 3;
  h->run(178);
  EXPECT_TRUE(g->Dead);
  h->run(1);
  EXPECT_FALSE(g->Dead);
  h->run(1);
  EXPECT_TRUE(g->WaitForClick);
  EXPECT_EQ(g->Multiplier, 1);
  EXPECT_EQ(std::pair(g->SkrindleX, g->SkrindleY), std::pair(10.0, 4.0));
  EXPECT_TRUE(g->ControlQueue.empty());
}

TEST_F(Skrindle, TheTrailGrowsPastItsStartingLength) {
  start();
  auto* g = open();
  g->Length = 170;
  click();
  EXPECT_GE(g->PieceX.size(), 176u);
  EXPECT_EQ(std::pair(g->PieceX[0], g->PieceY[0]), std::pair(10, 4));
  for (size_t i = 1; i <= 161; ++i)
    ASSERT_EQ(std::pair(g->PieceX[i], g->PieceY[i]), std::pair(10, 4 - static_cast<int>(i - 1))) << i;
  EXPECT_EQ(std::pair(g->PieceX[175], g->PieceY[175]), std::pair(10, 4 - 160)) << "the column's far end";
}

TEST_F(Skrindle, AFullBoardPlacesNoGearAndPlayGoesOnUntilTheSnakeDies) {
  start();
  auto* g = open();
  // A body over every cell but the one the head is about to leave: the next gear has nowhere to go.
  g->Length = 254;
  g->PieceX.assign(260, 0);
  g->PieceY.assign(260, 0);
  g->PieceDir.assign(260, 0);
  g->PieceTurn.assign(260, 0);
  int i = 1;
  for (int cy = 0; cy < 16; ++cy)
    for (int cx = 2; cx <= 17; ++cx) {
      if ((cx == 10 && cy == 4) || (cx == 10 && cy == 5)) continue;
      g->PieceX[static_cast<size_t>(i)] = cx;
      g->PieceY[static_cast<size_t>(i)] = cy;
      ++i;
    }
  g->PieceX[0] = 10;  // the cell below the start, where the head goes next
  g->PieceY[0] = 5;
  g->AppleX = 10;
  g->AppleY = 4;
  click();  // the cycle start eats the gear on the start cell
  EXPECT_EQ(g->Length, 256);
  EXPECT_FALSE(g->gear_on_board());
  ASSERT_TRUE(h->run_until([&] { return g->Dead; }, 100)) << "the next cells are all body";
  h->run(200);
  EXPECT_TRUE(g->gear_on_board()) << "a fresh board after the restart";
}

}  // namespace
}  // namespace minitest
