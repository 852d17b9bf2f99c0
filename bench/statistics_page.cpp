// Costs of the extras' statistics page:
//   BM_StatisticsFrame/N  a frame of the page on tab N (0 General, 1 Deaths, 4 Upgrades) through the GL
//                         back end on the offscreen driver, every counter raised so that every row shows
//                         with its bar: stats_cpu_ms, the calling thread's CPU for the page's draw (the
//                         content surface with the copy of the screen behind it, the rows, the window, the
//                         tabs and the scroll bar), its submission included
//   BM_StatisticsBuild/N  building the rows of tab N, as its click does: build_ms per build
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "extras/hub/extras_hub.h"
#include "extras/pages/statistics_page.h"
#include "foundation/save_data.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/stats.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

double g_started = 0, g_spent = 0;

class oStatisticsClockStart : public rt::Instance {
  NG_OBJECT(oStatisticsClockStart, rt::Instance)
  void on_draw() override {
    rt::gfx::flush_pending();
    g_started = rt::gfx::thread_cpu_ms();
  }
};
class oStatisticsClockStop : public rt::Instance {
  NG_OBJECT(oStatisticsClockStop, rt::Instance)
  void on_draw() override {
    rt::gfx::flush_pending();
    g_spent += rt::gfx::thread_cpu_ms() - g_started;
  }
};

void fill_records() {
  std::fill(global::UnlockedAnimatronics.begin(), global::UnlockedAnimatronics.end(), true);
  std::fill(global::UnlockedMinigames.begin(), global::UnlockedMinigames.end(), true);
  for (size_t i = 0; i < global::DeathRecord.size(); ++i) global::DeathRecord[i] = static_cast<int>(i % 9 + 1);
  for (size_t i = 0; i < global::SalvageRecord.size(); ++i) global::SalvageRecord[i] = static_cast<int>(i % 5 + 1);
  for (size_t i = 0; i < global::UpgradeRecord.size(); ++i) global::UpgradeRecord[i] = static_cast<int>(i % 7 + 1);
  for (auto& row : global::ClearedEndings) std::fill(row.begin(), row.end(), 1);
}

void BM_StatisticsFrame(benchmark::State& state) {
  rt::Harness::Options o;
  o.gl = true;
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot()) return state.SkipWithError("boot failed");
  rt::register_type<oStatisticsClockStart>();
  rt::register_type<oStatisticsClockStop>();
  fill_records();
  h->goto_room("Extras");
  h->run(40);
  auto* hub = rt::instance_first<game::oExtras>();
  if (!hub) return state.SkipWithError("no hub");
  hub->open_page(4);
  auto* page = rt::instance_first<game::oExtras_Statistics>();
  if (!page) return state.SkipWithError("no statistics page");
  page->get_stats(static_cast<int>(state.range(0)));
  rt::instance_create_depth<oStatisticsClockStart>(0, 0, page->depth + 0.5);
  rt::instance_create_depth<oStatisticsClockStop>(0, 0, page->depth - 0.5);
  h->mouse(300, 200);
  h->run(60);  // slid into place
  rt::gfx::set_timing(true);
  g_spent = 0;
  for (auto _ : state) h->run(1);
  rt::gfx::set_timing(false);
  if (!page->Active || page->WindowOffset > 0.5) state.SkipWithError("the page is not in place");
  state.counters["stats_cpu_ms"] = g_spent / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StatisticsFrame)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_StatisticsBuild(benchmark::State& state) {
  rt::Harness::Options o;
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot()) return state.SkipWithError("boot failed");
  fill_records();
  double spent = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    auto b = game::build_stats(static_cast<game::StatsPage>(state.range(0)));
    spent += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(b);
  }
  state.counters["build_ms"] = spent / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StatisticsBuild)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
