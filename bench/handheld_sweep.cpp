// Cost of the heaviest frame of the mine-sweeping games: a Golden Zuravuvazed frame whose click floods
// the whole 20 x 16 board, headless (every draw call dispatched to the null back end), in an empty room.
//   cpu_ms   CPU time of the game's thread for the frame of the click
#include <benchmark/benchmark.h>

#include <time.h>

#include <memory>

#include "foundation/ui_functions.h"
#include "minigames/sweep/sweep_games.h"
#include "rooms/game_boot.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void BM_GoldenSweepFrameFloodingTheBoard(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  h.goto_room("MinigameMaze_1");
  auto* g = rt::instance_create_depth<game::oMinigame_GoldenPollisweep>(-256, -256, 0);
  h.run(1);
  global::MinigameWindowX = 0;
  global::MinigameWindowY = 0;
  global::MinigameWindowScale = 1;
  // The far corner's tile, on a board without mines: its fill opens every tile.
  h.mouse(19 * 8 + 4, 16 + 15 * 8 + 4);
  double total = 0;
  for (auto _ : state) {
    g->Initialize = false;
    g->WaitForClick = false;
    g->Dead = false;
    g->Mines = 0;
    g->TileGrid.assign(320, 0);
    g->TileCovers.assign(320, 1);
    h.button_down();
    double start = thread_cpu_ms();
    h.run(1);
    double spent = thread_cpu_ms() - start;
    total += spent;
    state.SetIterationTime(spent / 1e3);
    h.button_up();
    h.run(1);
    if (g->board().tiles_cleared() != 320) state.SkipWithError("the click did not flood the board");
  }
  state.counters["cpu_ms"] = benchmark::Counter(total / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_GoldenSweepFrameFloodingTheBoard)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
