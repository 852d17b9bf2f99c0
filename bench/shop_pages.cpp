// One office frame with the monitor up on each of its pages (headless: every step and draw handler runs,
// the pixels are dropped), against the 16.7 ms budget: the cameras for comparison, the vent map with its
// fifteen cells, the shop with its twelve rows (one hovered), the games page with its list.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "office/monitor/games_page.h"
#include "office/monitor/monitor.h"
#include "office/monitor/vents.h"
#include "office/night/night_state.h"
#include "office/shop/items/golden_cupcake.h"
#include "office/shop/items/passive_items.h"
#include "office/shop/shop_catalogue.h"
#include "office/shop/shop_purchase.h"
#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

const std::string kPages[4] = {game::monitor_system::kCameras, game::monitor_system::kVents,
                               game::monitor_system::kShop, game::monitor_system::kGames};

void BM_OfficeFrameOnMonitorPage(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) return state.SkipWithError("boot failed");
  // A custom night with nobody at a level: no animatronic ends the run however long it lasts.
  global::Night = game::NightValue::Custom();
  std::fill(global::AILevels.begin(), global::AILevels.end(), 0);
  global::SalvagedMinigames = {true, true, true, true, true};
  h.goto_room("Office");
  h.tap(game::input_binding(game::slot::Monitor));
  h.run(2);
  const std::string& page = kPages[state.range(0)];
  game::switch_system(page);
  h.mouse(174, 74);  // over a shop row, a vent cell's gap, a game row
  h.run(2);
  if (global::MonitorSystem != page) return state.SkipWithError("the page did not open");
  for (auto _ : state) {
    global::Timer = 60;  // the night never reaches 6 AM
    global::Power = 100;
    global::Temperature = 0;
    h.run(1);
  }
  if (h.room() != "Office" || global::MonitorSystem != page)
    return state.SkipWithError(("left the page for " + h.room() + " " + global::MonitorSystem +
                                " killed by " + std::to_string(global::Jumpscare))
                                   .c_str());
  state.SetLabel(page);
}
BENCHMARK(BM_OfficeFrameOnMonitorPage)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The shop page with five held items in the row, the pointer on the cupcake (its value tag) and a
// purchase refused every frame (the checks, the refusal text and its sound).
void BM_ShopFrameWithAFullRow(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) return state.SkipWithError("boot failed");
  global::Night = game::NightValue::Custom();  // nobody at a level, as above
  std::fill(global::AILevels.begin(), global::AILevels.end(), 0);
  global::UnlockedAnimatronics.assign(70, true);  // the first-item pointer already seen
  h.goto_room("Office");
  h.tap(game::input_binding(game::slot::Monitor));
  h.run(2);
  game::switch_system(game::monitor_system::kShop);
  for (int i = 0; i < 4; ++i) rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  rt::instance_create_depth<game::oShopItem_GoldenCupcake>(0, 0, 0);
  h.run(60);
  h.mouse(88 + 4 * 32 + 16, 18);
  h.run(1);
  for (auto _ : state) {
    global::Timer = 60;
    global::Power = 100;
    global::Temperature = 0;
    h.run(1);
  }
  if (rt::instance_number<game::oShopItem>() != 5) return state.SkipWithError("the row changed");
}
BENCHMARK(BM_ShopFrameWithAFullRow)->Unit(benchmark::kMicrosecond);

void BM_PurchaseChecks(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) return state.SkipWithError("boot failed");
  h.goto_room("Office");
  std::vector<game::oCamButtonShopItem*> rows = game::shop_rows();
  int refused = 0;
  for (auto _ : state)
    for (game::oCamButtonShopItem* r : rows) refused += game::purchase_refusal(*r).has_value();
  benchmark::DoNotOptimize(refused);
}
BENCHMARK(BM_PurchaseChecks)->Unit(benchmark::kMicrosecond);

}  // namespace
