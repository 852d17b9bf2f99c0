// Cost of the title diorama's props on the GL back end (offscreen driver): 300 props in the building
// viewer's mix (mostly wall panels and floor tiles, then furniture, frames, doors and cabinets), every one
// rebuilding its meshes in transient buffers and submitting them through the fog, in one frame.
//   frame_cpu_ms    CPU time of the game's thread for the whole frame; the props' cost is the difference
//                   between the runs with 300 props and with none
//   driver_draw_ms  the part spent inside the driver's draw calls
//   draw_calls      draw calls of the frame with the props
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/compositing.h"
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

// A camera high over the middle of the props, looking across them, with the viewer's fog.
class oDioramaBenchCamera : public rt::Instance {
  NG_OBJECT(oDioramaBenchCamera, rt::Instance)

  void on_create() override {
    rt::gpu_set_ztestenable(true);
    rt::gpu_set_zwriteenable(true);
    rt::gpu_set_texrepeat(true);
    rt::World::get().set_runs_first(this, rt::Ev::Draw);
    global::FogStart = 0;
    global::Fog = 900;
  }
  void on_draw() override {
    rt::draw_clear(rt::c_black);
    rt::matrix_set(rt::matrix_view, rt::matrix_build_lookat(320, 900, 200, 320, 300, 0, 0, 0, -1));
    rt::matrix_set(rt::matrix_projection,
                   rt::matrix_build_projection_perspective_fov(60, -640.0 / 360, 1, 32000));
  }
};

const char* const kMix[] = {
    "oTitle_Wall",
    "oTitle_Wall",
    "oTitle_Wall",
    "oTitle_Wall",
    "oTitle_Wall",
    "oTitle_Wall",
    "oTitle_Floor",
    "oTitle_Floor",
    "oTitle_Floor",
    "oTitle_Floor",
    "oTitle_Table",
    "oTitle_BoothTable",
    "oTitle_TableSeperator",
    "oTitle_BoothChair",
    "oTitle_Chair",
    "oTitle_Chair",
    "oTitle_Window",
    "oTitle_Doorway",
    "oTitle_Door",
    "oTitle_ArcadeCabinet",
    "oTitle_Shelf",
    "oTitle_PuppetBox",
    "oTitle_Ballpit",
    "oTitle_Doorway_Arch",
    "oTitle_TV",
    "oTitle_SkeeBall",
    "oTitle_Wall",
    "oTitle_Floor",
    "oTitle_Window",
    "oTitle_Table",
};

std::unique_ptr<rt::Harness> diorama(const std::string& name, int props) {
  rt::register_type<oDioramaBenchCamera>();
  rt::Harness::Options o;
  o.gl = true;
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot() || !rt::gfx::using_gl()) return nullptr;
  rt::RoomDef room;
  room.name = name;
  room.defined = true;
  room.width = room.height = 1024;
  room.layers.push_back(rt::RoomLayer{0, "Instances", 0, true});
  auto put = [&](const std::string& type, double x, double y, double angle = 0) {
    rt::PlacedInstance p;
    p.type = type;
    p.x = x;
    p.y = y;
    p.image_angle = angle;
    p.layer = "Instances";
    room.instances.push_back(p);
  };
  put("oDioramaBenchCamera", 320, 900);
  for (int k = 0; k < props; ++k)
    put(kMix[k % std::size(kMix)], 32 + (k % 20) * 32, 32 + (k / 20) * 40, (k % 4) * 90);
  rt::rooms::define(room);
  h->goto_room(name);
  h->run(3);
  return h;
}

double frame_cpu(rt::Harness& h, double& driver, long& calls) {
  const double c0 = rt::gfx::thread_cpu_ms();
  h.run(1);
  const double cpu = rt::gfx::thread_cpu_ms() - c0;
  rt::gfx::finish_gpu();
  driver = rt::gfx::last_frame_stats().driver_draw_ms;
  calls = rt::gfx::last_frame_stats().draw_calls;
  return cpu;
}

void BM_DioramaProps(benchmark::State& state) {
  auto h = diorama("DioramaBenchRoom" + std::to_string(state.range(0)), static_cast<int>(state.range(0)));
  if (!h) return state.SkipWithError("no GL context on the offscreen driver");
  rt::gfx::set_timing(true);
  double cpu = 0, driver = 0;
  long calls = 0;
  for (auto _ : state) {
    double d = 0;
    cpu += frame_cpu(*h, d, calls);
    driver += d;
  }
  rt::gfx::set_timing(false);
  const double n = static_cast<double>(state.iterations());
  state.counters["frame_cpu_ms"] = cpu / n;
  state.counters["driver_draw_ms"] = driver / n;
  state.counters["draw_calls"] = static_cast<double>(calls);
}
// The argument: props in the room (0: the frame around them alone).
BENCHMARK(BM_DioramaProps)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
