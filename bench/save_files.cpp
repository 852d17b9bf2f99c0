// The cost of the save files: writing both (text, zero byte, atomic write with its flushes to disk) and
// reading both back, on a save folder of the real game.
#include <benchmark/benchmark.h>

#include "foundation/save_data.h"
#include "rooms/game_boot.h"
#include "runtime/harness.h"
#include "runtime/log.h"

namespace {

// A run well under way, so that the files hold what a long play leaves in them.
void fill_a_played_game() {
  global::Night = 5;
  global::AllTimeSalvages = {0, 1, 2, 3, 16, 14, 7, 9, 21, 30, 33, 41};
  global::Upgrades = {1, 4, 7, 12, 19, 22};
  global::RunEarnings = 1234.56;
  global::RunTime = 7341.016666;
  global::Playtime = 98765.43;
  for (size_t i = 0; i < global::UnlockedAnimatronics.size(); i += 2) global::UnlockedAnimatronics[i] = true;
  for (size_t i = 0; i < global::DeathRecord.size(); ++i) global::DeathRecord[i] = static_cast<int>(i * 3);
  global::UnlockFlags = {"SawTheBasement", "MetTheShopkeeper", "EndingGood", "EndingEvil", "FoundAllBoards"};
  global::HiScoresOverall = {61.35, 12000, 450, 9, 77.5, 3100, 88, 102.25, 4, 15, 600};
}

void BM_WriteBothSaveFiles(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) {
    state.SkipWithError("boot failed");
    return;
  }
  fill_a_played_game();
  for (auto _ : state) {
    bool ok = game::create_save() && game::save_permanent_data();
    if (!ok) state.SkipWithError("a save failed");
    rt::clear_logs();
  }
}
BENCHMARK(BM_WriteBothSaveFiles)->Unit(benchmark::kMillisecond);

void BM_LoadBothSaveFiles(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) {
    state.SkipWithError("boot failed");
    return;
  }
  fill_a_played_game();
  game::create_save();
  game::save_permanent_data();
  for (auto _ : state) {
    bool ok = game::load_save() && game::load_permanent_data();
    if (!ok) state.SkipWithError("a load failed");
    rt::clear_logs();
  }
}
BENCHMARK(BM_LoadBothSaveFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
