// Cost of 2D drawing: 5,000 sprites from 50 textures a frame (100 sprites a texture, turned) through the
// GL back end on the offscreen driver.
//   front_end_cpu_ms  the runtime's own work (vertices, batching, state) with no batch sent
//   backend_cpu_ms    the calling thread's CPU for the whole submission minus the driver's draw calls
//   driver_draw_ms    the calling thread's CPU inside the driver's draw calls: on the software
//                     rasteriser its vertex and triangle-setup stages (GPU work done by the CPU)
//   raster_ms         the time the rasteriser's threads then need to finish the frame
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/stats.h"
#include "runtime/platform.h"
#include "runtime/room.h"

namespace {

double wall_ms() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

bool open_gl() {
  static bool ok = [] {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string err;
    if (!rt::platform::has_window() && !rt::platform::open_window(1280, 720, false, true, &err)) return false;
    return rt::gfx::using_gl() || (rt::gfx::init(true) && rt::gfx::using_gl());
  }();
  return ok;
}

const std::vector<int>& sprites() {
  static std::vector<int> ids = [] {
    std::vector<int> out;
    for (int k = 0; k < 50; ++k) {
      rt::SpriteInfo info;
      info.name = "sBench" + std::to_string(k);
      info.width = 24;
      info.height = 24;
      info.xorigin = 12;
      info.yorigin = 12;
      out.push_back(rt::sprites::add(info));
    }
    return out;
  }();
  return ids;
}

void draw_5000() {
  const std::vector<int>& s = sprites();
  for (int t = 0; t < 50; ++t)
    for (int i = 0; i < 100; ++i)
      rt::draw_sprite_ext(s[static_cast<size_t>(t)], 0, (i * 37 + t * 11) % 640, (i * 13 + t * 29) % 360, 1,
                          1, (i * 7) % 360, 0xFFFFFF, 1);
  rt::gfx::flush_pending();
}

struct Totals {
  double submit = 0, driver = 0, raster = 0;
  long calls = 0, changes = 0;
};

void frame(Totals& t, bool discard) {
  rt::gfx::set_discard_draws(discard);
  rt::gfx::frame_begin();
  rt::gfx::world_begin(rt::RoomView{});
  rt::gfx::reset_current_stats();
  double c0 = rt::gfx::thread_cpu_ms();
  draw_5000();
  t.submit += rt::gfx::thread_cpu_ms() - c0;
  const rt::gfx::Stats& s = rt::gfx::current_stats();
  t.driver += s.driver_draw_ms;
  t.calls = s.draw_calls;
  t.changes = s.texture_changes;
  double w0 = wall_ms();
  rt::gfx::world_end();
  rt::gfx::present_app_surface();
  rt::gfx::gui_begin();
  rt::gfx::frame_end();
  rt::gfx::finish_gpu();
  t.raster += wall_ms() - w0;
  rt::gfx::set_discard_draws(false);
}

void BM_Sprites5000From50Textures(benchmark::State& state) {
  if (!open_gl()) {
    state.SkipWithError("no GL context on the offscreen driver");
    return;
  }
  rt::gfx::set_timing(true);
  Totals front, gl;
  for (auto _ : state) {
    frame(front, true);
    frame(gl, false);
  }
  rt::gfx::set_timing(false);
  double n = static_cast<double>(state.iterations());
  state.counters["front_end_cpu_ms"] = front.submit / n;
  state.counters["backend_cpu_ms"] = (gl.submit - gl.driver) / n;
  state.counters["driver_draw_ms"] = gl.driver / n;
  state.counters["raster_ms"] = gl.raster / n;
  state.counters["draw_calls"] = static_cast<double>(gl.calls);
  state.counters["texture_changes"] = static_cast<double>(gl.changes);
}
BENCHMARK(BM_Sprites5000From50Textures)->Unit(benchmark::kMillisecond);

}  // namespace
