// The mixer's state and its two clocks. Everything here is guarded by one lock: the game thread takes it
// for each call, the sound device's thread for each block it mixes. Voices, emitters and bus buffers
// are made ahead, so mixing a block allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "runtime/audio/audio.h"
#include "runtime/audio/effects.h"
#include "runtime/audio/synth.h"
#include "runtime/audio/vorbis.h"

struct rt::AudioEffect::Shared {
  AudioEffectParams p;
};

namespace rt::audio {

constexpr int kBlock = 256;          // frames mixed at a time
constexpr int kMaxVoices = 256;      // hard cap of the voice table
constexpr int kWindowFrames = 2048;  // per-voice window of streamed or synthesised-on-the-fly sound
constexpr int kMaxEmitters = 4096;
constexpr double kTickSeconds = 1.0 / 60.0;
constexpr size_t kDefaultCacheLimit = 96u << 20;  // sounds kept decoded; the least recently played go first

// A linear fade on the mixer clock: a pure function of time, so a frame tick and a rendered block
// agree on where it is.
struct Fade {
  double from = 1, to = 1, t0 = 0, dur = 0;
  double at(double t) const {
    if (dur <= 0 || t >= t0 + dur) return to;
    if (t <= t0) return from;
    return from + (to - from) * (t - t0) / dur;
  }
  void set(double now, double target, double ms) {
    from = at(now);
    to = target;
    t0 = now;
    dur = ms > 0 ? ms / 1000.0 : 0;
  }
};

enum class SourceKind { Silent, Pcm, Synth, Vorbis };

struct SoundAsset {
  std::string name;
  bool live = true;
  bool is_stream = false;
  std::string manifest;     // the manifest file that defines it ("" for a stream)
  std::string group_name;   // as the manifest names it; "" for group 0
  int group = -1;           // the id once that group is added
  bool kind_given = false;  // the manifest names the placeholder kind
  double length = 1;        // seconds
  double manifest_loop_start = 0, manifest_loop_end = 0;
  double loop_start = 0, loop_end = 0;
  bool streamed = false;
  SynthParams synth;
  Fade gain;
  double pitch = 1;
  double start_offset = 0;
  // Where its samples come from, settled on first use.
  bool resolved = false;
  SourceKind source = SourceKind::Silent;
  int rate = kSynthRate, channels = 1;
  std::shared_ptr<const Pcm> pcm;          // cached placeholder or decoded file
  std::shared_ptr<const std::string> ogg;  // bytes of a streamed file
  uint64_t last_used = 0;
};

struct Emitter {
  bool live = false;
  uint32_t gen = 0;
  double x = 0, y = 0, z = 0;
  double ref = 100, max = 100000, factor = 1;
  AudioBus bus = audio_bus_main;
  double gain = 1, pitch = 1;
};

enum class VoiceState : uint8_t { Free, Playing, Ended };

struct Voice {
  VoiceState state = VoiceState::Free;
  SoundId handle = -1;
  int asset = -1;
  double priority = 0;
  bool loop = false, paused = false;
  uint64_t serial = 0;
  double pos = 0;  // source frames
  Fade gain;
  double pitch = 1;
  int emitter = -1;         // emitter slot, or -1
  bool positioned = false;  // played at a point with its own falloff
  double x = 0, y = 0, z = 0, ref = 1, max = 1, factor = 1;
  StopReason reason = StopReason::None;
  // Samples.
  SourceKind source = SourceKind::Silent;
  int rate = kSynthRate, channels = 1;
  std::shared_ptr<const Pcm> pcm;
  std::unique_ptr<VorbisStream> vorbis;
  SynthParams synth;
  std::vector<int16_t> window;  // kWindowFrames * 2, made once
  int64_t win_start = 0, win_end = 0;
  const int16_t* win = nullptr;
  int64_t vorbis_end = INT64_MAX;  // no decodable frames from here on
  // Pan gains of the last block, ramped from to avoid clicks.
  float last_l = 0, last_r = 0;
  bool fresh = true;
  // The pan gains of the last pan position worked out.
  double pan = 0;
  float pan_l = 1, pan_r = 1;
};

struct EffectSlot {
  std::shared_ptr<AudioEffect::Shared> effect;
  std::unique_ptr<EffectDsp> dsp;
};

struct Bus {
  bool live = true;
  double gain = 1;
  bool bypass = false;
  std::array<EffectSlot, kAudioEffectSlots> slots;
  std::vector<float> buf = std::vector<float>(2 * kBlock);
  bool fed = false;      // a voice wrote into buf this block
  bool ringing = false;  // an effect tail may still sound
};

struct Listener {
  double x = 0, y = 0, z = 0;
  double lx = 0, ly = 0, lz = 1, ux = 0, uy = -1, uz = 0;
};

// One audio group: its name, its sounds' default placeholder, its gain and whether it is loaded.
struct AudioGroupState {
  std::string name;
  SynthKind placeholder = SynthKind::Tone;
  Fade gain;
  bool loaded = false;
};

struct Mixer {
  std::recursive_mutex mu;
  std::deque<SoundAsset> assets;
  std::vector<std::string> manifest_errors;
  bool manifest_loaded = false;
  std::vector<Voice> voices = std::vector<Voice>(kMaxVoices);
  // Voices at this index and past it have never played (a voice takes the first free slot): the walks
  // made every tick stop here.
  size_t voices_reached = 0;
  int voice_cap = 128;
  uint64_t next_serial = 1;
  std::vector<Emitter> emitters = std::vector<Emitter>(kMaxEmitters);
  std::deque<Bus> buses;
  Listener listener;
  int falloff_model = audio_falloff_none;
  std::deque<AudioGroupState> groups;  // in the order the game added them
  double master = 1;
  double now = 0;  // mixer clock, seconds
  long ticks = 0;  // frame ticks
  std::deque<audio::TraceRecord> trace;
  uint64_t use_counter = 0;
  size_t cache_bytes = 0;
  size_t cache_limit = kDefaultCacheLimit;
  bool device = false;
  std::vector<float> main_buf = std::vector<float>(2 * kBlock);

