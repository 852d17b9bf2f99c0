// The microgame contract on the stand-in manager, and SWEEP! played on it: the result by the turn's kind,
// the turn's length at the chain's speed and after its decisive moment, the time of the turn's level,
// and the nine puzzles won, lost and left alone.
#include <cmath>
#include <string>

#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "foundation/ui_functions.h"
#include "microgame_stage.h"
#include "minigames/chomping/chomping.h"
#include "minigames/cupcake/cupcake.h"
#include "minigames/micro/microgame.h"
#include "minigames/sweep/micro_sweep.h"
#include "minigames/test_views.h"

namespace minitest {
namespace {

using game::oMicrogame_Zuravuvazed;
using game::SweepPuzzle;

class Microgame : public MicrogameTest {};

TEST_F(Microgame, EachTurnSetsItsResultByItsKindBeforeAnythingDecidesIt) {
  struct Case {
    const char* object;
    bool won_at_start;
  } cases[] = {
      {"oMicrogame_Zuravuvazed", false},
      {"oMicrogame_CupcakeClicker", false},
      {"oMicrogame_VimsysFeedingFrenzy", true},
  };
  start_stage();
  for (const Case& c : cases) {
    // The last turn's result is the opposite, and must not carry over.
    global::MicrogameWin = !c.won_at_start;
    // turn() runs one frame, enough to make the object, so the flag is read before any input
    // reaches the game.
    turn(c.object);
    ASSERT_NE(rt::instance_first<game::oMinigameParent>(), nullptr) << c.object;
    EXPECT_EQ(global::MicrogameWin, c.won_at_start) << c.object;
    // Both the game and its manager go before the next case, so that the next lookup finds the new
    // turn's object and not this one's.
    rt::instance_destroy_all<game::oMinigameParent>();
    rt::instance_destroy_all<oGrumwaldManager>();
    h->run(1);
  }
}

// At level 1 the turn has 6 seconds. Each frame takes 1.5 / 60 = 0.025 of a second off, and 6 /
// 0.025 is 240 frames.
TEST_F(Microgame, AtOneAndAHalfASixSecondTurnLeftAloneLasts240FramesAndFails) {
  start_stage();
  turn("oMicrogame_Zuravuvazed", 1, 1.5);
  auto* sweep = game<oMicrogame_Zuravuvazed>();
  ASSERT_NE(sweep, nullptr);
  EXPECT_EQ(run_out(), 240);
  EXPECT_FALSE(manager->Result);
  EXPECT_EQ(game<oMicrogame_Zuravuvazed>(), nullptr) << "the turn's end removes the object";
}

// The decisive moment cuts the time left to one second at most, and at 0.025 a frame that second
// lasts 40 frames.
TEST_F(Microgame, AfterTheDecisiveMomentATurnAtOneAndAHalfLastsFortyFramesMore) {
  start_stage();
  turn("oMicrogame_VimsysFeedingFrenzy", 0, 1.5);
  auto* eat = game<game::oMicrogame_VimsysFeedingFrenzy>();
  ASSERT_NE(eat, nullptr);
  // Left alone, the first pizza falls past the mouth.
  ASSERT_TRUE(h->run_until([&] { return eat->Dead; }, 400));
  // run_out() returns the turn's total, so the count at the loss is kept here and subtracted from
  // it.
  int at_loss = manager->Frames;
  EXPECT_LE(manager->MicrogameTimer, 1.0);
  EXPECT_EQ(run_out() - at_loss, 40);
  EXPECT_FALSE(manager->Result);
}

// Ending a turn lowers the timer to 1 and a cut lowers it to the given limit, but neither raises
// it: 3 becomes 1, while 0.5 stays 0.5.
TEST_F(Microgame, TheTimeLeftReadsFromTheManagerAndEndingATurnNeverLengthensIt) {
  struct Case {
    double left, after;
  } cases[] = {{3, 1}, {1, 1}, {0.5, 0.5}, {0.01, 0.01}};
  start_stage();
  EXPECT_LT(game::microgame_time_left(), 0) << "no turn runs";
  manager = rt::instance_create_depth<oGrumwaldManager>(0, 0, 0);
  // Marked as started because this manager has no object to make. No frame runs in the loop, so
  // the timer keeps the exact value it is given.
  manager->Started = true;
  for (const Case& c : cases) {
    manager->MicrogameTimer = c.left;
    EXPECT_EQ(game::microgame_time_left(), c.left);
    game::end_microgame();
    EXPECT_DOUBLE_EQ(manager->MicrogameTimer, c.after) << c.left;
    // The time is set again because end_microgame() has just lowered it, and the cut has to start
    // from the same value.
    manager->MicrogameTimer = c.left;
    game::cut_microgame_time(2);
    EXPECT_DOUBLE_EQ(manager->MicrogameTimer, std::min(c.left, 2.0)) << c.left;
  }
}

TEST_F(Microgame, AWinWithUnderASecondLeftKeepsTheTimeLeft) {
  start_stage();
  turn("oMicrogame_Zuravuvazed", 0);
  auto* sweep = game<oMicrogame_Zuravuvazed>();
  sweep->lay_puzzle(game::sweep_puzzles()[0]);  // level 0, A: the one safe tile at (6, 2)
  h->run(1);
  // Set after the frame that follows the new puzzle, so that only the two frames of the press come
  // off it.
  manager->MicrogameTimer = 0.5;
  // The centre of tile (6, 2) is (104, 56) in the window, which is (368, 148) on the interface.
  h->mouse(gui_x(6 * 16 + 8), gui_y(16 + 2 * 16 + 8));
  h->button_down();
  h->run(2);
  h->button_up();
  EXPECT_TRUE(global::MicrogameWin);
  // Two frames at speed 1 take 2 / 60, leaving about 0.467. A win that set the timer to 1 instead
  // of capping it would show here.
  EXPECT_NEAR(manager->MicrogameTimer, 0.5 - 2 / 60.0, 1e-9);
}

TEST_F(Microgame, AnEntryTimedByLevelTakesTheLevelOfTheTurnsStart) {
  struct Case {
    const char* object;
    double seconds[3];
  } cases[] = {
      {"oMicrogame_Zuravuvazed", {5, 6, 7}},
      {"oMicrogame_AirAdventure", {3.5, 5, 6.5}},
      {"oMicrogame_CupcakeClicker", {4, 4, 4}},
  };
  for (const Case& c : cases) {
    const game::MicrogameEntry* e = game::find_microgame(c.object);
    ASSERT_NE(e, nullptr) << c.object;
    for (int level = 0; level < 3; ++level) EXPECT_EQ(e->seconds_at(level), c.seconds[level]) << c.object;
  }
  start_stage();
  // At level 2 the table gives 7 seconds, which turn() copies into the manager, so the run below
  // should last 420 frames at speed 1.
  turn("oMicrogame_Zuravuvazed", 2);
  auto* sweep = game<oMicrogame_Zuravuvazed>();
  ASSERT_NE(sweep, nullptr);
  EXPECT_EQ(sweep->puzzle().level, 2);
  // A level change in the middle of the turn changes neither its time nor its puzzle.
  global::MicrogameLevel = 0;
  EXPECT_EQ(run_out(), 7 * 60);
  EXPECT_FALSE(manager->Result);
}

TEST_F(Microgame, TheTableHoldsTwentyTurnsEachWithItsStageAndCommand) {
  const auto& all = game::microgames();
  ASSERT_EQ(all.size(), 20u);
  for (const game::MicrogameEntry& e : all) {
    EXPECT_FALSE(e.command.empty()) << e.object;
    EXPECT_EQ(e.command.back(), '!') << e.object;
    EXPECT_TRUE(e.room == "GrumwaldMinigames" || e.room == "Grumwald_MonitorMinigame" ||
                e.room == "Grumwald_Office" || e.room == "Grumwald_3DMaze")
        << e.object << " plays in " << e.room;
    // Compares addresses: the lookup must return the table's own entry. Two entries with the same
    // object name would fail too, since one name cannot lead to both.
    EXPECT_EQ(game::find_microgame(e.object), &e);
  }
  const game::MicrogameEntry* eat = game::find_microgame("oMicrogame_VimsysFeedingFrenzy");
  ASSERT_NE(eat, nullptr);
  EXPECT_EQ(eat->command, "EAT!");
  EXPECT_EQ(eat->kind, game::MicrogameKind::Survive);
}

// Two steps of 0.25 take 100 to 75 and then to 56.25, so at speed 2 a single step must cover
// 0.4375 of the distance, not 0.5.
TEST_F(Microgame, AnEasingAtTwiceTheSpeedCoversInOneFrameWhatItCoversInTwoAtSpeedOne) {
  struct Case {
    double f;
  } cases[] = {{0.1}, {0.25}, {0.5}};
  start_stage();
  global::MicrogameSpeed = 1;
  // Measured before the loop, because the loop leaves the speed at 2 and the last check compares
  // the two speeds.
  const double accel_at_one = game::pace::acceleration(0.3);
  for (const Case& c : cases) {
    global::MicrogameSpeed = 1;
    double slow = 100;
    for (int i = 0; i < 2; ++i) slow -= slow * game::pace::ease(c.f);
    global::MicrogameSpeed = 2;
    double fast = 100 - 100 * game::pace::ease(c.f);
    EXPECT_NEAR(fast, slow, 1e-9) << c.f;
  }
  // Where a turn scales its acceleration, it does so by the square of the speed.
  EXPECT_DOUBLE_EQ(game::pace::acceleration(0.3), 4 * accel_at_one);
}

// ---- SWEEP! ----

class SweepTurn : public MicrogameTest {
 protected:
  // A turn of SWEEP! on one puzzle, its first frame drawn.
  oMicrogame_Zuravuvazed* play(const SweepPuzzle& p) {
    // Clears away the previous turn, so one test can play several puzzles on the same stage.
    rt::instance_destroy_all<game::oMinigameParent>();
    rt::instance_destroy_all<oGrumwaldManager>();
    turn("oMicrogame_Zuravuvazed", p.level);
    auto* g = game<oMicrogame_Zuravuvazed>();
    // Replaces the board the turn started with; the frame after it lets the game run once on the
    // new one before a test looks or clicks.
    g->lay_puzzle(p);
    h->run(1);
    return g;
  }
  // A press of a button on tile (x, y) of the stage's window, held for a frame.
  void press(int x, int y, int button = rt::mb::left) {
    // Tiles are 16 wide and the board starts 16 below the window's top. Tile (3, 3) has its centre
    // at (56, 72), which is (272, 180) on the interface.
    h->mouse(gui_x(x * 16 + 8), gui_y(16 + y * 16 + 8));
    h->button_down(button);
    h->run(1);
    h->button_up(button);
    h->run(1);
  }
  // The board is stored row by row, ten tiles to a row, so (4, 1) is index 14.
  static int cover(const oMicrogame_Zuravuvazed& g, int x, int y) { return g.TileCovers[y * 10 + x]; }
  static const SweepPuzzle& puzzle(int level, const char* name) {
    for (const SweepPuzzle& p : game::sweep_puzzles())
      if (p.level == level && p.name == name) return p;
    // An unknown name fails the test but does not stop it, so the first puzzle is returned to keep
    // the reference valid.
    ADD_FAILURE() << "no puzzle " << level << name;
    return game::sweep_puzzles()[0];
  }
  // The safe tiles still covered, on the board.
  static std::vector<std::pair<int, int>> safe_covered(const oMicrogame_Zuravuvazed& g) {
    std::vector<std::pair<int, int>> out;
    // Turns an index back into column and row: 14 gives (4, 1). The board's tiles are walked in
    // order, so the list runs row by row.
    for (int i = 0; i < g.BoardSize; ++i)
      if (g.TileCovers[i] == game::sweep::Covered && g.TileGrid[i] != game::sweep::kMine)
        out.push_back({i % 10, i / 10});
    return out;
  }
};

// Opens the safe tiles one at a time and checks before each that the turn is still undecided.
// Puzzles C of level 1 and A of level 2 have two, so there the first opening must not win yet.
TEST_F(SweepTurn, EveryPuzzleIsWonByOpeningItsSafeTilesAndTwoNeedTwo) {
  struct Case {
    int level;
    const char* name;
    int mines, safe;
  } cases[] = {
      {0, "A", 1, 1}, {0, "B", 2, 1}, {0, "C", 3, 1}, {1, "A", 3, 1}, {1, "B", 4, 1},
      {1, "C", 3, 2}, {2, "A", 8, 2}, {2, "B", 6, 1}, {2, "C", 9, 1},
  };
  ASSERT_EQ(game::sweep_puzzles().size(), 9u);
  start_stage();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + c.name);
    auto* g = play(puzzle(c.level, c.name));
    EXPECT_EQ(g->Mines, c.mines);
    EXPECT_EQ(g->tiles_left(), c.safe) << "the status bar's count";
    EXPECT_FALSE(g->WaitForClick);
    // Listed before the first press, because opening a tile changes the covers this list is read
    // from.
    std::vector<std::pair<int, int>> safe = safe_covered(*g);
    ASSERT_EQ(static_cast<int>(safe.size()), c.safe);
    for (size_t i = 0; i < safe.size(); ++i) {
      EXPECT_FALSE(global::MicrogameWin) << "won before tile " << i;
      EXPECT_GT(manager->MicrogameTimer, 1);
      // A copy of all the covers, so that the comparison after the press finds a change anywhere
      // on the board, not just on the pressed tile.
      std::vector<int> before = g->TileCovers;
      press(safe[i].first, safe[i].second);
      int changed = 0;
      for (size_t t = 0; t < before.size(); ++t) changed += before[t] != g->TileCovers[t];
      EXPECT_EQ(changed, 1) << "an opening never spreads";
      EXPECT_NE(g->TileGrid[safe[i].second * 10 + safe[i].first], 0) << "no safe tile is blank";
    }
    EXPECT_TRUE(g->Dead);
    EXPECT_TRUE(global::MicrogameWin);
    // The last opening has cut the timer, and running out the rest checks that the manager still
    // reads a win at the end.
    EXPECT_LE(manager->MicrogameTimer, 1.0);
    run_out();
    EXPECT_TRUE(manager->Result);
  }
}

