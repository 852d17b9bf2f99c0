// The slowest frames of a night drawn through GL on the software rasteriser, each room's first frame not
// counted: the main thread's CPU time and the frame's work, from the game binary's --frame-times, over
// scripts/night_through_a_death.txt (the title card, every monitor page, a heat death, the game over and
// its retry). Run it on a quiet machine with LP_NUM_THREADS=1, as a player without a GPU has it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "game_binary.h"
#include "runtime/harness.h"

namespace {

void BM_WorstFrameThroughANight(benchmark::State& state) {
  std::string game = bench::game_binary(state);
  if (game.empty()) return;
  double worst_cpu = 0, worst_work = 0;
  long worst_cpu_frame = 0, worst_work_frame = 0;
  for (auto _ : state) {
    std::string dir = rt::make_temp_dir("ng-bench-stalls-");
    std::string times = dir + "/times.txt";
    std::string cmd = game + " --headless --gl --quiet --frames 2300 --room NightOpening --save-dir " + dir +
                      " --input " + NG_SOURCE_DIR + "/scripts/night_through_a_death.txt --frame-times " +
                      times + " > /dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("the game binary failed");
    std::ifstream in(times);
    std::string line, last_room;
    while (std::getline(in, line)) {
      std::istringstream ls(line);
      long frame = 0;
      double cpu = 0, work = 0;
      std::string room;
      if (!(ls >> frame >> cpu >> work >> room)) continue;
      bool first_of_room = room != last_room;
      last_room = room;
      if (first_of_room) continue;
      if (cpu > worst_cpu) worst_cpu = cpu, worst_cpu_frame = frame;
      if (work > worst_work) worst_work = work, worst_work_frame = frame;
    }
    rt::remove_tree(dir);
  }
  state.counters["worst_cpu_ms"] = worst_cpu;
  state.counters["worst_cpu_frame"] = static_cast<double>(worst_cpu_frame);
  state.counters["worst_work_ms"] = worst_work;
  state.counters["worst_work_frame"] = static_cast<double>(worst_work_frame);
}
BENCHMARK(BM_WorstFrameThroughANight)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
