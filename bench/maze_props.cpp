// Cost of a salvage location's props on the GL back end (offscreen driver): 300 box props of the
// thirteen kinds, turned every which way, with 20 roofs and 40 sofas, all in view; every one builds,
// submits and deletes its buffers each frame.
//   frame_cpu_ms    CPU time of the game's thread for the whole frame; the props' cost is the difference
//                   between the runs with them and with none (argument 0)
//   driver_draw_ms  the part spent inside the driver's draw calls
//   draw_calls      draw calls of the frame
// Argument 2 builds every batch of the props' frame and sends none: the game's own share of the cost.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "rooms/game_boot.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/matrix.h"
#include "runtime/gfx/stats.h"
#include "runtime/harness.h"
#include "runtime/math.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace {

// A camera high over the location's south edge, looking down across all of it, with the 3D state the
// player camera sets.
class oPropsBenchCamera : public rt::Instance {
  NG_OBJECT(oPropsBenchCamera, rt::Instance)

  void on_create() override {
    rt::gpu_set_ztestenable(true);
    rt::gpu_set_zwriteenable(true);
    rt::gpu_set_texrepeat(true);
    rt::World::get().set_runs_first(this, rt::Ev::Draw);
  }
  void on_draw() override {
    rt::draw_clear(rt::c_black);
    rt::matrix_set(rt::matrix_view, rt::matrix_build_lookat(640, 1900, 900, 640, 500, 0, 0, 0, -1));
    rt::matrix_set(rt::matrix_projection,
                   rt::matrix_build_projection_perspective_fov(60, -640.0 / 360, 1, 32000));
  }
};

const char* const kBoxes[] = {"oMazeProp_Chair",          "oMazeProp_Bed",          "oMazeProp_BedThin",
                              "oMazeProp_Fridge",         "oMazeProp_Oven",         "oMazeProp_TavikTV",
                              "oMazeProp_KitchenCounter", "oMazeProp_KitchenCupboard", "oMazeProp_Dresser",
                              "oMazeProp_PartsBox",       "oMazeProp_PuppetBox",    "oMazeProp_Stairs",
                              "oMazeProp_CircusControls"};

std::unique_ptr<rt::Harness> location(const std::string& name, bool props) {
  rt::register_type<oPropsBenchCamera>();
  rt::Harness::Options o;
  o.gl = true;
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot() || !rt::gfx::using_gl()) return nullptr;
  rt::RoomDef room;
  room.name = name;
  room.defined = true;
  room.width = room.height = 1280;
  room.layers.push_back(rt::RoomLayer{0, "Instances", 0, true});
  auto put = [&](const std::string& type, double x, double y, double angle, double sx = 1, double sy = 1) {
    rt::PlacedInstance p;
    p.type = type;
    p.x = x;
    p.y = y;
    p.image_angle = angle;
    p.image_xscale = sx;
    p.image_yscale = sy;
    p.layer = "Instances";
    room.instances.push_back(p);
  };
  put("oPropsBenchCamera", 640, 1900, 0);
  if (props) {
    for (int k = 0; k < 300; ++k)
      put(kBoxes[k % std::size(kBoxes)], 32 + (k % 20) * 64, 32 + (k / 20) * 64, (k * 37) % 360);
    for (int k = 0; k < 20; ++k) put("oMazeProp_HouseRoof", 64 + (k % 10) * 128, 200 + (k / 10) * 600, 0, 2, 2);
    for (int k = 0; k < 40; ++k) put("oMazeProp_Sofa", 64 + (k % 10) * 120, 100 + (k / 10) * 300, (k % 4) * 90);
  }
  rt::rooms::define(room);
  h->goto_room(name);
  h->run(3);
  return h;
}

void BM_MazeProps(benchmark::State& state) {
  auto h = location("MazePropsBenchRoom" + std::to_string(state.range(0)), state.range(0) != 0);
  if (!h) return state.SkipWithError("no GL context on the offscreen driver");
  rt::gfx::set_timing(true);
  rt::gfx::set_discard_draws(state.range(0) == 2);
  double cpu = 0, driver = 0;
  long calls = 0;
  for (auto _ : state) {
    const double c0 = rt::gfx::thread_cpu_ms();
    h->run(1);
    cpu += rt::gfx::thread_cpu_ms() - c0;
    rt::gfx::finish_gpu();
    driver += rt::gfx::last_frame_stats().driver_draw_ms;
    calls = rt::gfx::last_frame_stats().draw_calls;
  }
  rt::gfx::set_timing(false);
  rt::gfx::set_discard_draws(false);
  const double n = static_cast<double>(state.iterations());
  state.counters["frame_cpu_ms"] = cpu / n;
  state.counters["driver_draw_ms"] = driver / n;
  state.counters["draw_calls"] = static_cast<double>(calls);
}
// The argument: 1 with the props, 0 for the frame around them alone, 2 with the props' draws discarded.
BENCHMARK(BM_MazeProps)->Arg(0)->Arg(1)->Arg(2)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
