// Cost of the pictures drawn in code: making every one of them (every sprite with a maker, every frame),
// as the first use of each sprite does, and each sprite's on its own.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "rooms/game_boot.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/harness.h"

namespace {

rt::Harness& booted() {
  static std::unique_ptr<rt::Harness> h = [] {
    auto out = std::make_unique<rt::Harness>(game::boot());
    out->boot();
    return out;
  }();
  return *h;
}

std::vector<const rt::SpriteInfo*> drawn_in_code() {
  booted();
  std::vector<const rt::SpriteInfo*> out;
  for (const std::string& name : rt::sprite_generated_art_names())
    if (const rt::SpriteInfo* info = rt::sprite_info(rt::sprite_find(name))) out.push_back(info);
  return out;
}

void BM_AllGeneratedArt(benchmark::State& state) {
  const std::vector<const rt::SpriteInfo*> sprites = drawn_in_code();
  if (sprites.empty()) return state.SkipWithError("no pictures drawn in code");
  long frames = 0;
  for (auto _ : state)
    for (const rt::SpriteInfo* info : sprites) {
      std::vector<rt::gfx::Image> made = rt::sprite_make_generated_art(*info);
      frames += static_cast<long>(made.size());
      benchmark::DoNotOptimize(made.data());
    }
  state.counters["sprites"] = static_cast<double>(sprites.size());
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AllGeneratedArt)->Unit(benchmark::kMillisecond);

// One sprite's pictures, by its place among the sprites with makers (sorted by name).
void BM_GeneratedArt(benchmark::State& state) {
  const std::vector<const rt::SpriteInfo*> sprites = drawn_in_code();
  const auto k = static_cast<size_t>(state.range(0));
  if (k >= sprites.size()) return state.SkipWithError("no such sprite");
  state.SetLabel(sprites[k]->name);
  for (auto _ : state) benchmark::DoNotOptimize(rt::sprite_make_generated_art(*sprites[k]).data());
}
BENCHMARK(BM_GeneratedArt)->DenseRange(0, 79)->Unit(benchmark::kMillisecond);

}  // namespace
