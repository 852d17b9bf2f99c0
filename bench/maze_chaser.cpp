// Cost of the endoskeleton chasers in a location of 800 wall blocks (rooms of 256 units round an open
// middle, joined by doorways, about 2200 units across) on the chasers' 500 x 500 grid of 8-unit cells:
//   BM_ChaserGrid/0     one chaser's grid built from the walls (no other chaser holds one)
//   BM_ChaserGrid/1     a further chaser's grid over the same walls, shared with the first
//   BM_ChaserPlan/0     a plan from one corner of the location to the other, round the rooms' walls
//   BM_ChaserPlan/1     a plan across the whole grid, corner to corner
//   BM_FourChasersChasing  four chasers' Step and End Step a frame while they chase a sprinting guard
//                       who circles the open middle faster than they run (they hear the guard, re-plan
//                       every 15 frames, walk, and never catch); chaser_ms is the average a frame for all
//                       four, chasing_share the share of chaser frames spent chasing
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/chaser/maze_enemy.h"
#include "freeroam/maze/maze_object.h"
#include "rooms/game_boot.h"
#include "runtime/harness.h"
#include "runtime/math.h"
#include "runtime/pathfinding.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace {

constexpr double kMiddle = 1024;  // the open middle's centre; rooms ring it out to 2048 either way

// The location: walls along the lines every 256 units from 0 each way, a doorway of 64 in every room side,
// the middle 768 units about (1024, 1024) left open, stopping at 800 blocks.
std::unique_ptr<rt::Harness> location(const std::string& name) {
  auto h = std::make_unique<rt::Harness>(game::boot());
  if (!h->boot()) return nullptr;
  rt::RoomDef room;
  room.name = name;
  room.defined = true;
  room.width = room.height = 2720;
  room.layers.push_back(rt::RoomLayer{0, "Instances", 0, true});
  auto put = [&](double x, double y) {
    rt::PlacedInstance p;
    p.type = "oMazeWall";
    p.x = x;
    p.y = y;
    p.layer = "Instances";
    room.instances.push_back(p);
  };
  auto open_middle = [](double x, double y) { return std::abs(x - kMiddle) < 384 && std::abs(y - kMiddle) < 384; };
  int blocks = 0;
  for (int line = 0; line <= 10 && blocks < 800; ++line)
    for (int k = 0; k < 80 && blocks < 800; ++k) {
      if (k % 8 == 3 || k % 8 == 4) continue;  // the doorways
      const double along = 16 + 32 * k, across = 16 + 256 * line;
      if (!open_middle(across, along)) put(across, along), ++blocks;
      if (blocks < 800 && !open_middle(along, across)) put(along, across), ++blocks;
    }
  rt::rooms::define(room);
  h->goto_room(name);
  h->run(1);
  return h;
}

void BM_ChaserGrid(benchmark::State& state) {
  auto h = location("ChaserBenchGrid" + std::to_string(state.range(0)));
  if (!h) return state.SkipWithError("no boot");
  std::shared_ptr<const rt::PathGrid> first;
  if (state.range(0)) first = rt::path_grid_for_family(0, 0, 500, 500, 8, game::oMazeWallParent::static_type());
  for (auto _ : state) {
    auto g = rt::path_grid_for_family(0, 0, 500, 500, 8, game::oMazeWallParent::static_type());
    benchmark::DoNotOptimize(g.get());
  }
  state.counters["walls"] = static_cast<double>(rt::instance_number<game::oMazeWallParent>());
}
BENCHMARK(BM_ChaserGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ChaserPlan(benchmark::State& state) {
  auto h = location("ChaserBenchPlan" + std::to_string(state.range(0)));
  if (!h) return state.SkipWithError("no boot");
  auto g = rt::path_grid_for_family(0, 0, 500, 500, 8, game::oMazeWallParent::static_type());
  const double end = state.range(0) ? 3996 : 2000;
  rt::Path p;
  for (auto _ : state) {
    if (!rt::path_plan(*g, 140, 140, end, end - 40, true, p)) return state.SkipWithError("no route");
    benchmark::DoNotOptimize(p.points.data());
  }
  state.counters["length"] = p.length();
}
BENCHMARK(BM_ChaserPlan)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FourChasersChasing(benchmark::State& state) {
  auto h = location("ChaserBenchChase");
  if (!h) return state.SkipWithError("no boot");
  auto* guard = rt::instance_create_depth<game::oCamera3DMaze>(kMiddle + 300, kMiddle, 0);
  guard->Loudness = 512;  // sprinting: heard everywhere in the open middle
  std::vector<game::oMazeEnemy*> chasers;
  for (int k = 0; k < 4; ++k) {
    auto* c = rt::instance_create_depth<game::oMazeEnemy>(kMiddle - 40 + 20 * k, kMiddle - 10, 0);
    c->Mode = "Chasing";
    chasers.push_back(c);
  }
  double angle = 0, total_ms = 0;
  long frames = 0, chasing = 0;
  for (auto _ : state) {
    angle += 6 / 300.0 * 180 / rt::kPi;  // 6 units a frame round a circle of 300
    guard->x = kMiddle + rt::lengthdir_x(300, angle);
    guard->y = kMiddle + rt::lengthdir_y(300, angle);
    const auto t0 = std::chrono::steady_clock::now();
    for (game::oMazeEnemy* c : chasers) c->on_step();
    for (game::oMazeEnemy* c : chasers) c->on_end_step();
    total_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    for (game::oMazeEnemy* c : chasers) {
      if (!rt::instance_exists(c)) return state.SkipWithError("the guard was caught");
      chasing += c->Mode == "Chasing";
    }
    ++frames;
  }
  state.counters["chaser_ms"] = total_ms / static_cast<double>(frames);
  state.counters["chasing_share"] = static_cast<double>(chasing) / (4.0 * static_cast<double>(frames));
}
BENCHMARK(BM_FourChasersChasing)->Iterations(3600)->Unit(benchmark::kMillisecond);

}  // namespace
