// Cost of one office frame on the GL back end (offscreen driver): the night's step, the guard's 3D view,
// the four wall paintings from the office layers, the box, the UI surface with the darkness and the HUD,
// and the composed screen, with the pointer turning the view. With office sprites on the wall layers
// (a dozen body parts and props spread over the walls) as a busy night has them.
//   cpu_ms          CPU time of the game's thread for the whole frame (logic, drawing, the driver's calls)
//   driver_draw_ms  the part of it spent inside the driver's draw calls (a software rasteriser's
//                   vertex and set-up stages run there)
//   frame_ms        wall time of the frame with the GPU finished
//   all_cpu_ms      CPU time of every thread of the frame with the GPU finished (the rasteriser's
//                   threads among them): the figure that other work on the machine disturbs least
//   draw_calls      draw calls of the frame
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "office/view/office_box.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/stats.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

std::unique_ptr<rt::Harness> office(int parts) {
  rt::Harness::Options o;
  o.gl = true;
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot() || !rt::gfx::using_gl()) return nullptr;
  h->goto_room("Office");
  const char* layers[] = {game::kLayerBehindWall, game::kLayerOnWall, game::kLayerInFrontOfWall};
  for (int k = 0; k < parts; ++k) {
    auto* p = static_cast<game::oOfficeSprite*>(rt::instance_create_layer(
        600 + k * 120, 560 + (k % 4) * 60, layers[k % 3], game::oOfficeSprite::static_type()));
    p->sprite_index = game::sCabinetStickers;
    p->image_index = k;
    p->DrawDepth = k % 5;
  }
  h->run(2);
  return h;
}

void BM_OfficeFrame(benchmark::State& state) {
  auto h = office(static_cast<int>(state.range(0)));
  if (!h) return state.SkipWithError("no GL context on the offscreen driver");
  rt::gfx::set_timing(true);
  double cpu = 0, driver = 0, wall = 0, all = 0;
  long calls = 0, frame = 0;
  for (auto _ : state) {
    // The pointer sweeps across the screen, so the view keeps turning.
    h->mouse(320 + 300 * ((frame % 120) / 60.0 - 1), 180);
    ++frame;
    auto w0 = std::chrono::steady_clock::now();
    double c0 = rt::gfx::thread_cpu_ms(), a0 = rt::gfx::process_cpu_ms();
    h->run(1);
    cpu += rt::gfx::thread_cpu_ms() - c0;
    rt::gfx::finish_gpu();
    wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count();
    all += rt::gfx::process_cpu_ms() - a0;
    driver += rt::gfx::last_frame_stats().driver_draw_ms;
    calls = rt::gfx::last_frame_stats().draw_calls;
  }
  rt::gfx::set_timing(false);
  double n = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = cpu / n;
  state.counters["driver_draw_ms"] = driver / n;
  state.counters["frame_ms"] = wall / n;
  state.counters["all_cpu_ms"] = all / n;
  state.counters["draw_calls"] = static_cast<double>(calls);
}
// The argument: office sprites on the wall layers.
BENCHMARK(BM_OfficeFrame)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace
