// Cost of a frame of the menu rooms on the GL back end (offscreen driver): the title screen at rest over
// the full diorama in the rain (its props, about 168 raindrops, the overlay and the composed screen),
// the building viewer at its first warp with every prop of the building rebuilt and submitted through
// the fog, the guide panel painted over it, and the extras hub with every tile shown and one outlined
// under the pointer.
//   cpu_ms          CPU time of the game's thread for the whole frame
//   driver_draw_ms  the part of it spent inside the driver's draw calls
//   draw_calls      draw calls of the frame
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "rooms/game_boot.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/stats.h"
#include "runtime/harness.h"

namespace {

// The room entered and run for its settling frames (the title's intro and glide; the viewer's bars).
// Developer mode shows every page of the extras.
std::unique_ptr<rt::Harness> room(const std::string& name, long settle, bool dev = false) {
  rt::Harness::Options o;
  o.gl = true;
  if (dev) o.sets = {{"DevMode", "true"}};
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot() || !rt::gfx::using_gl()) return nullptr;
  h->goto_room(name);
  h->run(settle);
  return h;
}

void frames_of(benchmark::State& state, const std::string& name, long settle,
               bool pointer_on_a_tile = false) {
  auto h = room(name, settle, pointer_on_a_tile);
  if (!h) return state.SkipWithError("no GL context on the offscreen driver");
  if (pointer_on_a_tile) {
    h->mouse(320, 120);
    h->run(1);
  }
  rt::gfx::set_timing(true);
  double cpu = 0, driver = 0;
  long calls = 0;
  for (auto _ : state) {
    const double c0 = rt::gfx::thread_cpu_ms();
    h->run(1);
    cpu += rt::gfx::thread_cpu_ms() - c0;
    rt::gfx::finish_gpu();
    driver += rt::gfx::last_frame_stats().driver_draw_ms;
    calls = rt::gfx::last_frame_stats().draw_calls;
  }
  rt::gfx::set_timing(false);
  const double n = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = cpu / n;
  state.counters["driver_draw_ms"] = driver / n;
  state.counters["draw_calls"] = static_cast<double>(calls);
}

void BM_TitleScreenAtRest(benchmark::State& state) {
  frames_of(state, "TitleScreenMap", 400);
}
BENCHMARK(BM_TitleScreenAtRest)->Unit(benchmark::kMillisecond);

void BM_BuildingViewerAtFirstWarp(benchmark::State& state) {
  frames_of(state, "MainLocationMap", 30);
}
BENCHMARK(BM_BuildingViewerAtFirstWarp)->Unit(benchmark::kMillisecond);

void BM_ExtrasHubWithATileOutlined(benchmark::State& state) {
  frames_of(state, "Extras", 60, true);
}
BENCHMARK(BM_ExtrasHubWithATileOutlined)->Unit(benchmark::kMillisecond);

}  // namespace
