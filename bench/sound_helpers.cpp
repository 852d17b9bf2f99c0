// The cost of the input slots and the sound helpers where they run often: every slot queried in one
// frame, effect sounds started with their holders counting down, and a frame of a looping music holder.
#include <benchmark/benchmark.h>

#include "foundation/input_slots.h"
#include "foundation/music.h"
#include "foundation/sound_helpers.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace {

// The three queries of all 26 slots, as the office, the monitor and the menus ask them in one frame.
void BM_AllSlotQueriesOfOneFrame(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) return state.SkipWithError("boot failed");
  h.press('W');
  h.button_down(rt::mb::left);
  h.run(1);
  int held = 0;
  for (auto _ : state) {
    for (int s = 0; s < game::kInputSlotCount; ++s)
      held += game::input_check(s) + game::input_check_pressed(s) + game::input_check_released(s);
    benchmark::DoNotOptimize(held);
  }
}
BENCHMARK(BM_AllSlotQueriesOfOneFrame);

// A whole headless office frame with range(0) effect sounds started in it, each holder living its 360
// frames after the sound: the steady state of that many effect sounds a frame (Arg 0 is the office alone).
void BM_FrameWithEffectSounds(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) return state.SkipWithError("boot failed");
  h.goto_room("Office");  // the sounds are placed around the night's camera
  const rt::SoundId blip = rt::audio_get_index("sndTestClick");
  const int per_frame = static_cast<int>(state.range(0));
  auto frame = [&] {
    for (int i = 0; i < per_frame; ++i) {
      if (i % 2)
        game::reverb_sound(blip, -400, 0);
      else
        game::bitcrush_sound(blip, 400, 0);
    }
    h.run(1);
  };
  for (int f = 0; f < 400; ++f) frame();
  for (auto _ : state) frame();
  state.counters["holders"] = rt::instance_number<game::oSoundPlayer>();
}
BENCHMARK(BM_FrameWithEffectSounds)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// A headless frame with the night's music and the ambience held by their looping holders.
void BM_FrameWithLoopingMusic(benchmark::State& state) {
  rt::Harness h(game::boot());
  if (!h.boot()) return state.SkipWithError("boot failed");
  game::define_music_loops();
  game::play_music(rt::audio_get_index("musNight1"));
  game::play_music(rt::audio_get_index("sfxAmbience"));
  for (auto _ : state) h.run(1);
}
BENCHMARK(BM_FrameWithLoopingMusic)->Unit(benchmark::kMicrosecond);

}  // namespace
