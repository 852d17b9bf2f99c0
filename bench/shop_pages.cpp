// One office frame with the monitor up on each of its pages (headless: every step and draw handler runs,
// the pixels are dropped), against the 16.7 ms budget: the cameras for comparison, the vent map with its
// fifteen cells, the shop with its twelve rows (one hovered), the games page with its list.
#include <benchmark/benchmark.h>

#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "office/games_page.h"
#include "office/monitor.h"
#include "office/night_state.h"
#include "office/shop_catalogue.h"
#include "office/vents.h"
#include "rooms/game_boot.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

const std::string kPages[4] = {game::monitor_system::kCameras, game::monitor_system::kVents,
                               game::monitor_system::kShop, game::monitor_system::kGames};

void BM_OfficeFrameOnMonitorPage(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) return state.SkipWithError("boot failed");
  global::Night = 3;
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
  if (h.room() != "Office" || global::MonitorSystem != page) return state.SkipWithError("left the page");
  state.SetLabel(page);
}
BENCHMARK(BM_OfficeFrameOnMonitorPage)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
