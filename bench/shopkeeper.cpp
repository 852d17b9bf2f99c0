// The shop page's cost with the shopkeeper shown: one office frame with the monitor up on the shop, with
// him and without him (his instance deactivated), headless and through the GL back end on the offscreen
// driver; the difference is what he costs. depth1_cpu_ms is the CPU time of the draw handlers at his depth
// (the shop's rows, and him when he is there). Also a King's Prize wheel spinning over the office.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "foundation/input_slots.h"
#include "office/night/night_state.h"
#include "office/shop/items/kings_prize.h"
#include "office/shop/shopkeeper.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/stats.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

// Two probes drawn just before and just after the monitor's controls and the shopkeeper, who all draw at
// depth -1: the CPU time between them is that of those draw handlers (the shop's rows and him).
double g_before = 0, g_depth1_cpu = 0;
class oKeeperTimerBefore : public rt::Instance {
  NG_OBJECT(oKeeperTimerBefore, rt::Instance)
  void on_draw() override { g_before = rt::gfx::thread_cpu_ms(); }
};
class oKeeperTimerAfter : public rt::Instance {
  NG_OBJECT(oKeeperTimerAfter, rt::Instance)
  void on_draw() override { g_depth1_cpu += rt::gfx::thread_cpu_ms() - g_before; }
};

std::unique_ptr<rt::Harness> office(bool gl) {
  rt::Harness::Options o;
  o.gl = gl;
  o.sets = {{"Night", "3"}};
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot()) return nullptr;
  h->goto_room("Office");
  h->mouse(150, 250);
  h->run(2);
  return h;
}

// Runs frames under the benchmark's loop; on GL it counts, per frame:
//   cpu_ms      CPU time of the game's thread for the whole frame
//   all_cpu_ms  CPU time of every thread of the frame with the GPU finished, the rasteriser's among them
//   frame_ms    wall time of the frame with the GPU finished (the software rasteriser's fill included)
//   draw_calls  draw calls of the frame
void measure(benchmark::State& state, rt::Harness& h, bool gl) {
  if (gl) rt::gfx::set_timing(true);
  double cpu = 0, wall = 0, all = 0;
  long calls = 0;
  for (auto _ : state) {
    global::Power = 100;
    global::Temperature = 0;
    global::Timer = 100;  // the night never reaches 6 AM
    auto w0 = std::chrono::steady_clock::now();
    double c0 = gl ? rt::gfx::thread_cpu_ms() : 0, a0 = gl ? rt::gfx::process_cpu_ms() : 0;
    h.run(1);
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

// Arg 0: headless or GL; arg 1: without or with the shopkeeper.
void BM_ShopPageFrame(benchmark::State& state) {
  const bool gl = state.range(0) != 0, with_him = state.range(1) != 0;
  auto h = office(gl);
  if (!h) return state.SkipWithError("boot failed");
  h->tap(game::input_binding(game::slot::Monitor));
  h->run(30);
  h->tap(game::input_binding(game::slot::ShopSystem));
  h->run(3);
  game::oCogwell* keeper = rt::instance_first<game::oCogwell>();
  if (!keeper || !keeper->Shown) return state.SkipWithError("the shopkeeper is not shown");
  if (!with_him) rt::instance_deactivate(keeper);
  rt::instance_create_depth<oKeeperTimerBefore>(0, 0, -0.5);
  rt::instance_create_depth<oKeeperTimerAfter>(0, 0, -1.5);
  h->run(1);
  g_depth1_cpu = 0;
  measure(state, *h, gl);
  if (gl) state.counters["depth1_cpu_ms"] = g_depth1_cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ShopPageFrame)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// Arg 0: headless or GL. A wheel spinning (made anew before it stops) over the office.
void BM_KingsPrizeFrame(benchmark::State& state) {
  const bool gl = state.range(0) != 0;
  auto h = office(gl);
  if (!h) return state.SkipWithError("boot failed");
  rt::Ref<game::oShopItem_KingsPrize> wheel;
  auto fresh = [&] {
    if (wheel) rt::instance_destroy(wheel.get());
    wheel = rt::instance_create_depth<game::oShopItem_KingsPrize>(320, -32, 0);
  };
  fresh();
  if (gl) rt::gfx::set_timing(true);
  double cpu = 0;
  for (auto _ : state) {
    global::Power = 100;
    global::Temperature = 0;
    global::Timer = 100;
    if (!wheel || wheel->Frame >= 190) fresh();
    double c0 = gl ? rt::gfx::thread_cpu_ms() : 0;
    h->run(1);
    if (gl) cpu += rt::gfx::thread_cpu_ms() - c0;
  }
  if (!gl) return;
  rt::gfx::set_timing(false);
  state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_KingsPrizeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
