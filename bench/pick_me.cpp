// Cost of a PICK ME! frame through the GL back end on the offscreen driver: the gallery at level 2 (36
// faces among 50 tiles, every tile wobbling and tilted), its scroll bar and title bar, with the pointer
// on an unlocked tile so its glow and name show.
//   gallery_cpu_ms  the calling thread's CPU for the gallery's draw, its submission included
#include <benchmark/benchmark.h>

#include <memory>

#include "foundation/run_predicates.h"
#include "minigames/screen/pick_me.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/stats.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

double g_started = 0, g_spent = 0;

// Drawn just before the gallery (deeper), it starts the clock; the one just after stops it.
class oGalleryClockStart : public rt::Instance {
  NG_OBJECT(oGalleryClockStart, rt::Instance)
  void on_draw() override {
    rt::gfx::flush_pending();
    g_started = rt::gfx::thread_cpu_ms();
  }
};
class oGalleryClockStop : public rt::Instance {
  NG_OBJECT(oGalleryClockStop, rt::Instance)
  void on_draw() override {
    rt::gfx::flush_pending();
    g_spent += rt::gfx::thread_cpu_ms() - g_started;
  }
};

void BM_PickMeFrame(benchmark::State& state) {
  rt::Harness::Options o;
  o.gl = true;
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot()) return state.SkipWithError("boot failed");
  rt::register_type<oGalleryClockStart>();
  rt::register_type<oGalleryClockStop>();
  h->goto_room("MinigameMaze_1");
  global::MicrogameLevel = 2;
  global::MicrogameSpeed = 1;
  rt::instance_create_depth<oGalleryClockStart>(0, 0, 1);
  auto* gallery = rt::instance_create_depth<game::oMicrogame_Extras>(0, 0, 0);
  rt::instance_create_depth<oGalleryClockStop>(0, 0, -1);
  h->run(30);  // grown in
  const game::oMicrogame_Extras::Place at = gallery->place(gallery->GrumwaldTile);
  h->mouse(at.x + 24, at.y + 24);
  h->run(2);
  rt::gfx::set_timing(true);
  g_spent = 0;
  for (auto _ : state) h->run(1);
  rt::gfx::set_timing(false);
  if (!gallery->Active || gallery->unlocked_count() != 36) state.SkipWithError("the gallery is not in play");
  state.counters["gallery_cpu_ms"] = g_spent / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PickMeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
