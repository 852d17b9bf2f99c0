// Location 1's frame: the whole room on the GL back end (offscreen driver) seen from the start looking
// into the hall and from the hall looking at the stage (every drawable of the location is drawn: its
// load zones hide nothing), and the same frame headless (no drawing).
//   frame_cpu_ms    CPU time of the game's thread for the whole frame
//   driver_draw_ms  the part spent inside the driver's draw calls
//   draw_calls      draw calls of the frame
#include <benchmark/benchmark.h>

#include <memory>

#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/location_globals.h"
#include "gl_rig.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/frame.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

struct View {
  double x, y, heading, pitch;
};
const View kViews[] = {{976, 80, 270, 10}, {976, 560, 270, 0}, {300, 430, 160, 5}, {1580, 500, 180, 0}};

// The location entered with the guard at a view, the opening left out, its first frames run.
void enter(rt::Harness& h, const View& v) {
  global::FreeRoamStart = {v.x, v.y, v.heading};
  h.goto_room("MinigameMaze_1");
  global::FreeRoamStart.clear();
  auto* cam = rt::instance_first<game::oCamera3DMaze>();
  cam->PlayOpening = false;
  cam->CameraRotationV = cam->CameraRotationVTarget = v.pitch;
  h.run(60);
}

// The argument: the view (0 the start, 1 the stage, 2 the arcade, 3 the east corridor).
void BM_Location1View(benchmark::State& state) {
  auto h = benchrig::gl_game();
  if (!h) return state.SkipWithError("no GL context on the offscreen driver");
  enter(*h, kViews[state.range(0)]);
  benchrig::time_frames(state, *h);
}
BENCHMARK(BM_Location1View)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_Location1Headless(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) return state.SkipWithError("no boot");
  enter(h, kViews[0]);
  double cpu = 0;
  for (auto _ : state) {
    const double c0 = rt::gfx::thread_cpu_ms();
    h.run(1);
    cpu += rt::gfx::thread_cpu_ms() - c0;
  }
  state.counters["frame_cpu_ms"] = cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Location1Headless)->Unit(benchmark::kMillisecond);

}  // namespace
