// Cost of a death: making the placeholder pictures of the jumpscare sheets and the death screens (once,
// at their first use), and a headless frame of the jumpscare in the office and of the game-over room.
#include <benchmark/benchmark.h>

#include "office/night/office_actions.h"
#include "office/screens/game_over.h"
#include "office/screens/jumpscare.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/harness.h"

namespace {

rt::Harness& game_in(const std::string& room) {
  static std::unique_ptr<rt::Harness> h;
  static std::string current;
  if (!h || current != room) {
    h.reset();
    rt::Harness::Options o;
    o.room = room;
    h = std::make_unique<rt::Harness>(game::boot(), o);
    h->boot();
    current = room;
  }
  return *h;
}

void make_pictures(benchmark::State& state, const char* sprite) {
  game_in("Init");
  int s = rt::sprite_find(sprite);
  for (auto _ : state) {
    rt::gfx::forget_sprite_pixels();
    benchmark::DoNotOptimize(rt::sprite_frame_pixels(s, 0));
  }
  state.counters["frames"] = rt::sprite_get_number(s);
}

void BM_JumpscareSheetPictures(benchmark::State& state) {
  make_pictures(state, "sJumpscare");
}
BENCHMARK(BM_JumpscareSheetPictures)->Unit(benchmark::kMillisecond);

void BM_DeathScreenPictures(benchmark::State& state) {
  make_pictures(state, "sJumpscareDeathscreen");
}
BENCHMARK(BM_DeathScreenPictures)->Unit(benchmark::kMillisecond);

void BM_FinalBossJumpscarePictures(benchmark::State& state) {
  make_pictures(state, "sJumpscare_Grumwald");
}
BENCHMARK(BM_FinalBossJumpscarePictures)->Unit(benchmark::kMillisecond);

void BM_GameOverFrame(benchmark::State& state) {
  rt::Harness& h = game_in("GameOver");
  for (auto _ : state) h.run(1);
}
BENCHMARK(BM_GameOverFrame)->Unit(benchmark::kMicrosecond);

// A jumpscare kept at its lunge: each frame of the 90 runs its motion and the HUD's drawing of it.
void BM_JumpscareFrame(benchmark::State& state) {
  rt::Harness& h = game_in("Init");
  for (auto _ : state) {
    state.PauseTiming();
    rt::instance_destroy_all<game::oJumpscare>();
    game::jumpscare(3, -1);
    state.ResumeTiming();
    for (int i = 0; i < 60; ++i) {
      h.run(1);
      game::draw_jumpscare_art();
    }
  }
  state.counters["frames"] = benchmark::Counter(60, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_JumpscareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
