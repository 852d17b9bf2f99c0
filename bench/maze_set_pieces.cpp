// Cost of a hall of the locations' set pieces on the GL back end (offscreen driver): the turning carousel,
// the elevator, both round stages, the control module in its hall, 12 arcade cabinets (one playable),
// speakers, monitors and a gift box, all in view.
//   frame_cpu_ms    CPU time of the game's thread for the whole frame; the pieces' cost is the difference
//                   between the runs with them and with none (argument 0)
//   driver_draw_ms  the part spent inside the driver's draw calls
//   draw_calls      draw calls of the frame
// Argument 2 builds every batch of the pieces' frame and sends none: the game's own share of the cost.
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

std::unique_ptr<rt::Harness> hall(const std::string& name, bool pieces) {
  rt::register_type<oBenchLocationCamera>();
  auto h = benchrig::gl_game();
  if (!h) return nullptr;
  benchrig::BenchRoom room(name, 1280);
  // Over the hall's south end, nearer and lower than the default.
  room.put_with(oBenchLocationCamera::static_type().name, 640, 1500, 0,
                {{"EyeZ", rt::Value(700.0)}, {"TargetY", rt::Value(600.0)}});
  if (pieces) {
    room.put("oMazeProp_Carousel", 240, 300);
    room.put("oMazeProp_Elevator", 480, 300, 270);
    room.put("oMazeProp_PiratesCove", 760, 300, 270);
    room.put("oMazeProp_JollockStage", 1040, 300);
    room.put("oMazeProp_ControlModule", 640, 760);
    for (int k = 0; k < 12; ++k)
      room.put_with("oMazeProp_ArcadeCabinet", 200 + 40 * (k % 6), 640 + 200 * (k / 6), 180,
                    {{"Playable", rt::Value(k == 3)}});
    for (int k = 0; k < 2; ++k) room.put("oMazeProp_Speaker", 900 + 60 * k, 640, 180);
    room.put("oMazeProp_Monitor", 900, 760, 180);
    room.put("oMazeProp_MonitorTiny", 960, 760, 180);
    room.put("oMazeProp_GiftBox", 1020, 700);
  }
  room.enter(*h);
  return h;
}

void BM_MazeSetPieces(benchmark::State& state) {
  auto h = hall("MazeSetPiecesBenchRoom" + std::to_string(state.range(0)), state.range(0) != 0);
  if (!h) return state.SkipWithError("no GL context on the offscreen driver");
  rt::gfx::set_discard_draws(state.range(0) == 2);
  benchrig::time_frames(state, *h);
  rt::gfx::set_discard_draws(false);
}
// The argument: 1 with the pieces, 0 for the frame around them alone, 2 with the pieces' draws discarded.
BENCHMARK(BM_MazeSetPieces)->Arg(0)->Arg(1)->Arg(2)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