TEST_F(SweepTurn, EveryTileCountsTheMinesAroundItEvenOutOfPlay) {
  start_stage();
  auto* g = play(puzzle(0, "A"));  // one mine at (5, 2)
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) {
      // A tile beside the single mine counts 1: (4, 1) and (6, 3) do, while (7, 2) is two columns
      // away and counts 0.
      int expected = (x == 5 && y == 2) ? game::sweep::kMine : (std::abs(x - 5) <= 1 && std::abs(y - 2) <= 1);
      EXPECT_EQ(g->TileGrid[y * 10 + x], expected) << x << "," << y;
    }
  // This tile touches the mine and so counts 1, yet its cover keeps it out of play: counts and
  // covers are separate.
  EXPECT_EQ(cover(*g, 4, 1), game::sweep::OutOfPlay) << "outside the rectangle";
  EXPECT_EQ(cover(*g, 3, 2), game::sweep::Open);
}

TEST_F(SweepTurn, AClearPaysNothingAndRecordsNothing) {
  start_stage();
  // Known values go in first, so that a record or payment written by the clear would show as a
  // difference.
  global::HiScores.assign(11, 0);
  global::HiScores[0] = 360;
  global::TokensPerMinigame.assign(11, 0);
  auto* g = play(puzzle(0, "A"));
  // Sounds from setting up the turn are dropped, so the count below covers this press alone.
  clear_sounds();
  press(6, 2);
  ASSERT_TRUE(g->Dead);
  EXPECT_EQ(global::HiScores[0], 360);
  EXPECT_EQ(global::TokensPerMinigame[0], 0);
  EXPECT_FALSE(global::UnlockedTrophies[static_cast<size_t>(game::Trophy::QuickZuravuvazed)])
      << "a board cleared in a second would earn the arcade game's trophy";
  EXPECT_EQ(starts("sfxBitCollect"), 1) << "the payout's sound, with nothing paid outside the office";
}

