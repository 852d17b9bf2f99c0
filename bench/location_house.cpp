// Cost of the house in the woods (room MinigameMaze_4) as the guard sees it, after its opening:
//   BM_HouseHeaviestView   the GL back end (offscreen driver), the guard standing at the view that draws
//                          most (argument: which of the candidate views, by index), turning a little each
//                          frame: frame_cpu_ms, driver_draw_ms, draw_calls as benchrig::time_frames gives
//   BM_HouseWalk           the GL back end, a scripted walk through the four load zones (the woods, the
//                          ground floor's front and back, then up the stairs to the upper floor), a step
//                          of a few units a frame: frame_cpu_ms the mean and worst_frame_cpu_ms the worst
//   BM_HouseHeadlessFrame  the same walk headless (no drawing): frame_cpu_ms, worst_frame_cpu_ms
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "dialogue/box/text_box.h"
#include "foundation/input_slots.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "gl_rig.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/stats.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

struct Spot {
  double x, y, heading;
};

// The candidate heavy views: the woods toward the house front, the ground-floor hall along its length,
// the kitchen toward the living room, the upper hall along its length.
const Spot kViews[] = {{736, 96, 90}, {80, 768, 180}, {1400, 400, 0}, {2620, 352, 0}};

// Waypoints of the walk; a jump between two of them (the stairs) is taken in one frame.
const std::vector<Spot> kWalk = {
    {736, 96, 90},    {736, 260, 90},   {736, 330, 90},  {736, 500, 90},   {330, 600, 150},
    {320, 768, 180},  {1000, 768, 180}, {1000, 860, 90}, {1030, 1000, 90}, {1000, 860, 270},
    {1392, 792, 90},  {1664, 416, 90},  {1664, 360, 270}, {2200, 352, 180}, {2250, 300, 270},
    {2250, 150, 270}, {1900, 352, 0},   {1696, 300, 270}, {1696, 150, 270},
};

// Runs the opening through, with confirm on each typed page.
void close_boxes(rt::Harness& h) {
  for (int f = 0; f < 6000 && rt::instance_exists<game::oTextBox>(); ++f) {
    h.run(1);
    auto* b = rt::instance_first<game::oTextBox>();
    if (b && b->fully_typed() && b->current_delay() <= 0) {
      h.tap(game::input_binding(game::slot::Confirm));
      h.run(1);
    }
  }
}

game::oCamera3DMaze* enter_house(rt::Harness& h) {
  h.goto_room("MinigameMaze_4");
  h.run(1);
  close_boxes(h);
  return rt::instance_first<game::oCamera3DMaze>();
}

void place(game::oCamera3DMaze& cam, const Spot& s) {
  cam.x = s.x, cam.y = s.y;
  cam.CameraRotationH = cam.CameraRotationHTarget = s.heading;
  cam.CameraRotationV = cam.CameraRotationVTarget = 0;
  cam.LockOnTarget = rt::noone;
}

// The walk's positions, a step of 4 units a frame, the heading of the leg's end throughout the leg.
std::vector<Spot> walk_frames() {
  std::vector<Spot> out;
  for (size_t k = 1; k < kWalk.size(); ++k) {
    const Spot a = kWalk[k - 1], b = kWalk[k];
    const double d = std::hypot(b.x - a.x, b.y - a.y);
    const bool stairs = d > 300;
    const int steps = stairs ? 1 : std::max(1, static_cast<int>(d / 4));
    for (int i = 1; i <= steps; ++i)
      out.push_back({a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps, b.heading});
  }
  return out;
}

void walk(benchmark::State& state, rt::Harness& h) {
  auto* cam = enter_house(h);
  if (!cam) return state.SkipWithError("no location camera in the room");
  const std::vector<Spot> path = walk_frames();
  double total = 0, worst = 0;
  long frames = 0;
  size_t at = 0;
  for (auto _ : state) {
    place(*cam, path[at]);
    at = (at + 1) % path.size();
    const double c0 = rt::gfx::thread_cpu_ms();
    h.run(1);
    const double c = rt::gfx::thread_cpu_ms() - c0;
    rt::gfx::finish_gpu();
    total += c;
    worst = std::max(worst, c);
    ++frames;
  }
  state.counters["frame_cpu_ms"] = total / static_cast<double>(frames);
  state.counters["worst_frame_cpu_ms"] = worst;
  state.counters["walk_frames"] = static_cast<double>(path.size());
}

void BM_HouseHeaviestView(benchmark::State& state) {
  auto h = benchrig::gl_game();
  if (!h) return state.SkipWithError("no GL context on the offscreen driver");
  auto* cam = enter_house(*h);
  if (!cam) return state.SkipWithError("no location camera in the room");
  place(*cam, kViews[state.range(0)]);
  h->run(3);
  benchrig::time_frames(state, *h);
}
BENCHMARK(BM_HouseHeaviestView)->DenseRange(0, 3)->Iterations(120)->Unit(benchmark::kMillisecond);

void BM_HouseWalk(benchmark::State& state) {
  auto h = benchrig::gl_game();
  if (!h) return state.SkipWithError("no GL context on the offscreen driver");
  walk(state, *h);
}
BENCHMARK(BM_HouseWalk)->Iterations(static_cast<benchmark::IterationCount>(walk_frames().size()))->Unit(benchmark::kMillisecond);

void BM_HouseHeadlessFrame(benchmark::State& state) {
  auto h = std::make_unique<rt::Harness>(game::boot());
  if (!h->boot()) return state.SkipWithError("no game");
  walk(state, *h);
}
BENCHMARK(BM_HouseHeadlessFrame)->Iterations(static_cast<benchmark::IterationCount>(walk_frames().size()))->Unit(benchmark::kMicrosecond);

}  // namespace
