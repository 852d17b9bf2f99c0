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

// A camera high over the middle of the location, looking down across all of it, with the 3D state the
// player camera sets.
class oMazeBenchCamera : public rt::Instance {
  NG_OBJECT(oMazeBenchCamera, rt::Instance)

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

const char* const kBlocks[] = {"oMazeWall", "oMazeWall", "oMazeWall", "oMazeWall_Dark", "oMazeWall_Table",
                               "oMazeWall_Window", "oMazeWall_Partial", "oMazeWall_PartialBottom",
                               "oMazeWall_Vent", "oMazeWall_Shelf", "oMazeWall_OfficeTable", "oMazeWall_Stage"};
const char* const kPictures[] = {"oMazeWall_Flat", "oMazeSign", "oMazeSign_Poster", "oMazeSign_Looping",
                                 "oMazeWall_Flat_Loop"};

std::unique_ptr<rt::Harness> location(const std::string& name, bool architecture) {
  rt::register_type<oMazeBenchCamera>();
  rt::Harness::Options o;
  o.gl = true;
  auto h = std::make_unique<rt::Harness>(game::boot(), o);
  if (!h->boot() || !rt::gfx::using_gl()) return nullptr;
  rt::RoomDef room;
  room.name = name;
  room.defined = true;
  room.width = room.height = 1280;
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
  put("oMazeBenchCamera", 640, 1900);
  if (architecture) {
    for (int k = 0; k < 800; ++k) put(kBlocks[k % std::size(kBlocks)], 16 + (k % 40) * 32, 16 + (k / 40) * 48);
    for (int k = 0; k < 300; ++k)
      put(kPictures[k % std::size(kPictures)], 24 + (k % 30) * 42, 40 + (k / 30) * 96, (k % 4) * 90);
    for (int k = 0; k < 40; ++k) put("oMazeDoor", 40 + (k % 10) * 120, 60 + (k / 10) * 240, (k % 2) * 90);
  }
  rt::rooms::define(room);
  h->goto_room(name);
  h->run(3);
  return h;
}

void BM_MazeArchitecture(benchmark::State& state) {
  auto h = location("MazeBenchRoom" + std::to_string(state.range(0)), state.range(0) != 0);
  if (!h) return state.SkipWithError("no GL context on the offscreen driver");
  rt::gfx::set_timing(true);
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
  const double n = static_cast<double>(state.iterations());
  state.counters["frame_cpu_ms"] = cpu / n;
  state.counters["driver_draw_ms"] = driver / n;
  state.counters["draw_calls"] = static_cast<double>(calls);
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
