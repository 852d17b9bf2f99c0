// The night controller's cost: a whole headless night in room Office with no animatronic at a level (a
// custom night with every level 0, 12 AM to 6 AM, 21,600 frames, the fan keeping the heat off), and
// single frames with every powered tool on.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "office/night/night_state.h"
#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "runtime/harness.h"

namespace {

constexpr long kNightFrames = 21600;

int fan_key() {
  return game::setting(game::settings_page::kKeys, 11);
}

void BM_WholeNightInOffice(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto h = std::make_unique<rt::Harness>(game::boot());
    if (!h->boot()) return state.SkipWithError("boot failed");
    global::Night = game::NightValue::Custom();
    std::fill(global::AILevels.begin(), global::AILevels.end(), 0);
    h->goto_room("Office");
    h->tap(fan_key());
    state.ResumeTiming();
    h->run(kNightFrames);
    state.PauseTiming();
    if (h->room() != "NightClear") return state.SkipWithError("the night did not reach 6 AM");
    h.reset();
    state.ResumeTiming();
  }
  state.counters["per_frame"] = benchmark::Counter(
      kNightFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeNightInOffice)->Unit(benchmark::kMillisecond)->Iterations(5);

// Both doors, the monitor, the fan and the flashlight on: every branch of the tool input and the drain.
void BM_NightFrameEveryToolOn(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) return state.SkipWithError("boot failed");
  global::Night = game::NightValue(3);
  h.goto_room("Office");
  for (int slot : {6, 8, 9, 11}) h.tap(game::setting(game::settings_page::kKeys, slot));
  h.press(game::setting(game::settings_page::kKeys, 10));
  h.run(1);
  for (auto _ : state) {
    global::Power = 100;
    global::Temperature = 0;
    h.run(1);
  }
  if (global::Usage != 5) state.SkipWithError("not every tool was on");
}
BENCHMARK(BM_NightFrameEveryToolOn)->Unit(benchmark::kMicrosecond);

}  // namespace
