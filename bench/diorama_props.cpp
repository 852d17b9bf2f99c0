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

#include "gl_rig.h"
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
  auto h = benchrig::gl_game();
  if (!h) return nullptr;
  benchrig::BenchRoom room(name, 1024);
  room.put(oDioramaBenchCamera::static_type().name, 320, 900);
  for (int k = 0; k < props; ++k)
    room.put(kMix[k % std::size(kMix)], 32 + (k % 20) * 32, 32 + (k / 20) * 40, (k % 4) * 90);
  room.enter(*h);
  return h;
}

void BM_DioramaProps(benchmark::State& state) {
  auto h = diorama("DioramaBenchRoom" + std::to_string(state.range(0)), static_cast<int>(state.range(0)));
  if (!h) return state.SkipWithError("no GL context on the offscreen driver");
  benchrig::time_frames(state, *h);
}
// The argument: props in the room (0: the frame around them alone).
BENCHMARK(BM_DioramaProps)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
