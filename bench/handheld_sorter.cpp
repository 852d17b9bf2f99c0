// Cost of a busy Circus Sorter frame on the GL back end (offscreen driver): sixty robots wandering, one
// held and dragged, every one flashing its second picture, in an otherwise empty room; and that room's
// frame without the game, so that the game's own share is the difference.
//   cpu_ms   CPU time of the game's thread for the whole frame
#include <benchmark/benchmark.h>

#include <time.h>

#include <memory>

#include "foundation/ui_functions.h"
#include "minigames/sorter/circus_sorter.h"
#include "minigames/sorter/sorter_robot.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/frame.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The same room's frame without the game: what every frame costs before the game's share.
void BM_EmptyRoomFrameUnderTheSorter(benchmark::State& state) {
  rt::Harness::Options o;
  o.gl = true;
  rt::Harness h(game::boot(), o);
  if (!h.boot() || !rt::gfx::using_gl()) {
    state.SkipWithError("no GL context on the offscreen driver");
    return;
  }
  h.goto_room("MinigameMaze_1");
  h.run(2);
  double total = 0;
  for (auto _ : state) {
    double start = thread_cpu_ms();
    h.run(1);
    double spent = thread_cpu_ms() - start;
    total += spent;
    state.SetIterationTime(spent / 1e3);
  }
  state.counters["cpu_ms"] = benchmark::Counter(total / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EmptyRoomFrameUnderTheSorter)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_CircusSorterFrameWithSixtyRobots(benchmark::State& state) {
  rt::Harness::Options o;
  o.gl = true;
  rt::Harness h(game::boot(), o);
  if (!h.boot() || !rt::gfx::using_gl()) {
    state.SkipWithError("no GL context on the offscreen driver");
    return;
  }
  h.goto_room("MinigameMaze_1");
  auto* g = rt::instance_create_depth<game::oMinigame_CircusSorter>(-256, -256, 0);
  h.run(1);
  global::MinigameWindowX = 0;
  global::MinigameWindowY = 0;
  global::MinigameWindowScale = 1;
  g->Paused = false;
  g->SpawnTimer = 1;
  for (int i = 0; i < 60; ++i) {
    game::oCS_Wumbit* r = g->spawn_baby(i % 2 ? 1 : -1, i % 3 - 1);
    r->x = 44 + (i % 10) * 6;
    r->y = 20 + (i / 10) * 16;
  }
  h.mouse(50, 30);
  h.button_down();
  h.run(1);
  double total = 0;
  for (auto _ : state) {
    rt::with<game::oCS_Wumbit>([](game::oCS_Wumbit* r) { r->Timer = 300; });
    g->SpawnTimer = 1;
    double start = thread_cpu_ms();
    h.run(1);
    double spent = thread_cpu_ms() - start;
    total += spent;
    state.SetIterationTime(spent / 1e3);
    if (g->Dead || rt::instance_number<game::oCS_Wumbit>() != 60) state.SkipWithError("a robot went");
  }
  state.counters["cpu_ms"] = benchmark::Counter(total / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CircusSorterFrameWithSixtyRobots)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
