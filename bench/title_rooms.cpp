// Cost of a frame of the menu rooms on the GL back end (offscreen driver): the title screen at rest over
// the full diorama in the rain (its props, about 168 raindrops, the overlay and the composed screen),
// the building viewer at its first warp with every prop of the building rebuilt and submitted through
// the fog, the guide panel painted over it; the custom-night menu with the whole roster unlocked,
// faded in, a tile hovered so that its text is laid out in the window; and the extras hub with every
// tile shown and one outlined under the pointer.
//   cpu_ms          CPU time of the game's thread for the whole frame
//   driver_draw_ms  the part of it spent inside the driver's draw calls
//   draw_calls      draw calls of the frame
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "foundation/game_manager.h"
#include "foundation/save_data.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/stats.h"
#include "runtime/harness.h"

namespace {

// The room entered and run for its settling frames (the title's intro and glide; the viewer's bars).
std::unique_ptr<rt::Harness> room(const std::string& name, long settle,
                                  const std::function<void(rt::Harness&)>& prepare = {}) {
  rt::Harness::Options o;
  o.gl = true;
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot() || !rt::gfx::using_gl()) return nullptr;
  if (prepare) prepare(*h);
  h->goto_room(name);
  h->run(settle);
  return h;
}

void frames_of(benchmark::State& state, const std::string& name, long settle,
               const std::function<void(rt::Harness&)>& prepare = {}) {
  auto h = room(name, settle, prepare);
  if (!h) return state.SkipWithError("no GL context on the offscreen driver");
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

void BM_CustomNightMenuWithATileHovered(benchmark::State& state) {
  frames_of(state, "CustomNightMenu", 40, [](rt::Harness& h) {
    for (int id = 0; id < 47; ++id) global::UnlockedAnimatronics[static_cast<size_t>(id)] = true;
    h.mouse(120, 90);
  });
}
BENCHMARK(BM_CustomNightMenuWithATileHovered)->Unit(benchmark::kMillisecond);

void BM_ExtrasHubWithATileOutlined(benchmark::State& state) {
  frames_of(state, "Extras", 60, [](rt::Harness& h) {
    global::DevMode = true;  // every tile shown
    h.mouse(320, 120);
  });
}
BENCHMARK(BM_ExtrasHubWithATileOutlined)->Unit(benchmark::kMillisecond);

}  // namespace
