// Cost of a Puppet Patrol frame with twenty kids on the playground, the flashlight lit and the radar
// bar on the screen, on the GL back end (offscreen driver), in an empty room: the game's step, the kids'
// steps, the unlit picture, the light layer drawn with alpha writes off, and the panel.
//   cpu_ms   CPU time of the game's thread for the frame; the same room's frame without the game is
//            measured alongside, so the game's own share is the difference
#include <benchmark/benchmark.h>

#include <time.h>

#include <memory>

#include "foundation/compositing.h"
#include "foundation/ui_functions.h"
#include "minigames/puppet/puppet_kids.h"
#include "minigames/puppet/puppet_patrol.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/frame.h"
#include "runtime/harness.h"
#include "runtime/input.h"
#include "runtime/world.h"

namespace {

double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void frame_with_kids(benchmark::State& state, bool with_game) {
  rt::Harness::Options o;
  o.gl = true;
  rt::Harness h(game::boot(), o);
  if (!h.boot() || !rt::gfx::using_gl()) {
    state.SkipWithError("no GL context");
    return;
  }
  h.goto_room("MinigameMaze_1");
  game::oMinigame_PuppetPatrol* g =
      with_game ? rt::instance_create_depth<game::oMinigame_PuppetPatrol>(-256, -256, 0) : nullptr;
  for (int i = 0; i < 20 && g; ++i)
    rt::instance_create_depth<game::oPP_Kids>(8 * i, 16 + 4 * i, 0,
                                              [&](game::oPP_Kids* k) { k->Color = i % 4; });
  h.button_down(rt::mb::right);
  h.run(30);
  double total = 0;
  for (auto _ : state) {
    // Kids held in place and the battery kept up, so every frame draws the same scene.
    for (game::oPP_Kids* k : rt::instances_of<game::oPP_Kids>()) k->x = k->xstart;
    if (g) {
      g->Power = 160;
      g->Frame = 0;
      g->RadarX = 80;
      g->FlashlightRadius = 40;
    }
    double start = thread_cpu_ms();
    h.run(1);
    double spent = thread_cpu_ms() - start;
    total += spent;
    state.SetIterationTime(spent / 1e3);
  }
  if (g && rt::instance_number<game::oPP_Kids>() != 20) state.SkipWithError("the kids did not stay");
  state.counters["cpu_ms"] = benchmark::Counter(total / static_cast<double>(state.iterations()));
}
void BM_PuppetPatrolFrameWithTwentyKids(benchmark::State& state) {
  frame_with_kids(state, true);
}
void BM_PuppetPatrolRoomFrameWithoutTheGame(benchmark::State& state) {
  frame_with_kids(state, false);
}
BENCHMARK(BM_PuppetPatrolFrameWithTwentyKids)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PuppetPatrolRoomFrameWithoutTheGame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