TEST_F(SweepTurn, UnflaggingAMineAndOpeningItFailsAndLaterClicksAreIgnored) {
  start_stage();
  auto* g = play(puzzle(0, "C"));  // F at (3, 3), the safe tile at (4, 4)
  // The right button takes the flag off and leaves the tile covered; the turn goes on until the
  // left press opens the mine.
  press(3, 3, rt::mb::right);
  EXPECT_EQ(cover(*g, 3, 3), game::sweep::Covered);
  EXPECT_EQ(starts("sfxBitPlace"), 1);
  press(3, 3);
  EXPECT_TRUE(g->Dead);
  EXPECT_EQ(starts("sfxBitExplosion"), 1);
  EXPECT_FALSE(global::MicrogameWin);
  EXPECT_LE(manager->MicrogameTimer, 1.0);
  // This tile would have won the turn. It must stay covered and leave the result a loss, since the
  // board is already dead.
  press(4, 4);
  EXPECT_EQ(cover(*g, 4, 4), game::sweep::Covered) << "the turn is over";
  EXPECT_FALSE(global::MicrogameWin);
  run_out();
  EXPECT_FALSE(manager->Result);
}

TEST_F(SweepTurn, TilesOutOfPlayTakeNoClick) {
  start_stage();
  auto* g = play(puzzle(1, "C"));  // x at (6, 1) inside the rectangle, (0, 0) outside it
  clear_sounds();
  // Tries both buttons on both tiles. Neither may change a cover, start a sound, end the turn or
  // alter the count of tiles left.
  for (auto [x, y] : {std::pair{6, 1}, std::pair{0, 0}}) {
    press(x, y);
    press(x, y, rt::mb::right);
    EXPECT_EQ(cover(*g, x, y), game::sweep::OutOfPlay) << x << "," << y;
  }
  EXPECT_TRUE(started_sounds().empty());
  EXPECT_FALSE(g->Dead);
  EXPECT_EQ(g->tiles_left(), 2);
}

