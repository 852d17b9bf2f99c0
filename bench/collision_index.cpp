// Type tests among many static blocks: a guard-sized box sprinting into a wall of 32x32 blocks, moved
// one unit at a time on x then on y as the free-roam camera moves, timed inside its own step (the frame
// loop runs as in play). Argument 0 walks the family as before the index; 1 goes through the index.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cmath>
#include <random>

#include "runtime/collision.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/harness.h"
#include "runtime/instance.h"
#include "runtime/world.h"

namespace {

class oBenchBlock : public rt::Instance {
  NG_OBJECT(oBenchBlock, rt::Instance)
};

// Sprints to the right into a wall from 4.5 units away each step, sliding down along it.
class oBenchSprinter : public rt::Instance {
  NG_OBJECT(oBenchSprinter, rt::Instance)
  double speed_x = 5.67, speed_y = 0.9;
  double start_x = 0, start_y = 0;
  double seconds = 0;      // spent in the moves, summed (wall clock)
  double cpu_seconds = 0;  // the same on this thread's CPU clock, which a busy machine disturbs less
  long tests = 0, steps = 0;

  bool blocked(double at_x, double at_y) {
    ++tests;
    return rt::place_meeting<oBenchBlock>(*this, at_x, at_y);
  }
  // The camera's move on one axis: the whole speed when free, else unit steps up to the block.
  void move_axis(double& pos, double& speed, bool horizontal) {
    auto at = [&](double d) { return horizontal ? blocked(pos + d, y) : blocked(x, pos + d); };
    if (at(speed)) {
      const double sign = speed > 0 ? 1 : -1;
      while (!at(sign)) pos += sign;
      speed = 0;
    }
    pos += speed;
  }
  static double thread_cpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
  }
  void on_step() override {
    const double c0 = thread_cpu();
    const auto t0 = std::chrono::steady_clock::now();
    double sx = speed_x, sy = speed_y;
    move_axis(x, sx, true);
    move_axis(y, sy, false);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    cpu_seconds += thread_cpu() - c0;
    ++steps;
    x = start_x;
    if (y - start_y > 6 * 32) y = start_y;
  }
  void on_draw() override {}
};

const rt::GameBoot& bench_boot() {
  static const rt::GameBoot b{[] {
                                rt::register_type<oBenchBlock>();
                                rt::register_type<oBenchSprinter>();
                              },
                              [] {}};
  return b;
}

int box_sprite(const char* name, int side, double origin) {
  if (int s = rt::sprite_find(name); s >= 0) return s;
  rt::SpriteInfo box;
  box.name = name;
  box.width = box.height = side;
  box.xorigin = box.yorigin = origin;
  box.bbox_right = box.bbox_bottom = side - 1;
  return rt::sprites::add(box);
}

void BM_SprintStepAmong3000Blocks(benchmark::State& state) {
  rt::Harness h(bench_boot());
  if (!h.boot()) {
    state.SkipWithError("boot failed");
    return;
  }
  rt::collision_filing::use_index(state.range(0) != 0);
  const int block = box_sprite("bench_block_32", 32, 0), guard = box_sprite("bench_guard_24", 24, 12);
  // 3,000 blocks scattered over a 100 x 100 grid of cells, and a wall the sprinter runs into.
  std::mt19937 rng(5);
  int placed = 0;
  std::vector<bool> taken(100 * 100);
  auto put = [&](int cx, int cy) {
    if (taken[size_t(cy * 100 + cx)]) return;
    taken[size_t(cy * 100 + cx)] = true;
    auto* b = rt::instance_create_depth<oBenchBlock>(cx * 32, cy * 32, 0);
    b->sprite_index = block;
    b->visible = false;  // tested, not drawn
    ++placed;
  };
  for (int cy = 40; cy < 60; ++cy) put(56, cy);
  while (placed < 3000) {
    const int cx = int(rng() % 100), cy = int(rng() % 100);
    if (cx >= 48 && cx < 56 && cy >= 40 && cy < 60) continue;  // the sprinter's clear run
    put(cx, cy);
  }
  auto* s = rt::instance_create_depth<oBenchSprinter>(56 * 32 - 12 - 4.5, 45 * 32, 0);
  s->sprite_index = guard;
  s->start_x = s->x, s->start_y = s->y;
  h.run(2);
  for (auto _ : state) {
    const double before = s->seconds;
    h.run(1);
    state.SetIterationTime(s->seconds - before);
  }
  state.counters["tests_per_step"] = double(s->tests) / double(std::max(1L, s->steps));
  state.counters["cpu_us_per_step"] = 1e6 * s->cpu_seconds / double(std::max(1L, s->steps));
  state.SetLabel(state.range(0) ? "indexed; target: 0.02 ms a step" : "walked");
  rt::collision_filing::use_index(true);
}
BENCHMARK(BM_SprintStepAmong3000Blocks)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
