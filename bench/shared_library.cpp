// The shared library where it runs every frame: the game timer's text, the trophy toasts at their most
// (four queued by the title room's collection check) with a stack of notices, a scroll bar, and the
// menu-order sort of the roster.
#include <benchmark/benchmark.h>

#include "foundation/save_data.h"
#include "foundation/trophies.h"
#include "foundation/ui_functions.h"
#include "rooms/game_boot.h"
#include "runtime/harness.h"
#include "runtime/instance.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace {

void BM_FormatAsTimerWithHundredths(benchmark::State& state) {
  double t = 3725.25;
  size_t n = 0;
  for (auto _ : state) {
    n += game::format_as_timer(t, true).size();
    t += 1.0 / 60;
  }
  benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_FormatAsTimerWithHundredths);

// One frame of toasts and notices: the drawing (headless, so only the layout and state work) and the
// movement of four toasts and five notices.
void BM_ToastsAndNoticesOfOneFrame(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) return state.SkipWithError("boot failed");
  auto refill = [] {
    global::UnlockedTrophies.assign(48, false);
    global::TrophyQueue.clear();
    for (game::Trophy t : {game::Trophy::UnlockEveryMinigame, game::Trophy::CompleteGallery,
                           game::Trophy::UnlockAllAnimatronics, game::Trophy::SalvageAllRegulars})
      game::get_trophy(t);
    rt::instance_destroy_all<game::oNotificationWindow>();
    for (int i = 0; i < 5; ++i) game::notification("Blocked Jollock Tobbin!", 30);
  };
  refill();
  long frames = 0;
  for (auto _ : state) {
    game::draw_trophy_toasts();
    for (game::oNotificationWindow* n : rt::instances_of<game::oNotificationWindow>()) n->on_post_draw();
    if (++frames % 100 == 0) {
      state.PauseTiming();
      refill();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_ToastsAndNoticesOfOneFrame)->Unit(benchmark::kMicrosecond);

void BM_ScrollBarOfOneFrame(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) return state.SkipWithError("boot failed");
  game::ScrollBar bar;
  for (auto _ : state) {
    bar = game::scroll_bar(bar.offset, bar.dragging, -16 * 30, 30, 640, 330, 336, 56);
    benchmark::DoNotOptimize(bar);
  }
}
BENCHMARK(BM_ScrollBarOfOneFrame);

void BM_SortRosterByLocation(benchmark::State& state) {
  std::vector<int> ids(48);
  for (int i = 0; i < 48; ++i) ids[static_cast<size_t>(i)] = 47 - i;
  for (auto _ : state) {
    std::vector<int> copy = ids;
    rt::shuffle(copy);
    game::sort_ids_by_location(copy);
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_SortRosterByLocation);

}  // namespace