  Mixer();
};

// The one mixer (made on first use, with its manifest loaded).
Mixer& mixer();

// ---- helpers, called with the lock held ----

// Loads the sound manifests into the asset table (once).
void load_manifests(Mixer& m);
// The gain fade of a group, or null for a sound in no added group.
const Fade* group_fade(const Mixer& m, int group);
void reset_assets(Mixer& m);
SoundAsset* asset_at(Mixer& m, int index);
int find_asset(Mixer& m, const std::string& name);
// Settles where an asset's samples come from (a real file or a placeholder); may decode or synthesise.
void resolve_asset(Mixer& m, int index);
void evict_cache(Mixer& m);

Voice* voice_by_handle(Mixer& m, SoundId handle);
Emitter* emitter_by_id(Mixer& m, AudioEmitter id);
int emitter_slot(AudioEmitter id);
Bus* bus_at(Mixer& m, AudioBus id);

SoundId start_voice(Mixer& m, int asset, double priority, bool loop, double gain, double offset, double pitch,
                    int emitter_slot, const double* at);
void stop_voice(Mixer& m, Voice& v, StopReason reason);
// The voices that have ever played: the table up to voices_reached.
inline std::span<Voice> used_voices(Mixer& m) {
  return {m.voices.data(), m.voices_reached};
}

// Frees voices that ended on the mixer's side, recording their stops.
void reap_voices(Mixer& m);

// Advances every playing sound by one frame of the game clock.
void tick_clock(Mixer& m);
// Mixes n frames (n <= kBlock) of interleaved stereo into out, advancing the mixer clock.
void mix_block(Mixer& m, float* out, int n);

void trace_push(Mixer& m, audio::TraceRecord r);
audio::TraceRecord make_trace(Mixer& m, const Voice& v, bool start);
audio::TraceRecord make_trace(Mixer& m, const Voice& v, audio::TraceKind kind);

}  // namespace rt::audio
