// Cost of Quillon's outlined subtitle in an office frame through the GL back end on the offscreen driver:
// the piece shown for seconds (its outlined picture painted once, then drawn), and, as the worst case, a
// new piece every frame (the picture painted anew each time: the text at each outline offset in black and
// once in white).
//   subtitle_cpu_ms  the calling thread's CPU for the subtitle, its submission included
//   frame_cpu_ms     the whole office frame's with the subtitle shown
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "foundation/compositing.h"
#include "office/night/night_state.h"
#include "rooms/game_boot.h"
#include "roster/animatronic_table.h"
#include "roster/nuisances/quillon.h"
#include "runtime/gfx/stats.h"
#include "runtime/gfx/surface.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

double g_subtitle_cpu = 0;
bool g_new_piece = false;
long g_piece = 0;

// Paints the subtitle once in its post-draw, as Quillon does, and times it.
class oSubtitleProbe : public rt::Instance {
  NG_OBJECT(oSubtitleProbe, rt::Instance)
  void on_post_draw() override {
    game::set_target_to_ui();
    rt::gfx::flush_pending();
    double c0 = rt::gfx::thread_cpu_ms();
    std::string piece = "Now that's what I call a security breach. Get it? Breach? Like the doors.";
    if (g_new_piece) piece.append(1, ' ').append(std::to_string(++g_piece));
    game::draw_quillon_subtitle(piece);
    rt::gfx::flush_pending();
    g_subtitle_cpu += rt::gfx::thread_cpu_ms() - c0;
    rt::surface_reset_target();
  }
};

// Arg: 0 the same piece, 1 a new piece every frame.
void BM_QuillonSubtitle(benchmark::State& state) {
  g_new_piece = state.range(0) != 0;
  rt::Harness::Options o;
  o.gl = true;
  o.sets = {{"Night", "\"Custom\""}};
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot()) return state.SkipWithError("boot failed");
  h->goto_room("Office");
  // Quillon stays silent, so the probe's subtitle is the only one (as Quillon's is in play).
  global::AILevels[game::anim::Quillon] = 0;
  h->run(2);
  rt::instance_create_depth<oSubtitleProbe>(0, 0, -2);
  rt::gfx::set_timing(true);
  g_subtitle_cpu = 0;
  double frame_cpu = 0;
  for (auto _ : state) {
    global::Power = 100;
    global::Temperature = 20;
    global::Timer = 100;
    double c0 = rt::gfx::thread_cpu_ms();
    h->run(1);
    frame_cpu += rt::gfx::thread_cpu_ms() - c0;
  }
  rt::gfx::set_timing(false);
  const double n = static_cast<double>(state.iterations());
  state.counters["subtitle_cpu_ms"] = g_subtitle_cpu / n;
  state.counters["frame_cpu_ms"] = frame_cpu / n;
}
BENCHMARK(BM_QuillonSubtitle)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
