// Cost of a frame of a big platformer level, headless (every draw call dispatched to the null back end),
// in a plain room: 600 level objects (429 walls, 60 spike blocks with their spikes, 30 moving platforms,
// 20 walking enemies and the guard running right), stepped, and drawn onto the handheld by its host.
//   cpu_ms   CPU time of the game's thread for one frame
#include <benchmark/benchmark.h>

#include <time.h>

#include <string>

#include "bosses/platformer/level/merrytide_object.h"
#include "bosses/platformer/level/mtd_guard.h"
#include "bosses/platformer/level/mtd_moving_platform.h"
#include "bosses/platformer/level/mtd_spike_block.h"
#include "bosses/platformer/level/mtd_spike_sb.h"
#include "bosses/platformer/level/mtd_sprocklet.h"
#include "bosses/platformer/level/mtd_wall.h"
#include "bosses/platformer/merrytide_drawer.h"
#include "foundation/input_slots.h"
#include "rooms/game_boot.h"
#include "runtime/harness.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace {

double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

constexpr double kTile = 16;

template <class T>
T* at(double tx, double ty, double centre = 0) {
  return rt::instance_create_depth<T>(tx * kTile + centre, ty * kTile + centre, 0);
}

void build_level() {
  // A floor two tiles deep along 200 columns, and 29 one-tile posts on it.
  for (int tx = 0; tx < 200; ++tx) {
    at<game::oMTD_Wall>(tx, 20);
    at<game::oMTD_Wall>(tx, 21);
  }
  for (int k = 0; k < 29; ++k) at<game::oMTD_Wall>(10 + k * 6, 19);
  // Spike blocks hung over the floor with their spikes, platforms above, enemies between the posts.
  for (int k = 0; k < 60; ++k) {
    auto* b = at<game::oMTD_SpikeBlock>(5 + k * 3, 14);
    b->Variables = rt::ValueStruct{{"SpikeFrames", 30}, {"SafeFrames", 60}, {"BaseTimer", k * 7}};
    at<game::oMTD_SpikeSB>(5 + k * 3, 14, kTile / 2);
  }
  for (int k = 0; k < 30; ++k) {
    auto* p = at<game::oMTD_MovingPlatform>(8 + k * 6, 11);
    p->MovementDirection = k % 2 ? 90 : 0;
    p->BaseTimer = k * 20;
  }
  for (int k = 0; k < 20; ++k) at<game::oMTD_Sprocklet>(12 + k * 9, 19, kTile / 2);
  auto* g = at<game::oMTD_Guard>(2, 19, kTile / 2);
  g->RespawnX = g->x, g->RespawnY = g->y;
}

// An empty room to build in, defined once.
const std::string& bench_room() {
  static const std::string name = [] {
    rt::RoomDef def;
    def.name = "PlatformerBenchRoom";
    rt::rooms::define(def);
    return def.name;
  }();
  return name;
}

void BM_PlatformerLevelFrame(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  h.goto_room(bench_room());
  h.run(1);
  auto* host = rt::instance_create_depth<game::oMerrytideDrawer>(0, 0, 0);
  host->Screen = game::merrytide_screen::kLevel;
  build_level();
  if (rt::instance_number<game::oMerrytideObject>() != 600)
    state.SkipWithError("the level is not 600 objects");
  h.press(game::input_binding(game::slot::Right));
  h.run(2);  // the walls' first step picks their tiles
  double total = 0;
  long frames = 0;
  for (auto _ : state) {
    const double start = thread_cpu_ms();
    h.run(1);
    const double spent = thread_cpu_ms() - start;
    total += spent;
    ++frames;
    state.SetIterationTime(spent / 1e3);
    if (frames % 600 == 0) rt::instance_first<game::oMTD_Guard>()->die();  // keep it in the level
  }
  state.counters["cpu_ms"] = benchmark::Counter(total / static_cast<double>(frames));
}
BENCHMARK(BM_PlatformerLevelFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The first frame of that level: every wall picks its tile from its eight neighbours at once.
void BM_PlatformerLevelFirstFrame(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  h.goto_room(bench_room());
  h.run(1);
  double total = 0;
  for (auto _ : state) {
    for (game::oMerrytideObject* o : rt::instances_of<game::oMerrytideObject>())
      rt::instance_destroy(o, false);
    h.run(1);
    build_level();
    const double start = thread_cpu_ms();
    h.run(1);
    const double spent = thread_cpu_ms() - start;
    total += spent;
    state.SetIterationTime(spent / 1e3);
  }
  state.counters["cpu_ms"] = benchmark::Counter(total / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PlatformerLevelFirstFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
