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

#include "gl_rig.h"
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

using benchrig::oBenchLocationCamera;

const char* const kBoxes[] = {"oMazeProp_Chair",          "oMazeProp_Bed",          "oMazeProp_BedThin",
                              "oMazeProp_Fridge",         "oMazeProp_Oven",         "oMazeProp_TavikTV",
                              "oMazeProp_KitchenCounter", "oMazeProp_KitchenCupboard", "oMazeProp_Dresser",
                              "oMazeProp_PartsBox",       "oMazeProp_PuppetBox",    "oMazeProp_Stairs",
                              "oMazeProp_CircusControls"};

std::unique_ptr<rt::Harness> location(const std::string& name, bool props) {
  rt::register_type<oBenchLocationCamera>();
  auto h = benchrig::gl_game();
  if (!h) return nullptr;
  benchrig::BenchRoom room(name, 1280);
  room.put(oBenchLocationCamera::static_type().name, 640, 1900);
  if (props) {
    for (int k = 0; k < 300; ++k)
      room.put(kBoxes[k % std::size(kBoxes)], 32 + (k % 20) * 64, 32 + (k / 20) * 64, (k * 37) % 360);
    for (int k = 0; k < 20; ++k)
      room.put("oMazeProp_HouseRoof", 64 + (k % 10) * 128, 200 + (k / 10) * 600, 0, 2, 2);
    for (int k = 0; k < 40; ++k)
      room.put("oMazeProp_Sofa", 64 + (k % 10) * 120, 100 + (k / 10) * 300, (k % 4) * 90);
  }
  room.enter(*h);
  return h;
}

void BM_MazeProps(benchmark::State& state) {
  auto h = location("MazePropsBenchRoom" + std::to_string(state.range(0)), state.range(0) != 0);
  if (!h) return state.SkipWithError("no GL context on the offscreen driver");
  rt::gfx::set_discard_draws(state.range(0) == 2);
  benchrig::time_frames(state, *h);
  rt::gfx::set_discard_draws(false);
}
// The argument: 1 with the props, 0 for the frame around them alone, 2 with the props' draws discarded.
BENCHMARK(BM_MazeProps)->Arg(0)->Arg(1)->Arg(2)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
