// The office library's cost where it runs often: the queries every roster object makes each frame, a
// beartrap block (the attacker destroyed and made again, a toast), and building the description table.
#include <benchmark/benchmark.h>

#include "foundation/trophies.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/shop/items/passive_items.h"
#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "roster/contract.h"
#include "roster/descriptions.h"
#include "runtime/harness.h"
#include "runtime/instance.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace {

// 48 roster objects asking who else is active, whether the mask is on, and drawing camera art.
void BM_RosterQueriesOfOneFrame(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) return state.SkipWithError("boot failed");
  h.goto_room("Office");  // places the roster, Jollock Tobbin among it
  global::AILevels.assign(48, 10);
  int active = 0;
  for (auto _ : state) {
    for (int id = 0; id < game::anim::kRosterCount; ++id) {
      active += game::character_active((id + 27) % game::anim::kRosterCount);
      active += game::wearing_mask();
      game::draw_on_cam(id, 3);
    }
  }
  benchmark::DoNotOptimize(active);
}
BENCHMARK(BM_RosterQueriesOfOneFrame)->Unit(benchmark::kMicrosecond);

void BM_BeartrapBlock(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) return state.SkipWithError("boot failed");
  h.goto_room("Office");  // places the roster, Jollock Tobbin among it
  for (auto _ : state) {
    rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
    game::jumpscare(27);
    state.PauseTiming();
    rt::instance_destroy_all<game::oNotificationWindow>();
    h.run(1);  // the sweep of destroyed instances
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BeartrapBlock)->Unit(benchmark::kMicrosecond);

void BM_ResetDescriptions(benchmark::State& state) {
  for (auto _ : state) game::reset_descriptions();
  benchmark::DoNotOptimize(global::Descriptions.data());
}
BENCHMARK(BM_ResetDescriptions)->Unit(benchmark::kMicrosecond);

}  // namespace
