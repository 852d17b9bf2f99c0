// Cost of location 2, the party restaurant, on the GL back end (offscreen driver), through the real room
// and the guard's own camera:
//   BM_Location2View   the view from the party room's middle, where the zones show the most (only the
//                      arcade is hidden), turned a quarter each frame so every side is drawn in turn
//   BM_Location2Walk   a walk through all five zones, from the dining hall into the arcade, back, across the
//                      party room, into the parts room and down into the prize rooms
//   frame_cpu_ms       CPU time of the game's thread for a frame, the mean
//   max_frame_cpu_ms   the dearest frame of the run
//   draw_calls         draw calls of the last frame
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "dialogue/box/text_box.h"
#include "foundation/input_slots.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/maze/doors.h"
#include "gl_rig.h"
#include "runtime/gfx/stats.h"
#include "runtime/harness.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace {

using game::oCamera3DMaze;

// The location entered on night 2, its opening read through and the locked door opened, so that every
// zone can be walked.
std::unique_ptr<rt::Harness> location_2() {
  auto h = benchrig::gl_game();
  if (!h) return nullptr;
  h->goto_room("MinigameMaze_2");
  h->run(1);
  for (int f = 0; f < 4000 && rt::instance_exists<game::oTextBox>(); ++f) {
    if (rt::instance_first<game::oTextBox>()->fully_typed()) h->tap(game::input_binding(game::slot::Confirm));
    h->run(1);
  }
  // The bench walks through the parts room, so its locked door becomes a swinging door as a won quiz
  // leaves it.
  if (auto* locked = rt::instance_first<game::oMazeDoor_Unmoving>()) rt::instance_change(locked, game::oMazeDoor::static_type(), false);
  h->run(1);
  return h;
}

oCamera3DMaze* cam() { return rt::instance_first<oCamera3DMaze>(); }

void BM_Location2View(benchmark::State& state) {
  auto h = location_2();
  if (!h) return state.SkipWithError("no GL context on the offscreen driver");
  oCamera3DMaze* c = cam();
  c->x = 32 * 30 + 16;
  c->y = 32 * 16 + 16;
  h->run(2);
  rt::gfx::set_timing(true);
  double total = 0, most = 0;
  int turn = 0;
  for (auto _ : state) {
    c->CameraRotationH = c->CameraRotationHTarget = 90.0 * (turn++ % 4);
    const double c0 = rt::gfx::thread_cpu_ms();
    h->run(1);
    const double ms = rt::gfx::thread_cpu_ms() - c0;
    total += ms;
    most = std::max(most, ms);
  }
  rt::gfx::set_timing(false);
  state.counters["frame_cpu_ms"] = total / static_cast<double>(state.iterations());
  state.counters["max_frame_cpu_ms"] = most;
  state.counters["draw_calls"] = static_cast<double>(rt::gfx::last_frame_stats().draw_calls);
}
BENCHMARK(BM_Location2View)->Iterations(240)->Unit(benchmark::kMillisecond);

// Cells' centres the walk passes, zone by zone: 0 the dining hall, 4 the arcade, 1 the party room and its
// corridors, 2 the parts room, 3 the prize rooms.
const std::vector<std::pair<int, int>> kWalk = {
    {36, 6}, {18, 2}, {14, 2}, {14, 9}, {12, 9}, {6, 5},                 // to the arcade
    {12, 9}, {14, 9}, {14, 2}, {18, 2}, {40, 9}, {40, 11}, {40, 15},     // back, into the party room
    {24, 21}, {17, 20}, {14, 20}, {14, 13}, {12, 13}, {6, 17},           // the corridor and the parts room
    {12, 13}, {14, 13}, {14, 20}, {17, 20}, {22, 22}, {22, 24}, {30, 24},  // back, down the corridor
    {30, 26}, {30, 30}, {38, 30}};                                       // the prize rooms

void BM_Location2Walk(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto h = location_2();
    if (!h) return state.SkipWithError("no GL context on the offscreen driver");
    oCamera3DMaze* c = cam();
    h->press(game::input_binding(game::slot::Up));
    state.ResumeTiming();
    double total = 0, most = 0;
    long frames = 0;
    rt::gfx::set_timing(true);
    for (const auto& [col, row] : kWalk) {
      const double tx = 32.0 * col + 16, ty = 32.0 * row + 16;
      for (int f = 0; f < 900 && std::hypot(c->x - tx, c->y - ty) > 6; ++f) {
        c->CameraRotationH = c->CameraRotationHTarget = rt::point_direction(c->x, c->y, tx, ty) - 180;
        const double c0 = rt::gfx::thread_cpu_ms();
        h->run(1);
        const double ms = rt::gfx::thread_cpu_ms() - c0;
        total += ms;
        most = std::max(most, ms);
        ++frames;
      }
      if (std::hypot(c->x - tx, c->y - ty) > 6) return state.SkipWithError("the walk got stuck");
    }
    rt::gfx::set_timing(false);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["frame_cpu_ms"] = total / static_cast<double>(frames);
    state.counters["max_frame_cpu_ms"] = most;
    state.PauseTiming();
    h.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Location2Walk)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
