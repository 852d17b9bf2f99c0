// The two mine-sweeping games as a host runs them: the first click, flags, a loss and its reveal, the
// clear and what it pays and records, and the office's pause.
#include <cmath>

#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "foundation/ui_functions.h"
#include "minigames/minigame_parent.h"
#include "minigames_support.h"
#include "office/monitor/monitor.h"
#include "office/night/night_state.h"

namespace minitest {
namespace {

using game::oMinigame_GoldenPollisweep;
using game::oMinigame_TobbinPollisweep;
using game::SweepGame;

// The games' timers count in seconds and the tests step in frames, so one frame adds a sixtieth.
constexpr double kFrame = 1.0 / 60;

// An index past the end of the list reads as not unlocked, so this also works while the list is
// short or empty.
bool trophy(game::Trophy t) {
  size_t i = static_cast<size_t>(t);
  return i < global::UnlockedTrophies.size() && global::UnlockedTrophies[i];
}

// A board whose mines lie in its first row and every other tile is open but one: the last safe tile,
// (x, y), left covered. Counts are filled in.
void nearly_cleared(SweepGame& g, int x, int y, double timer) {
  // The board is marked as already started, so the next press counts as a move and not as the
  // first click that lays the mines.
  g.Initialize = false;
  g.WaitForClick = false;
  g.Timer = timer;
  for (int i = 0; i < g.BoardSize; ++i) {
    g.TileGrid[static_cast<size_t>(i)] = 0;
    g.TileCovers[static_cast<size_t>(i)] = 0;
  }
  // Indices run row by row. The small board's 10 mines fill row 0 exactly, while the golden
  // board's 50 fill rows 0 and 1 and the first ten tiles of row 2, so (x, y) has to lie below
  // those.
  for (int m = 0; m < g.Mines; ++m) {
    g.TileGrid[static_cast<size_t>(m)] = game::sweep::kMine;
    g.TileCovers[static_cast<size_t>(m)] = 1;
  }
  game::sweep::Board b = g.board();
  for (int ty = 0; ty < g.BoardHeight; ++ty)
    for (int tx = 0; tx < g.BoardWidth; ++tx) {
      // A reference, so the increments below write the count straight into the grid. It starts
      // from the 0 set above, and all the mines are already in place.
      int& n = g.TileGrid[static_cast<size_t>(b.at(tx, ty))];
      if (n == game::sweep::kMine) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if ((dx || dy) && b.on_board(tx + dx, ty + dy) &&
              g.TileGrid[static_cast<size_t>(b.at(tx + dx, ty + dy))] == game::sweep::kMine)
            ++n;
    }
  // Covered last, since the first loop opened every tile. This leaves the mines and this one tile
  // covered.
  g.TileCovers[static_cast<size_t>(b.at(x, y))] = 1;
}

// Gives 0 until the first click, because a fresh board has no mines yet.
int mines(const SweepGame& g) {
  int n = 0;
  for (int v : g.TileGrid) n += v == game::sweep::kMine;
  return n;
}

class Sweep : public MinigameTest {};

// The tiles to open are the board less its mines: 80 - 10 = 70 on the small one and 320 - 50 = 270
// on the golden one. The 30 idle frames show that waiting alone starts neither the timer nor the
// mines.
TEST_F(Sweep, AFreshBoardWaitsCoveredWithItsTilesToOpenShown) {
  start();
  auto* small = make_game<oMinigame_TobbinPollisweep>();
  h->run(30);
  EXPECT_EQ(small->BoardSize, 80);
  EXPECT_EQ(small->tiles_left(), 70);
  EXPECT_TRUE(small->WaitForClick);
  EXPECT_EQ(small->Timer, 0) << "the timer stands until the first click";
  EXPECT_EQ(mines(*small), 0);
  rt::instance_destroy(small);
  auto* golden = make_game<oMinigame_GoldenPollisweep>();
  h->run(1);
  EXPECT_EQ(golden->BoardSize, 320);
  EXPECT_EQ(golden->tiles_left(), 270);
  EXPECT_EQ(golden->TileSize, 8);
}

TEST_F(Sweep, TheFirstClickLaysTheMinesAwayFromItAndOpensAtLeastItsBlock) {
  start();
  struct Case {
    bool golden;
    int x, y;
  };
  for (Case c : {Case{false, 0, 0}, Case{false, 5, 3}, Case{true, 19, 15}, Case{true, 10, 8}}) {
    SCOPED_TRACE(testing::Message() << (c.golden ? "golden " : "small ") << c.x << "," << c.y);
    close_games();
    // The two branches give different pointer types, so one is cast to the shared base to let the
    // conditional compile.
    SweepGame* g = c.golden ? static_cast<SweepGame*>(make_game<oMinigame_GoldenPollisweep>())
                            : make_game<oMinigame_TobbinPollisweep>();
    h->run(1);
    // Only sounds started by the press itself should be counted below.
    clear_sounds();
    press_tile(*g, c.x, c.y);
    EXPECT_FALSE(g->WaitForClick);
    EXPECT_EQ(mines(*g), g->Mines);
    game::sweep::Board b = g->board();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        // A corner click has just four tiles of its block on the board; the rest are skipped.
        if (!b.on_board(c.x + dx, c.y + dy)) continue;
        size_t i = static_cast<size_t>(b.at(c.x + dx, c.y + dy));
        EXPECT_NE(g->TileGrid[i], game::sweep::kMine);
        EXPECT_EQ(g->TileCovers[i], 0) << "the block around the click opens";
      }
    EXPECT_FALSE(g->Dead);
    EXPECT_EQ(starts("sfxBitCrunch"), 1);
    EXPECT_GT(g->Timer, 0) << "the timer runs from the click";
  }
}

TEST_F(Sweep, AFlagSetBeforeTheFirstClickStaysOverWhateverIsUnderIt) {
  start();
  bool over_mine = false, over_safe = false;
  // Whether a mine lands under the flag depends on the seed, so seeds are tried until both
  // outcomes have been seen, or 100 have been used.
  for (uint64_t seed = 1; seed <= 100 && !(over_mine && over_safe); ++seed) {
    close_games();
    rt::rng::seed(seed);
    auto* g = make_game<oMinigame_TobbinPollisweep>();
    h->run(1);
    clear_sounds();
    press_tile(*g, 0, 0, rt::mb::right);
    ASSERT_EQ(g->TileCovers[0], 2);
    EXPECT_EQ(starts("sfxBitPlace"), 1);
    // The opening click is in the corner opposite the flag, so the mine-free block around it
    // cannot cover (0, 0) and a mine may land there.
    press_tile(*g, 9, 7);
    // Only a fill that reaches a blank beside it may open it.
    game::sweep::Board b = g->board();
    // A fill opens the flagged neighbours of a blank. If one of the three tiles around the corner
    // is an open blank, the flag may rightly be gone, and the seed says nothing about this rule.
    bool blank_open_beside = false;
    for (int i : {b.at(1, 0), b.at(0, 1), b.at(1, 1)})
      blank_open_beside |=
          g->TileGrid[static_cast<size_t>(i)] == 0 && g->TileCovers[static_cast<size_t>(i)] == 0;
    if (blank_open_beside) continue;
    EXPECT_EQ(g->TileCovers[0], 2) << "seed " << seed;
    (g->TileGrid[0] == game::sweep::kMine ? over_mine : over_safe) = true;
  }
  // Without this check the test could pass with one of the two outcomes never tried.
  EXPECT_TRUE(over_mine && over_safe) << "a flag over a mine and one over a safe tile were seen";
}

TEST_F(Sweep, ARightClickTogglesAFlagAndALeftClickOnAFlagDoesNothing) {
  start();
  auto* g = make_game<oMinigame_TobbinPollisweep>();
  h->run(1);
  press_tile(*g, 4, 4, rt::mb::right);
  // Tile (4, 4) on a board ten wide is index 44. Its cover goes 1, 2, 2, 1 over the three presses:
  // flagged, left alone by the left click, then unflagged.
  EXPECT_EQ(g->TileCovers[static_cast<size_t>(4 * 10 + 4)], 2);
  press_tile(*g, 4, 4);
  EXPECT_EQ(g->TileCovers[static_cast<size_t>(4 * 10 + 4)], 2);
  EXPECT_TRUE(g->WaitForClick) << "a flagged tile does not open, so no mines yet";
  press_tile(*g, 4, 4, rt::mb::right);
  EXPECT_EQ(g->TileCovers[static_cast<size_t>(4 * 10 + 4)], 1);
}

TEST_F(Sweep, ALostBoardShowsItsMinesAfterASecondAndStartsAfreshAfterThree) {
  start();
  auto* g = make_game<oMinigame_TobbinPollisweep>();
  h->run(1);
  nearly_cleared(*g, 5, 5, 20);
  clear_sounds();
  press_tile(*g, 3, 0, rt::mb::left, true);  // a mine of the first row
  EXPECT_TRUE(g->Dead);
  EXPECT_EQ(starts("sfxBitExplosion"), 1);
  // Taken before the reveal, to show later that opening every tile for display does not change the
  // count.
  int left = g->tiles_left();
  EXPECT_EQ(left, 1) << "the count keeps its last value";
  double timer = g->Timer;
  // At 60 frames a second, 55 frames stay short of the one-second reveal and the next 10 pass it.
  // The 120 after that bring the total to 185, past the 180 of the restart.
  h->run(55);
  EXPECT_EQ(g->TileCovers[0], 1) << "not yet revealed";
  h->run(10);
  for (int c : g->TileCovers) ASSERT_EQ(c, 0) << "every tile open after a second";
  EXPECT_EQ(g->Timer, timer) << "a lost board's timer stands";
  EXPECT_EQ(g->tiles_left(), left);
  h->run(120);
  EXPECT_TRUE(g->WaitForClick) << "a fresh board after three seconds";
  EXPECT_FALSE(g->Dead);
  EXPECT_EQ(g->tiles_left(), 70);
  EXPECT_EQ(g->Timer, 0);
}

TEST_F(Sweep, AClearIsSeenTheFrameAfterTheLastSafeTileOpensAndTheTimerHoldsThatFrame) {
  start();
  auto* g = make_game<oMinigame_TobbinPollisweep>();
  h->run(1);
  // (9, 7) is the last tile, index 7 * 10 + 9 = 79, and the only safe one still covered.
  nearly_cleared(*g, 9, 7, 30);
  press_tile(*g, 9, 7, rt::mb::left, true);
  EXPECT_EQ(g->TileCovers[79], 0);
  EXPECT_FALSE(g->Dead) << "the count of the opening frame was taken before the click";
  EXPECT_NEAR(g->Timer, 30 + kFrame, 1e-9);
  // This frame's count finds no safe tile left and ends the board. The recorded time includes the
  // frame of the press but not this one.
  h->run(1);
  EXPECT_TRUE(g->Dead);
  EXPECT_NEAR(global::HiScores[0], 30 + kFrame, 1e-9);
  EXPECT_NEAR(g->Timer, 30 + kFrame, 1e-9) << "a cleared board's timer stands";
  h->run(185);
  EXPECT_TRUE(g->WaitForClick) << "a fresh board three seconds after the clear";
  EXPECT_NEAR(global::HiScores[0], 30 + kFrame, 1e-9) << "the high score outlives its board";
}

// A lower time is better, and a slower clear leaves the record alone: 400 s against the default
// 360 s keeps 360. The trophy limit on the small board is strict, so 16.0 s misses it.
TEST_F(Sweep, ClearingTimesAgainstTheTrophyAndTheHighScores) {
  struct Case {
    const char* name;
    bool golden;
    double timer;
    bool trophy;
    double best;  // both high scores after the clear
  };
  const Case cases[] = {
      {"the small board at 15.99 s", false, 15.99, true, 15.99},
      {"the small board at 16.0 s", false, 16.0, false, 16.0},
      {"slower than the default 360 s", false, 400, false, 360},
      {"the golden board at any time", true, 300, true, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs the default records back. Otherwise the 15.99 s of the first case would
    // still be the best when the second expects 16.0.
    start();
    global::UnlockedTrophies.assign(game::kTrophyCount, false);
    SweepGame* g = c.golden ? static_cast<SweepGame*>(make_game<oMinigame_GoldenPollisweep>())
                            : make_game<oMinigame_TobbinPollisweep>();
    h->run(1);
    // The tile left over is the first of the bottom row, index 80 - 10 = 70 or 320 - 20 = 300.
    // Opening it by hand instead of by a press means no extra frame is added, so the time can be
    // compared with the exact value given.
    nearly_cleared(*g, 0, g->BoardHeight - 1, c.timer);
    g->TileCovers[static_cast<size_t>(g->BoardSize - g->BoardWidth)] = 0;  // already open: cleared now
    h->run(1);
    ASSERT_TRUE(g->Dead);
    game::Trophy t = c.golden ? game::Trophy::BeatGoldenZuravuvazed : game::Trophy::QuickZuravuvazed;
    EXPECT_EQ(trophy(t), c.trophy);
    // The small board keeps its records in slot 0 and the golden one in slot 7.
    int i = c.golden ? 7 : 0;
    EXPECT_DOUBLE_EQ(global::HiScores[static_cast<size_t>(i)], c.best);
    EXPECT_DOUBLE_EQ(global::HiScoresOverall[static_cast<size_t>(i)], c.best);
  }
}

TEST_F(Sweep, OutsideTheOfficeAClearPaysNoTokensYetSoundsAndCounts) {
  struct Case {
    bool golden;
    int index, tokens;
  };
  for (Case c : {Case{false, 0, 30}, Case{true, 7, 200}}) {
    start();
    global::Tokens = 5;
    global::TokensPerMinigame.assign(15, 0);
    // Starting from 12 shows that the pay is added and does not replace the tally: 12 + 30 = 42
    // for the small board, 12 + 200 = 212 for the golden one.
    global::TokensPerMinigame[static_cast<size_t>(c.index)] = 12;
    SweepGame* g = c.golden ? static_cast<SweepGame*>(make_game<oMinigame_GoldenPollisweep>())
                            : make_game<oMinigame_TobbinPollisweep>();
    h->run(1);
    nearly_cleared(*g, 0, g->BoardHeight - 1, 50);
    g->TileCovers[static_cast<size_t>(g->BoardSize - g->BoardWidth)] = 0;
    clear_sounds();
    h->run(1);
    ASSERT_TRUE(g->Dead);
    EXPECT_EQ(global::Tokens, 5) << c.index;
    EXPECT_EQ(starts("sfxBitCollect"), 1) << c.index;
    EXPECT_EQ(global::TokensPerMinigame[static_cast<size_t>(c.index)], 12 + c.tokens);
  }
}

TEST_F(Sweep, InTheOfficeAClearPaysItsTokens) {
  start("Office");
  global::Upgrades.clear();
  // Read after the start, so the check depends on the gain and not on the tokens the room begins
  // with.
  double before = global::Tokens;
  global::CamUp = 1;
  global::MonitorSystem = game::monitor_system::kGames;
  auto* g = make_game<oMinigame_TobbinPollisweep>();
  h->run(1);
  nearly_cleared(*g, 0, 7, 50);
  g->TileCovers[70] = 0;
  // Set again right before the frame that sees the clear, so that this frame runs with the monitor
  // up and on the games.
  global::CamUp = 1;
  global::MonitorSystem = game::monitor_system::kGames;
  h->run(1);
  ASSERT_TRUE(g->Dead);
  EXPECT_EQ(global::Tokens, before + 30);
}

TEST_F(Sweep, InTheOfficeAwayFromTheGamesClicksAreIgnoredAndTheTimerStandsButAnEndedBoardRunsOn) {
  start("Office");
  struct Case {
    const char* name;
    int cam_up;
    std::string system;
    bool paused;
  };
  // Both conditions are needed for play: the monitor up and the Games tab showing. Each of the
  // first two cases breaks one of them.
  const Case cases[] = {{"the monitor down", 0, game::monitor_system::kGames, true},
                        {"the shop", 1, game::monitor_system::kShop, true},
                        {"the games", 1, game::monitor_system::kGames, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt::instance_destroy_all<game::oMinigameParent>();
    auto* g = make_game<oMinigame_TobbinPollisweep>();
    h->run(1);
    nearly_cleared(*g, 5, 5, 10);
    global::CamUp = c.cam_up;
    global::MonitorSystem = c.system;
    press_tile(*g, 5, 5);
    EXPECT_EQ(g->Paused, c.paused);
    // Tile (5, 5) is index 55. It stays covered exactly when the game is paused, so the one check
    // serves all the cases.
    EXPECT_EQ(g->TileCovers[55] == 1, c.paused) << "the click";
    if (c.paused) {
      EXPECT_EQ(g->Timer, 10) << "the timer stands";
    }
    if (!c.paused) continue;
    // A board lost before the pause still reveals after one second and restarts after three.
    global::CamUp = 1;
    // The game has to be unpaused for this press, since a paused one would ignore the click and
    // the board could not be lost.
    global::MonitorSystem = game::monitor_system::kGames;
    press_tile(*g, 0, 0, rt::mb::left, true);
    ASSERT_TRUE(g->Dead);
    global::CamUp = c.cam_up;
    global::MonitorSystem = c.system;
    // 62 frames pass the one-second reveal, and 120 more make 182, past the three-second restart.
    // The pause holds throughout, so these delays do not depend on it.
    h->run(62);
    EXPECT_EQ(g->TileCovers[55], 0) << "revealed while paused";
    h->run(120);
    EXPECT_TRUE(g->WaitForClick) << "restarted while paused";
  }
}

// The monitor is down and on the shop, either of which pauses the game in the office. Here the
// press still opens a tile and starts the board.
TEST_F(Sweep, OutsideTheOfficeNothingPausesTheGame) {
  start();
  global::CamUp = 0;
  global::MonitorSystem = game::monitor_system::kShop;
  auto* g = make_game<oMinigame_TobbinPollisweep>();
  h->run(1);
  press_tile(*g, 2, 2);
  EXPECT_FALSE(g->Paused);
  EXPECT_FALSE(g->WaitForClick);
}

TEST_F(Sweep, ALostScreenIsMadeAgainAndTheBoardSurvives) {
  start();
  auto* g = make_game<oMinigame_TobbinPollisweep>();
  h->run(1);
  press_tile(*g, 4, 4);
  // Copies taken before the surface is freed, so that a board laid afresh along with the new
  // surface would show up as a difference.
  std::vector<int> grid = g->TileGrid, covers = g->TileCovers;
  rt::surface_free(global::MinigameSurface);
  h->run(1);
  EXPECT_TRUE(rt::surface_exists(global::MinigameSurface));
  EXPECT_EQ(g->TileGrid, grid);
  EXPECT_EQ(g->TileCovers, covers);
}

}  // namespace
}  // namespace minitest
