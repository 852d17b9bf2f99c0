// The cost of the screens around a night: one frame of the title card and of the results (headless and
// through the GL back end on the offscreen driver), and the art they draw in code on first use.
#include <benchmark/benchmark.h>

#include "office/screens/night_clear.h"
#include "office/screens/night_opening.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

rt::Harness::Options in_room(const char* room, bool gl) {
  rt::Harness::Options o;
  o.room = room;
  o.sets = {{"Night", "2"}, {"Power", "37.456"}, {"Tokens", "12"}};
  o.gl = gl;
  return o;
}

// One frame of the card with everything on it (picture, title, subtitle, tip); the card starts over
// before it would leave.
void BM_NightOpeningFrame(benchmark::State& state) {
  rt::Harness h(game::boot(), in_room("NightOpening", state.range(0) != 0));
  if (!h.boot()) return state.SkipWithError("boot failed");
  h.run(200);
  for (auto _ : state) {
    if (rt::instance_first<game::oNightOpening>()->Frame > 290) h.goto_room("NightOpening");
    h.run(1);
  }
}
BENCHMARK(BM_NightOpeningFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One frame of the results with the lines, the layers and the fade; the screen starts over before it
// would leave.
void BM_NightClearFrame(benchmark::State& state) {
  rt::Harness h(game::boot(), in_room("NightClear", state.range(0) != 0));
  if (!h.boot()) return state.SkipWithError("boot failed");
  h.run(480);
  for (auto _ : state) {
    if (rt::instance_first<game::oNightClear>()->Frame > 14.5) h.goto_room("NightClear");
    h.run(1);
  }
}
BENCHMARK(BM_NightClearFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Drawing the art in code: the eight night pictures, the 6 AM layers and the title's glyph strip, as
// the first use of each makes them.
void BM_NightArt(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) return state.SkipWithError("boot failed");
  const char* names[] = {"sNightOpeningRenders", "s6AM", "sFontNightOpening"};
  const char* name = names[state.range(0)];
  state.SetLabel(name);
  int sprite = rt::sprite_find(name);
  for (auto _ : state) {
    rt::gfx::forget_sprite_pixels();
    benchmark::DoNotOptimize(rt::sprite_frame_pixels(sprite, 0));
  }
}
BENCHMARK(BM_NightArt)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
namespace {
// The same frame of an empty room, for comparison: what the runtime's frame costs on this machine.
void BM_EmptyRoomFrameGl(benchmark::State& state) {
  rt::Harness::Options o;
  o.gl = true;
  rt::Harness h(game::boot(), o);
  if (!h.boot()) return state.SkipWithError("boot failed");
  for (auto _ : state) h.run(1);
}
BENCHMARK(BM_EmptyRoomFrameGl)->Unit(benchmark::kMicrosecond);
}  // namespace
