// Cost of a salvage location's architecture on the GL back end (offscreen driver): 800 wall blocks of the
// location mix, 300 flats and signs and 40 swinging doors, all in view, every one building its faces in
// transient buffers each frame; and a zone change re-applying the zone set over 400 members.
//   frame_cpu_ms    CPU time of the game's thread for the whole frame; the architecture's cost is the
//                   difference between the runs with it and with none (argument 0)
//   driver_draw_ms  the part spent inside the driver's draw calls
//   draw_calls      draw calls of the frame
//   change_ms       one zone change: the whole set hidden, then the shown zones' members shown again
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "gl_rig.h"
#include "foundation/block_script.h"
#include "freeroam/maze/load_zones.h"
#include "freeroam/maze/maze_object.h"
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

const char* const kBlocks[] = {"oMazeWall", "oMazeWall", "oMazeWall", "oMazeWall_Dark", "oMazeWall_Table",
                               "oMazeWall_Window", "oMazeWall_Partial", "oMazeWall_PartialBottom",
                               "oMazeWall_Vent", "oMazeWall_Shelf", "oMazeWall_OfficeTable", "oMazeWall_Stage"};
const char* const kPictures[] = {"oMazeWall_Flat", "oMazeSign", "oMazeSign_Poster", "oMazeSign_Looping",
                                 "oMazeWall_Flat_Loop"};

std::unique_ptr<rt::Harness> location(const std::string& name, bool architecture) {
  rt::register_type<oBenchLocationCamera>();
  auto h = benchrig::gl_game();
  if (!h) return nullptr;
  benchrig::BenchRoom room(name, 1280);
  room.put(oBenchLocationCamera::static_type().name, 640, 1900);
  if (architecture) {
    for (int k = 0; k < 800; ++k)
      room.put(kBlocks[k % std::size(kBlocks)], 16 + (k % 40) * 32, 16 + (k / 40) * 48);
    for (int k = 0; k < 300; ++k)
      room.put(kPictures[k % std::size(kPictures)], 24 + (k % 30) * 42, 40 + (k / 30) * 96, (k % 4) * 90);
    for (int k = 0; k < 40; ++k) room.put("oMazeDoor", 40 + (k % 10) * 120, 60 + (k / 10) * 240, (k % 2) * 90);
  }
  room.enter(*h);
  return h;
}

void BM_MazeArchitecture(benchmark::State& state) {
  auto h = location("MazeBenchRoom" + std::to_string(state.range(0)), state.range(0) != 0);
  if (!h) return state.SkipWithError("no GL context on the offscreen driver");
  benchrig::time_frames(state, *h);
}
// The argument: 1 with the architecture, 0 for the frame around it alone.
BENCHMARK(BM_MazeArchitecture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Five zones over 400 drawables (80 each), entered in turn: each entry hides every zone and shows those
// the entered zone does not list.
void BM_ZoneChange(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) return state.SkipWithError("no boot");
  rt::RoomDef room;
  room.name = "MinigameMaze_2";
  room.defined = true;
  room.width = 1600;
  room.height = 320;
  for (int z = 0; z < 5; ++z) {
    rt::PlacedInstance zone;
    zone.type = "oLoadZone";
    zone.x = 320 * z;
    zone.image_xscale = zone.image_yscale = 10;
    zone.image_index = z;
    room.instances.push_back(zone);
    for (int k = 0; k < 80; ++k) {
      rt::PlacedInstance wall;
      wall.type = "oMazeWall";
      wall.x = 320 * z + 16 + (k % 8) * 36;
      wall.y = 16 + (k / 8) * 30;
      room.instances.push_back(wall);
    }
  }
  rt::rooms::define(room);
  h.goto_room(room.name);
  h.run(1);
  const std::vector<game::oLoadZone*> zones = rt::instances_of<game::oLoadZone>();
  int members = 0;
  for (const game::oLoadZone* z : zones) members += z->Instances;
  size_t next = 0;
  for (auto _ : state) {
    zones[next]->activate_objects(true);
    next = (next + 1) % zones.size();
  }
  state.counters["members"] = members;
}
BENCHMARK(BM_ZoneChange)->Unit(benchmark::kMicrosecond);

}  // namespace
