// Mixing cost at the heaviest load the game builds: 64 sounds spread over the 16 pool buses, every bus
// with a reverb and a gain in its chain, one second of 48 kHz stereo per iteration. As in a night: one
// music track and one long ambience made as they play, the rest effects, screams and voice clips.
#include <benchmark/benchmark.h>

#include "runtime/audio/audio.h"
#include "runtime/log.h"

namespace {

void BM_MixOneSecond64Voices16ReverbBuses(benchmark::State& state) {
  using namespace rt;
  log_config::echo_debug = false;
  audio::reset();
  const char* names[] = {"sndTestBlip",  "sndTestTone",   "sndTestNoise",
                         "sndTestVoice", "sndTestScream", "sndTestLow"};
  std::vector<AudioBus> buses;
  for (int b = 0; b < 16; ++b) {
    AudioBus bus = audio_bus_create();
    audio_bus_set_effect(bus, 0, AudioEffect::reverb(0.5 + b / 32.0, 0.3));
    audio_bus_set_effect(bus, 1, AudioEffect::gain(0.8));
    buses.push_back(bus);
  }
  for (int v = 0; v < 64; ++v) {
    AudioEmitter e = audio_emitter_create();
    audio_emitter_position(e, (v % 8) * 100.0 - 400, -(v / 8) * 50.0, 0);
    audio_emitter_bus(e, buses[v % 16]);
    const char* name = v == 0 ? "sndTestMusic" : v == 1 ? "sndTestLong" : names[v % 6];
    audio_play_sound_on(e, audio_get_index(name), true, 10, 0.2, 0, 0.9 + (v % 5) * 0.05);
  }
  for (auto _ : state) {
    auto out = audio::render_offline(audio::kMixRate);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["voices"] = audio::playing_count();
  audio::reset();
}
BENCHMARK(BM_MixOneSecond64Voices16ReverbBuses)->Unit(benchmark::kMillisecond);

}  // namespace