TEST_F(SweepTurn, ItsClocksRunAtTheChainsSpeedAndNoFreshBoardFollowsTheEnd) {
  start_stage();
  // With no manager to time the turn and remove the object, the game's own clocks can be followed
  // well past a turn's end.
  rt::instance_destroy_all<oGrumwaldManager>();
  global::MicrogameSpeed = 2;
  global::MicrogameLevel = 0;
  // Without a manager the object outlives its turn, as it never does in play; the test view places the
  // screen as the stage does.
  rt::instance_create_depth<game::oTestTobbMinigameDrawer>(0, 0, 0);
  auto* g = make_game<oMicrogame_Zuravuvazed>();
  g->lay_puzzle(puzzle(0, "B"));
  h->run(30);
  // Thirty frames at speed 2 make 30 * 2 / 60 = 1 second on the game's clock.
  EXPECT_NEAR(g->Timer, 30 * 2 / 60.0, 1e-9);
  press(5, 3);  // the mine under (5, 2)
  ASSERT_TRUE(g->Dead);
  // Read after the press, which itself runs two frames, so the check below measures just the 30
  // frames that follow.
  double death = g->DeathFrames;
  h->run(30);
  EXPECT_NEAR(g->DeathFrames, death + 30 * 2 / 60.0, 1e-9);
  // Past a second at the chain's speed every tile of the board is shown, and it stays.
  for (int i = 0; i < g->BoardSize; ++i) EXPECT_EQ(g->TileCovers[i], game::sweep::Open) << i;
  // Another 300 frames at speed 2 are ten seconds on the game's clock, time enough for a restart
  // to show if one were to come.
  h->run(300);
  EXPECT_TRUE(g->Dead) << "the lost board stays";
  EXPECT_FALSE(g->Initialize);
}

}  // namespace
}  // namespace minitest
