// Cost of importing a guard picture when ten addon folders each hold a two-frame 512x256 strip (the
// reflection's call, its 640x360 base copied and every frame stretched to it); the target is 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "dialogue/addons/import_media.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/image.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/harness.h"

namespace {

void BM_ImportSpritesTenFolders(benchmark::State& state) {
  const std::string dir = rt::make_temp_dir("ng-bench-addons-");
  for (int k = 0; k < 10; ++k) {
    const std::string folder = dir + "/addons/Guard" + std::to_string(k);
    std::filesystem::create_directories(folder);
    rt::gfx::Image strip(512, 256);
    // Noise-like pixels, so the PNG is as costly to decode as a drawn picture.
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 512; ++x)
        strip.at(x, y) = rt::gfx::rgba((x * 7919 + y * 104729 + k * 31) & 0xFFFFFF);
    rt::gfx::save_png(folder + "/reflection.png", strip);
  }
  {
    rt::Harness::Options o;
    o.save_dir = dir;
    o.room = "Init";
    rt::Harness h(game::boot(), o);
    h.boot();
    const int base = rt::sprite_find("sGuardReflection");
    for (auto _ : state) {
      int s = game::import_sprites("reflection.png", base, 2);
      benchmark::DoNotOptimize(s);
      state.PauseTiming();
      state.counters["frames"] = rt::sprite_get_number(s);
      rt::sprite_delete(s);
      state.ResumeTiming();
    }
  }
  rt::remove_tree(dir);
}
BENCHMARK(BM_ImportSpritesTenFolders)->Unit(benchmark::kMillisecond);

}  // namespace
