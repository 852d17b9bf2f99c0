// Start-up time: from a new launch (start-up units, the first room, the warning screen's restart) to the
// first frame the warning screen shows, on a first launch (both save files written) and on a later one
// (both read), in process and as a whole headless run of the game binary. The target is 300 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "foundation/warning_screen.h"
#include "game_binary.h"
#include "rooms/game_boot.h"
#include "runtime/harness.h"
#include "runtime/log.h"
#include "runtime/world.h"

namespace {

// Frames from launch to the first frame the warning screen shows.
constexpr long kFirstWarningFrame = 4;

bool launch_to_warning(const std::string& dir) {
  rt::Harness::Options o;
  o.save_dir = dir;
  rt::Harness h(game::boot(), o);
  if (!h.boot()) return false;
  h.run(kFirstWarningFrame);
  return h.room() == "WarningScreen" && rt::instance_exists<game::oWarningScreen>();
}

void BM_FirstLaunchToWarningScreen(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::string dir = rt::make_temp_dir("ng-bench-startup-");
    state.ResumeTiming();
    if (!launch_to_warning(dir)) state.SkipWithError("the warning screen did not show");
    state.PauseTiming();
    rt::remove_tree(dir);
    rt::clear_logs();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstLaunchToWarningScreen)->Unit(benchmark::kMillisecond);

void BM_LaterLaunchToWarningScreen(benchmark::State& state) {
  std::string dir = rt::make_temp_dir("ng-bench-startup-");
  launch_to_warning(dir);  // writes both files
  for (auto _ : state) {
    if (!launch_to_warning(dir)) state.SkipWithError("the warning screen did not show");
    rt::clear_logs();
  }
  rt::remove_tree(dir);
}
BENCHMARK(BM_LaterLaunchToWarningScreen)->Unit(benchmark::kMillisecond);

// The whole program, as a player's first launch starts it: process, every module, glyph strips drawn
// from scratch, both files written, the restart, then the warning screen's first frame.
void BM_BinaryFirstLaunchToWarningScreen(benchmark::State& state) {
  std::string game = bench::game_binary(state);
  if (game.empty()) return;
  for (auto _ : state) {
    state.PauseTiming();
    std::string dir = rt::make_temp_dir("ng-bench-startup-");
    std::string cmd = game + " --headless --quiet --frames " + std::to_string(kFirstWarningFrame) +
                      " --save-dir " + dir + " > /dev/null 2>&1";
    state.ResumeTiming();
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("the game binary failed");
    state.PauseTiming();
    rt::remove_tree(dir);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BinaryFirstLaunchToWarningScreen)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
