// Cost of the held items that act: one office frame with the three timed items working and the Death
// Coin's picker open over 12 entries, against the same frame with nothing held; headless (the night's
// logic and every draw call dispatched) and on the GL back end (offscreen driver).
//   cpu_ms      CPU time of the game's thread for the whole frame
//   frame_ms    wall time of the frame with the GPU finished
//   draw_calls  draw calls of the frame
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "foundation/run_predicates.h"
#include "office/night/night_state.h"
#include "office/shop/items/ar_mask.h"
#include "office/shop/items/death_coin.h"
#include "office/shop/items/laser_doors.h"
#include "office/shop/items/snowcone.h"
#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/stats.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

// Room Office on night 3 with every roster object active; with items, the three timed items switched on
// and a coin's picker open (as many entries as the roster objects of the build, up to 12 shown here).
std::unique_ptr<rt::Harness> office(bool gl, bool items) {
  rt::Harness::Options o;
  o.gl = gl;
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot() || (gl && !rt::gfx::using_gl())) return nullptr;
  h->goto_room("Office");
  global::AILevels.assign(game::anim::kRosterCount, 10);
  global::NightSpeedup = 1;  // an hour of work outlasts the run
  if (!items) return h;
  rt::instance_create_depth<game::oShopItem_LaserDoors>(0, 0, 0);
  rt::instance_create_depth<game::oShopItem_ARMask>(0, 0, 0);
  rt::instance_create_depth<game::oShopItem_Snowcone>(0, 0, 0);
  auto* coin = rt::instance_create_depth<game::oShopItem_DeathCoin>(0, 0, 0);
  h->run(30);
  for (int slot = 0; slot < 4; ++slot) {
    h->click(104 + 32 * slot, 18);
    h->run(2);
  }
  // With no roster objects in the build the coin is refused; the picker then shows every roster ID.
  if (!coin->Active) {
    coin->Killables.clear();
    for (int id = 0; id < 12; ++id) coin->Killables.push_back(id);
    coin->Active = true;
  }
  h->mouse(320, 180);  // over a tile
  h->run(60);
  return h;
}

void measure(benchmark::State& state, bool gl) {
  auto h = office(gl, state.range(0) != 0);
  if (!h) return state.SkipWithError("no GL context on the offscreen driver");
  if (gl) rt::gfx::set_timing(true);
  double cpu = 0, wall = 0;
  long calls = 0;
  for (auto _ : state) {
    auto w0 = std::chrono::steady_clock::now();
    double c0 = rt::gfx::thread_cpu_ms();
    h->run(1);
    cpu += rt::gfx::thread_cpu_ms() - c0;
    if (gl) rt::gfx::finish_gpu();
    wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count();
    calls = rt::gfx::last_frame_stats().draw_calls;
  }
  if (gl) rt::gfx::set_timing(false);
  double n = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = cpu / n;
  state.counters["frame_ms"] = wall / n;
  state.counters["draw_calls"] = static_cast<double>(calls);
}

void BM_HeldItemsHeadless(benchmark::State& state) {
  measure(state, false);
}
void BM_HeldItemsGl(benchmark::State& state) {
  measure(state, true);
}
// The argument: 0 nothing held, 1 the three timed items working and the picker open. The runs stay
// within the items' hour of work (3,600 frames at normal speed).
BENCHMARK(BM_HeldItemsHeadless)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_HeldItemsGl)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
