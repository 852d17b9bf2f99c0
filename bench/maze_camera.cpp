// The location guard's cost: one sprinting step among 3,000 wall blocks (its wall tests), with the
// guard running along a wall so that every frame collides; and one frame of the camera's test room on
// the GL back end (offscreen driver), the guard walking and turning.
//   step_ms   CPU time of the guard's Step alone, run in the frame loop, per frame
//   cpu_ms    CPU time of the game's thread for the whole test-room frame
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "foundation/input_slots.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/maze/maze_wall.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/stats.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

// Brackets the guard's Step in the frame loop: one clock made before the guard and one after it, so
// that the Steps run clock, guard, clock and the second clock adds the CPU time since the first.
class oBenchStepClock : public rt::Instance {
  NG_OBJECT(oBenchStepClock, rt::Instance)
 public:
  bool closes = false;
  static inline double started = 0, total = 0;
  void on_step() override {
    const double now = rt::gfx::thread_cpu_ms();
    if (closes)
      total += now - started;
    else
      started = now;
  }
  void on_draw() override {}
};

// 3,000 blocks: a field of 60 x 50 cells, every block standing alone on a 64-unit grid, with one long
// wall at y 0 that the guard sprints along, pressed against it. The guard is made again between the two
// clocks.
std::unique_ptr<rt::Harness> wall_field() {
  static const bool registered = (rt::register_type<oBenchStepClock>(), true);
  (void)registered;
  auto h = std::make_unique<rt::Harness>(game::boot());
  if (!h->boot()) return nullptr;
  h->goto_room("MazeCameraTest");
  h->run(1);
  for (game::oMazeWall* w : rt::instances_of<game::oMazeWall>()) rt::instance_destroy(w);
  int made = 0;
  for (int i = 0; i < 1000; ++i, ++made) rt::instance_create_depth<game::oMazeWall>(16 + i * 32, 16, 0);
  for (int gy = 1; made < 3000; ++gy)
    for (int gx = 0; gx < 50 && made < 3000; ++gx, ++made)
      rt::instance_create_depth<game::oMazeWall>(48 + gx * 64, 64 + gy * 64, 0);
  for (game::oCamera3DMaze* c : rt::instances_of<game::oCamera3DMaze>()) rt::instance_destroy(c);
  h->run(1);
  rt::instance_create_depth<oBenchStepClock>(0, 0, 0);
  auto* cam = rt::instance_create_depth<game::oCamera3DMaze>(100, 41, 0);  // against the long wall's face
  rt::instance_create_depth<oBenchStepClock>(0, 0, 0)->closes = true;
  cam->CameraRotationH = cam->CameraRotationHTarget = 225;  // forward runs toward +x and -y: into the wall
  h->press(game::input_binding(game::slot::Up));
  h->press(game::input_binding(game::slot::Sprint));
  h->run(30);
  return h;
}

void BM_SprintingStepAmong3000Walls(benchmark::State& state) {
  auto h = wall_field();
  if (!h) return state.SkipWithError("no game");
  auto* cam = rt::instance_first<game::oCamera3DMaze>();
  oBenchStepClock::total = 0;
  for (auto _ : state) {
    h->run(1);
    // Keep the guard on the long wall, away from its end.
    if (cam->x > 30000) cam->x = 100;
  }
  state.counters["step_ms"] = oBenchStepClock::total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SprintingStepAmong3000Walls)->Unit(benchmark::kMicrosecond);

void BM_TestRoomFrame(benchmark::State& state) {
  rt::Harness::Options o;
  o.gl = true;
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot() || !rt::gfx::using_gl()) return state.SkipWithError("no GL context on the offscreen driver");
  h->goto_room("MazeCameraTest");
  h->run(40);  // past the opening letterbox
  h->press(game::input_binding(game::slot::Up));
  rt::gfx::set_timing(true);
  double cpu = 0, wall = 0;
  long frame = 0;
  for (auto _ : state) {
    // The pointer swings a little each frame, so the view keeps turning.
    h->mouse(320 + ((frame++ % 20) < 10 ? 4 : -4), 180);
    const auto w0 = std::chrono::steady_clock::now();
    const double c0 = rt::gfx::thread_cpu_ms();
    h->run(1);
    cpu += rt::gfx::thread_cpu_ms() - c0;
    rt::gfx::finish_gpu();
    wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count();
  }
  rt::gfx::set_timing(false);
  const double n = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = cpu / n;
  state.counters["frame_ms"] = wall / n;
  state.counters["draw_calls"] = static_cast<double>(rt::gfx::last_frame_stats().draw_calls);
}
BENCHMARK(BM_TestRoomFrame)->Unit(benchmark::kMillisecond);

}  // namespace
