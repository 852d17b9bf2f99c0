// The runtime's frame cost: a room of 2,000 instances with a step and a draw handler, run headless, and
// type queries whose cost follows the instances of the type, not of the room.
#include <benchmark/benchmark.h>

#include "runtime/harness.h"
#include "runtime/instance.h"
#include "runtime/world.h"

namespace {

class oBenchWorker : public rt::Instance {
  NG_OBJECT(oBenchWorker, rt::Instance)
  double acc = 0;
  void on_step() override { acc += x * 0.001; }
  void on_draw() override { acc -= y * 0.001; }
};

class oBenchRare : public rt::Instance {
  NG_OBJECT(oBenchRare, rt::Instance)
};

class oBenchCrowd : public rt::Instance {
  NG_OBJECT(oBenchCrowd, rt::Instance)
};

const rt::GameBoot& bench_boot() {
  static const rt::GameBoot b{[] {
                                rt::register_type<oBenchWorker>();
                                rt::register_type<oBenchRare>();
                                rt::register_type<oBenchCrowd>();
                              },
                              [] {}};
  return b;
}

void BM_Frame2000StepAndDraw(benchmark::State& state) {
  rt::Harness h(bench_boot());
  if (!h.boot()) {
    state.SkipWithError("boot failed");
    return;
  }
  for (int i = 0; i < 2000; ++i) rt::instance_create_depth<oBenchWorker>(i % 640, i / 640, i % 7);
  h.run(2);
  for (auto _ : state) h.run(1);
  state.SetLabel("target: 0.2 ms a frame");
}
BENCHMARK(BM_Frame2000StepAndDraw)->Unit(benchmark::kMicrosecond);

// Counting a type of 10 instances while the room holds state.range(0) others.
void BM_QueryRareTypeInCrowd(benchmark::State& state) {
  rt::Harness h(bench_boot());
  if (!h.boot()) {
    state.SkipWithError("boot failed");
    return;
  }
  for (int i = 0; i < 10; ++i) rt::instance_create_depth<oBenchRare>(i, 0, 0);
  for (long i = 0; i < state.range(0); ++i) rt::instance_create_depth<oBenchCrowd>(0, 0, 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(rt::instance_number<oBenchRare>());
    benchmark::DoNotOptimize(rt::instance_first<oBenchRare>());
  }
}
BENCHMARK(BM_QueryRareTypeInCrowd)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kNanosecond);

}  // namespace
