// The cost of a frame of the circus rental works, the fifth location, with the guard at its start after
// the opening (argument 0 headless, 1 through the GL back end on the offscreen driver), and through GL
// with the guard in the control module's hall looking along it (argument 2), the room's heaviest view.
//   frame_cpu_ms    CPU time of the game's thread for the whole frame
#include <benchmark/benchmark.h>

#include <memory>

#include "dialogue/box/text_box.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "gl_rig.h"
#include "rooms/game_boot.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

void BM_CircusWorksFrame(benchmark::State& state) {
  rt::Harness::Options o;
  o.room = "MinigameMaze_5";
  o.gl = state.range(0) != 0;
  rt::Harness h(game::boot(), o);
  if (!h.boot()) return state.SkipWithError("boot failed");
  if (o.gl && !rt::gfx::using_gl()) return state.SkipWithError("no GL context on the offscreen driver");
  h.run(2);
  for (game::oTextBox* b : rt::instances_of<game::oTextBox>()) rt::instance_destroy(b);
  if (state.range(0) == 2)
    if (auto* cam = rt::instance_first<game::oCamera3DMaze>()) {
      cam->x = 688;
      cam->y = 540;
      cam->CameraRotationH = cam->CameraRotationHTarget = 90;  // facing +y, along the hall
    }
  h.run(60);
  benchrig::time_frames(state, h);
}
BENCHMARK(BM_CircusWorksFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
