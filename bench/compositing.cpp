// Cost of composing a frame through the UI surface on the GL back end (offscreen driver), against the
// same world shown by the runtime's own drawing of the application surface, and the one-off cost of
// autotiling a screenful of wall blocks.
//   frame_ms       the calling thread's wall time for the whole frame, GPU finished
//   draw_calls     draw calls of the frame
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "foundation/compositing.h"
#include "foundation/palettes.h"
#include "foundation/pie_autotile.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/stats.h"
#include "runtime/gfx/surface.h"
#include "runtime/harness.h"
#include "runtime/instance.h"
#include "runtime/world.h"

namespace {

namespace composebench {

// The world: a full-screen fill and some shapes.
class oWorldArt : public rt::Instance {
  NG_OBJECT(oWorldArt, rt::Instance)
  void on_draw() override {
    rt::draw_clear(0x203040);
    for (int k = 0; k < 40; ++k) {
      rt::draw_set_colour(0x102030 * (k % 7 + 1) & 0xFFFFFF);
      rt::draw_rectangle(k * 16, k * 8, k * 16 + 60, k * 8 + 40, false);
    }
  }
};

// An overlay painter as the HUD, monitor art and pop-ups are.
class oOverlay : public rt::Instance {
  NG_OBJECT(oOverlay, rt::Instance)
  void on_post_draw() override {
    game::set_target_to_ui();
    rt::draw_set_colour(0x00FF00 + static_cast<int>(depth));
    rt::draw_rectangle(x, y, x + 80, y + 40, false);
    game::draw_pie(x + 100, y + 20, 40, 60, 0x808080, 8, 1);
    rt::surface_reset_target();
  }
};

// A wall block for the autotiler (not the office box, whose type is named oWall).
class oTileBlock : public rt::Instance {
  NG_OBJECT(oTileBlock, rt::Instance)
};

}  // namespace composebench

using namespace composebench;

std::unique_ptr<rt::Harness> gl_harness() {
  rt::Harness::Options o;
  o.gl = true;
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot() || !rt::gfx::using_gl()) return nullptr;
  return h;
}

// mode 0: the runtime draws the world; 1: oScreenDrawer composes it; 2: composed with 20 painters;
// 3: composed with 20 painters under the screen recolourer.
void BM_ComposedFrame(benchmark::State& state) {
  auto h = gl_harness();
  if (!h) return state.SkipWithError("no GL context");
  int mode = static_cast<int>(state.range(0));
  rt::instance_create_depth<oWorldArt>(0, 0, 100);
  if (mode >= 1) rt::instance_create_depth<game::oScreenDrawer>(0, 0, 0);
  if (mode >= 2)
    for (int k = 0; k < 20; ++k) rt::instance_create_depth<oOverlay>(k * 30, k * 15, -k);
  if (mode >= 3) rt::instance_create_depth<game::oScreenRecolorer>(0, 0, 0);
  h->run(3);
  double total = 0;
  long calls = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    h->run(1);
    rt::gfx::finish_gpu();
    total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    calls = rt::gfx::last_frame_stats().draw_calls;
  }
  state.counters["frame_ms"] = total / static_cast<double>(state.iterations());
  state.counters["draw_calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_ComposedFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// A 40 x 22 field of 16-pixel blocks, every one autotiled, as a wall layout does on its first step.
void BM_AutotileScreenOfBlocks(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) return state.SkipWithError("boot failed");
  rt::SpriteInfo s;
  s.name = "sBenchWall";
  s.width = s.height = 16;
  s.bbox_right = s.bbox_bottom = 15;
  int spr = rt::sprites::add(s);
  std::vector<oTileBlock*> walls;
  for (int r = 0; r < 22; ++r)
    for (int c = 0; c < 40; ++c)
      if ((r * 7 + c * 3) % 5 != 0) {
        oTileBlock* w = rt::instance_create_depth<oTileBlock>(c * 16, r * 16, 0);
        w->sprite_index = spr;
        walls.push_back(w);
      }
  long sum = 0;
  for (auto _ : state)
    for (oTileBlock* w : walls) sum += game::autotile(*w);
  benchmark::DoNotOptimize(sum);
  state.counters["blocks"] = static_cast<double>(walls.size());
}
BENCHMARK(BM_AutotileScreenOfBlocks)->Unit(benchmark::kMillisecond);

}  // namespace
