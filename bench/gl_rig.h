// What the GL benchmarks share: a booted game on the GL back end (the offscreen driver), a room made in
// code from placed instances, a camera looking across a location from its south edge, and the timing of
// frames (the game thread's CPU time, the driver's share, the draw calls).
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "rooms/game_boot.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/matrix.h"
#include "runtime/gfx/stats.h"
#include "runtime/harness.h"
#include "runtime/math.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace benchrig {

// A booted game drawing through GL, or null when the offscreen driver gives no GL context.
inline std::unique_ptr<rt::Harness> gl_game() {
  rt::Harness::Options o;
  o.gl = true;
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot() || !rt::gfx::using_gl()) return nullptr;
  return h;
}

// A square room defined in code, with one instance layer; instances go in the order they are put.
class BenchRoom {
 public:
  BenchRoom(const std::string& name, int size) {
    room_.name = name;
    room_.defined = true;
    room_.width = room_.height = size;
    room_.layers.push_back(rt::RoomLayer{0, "Instances", 0, true});
  }
  void put(const std::string& type, double x, double y, double angle = 0, double sx = 1, double sy = 1) {
    rt::PlacedInstance p;
    p.type = type;
    p.x = x;
    p.y = y;
    p.image_angle = angle;
    p.image_xscale = sx;
    p.image_yscale = sy;
    p.layer = "Instances";
    room_.instances.push_back(p);
  }
  // The same with fields of its own set, as a room file sets them.
  void put_with(const std::string& type, double x, double y, double angle, rt::ValueStruct fields) {
    put(type, x, y, angle);
    room_.instances.back().fields = std::move(fields);
  }
  // Defines the room, goes there and runs its first frames.
  void enter(rt::Harness& h, long settle = 3) {
    rt::rooms::define(room_);
    h.goto_room(room_.name);
    h.run(settle);
  }

 private:
  rt::RoomDef room_;
};

// A camera high over a location's south edge, looking down across it, with the depth and texture state
// the player camera sets: the eye stands at its own (x, y) and EyeZ up, looking at (x, TargetY) on the
// floor. The defaults suit a 1280-unit location with the camera put at (640, 1900) as the first instance.
class oBenchLocationCamera : public rt::Instance {
  NG_OBJECT(oBenchLocationCamera, rt::Instance)
  double EyeZ = 900;
  double TargetY = 500;
  NG_FIELDS(EyeZ, TargetY)

  void on_create() override {
    rt::gpu_set_ztestenable(true);
    rt::gpu_set_zwriteenable(true);
    rt::gpu_set_texrepeat(true);
    rt::World::get().set_runs_first(this, rt::Ev::Draw);
  }
  void on_draw() override {
    rt::draw_clear(rt::c_black);
    rt::matrix_set(rt::matrix_view, rt::matrix_build_lookat(x, y, EyeZ, x, TargetY, 0, 0, 0, -1));
    rt::matrix_set(rt::matrix_projection,
                   rt::matrix_build_projection_perspective_fov(60, -640.0 / 360, 1, 32000));
  }
};

// Runs one frame per iteration and reports, per frame: the game thread's CPU time (under `cpu_counter`),
// the part spent inside the driver's draw calls (driver_draw_ms) and the draw calls of the last frame.
inline void time_frames(benchmark::State& state, rt::Harness& h, const char* cpu_counter = "frame_cpu_ms") {
  rt::gfx::set_timing(true);
  double cpu = 0, driver = 0;
  long calls = 0;
  for (auto _ : state) {
    const double c0 = rt::gfx::thread_cpu_ms();
    h.run(1);
    cpu += rt::gfx::thread_cpu_ms() - c0;
    rt::gfx::finish_gpu();
    driver += rt::gfx::last_frame_stats().driver_draw_ms;
    calls = rt::gfx::last_frame_stats().draw_calls;
  }
  rt::gfx::set_timing(false);
  const double n = static_cast<double>(state.iterations());
  state.counters[cpu_counter] = cpu / n;
  state.counters["driver_draw_ms"] = driver / n;
  state.counters["draw_calls"] = static_cast<double>(calls);
}

}  // namespace benchrig
