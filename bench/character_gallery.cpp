// Costs of the character gallery:
//   BM_GalleryDatabase   building the viewer's database (every condition met, two addon guards), as each
//                        opening of the viewer does: db_ms per build
//   BM_GalleryGridFrame  a frame of the grid through the GL back end on the offscreen driver with all 73
//                        entries shown and new, the pointer on a tile: grid_cpu_ms, the calling thread's CPU
//                        for the grid's draw, its submission included
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "extras/gallery/animatronic_select.h"
#include "extras/gallery/gallery_database.h"
#include "extras/hub/extras_hub.h"
#include "foundation/animatronic_ids.h"
#include "foundation/game_manager.h"
#include "foundation/guard_folders.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "rooms/game_boot.h"
#include "runtime/files.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/stats.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

// Milliseconds on the calling thread's CPU clock, shared by the two clock objects below: one
// stores the reading, the other adds the difference to the running sum.
double g_started = 0, g_spent = 0;

// Opens the measured span. It must draw just before the grid, or the stop clock subtracts a
// reading that also covers other instances' drawing.
class oGalleryGridClockStart : public rt::Instance {
  NG_OBJECT(oGalleryGridClockStart, rt::Instance)
  void on_draw() override {
    // Drawing queued by earlier instances is submitted before the clock is read, so its cost isn't
    // charged to the grid.
    rt::gfx::flush_pending();
    g_started = rt::gfx::thread_cpu_ms();
  }
};
class oGalleryGridClockStop : public rt::Instance {
  NG_OBJECT(oGalleryGridClockStop, rt::Instance)
  void on_draw() override {
    // The grid's own queued drawing goes out here, inside the span; without this its submission
    // would fall after the reading and be missed.
    rt::gfx::flush_pending();
    g_spent += rt::gfx::thread_cpu_ms() - g_started;
  }
};

void unlock_everything() {
  std::fill(global::UnlockedAnimatronics.begin(), global::UnlockedAnimatronics.end(), true);
  std::fill(global::ExtrasNotifs.AnimatronicsNotifs.begin(), global::ExtrasNotifs.AnimatronicsNotifs.end(),
            true);
  global::ClearedEndings[game::difficulty::kLunatic][game::route::kEvil] = 1;
  global::DevMode = true;
}

void BM_GalleryDatabase(benchmark::State& state) {
  const std::string dir = rt::make_temp_dir("ng-bench-gallery-");
  for (const char* guard : {"Amy", "Bob"}) {
    std::filesystem::create_directories(dir + "/addons/" + guard);
    rt::files::write_file_atomic(
        dir + "/addons/" + guard + "/extras_info.txt",
        R"({"FULL_NAME": "A guard", "DESCRIPTION": "Text.", "DEV_NOTES": "Notes."})");
  }
  rt::Harness::Options o;
  o.save_dir = dir;
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot()) return state.SkipWithError("boot failed");
  unlock_everything();
  game::get_folders();
  global::GuardAmount = 6;
  double spent = 0;
  size_t entries = 0;
  for (auto _ : state) {
    std::vector<int> portraits;
    // The clock spans the build alone, so db_ms leaves out deleting the portraits, which the
    // benchmark's own time includes.
    const auto t0 = std::chrono::steady_clock::now();
    auto db = game::build_gallery_database(portraits);
    spent += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    entries = db.size();
    benchmark::DoNotOptimize(db);
    // The build hands back the sprites it made through this list; deleting them each time keeps
    // them from piling up over the iterations.
    for (int s : portraits) rt::sprite_delete(s);
  }
  // 73 entries and the two addon guards written above make 75; any other count means the timed
  // build wasn't the full one.
  if (entries != 75) state.SkipWithError("the database misses entries");
  state.counters["db_ms"] = spent / static_cast<double>(state.iterations());
  // The harness goes first, since its save directory is the tree removed next.
  h.reset();
  rt::remove_tree(dir);
}
BENCHMARK(BM_GalleryDatabase)->Unit(benchmark::kMillisecond);

void BM_GalleryGridFrame(benchmark::State& state) {
  rt::Harness::Options o;
  o.gl = true;
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot()) return state.SkipWithError("boot failed");
  rt::register_type<oGalleryGridClockStart>();
  rt::register_type<oGalleryGridClockStop>();
  unlock_everything();
  h->goto_room("Extras");
  h->run(40);
  auto* hub = rt::instance_first<game::oExtras>();
  if (!hub) return state.SkipWithError("no hub");
  hub->open_page(0);
  auto* grid = rt::instance_first<game::oExtras_AnimatronicSelect>();
  if (!grid) return state.SkipWithError("no grid");
  // Larger depths draw first, so half a step to either side brackets the grid: at depth 0 the
  // clocks would sit at 0.5 and -0.5. Anything else at the grid's own depth would be counted with
  // it.
  rt::instance_create_depth<oGalleryGridClockStart>(0, 0, grid->depth + 0.5);
  rt::instance_create_depth<oGalleryGridClockStop>(0, 0, grid->depth - 0.5);
  // Tiles repeat every 56 units from (36, 64): column 3, row 2, counted from 0, and 24 units in
  // gives (228, 200).
  h->mouse(36 + 56 * 3 + 24, 64 + 56 * 2 + 24);
  h->run(40);  // grown in
  rt::gfx::set_timing(true);
  // The clocks already ran during the warm-up frames, and the sum outlives a call of this
  // function, so it starts again from zero here.
  g_spent = 0;
  for (auto _ : state) h->run(1);
  rt::gfx::set_timing(false);
  // An empty label means the pointer rests on no tile, so the frames would lack the hover drawing
  // meant to be measured.
  if (!grid->Active || grid->hover_label().empty()) state.SkipWithError("the grid is not in play");
  // Each iteration runs one frame, so this is the grid's mean per frame, while the benchmark's own
  // time covers the whole frame.
  state.counters["grid_cpu_ms"] = g_spent / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GalleryGridFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
