// Cost of a frame of the final boss's interlude through the GL back end on the offscreen driver: the
// hub with the boss's manager drawing its interlude (backdrop of pizzas and horses, hearts, count, the
// spinning head and a pop-up) into its overlay and composing the screen with it.
//   frame_cpu_ms    the calling thread's CPU for the whole frame, its submission included
//   overlay_cpu_ms  of it, the manager's draw-end (the cycle and the overlay's drawing)
#include <benchmark/benchmark.h>

#include <memory>

#include "bosses/grumwald/grumwald_manager.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/stats.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

double g_started = 0, g_spent = 0;

// Drawn in the draw-end just before the manager (deeper), it starts the clock; the one just after stops it.
class oOverlayClockStart : public rt::Instance {
  NG_OBJECT(oOverlayClockStart, rt::Instance)
  void on_draw() override {}
  void on_draw_end() override {
    rt::gfx::flush_pending();
    g_started = rt::gfx::thread_cpu_ms();
  }
};
class oOverlayClockStop : public rt::Instance {
  NG_OBJECT(oOverlayClockStop, rt::Instance)
  void on_draw() override {}
  void on_draw_end() override {
    rt::gfx::flush_pending();
    g_spent += rt::gfx::thread_cpu_ms() - g_started;
  }
};

void BM_GrumwaldInterludeFrame(benchmark::State& state) {
  rt::Harness::Options o;
  o.gl = true;
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot()) return state.SkipWithError("boot failed");
  rt::register_type<oOverlayClockStart>();
  rt::register_type<oOverlayClockStop>();
  global::Night = game::kLastNight;
  global::Route = game::route::kUltimate;
  global::Difficulty = game::difficulty::kEasy;
  h->goto_room("GrumwaldHome");
  auto* m = rt::instance_create_depth<game::oGrumwaldManager>(0, 0, 0);
  // The fifth microgame ended: a speed-up pop-up over the backdrop, four hearts round the big pizza.
  m->MicrogameNumber = 4;
  m->end_microgame();
  h->run(40);  // the hub again, restarted by the end of the microgame
  rt::instance_create_depth<oOverlayClockStart>(0, 0, 1);
  rt::instance_create_depth<oOverlayClockStop>(0, 0, -1);
  h->run(1);
  rt::gfx::set_timing(true);
  g_spent = 0;
  double frame_cpu = 0;
  for (auto _ : state) {
    m->Frame = 60;  // inside the backdrop's part of the interlude, every iteration
    const double t0 = rt::gfx::thread_cpu_ms();
    h->run(1);
    frame_cpu += rt::gfx::thread_cpu_ms() - t0;
  }
  rt::gfx::set_timing(false);
  if (h->room() != "GrumwaldHome" || m->Lives != 4) state.SkipWithError("the interlude is not running");
  const double n = static_cast<double>(state.iterations());
  state.counters["frame_cpu_ms"] = frame_cpu / n;
  state.counters["overlay_cpu_ms"] = g_spent / n;
}
BENCHMARK(BM_GrumwaldInterludeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
