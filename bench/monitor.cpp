// The monitor's cost: one office frame with the monitor up on each system (headless, and through the GL
// back end on the offscreen driver), the camera radar's reading of the roster, and the art the monitor
// draws in code on first use.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "foundation/input_slots.h"
#include "office/monitor/art/monitor_art.h"
#include "office/monitor/cam_buttons.h"
#include "office/monitor/monitor.h"
#include "office/night/night_state.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/stats.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

// Office with the monitor up, the second radar on, and the pointer over the feed.
std::unique_ptr<rt::Harness> raised_monitor(bool gl) {
  rt::Harness::Options o;
  o.gl = gl;
  o.sets = {{"Night", "3"}, {"Upgrades", "[12]"}};
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot()) return nullptr;
  h->goto_room("Office");
  h->mouse(440, 180);
  h->tap(game::input_binding(game::slot::Monitor));
  h->run(30);
  return h;
}

// Arg 0: headless or GL; arg 1: the system shown (0 Cameras, 1 Vents, 2 Shop, 3 Games). On GL, as the
// office frame's benchmark counts them:
//   cpu_ms      CPU time of the game's thread for the whole frame
//   all_cpu_ms  CPU time of every thread of the frame with the GPU finished, the rasteriser's among them
//   frame_ms    wall time of the frame with the GPU finished (a software rasteriser's fill included)
//   draw_calls  draw calls of the frame
void BM_OfficeFrameMonitorUp(benchmark::State& state) {
  const bool gl = state.range(0) != 0;
  auto h = raised_monitor(gl);
  if (!h || !global::CamUp) return state.SkipWithError("the monitor did not come up");
  const int slots[4] = {game::slot::CameraSystem, game::slot::VentsSystem, game::slot::ShopSystem,
                        game::slot::GamesSystem};
  h->tap(game::input_binding(slots[state.range(1)]));
  h->run(2);
  if (gl) rt::gfx::set_timing(true);
  double cpu = 0, wall = 0, all = 0;
  long calls = 0;
  int cam = 1;
  for (auto _ : state) {
    global::Power = 100;
    global::Temperature = 0;
    // Now and then a camera switch with its full static.
    if (state.range(1) == 0 && state.iterations() % 30 == 0) {
      cam = cam % 8 + 1;
      h->tap(game::input_binding(game::slot::Cam1 + cam - 1));
    }
    auto w0 = std::chrono::steady_clock::now();
    double c0 = gl ? rt::gfx::thread_cpu_ms() : 0, a0 = gl ? rt::gfx::process_cpu_ms() : 0;
    h->run(1);
    if (!gl) continue;
    cpu += rt::gfx::thread_cpu_ms() - c0;
    rt::gfx::finish_gpu();
    wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count();
    all += rt::gfx::process_cpu_ms() - a0;
    calls = rt::gfx::last_frame_stats().draw_calls;
  }
  if (!gl) return;
  rt::gfx::set_timing(false);
  double n = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = cpu / n;
  state.counters["frame_ms"] = wall / n;
  state.counters["all_cpu_ms"] = all / n;
  state.counters["draw_calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_OfficeFrameMonitorUp)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({1, 0})
    ->Args({1, 3})
    ->Unit(benchmark::kMicrosecond);

// One reading of the radar table (with none of the roster present, every row looks its type up).
void BM_RadarMarks(benchmark::State& state) {
  auto h = raised_monitor(false);
  if (!h) return state.SkipWithError("boot failed");
  for (auto _ : state) benchmark::DoNotOptimize(game::radar_marks());
}
BENCHMARK(BM_RadarMarks)->Unit(benchmark::kMicrosecond);

// Drawing the art in code, as the first use of each sprite makes it.
void BM_MonitorArt(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) return state.SkipWithError("boot failed");
  const auto& names = game::monitor_art_names();
  const auto k = static_cast<size_t>(state.range(0));
  if (k >= names.size()) return state.SkipWithError("no such picture");
  const std::string& name = names[k];
  state.SetLabel(name);
  int sprite = rt::sprite_find(name);
  for (auto _ : state) {
    rt::gfx::forget_sprite_pixels();
    benchmark::DoNotOptimize(rt::sprite_frame_pixels(sprite, 0));
  }
}
BENCHMARK(BM_MonitorArt)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace
