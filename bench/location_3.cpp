// Cost of a frame of location 3 (the horror attraction) on the GL back end (offscreen driver), through the
// real guard's camera in the room file, the opening skipped, at the views that show the most of it:
//   0  the start, looking into the lobby
//   1  the pipe hall's west end, looking east along it
//   2  the fright maze's entry, looking south into its lower hall
//   3  the Dazuvodezo room's north door, looking south
//   frame_cpu_ms    CPU time of the game's thread for the whole frame
//   driver_draw_ms  the part spent inside the driver's draw calls
//   draw_calls      draw calls of the frame
// Run with LP_NUM_THREADS=1 for the software rasteriser's single-thread figure.
#include <benchmark/benchmark.h>

#include <memory>

#include "freeroam/camera/camera_3d_maze.h"
#include "gl_rig.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

struct View {
  double x, y, heading;
};
constexpr View kViews[] = {{560, 64, 90}, {48, 336, 180}, {368, 432, 90}, {976, 432, 90}};

void BM_Location3View(benchmark::State& state) {
  auto h = benchrig::gl_game();
  if (!h) return state.SkipWithError("no GL context on the offscreen driver");
  h->goto_room("MinigameMaze_3");
  auto* cam = rt::instance_first<game::oCamera3DMaze>();
  if (!cam) return state.SkipWithError("the room places no guard");
  const View& v = kViews[state.range(0)];
  cam->PlayOpening = false;
  cam->x = v.x;
  cam->y = v.y;
  cam->CameraRotationH = cam->CameraRotationHTarget = v.heading;
  h->run(30);
  benchrig::time_frames(state, *h);
}
BENCHMARK(BM_Location3View)->DenseRange(0, 3)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
