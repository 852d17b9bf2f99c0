// Where a frame's GPU time goes, pass by pass, on the GL back end: the office frame, the monitor up on
// the cameras and the shop page with the shopkeeper. Every draw, clear, copy and the present are timed
// with the GPU finished around them (so the sum is above the frame's own cost, which overlaps work); the
// frame's passes are printed once to stderr, grouped by target, shader and blending.
//   passes_ms  the sum of the traced passes of a frame
//   passes     pieces of GPU work of a frame
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "foundation/input_slots.h"
#include "office/night/night_state.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/stats.h"
#include "runtime/harness.h"

namespace {

std::unique_ptr<rt::Harness> scene(int which) {
  rt::Harness::Options o;
  o.gl = true;
  o.sets = {{"Night", "3"}};
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot() || !rt::gfx::using_gl()) return nullptr;
  h->goto_room("Office");
  h->mouse(150, 250);
  h->run(2);
  if (which >= 1) {
    h->tap(game::input_binding(game::slot::Monitor));
    h->run(30);
  }
  if (which == 2) {
    h->tap(game::input_binding(game::slot::ShopSystem));
    h->run(3);
  }
  return h;
}

void print(const char* name, const std::vector<rt::gfx::PassCost>& passes) {
  std::map<std::string, std::pair<int, double>> groups;
  std::vector<std::string> order;
  for (const rt::gfx::PassCost& p : passes) {
    std::string key = p.what + " " + p.target + (p.shader.empty() ? "" : " " + p.shader) +
                      (p.what == "draw" ? (p.blended ? " blended" : " opaque") : "");
    if (std::getenv("NG_EACH_PASS"))
      key = std::to_string(order.size()) + " " + key + " " + std::to_string(p.vertices) + " tex " +
            p.texture + " " + p.label + " box " + std::to_string(static_cast<int>(p.x0)) + "," +
            std::to_string(static_cast<int>(p.y0)) + "-" + std::to_string(static_cast<int>(p.x1)) + "," +
            std::to_string(static_cast<int>(p.y1));
    if (!groups.count(key)) order.push_back(key);
    groups[key].first++;
    groups[key].second += p.ms;
  }
  std::fprintf(stderr, "%s:\n", name);
  for (const std::string& k : order)
    std::fprintf(stderr, "  %7.2f ms  %3d x  %s\n", groups[k].second, groups[k].first, k.c_str());
}

// Arg: 0 the office, 1 the monitor up on the cameras, 2 the shop page.
void BM_FramePasses(benchmark::State& state) {
  auto h = scene(static_cast<int>(state.range(0)));
  if (!h) return state.SkipWithError("no GL context on the offscreen driver");
  rt::gfx::set_pass_trace(true);
  double total = 0;
  long count = 0;
  std::vector<rt::gfx::PassCost> last;
  for (auto _ : state) {
    global::Power = 100;
    global::Temperature = 0;
    global::Timer = 100;
    h->run(1);
    last = rt::gfx::last_frame_passes();
    for (const rt::gfx::PassCost& p : last) total += p.ms;
    count += static_cast<long>(last.size());
  }
  rt::gfx::set_pass_trace(false);
  static bool printed[3] = {false, false, false};
  const char* names[3] = {"office", "monitor up", "shop page"};
  // Printed from a run long enough to have settled (the first runs are a few frames after the start).
  if (!printed[state.range(0)] && state.iterations() >= 30) {
    printed[state.range(0)] = true;
    print(names[state.range(0)], last);
  }
  double n = static_cast<double>(state.iterations());
  state.counters["passes_ms"] = total / n;
  state.counters["passes"] = static_cast<double>(count) / n;
}
BENCHMARK(BM_FramePasses)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
