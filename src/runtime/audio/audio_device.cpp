// Start-up and shutdown of audio, the sound device (SDL) whose thread runs the mixer, the frame tick,
// and the tools tests use: the trace, offline rendering and a reset.
#include <SDL.h>

#include <algorithm>

#include "runtime/assets.h"
#include "runtime/audio/audio_frame.h"
#include "runtime/audio/mixer.h"
#include "runtime/log.h"

namespace rt::audio {

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// Connects the mixer to the outside: SDL's audio thread pulls blocks from it through a callback,
// while tests pull the same blocks directly through render_offline. Both go through mix_block
// under the mixer's lock, so game calls and mixing never overlap. Starting resets the mixer,
// reports manifest problems and opens a device unless headless; if that fails, the game goes on
// without sound. Shutting down closes the device before resetting.
SDL_AudioDeviceID g_device = 0;
bool g_sdl_audio = false;

int resolve_sound_name(const std::string& name) {
  return audio_get_index(name);
}

// Sound names used by code resolve from the first lookup on, before audio starts too.
const bool g_resolver_installed = [] {
  // Runs during static initialisation, whose order across source files is not fixed, so
  // set_resolver must not depend on another file's global being constructed already.
  assets::set_resolver(AssetKind::Sound, resolve_sound_name);
  return true;
}();

void device_callback(void*, Uint8* stream, int len) {
  Mixer& m = mixer();
  auto* out = reinterpret_cast<float*>(stream);
  // SDL gives the length in bytes, and a stereo float frame takes 8, so 4096 bytes are 512 frames.
  // The loop splits them into pieces of at most kBlock.
  int frames = len / static_cast<int>(2 * sizeof(float));
  Lock lk(m.mu);
  for (int done = 0; done < frames;) {
    int n = std::min(kBlock, frames - done);
    mix_block(m, out + 2 * done, n);
    done += n;
  }
}

void close_device() {
  // Must happen without the mixer's lock: closing waits for the callback to finish, and the
  // callback takes that lock. The zeroed fields let this run on a half-opened device or twice.
  if (g_device) SDL_CloseAudioDevice(g_device);
  g_device = 0;
  if (g_sdl_audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_sdl_audio = false;
  Mixer& m = mixer();
  Lock lk(m.mu);
  m.device = false;
}

bool open_device() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    show_debug_message(std::string("audio: no sound system (") + SDL_GetError() + "); the game runs silent");
    return false;
  }
  g_sdl_audio = true;
  SDL_AudioSpec want{}, have{};
  want.freq = kMixRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = device_callback;
  // The final 0 allows no format changes, so SDL converts if needed and the callback can rely on
  // stereo floats at kMixRate.
  g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!g_device) {
    show_debug_message(std::string("audio: no sound device (") + SDL_GetError() + "); the game runs silent");
    close_device();
    return false;
  }
  {
    Mixer& m = mixer();
    Lock lk(m.mu);
    m.device = true;
  }
  // SDL opens devices paused; mixing starts only here, once the device flag is set.
  SDL_PauseAudioDevice(g_device, 0);
  return true;
}

}  // namespace

void init(bool headless) {
  (void)g_resolver_installed;
  reset();  // a new game session starts from silence
  for (const std::string& e : manifest_errors()) show_debug_message("sound manifest: " + e);
  if (!headless && !g_device) open_device();
}

void frame_tick() {
  Mixer& m = mixer();
  Lock lk(m.mu);
  tick_clock(m);
}

void shutdown() {
  close_device();
  reset();
}

bool device_open() {
  Mixer& m = mixer();
  Lock lk(m.mu);
  return m.device;
}

std::vector<TraceRecord> trace() {
  Mixer& m = mixer();
  Lock lk(m.mu);
  return {m.trace.begin(), m.trace.end()};
}

void clear_trace() {
  Mixer& m = mixer();
  Lock lk(m.mu);
  m.trace.clear();
}

std::vector<float> render_offline(int frames) {
  Mixer& m = mixer();
  // Two floats per frame, so 480 frames give 960 values; a negative count gives an empty buffer.
  std::vector<float> out(static_cast<size_t>(std::max(0, frames)) * 2);
  Lock lk(m.mu);
  load_manifests(m);
  for (int done = 0; done < frames;) {
    int n = std::min(kBlock, frames - done);
    mix_block(m, out.data() + 2 * done, n);
    done += n;
  }
  reap_voices(m);
  return out;
}

int playing_count() {
  Mixer& m = mixer();
  Lock lk(m.mu);
  int n = 0;
  for (const Voice& v : m.voices) n += v.state == VoiceState::Playing;
  return n;
}

void reset() {
  Mixer& m = mixer();
  Lock lk(m.mu);
  load_manifests(m);
  for (Voice& v : m.voices)
    if (v.state != VoiceState::Free) stop_voice(m, v, StopReason::Stopped);
  reset_assets(m);
  // The generation is left alone, so emitters created after a reset do not reuse the ids from
  // before it.
  for (Emitter& e : m.emitters) e.live = false;
  m.buses.resize(1);
  m.buses[0] = Bus{};
  m.listener = Listener{};
  m.falloff_model = audio_falloff_none;
  // Groups stay registered and keep their ids; only their gain and loaded flag return to the
  // start.
  for (AudioGroupState& g : m.groups) {
    g.gain = Fade{};
    g.loaded = false;
  }
  m.master = 1;
  m.voice_cap = 128;
  m.cache_limit = kDefaultCacheLimit;
  m.now = 0;
  m.ticks = 0;
  // Cleared last, so records left by the stops above do not show up in the new session.
  m.trace.clear();
}

}  // namespace rt::audio
