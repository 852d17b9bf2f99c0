// The game-facing audio calls: each takes the mixer's lock for as long as it touches the mixer.
#include <algorithm>
#include <cmath>

#include "runtime/audio/audio.h"
#include "runtime/audio/mixer.h"

namespace rt {

using namespace rt::audio;

// Turns the game's audio calls into reads and edits of one shared mixer. A typical call fetches
// the mixer with its manifests loaded, takes m.mu, looks up a voice, asset, group, emitter or bus
// by its id, and then changes or reads that entry; an id that matches nothing leaves the state
// alone or gives a neutral result. Starting a sound differs: it checks the asset under the lock,
// lets go of it while the samples are prepared, and takes it again to start the voice. Effects
// live in shared objects held both by the game's AudioEffect copies and by bus slots, so one edit
// under the lock reaches each holder. AudioEffectAccess is the friend through which the bus calls
// get at that private pointer.
struct AudioEffectAccess {
  static const std::shared_ptr<AudioEffect::Shared>& get(const AudioEffect& e) { return e.p_; }
  // Each call allocates a new parameter block, so two effects made with equal settings are still
  // different objects and compare unequal.
  static AudioEffect make(AudioEffectParams p) {
    auto s = std::make_shared<AudioEffect::Shared>();
    s->p = p;
    return AudioEffect(std::move(s));
  }
  static AudioEffect wrap(std::shared_ptr<AudioEffect::Shared> s) { return AudioEffect(std::move(s)); }
};

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

// Takes no lock for its caller: m.mu must still be taken before the returned mixer is touched.
// Fetching the mixer through here is what makes sure the manifests are loaded before an asset id
// is looked up.
Mixer& locked_mixer() {
  Mixer& m = mixer();
  load_manifests(m);
  return m;
}

// Pauses or resumes a voice; a change shows in the trace.
void set_paused(Mixer& m, Voice& v, bool paused) {
  // Pausing a voice twice must not leave two Pause records in the trace, so an unchanged state
  // ends here.
  if (v.paused == paused) return;
  v.paused = paused;
  trace_push(m, make_trace(m, v, paused ? audio::TraceKind::Pause : audio::TraceKind::Resume));
}

// Calls f for the playing voice of a handle, or for every playing voice of an asset.
template <class F>
void for_voices(Mixer& m, SoundId id, F f) {
  // The id's range decides its meaning: 100000 and up is one voice, 0 to 99999 an asset that may
  // have many voices or none, and a negative id reaches nothing. The caller must hold m.mu while f
  // runs.
  if (id >= kAudioHandleBase) {
    if (Voice* v = voice_by_handle(m, id)) f(*v);
    return;
  }
  if (id < 0) return;
  for (Voice& v : used_voices(m))
    if (v.state == VoiceState::Playing && v.asset == id) f(v);
}

// A handle leads to the asset its voice plays, so a call that writes through this, such as setting
// a loop point, changes the asset for all its instances and not just that voice.
SoundAsset* asset_of(Mixer& m, SoundId id) {
  if (id >= kAudioHandleBase) {
    Voice* v = voice_by_handle(m, id);
    return v ? asset_at(m, v->asset) : nullptr;
  }
  return asset_at(m, id);
}

// Shared path of the three play calls. em is an emitter id or -1, and at is null or six doubles
// (x, y, z, reference distance, maximum distance, factor). Gives -1 for a handle, an unknown asset
// or an emitter that is gone.
SoundId play(SoundId sound, double priority, bool loop, double gain, double offset, double pitch,
             AudioEmitter em, const double* at) {
  Mixer& m = mixer();
  {
    Lock lk(m.mu);
    load_manifests(m);
    // Handles are refused here because only assets can be started; this first lock covers just the
    // check and the manifest load.
    if (sound >= kAudioHandleBase || !asset_at(m, sound)) return -1;
  }
  // Settling the samples may synthesise or decode: done outside the lock, which only guards what the
  // sound device's thread reads (it reads no asset that has no voice yet).
  resolve_asset(m, sound);
  Lock lk(m.mu);
  int slot = -1;
  if (em >= 0) {
    // Checked only now because the emitter could have been freed while the lock was released for
    // preparing the samples.
    if (!emitter_by_id(m, em)) return -1;
    // Voices refer to emitters by slot index, not by id; -1 stays for a sound without an emitter.
    slot = emitter_slot(em);
  }
  return start_voice(m, sound, priority, loop, gain, offset, pitch, slot, at);
}

// Sets or clears one effect slot; the caller holds m.mu. A bad bus or slot is ignored. The slot
// shares ownership of the effect, which therefore keeps working after the game drops its own
// copies.
void bus_slot_set(Mixer& m, AudioBus bus, int slot, const std::shared_ptr<AudioEffect::Shared>& e) {
  Bus* b = bus_at(m, bus);
  if (!b || slot < 0 || slot >= kAudioEffectSlots) return;
  EffectSlot& s = b->slots[slot];
  // Clearing drops the processing state along with the effect, so an effect put in the slot later
  // starts with fresh state, even one of the same type.
  if (!e) {
    s.effect.reset();
    s.dsp.reset();
    return;
  }
  // The same kind of effect keeps the slot's delay lines, so a replaced reverb does not cut its tail.
  if (!s.dsp || s.dsp->type() != e->p.type) s.dsp = std::make_unique<EffectDsp>(e->p.type);
  s.effect = e;
}

}  // namespace

// ---- effects ----

AudioEffect AudioEffect::reverb(double size, double mix, double damp) {
  // Fields not set keep their defaults. The type is fixed here, as no setter changes it, and
  // bus_slot_set relies on it to pick the matching EffectDsp. Note the argument order size, mix,
  // damp, which differs from the order of the struct's fields.
  AudioEffectParams p;
  p.type = AudioEffectType::Reverb;
  p.size = size, p.mix = mix, p.damp = damp;
  return AudioEffectAccess::make(p);
}
AudioEffect AudioEffect::gain(double gain) {
  AudioEffectParams p;
  p.type = AudioEffectType::Gain;
  p.gain = gain;
  return AudioEffectAccess::make(p);
}
AudioEffect AudioEffect::bitcrusher(double factor, double resolution, double mix, double gain) {
  AudioEffectParams p;
  p.type = AudioEffectType::Bitcrusher;
  p.factor = factor, p.resolution = resolution, p.mix = mix, p.gain = gain;
  return AudioEffectAccess::make(p);
}
AudioEffect AudioEffect::lowpass(double cutoff, double q) {
  AudioEffectParams p;
  p.type = AudioEffectType::LowPass;
  p.cutoff = cutoff, p.q = q;
  return AudioEffectAccess::make(p);
}

// All setters go through here. The change is made in the shared block under the mixer's lock, so
// the mixing thread does not see a half-written value; on an empty effect it does nothing. Values
// are stored as given, without clamping.
template <class F>
void AudioEffect::edit(F f) {
  if (!p_) return;
  Lock lk(mixer().mu);
  f(p_->p);
}

AudioEffectType AudioEffect::type() const {
  return p_ ? p_->p.type : AudioEffectType::None;
}
// Returns a copy taken under the lock; changing it does not affect the effect. An empty effect
// gives the defaults, with type None.
AudioEffectParams AudioEffect::params() const {
  if (!p_) return {};
  Lock lk(mixer().mu);
  return p_->p;
}
void AudioEffect::set_bypass(bool b) {
  edit([&](AudioEffectParams& p) { p.bypass = b; });
}
void AudioEffect::set_size(double v) {
  edit([&](AudioEffectParams& p) { p.size = v; });
}
void AudioEffect::set_damp(double v) {
  edit([&](AudioEffectParams& p) { p.damp = v; });
}
void AudioEffect::set_mix(double v) {
  edit([&](AudioEffectParams& p) { p.mix = v; });
}
void AudioEffect::set_gain(double v) {
  edit([&](AudioEffectParams& p) { p.gain = v; });
}
void AudioEffect::set_factor(double v) {
  edit([&](AudioEffectParams& p) { p.factor = v; });
}
void AudioEffect::set_resolution(double v) {
  edit([&](AudioEffectParams& p) { p.resolution = v; });
}
void AudioEffect::set_cutoff(double v) {
  edit([&](AudioEffectParams& p) { p.cutoff = v; });
}
void AudioEffect::set_q(double v) {
  edit([&](AudioEffectParams& p) { p.q = v; });
}

// ---- sound assets ----

double audio_sound_length(SoundId id) {
  Mixer& m = mixer();
  // Must come first: it loads the manifests, which plain mixer() above does not, and turns a
  // handle into its asset.
  SoundId asset = audio_sound_get_asset(id);
  // Runs before the lock is taken because it may synthesise or decode, which would hold up the
  // mixing thread.
  resolve_asset(m, asset);  // a real file has its own length
  Lock lk(m.mu);
  SoundAsset* a = asset_at(m, asset);
  return a ? a->length : 0;
}

void audio_sound_loop_start(SoundId asset, double seconds) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  if (SoundAsset* a = asset_of(m, asset)) a->loop_start = std::max(0.0, seconds);
}

void audio_sound_loop_end(SoundId asset, double seconds) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  // A negative end becomes 0, which means the end of the sound. An end past the length is stored
  // unchanged, so the getter can return 0 or a value beyond the length.
  if (SoundAsset* a = asset_of(m, asset)) a->loop_end = std::max(0.0, seconds);
}

double audio_sound_get_loop_start(SoundId asset) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  SoundAsset* a = asset_of(m, asset);
  return a ? a->loop_start : 0;
}

double audio_sound_get_loop_end(SoundId asset) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  SoundAsset* a = asset_of(m, asset);
  return a ? a->loop_end : 0;
}

int audio_sound_get_audio_group(SoundId asset) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  SoundAsset* a = asset_of(m, asset);
  return a ? a->group : -1;
}

// ---- playing ----

SoundId audio_play_sound(SoundId sound, double priority, bool loop, double gain, double offset,
                         double pitch) {
  return play(sound, priority, loop, gain, offset, pitch, -1, nullptr);
}

SoundId audio_play_sound_on(AudioEmitter emitter, SoundId sound, bool loop, double priority, double gain,
                            double offset, double pitch) {
  // Without this check an emitter of -1 would reach play() as "no emitter" and the sound would
  // start unpositioned on the main bus.
  if (emitter < 0) return -1;
  return play(sound, priority, loop, gain, offset, pitch, emitter, nullptr);
}

SoundId audio_play_sound_at(SoundId sound, double x, double y, double z, double falloff_ref,
                            double falloff_max, double falloff_factor, bool loop, double priority,
                            double gain, double offset, double pitch) {
  // The order of the six values is part of the contract with start_voice, which receives only the
  // pointer.
  const double at[6] = {x, y, z, falloff_ref, falloff_max, falloff_factor};
  return play(sound, priority, loop, gain, offset, pitch, -1, at);
}

void audio_stop_sound(SoundId id) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  for_voices(m, id, [&](Voice& v) { stop_voice(m, v, StopReason::Stopped); });
}

void audio_stop_all() {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  for (Voice& v : m.voices)
    if (v.state != VoiceState::Free) stop_voice(m, v, StopReason::Stopped);
}

void audio_pause_sound(SoundId id) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  for_voices(m, id, [&](Voice& v) { set_paused(m, v, true); });
}

void audio_resume_sound(SoundId id) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  for_voices(m, id, [&](Voice& v) { set_paused(m, v, false); });
}

void audio_pause_all() {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  for (Voice& v : m.voices)
    if (v.state == VoiceState::Playing) set_paused(m, v, true);
}

// Pausing is a flag on each voice and not a global state, so this also resumes sounds that were
// paused one by one before audio_pause_all.
void audio_resume_all() {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  for (Voice& v : m.voices)
    if (v.state == VoiceState::Playing) set_paused(m, v, false);
}

bool audio_is_playing(SoundId id) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  bool any = false;
  // Paused is a flag beside the Playing state, so a paused voice is still visited and counts as
  // playing.
  for_voices(m, id, [&](Voice&) { any = true; });
  return any;
}

// For an asset, one paused instance is enough for true, even while others are sounding.
bool audio_is_paused(SoundId id) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  bool any = false;
  for_voices(m, id, [&](Voice& v) { any = any || v.paused; });
  return any;
}

SoundId audio_sound_get_asset(SoundId id) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  if (id >= kAudioHandleBase) {
    Voice* v = voice_by_handle(m, id);
    return v ? v->asset : -1;
  }
  return asset_at(m, id) ? id : -1;
}

// A voice and its asset have separate gains, and the id picks which one fades. The fade starts at
// the mixer's clock m.now; negative targets become 0.
void audio_sound_gain(SoundId id, double gain, double ms) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  gain = std::max(0.0, gain);
  if (id >= kAudioHandleBase) {
    if (Voice* v = voice_by_handle(m, id)) v->gain.set(m.now, gain, ms);
  } else if (SoundAsset* a = asset_at(m, id)) {
    a->gain.set(m.now, gain, ms);
  }
}

// Reads only the gain held by that voice or asset, without group, emitter or bus gains. An unknown
// id gives 0, whereas audio_sound_get_pitch gives the neutral 1.
double audio_sound_get_gain(SoundId id) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  if (id >= kAudioHandleBase) {
    Voice* v = voice_by_handle(m, id);
    return v ? v->gain.at(m.now) : 0;
  }
  SoundAsset* a = asset_at(m, id);
  return a ? a->gain.at(m.now) : 0;
}

void audio_sound_pitch(SoundId id, double pitch) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  pitch = std::max(0.0, pitch);
  if (id >= kAudioHandleBase) {
    if (Voice* v = voice_by_handle(m, id)) v->pitch = pitch;
  } else if (SoundAsset* a = asset_at(m, id)) {
    a->pitch = pitch;
  }
}

double audio_sound_get_pitch(SoundId id) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  if (id >= kAudioHandleBase) {
    Voice* v = voice_by_handle(m, id);
    return v ? v->pitch : 1;
  }
  SoundAsset* a = asset_at(m, id);
  return a ? a->pitch : 1;
}

double audio_sound_get_track_position(SoundId id) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  if (id >= kAudioHandleBase) {
    Voice* v = voice_by_handle(m, id);
    // pos counts sample frames at the voice's own rate: pos 88200 at rate 44100 is 2 seconds.
    return v ? v->pos / v->rate : 0;
  }
  SoundAsset* a = asset_at(m, id);
  return a ? a->start_offset : 0;
}

void audio_sound_set_track_position(SoundId id, double seconds) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  seconds = std::max(0.0, seconds);
  if (id >= kAudioHandleBase) {
    Voice* v = voice_by_handle(m, id);
    SoundAsset* a = v ? asset_at(m, v->asset) : nullptr;
    // Limited to the asset's length before conversion: 10 seconds asked of a 3 second sound at
    // rate 44100 gives pos 132300, its end.
    if (a) v->pos = std::min(seconds, a->length) * v->rate;
  } else if (SoundAsset* a = asset_at(m, id)) {
    // Not limited to the length here; it is only the offset for later instances, and voices
    // already playing do not move.
    a->start_offset = seconds;
  }
}

void audio_sound_loop(SoundId handle, bool loop) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  if (Voice* v = voice_by_handle(m, handle)) v->loop = loop;
}

bool audio_sound_get_loop(SoundId handle) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  Voice* v = voice_by_handle(m, handle);
  return v && v->loop;
}

void audio_channel_num(int voices) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  // At least one voice remains allowed. Only the cap changes here; no voice is stopped by this
  // call.
  m.voice_cap = std::clamp(voices, 1, kMaxVoices);
}

void audio_master_gain(double gain) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  m.master = std::max(0.0, gain);
}

// ---- groups ----

void audio_group_set_gain(int group, double gain, double ms) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  // Group ids index m.groups directly, so this range check must come before the access; the other
  // group calls that index it do the same.
  if (group < 0 || group >= static_cast<int>(m.groups.size())) return;
  m.groups[group].gain.set(m.now, std::max(0.0, gain), ms);
}

double audio_group_get_gain(int group) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  if (group < 0 || group >= static_cast<int>(m.groups.size())) return 0;
  return m.groups[group].gain.at(m.now);
}

bool audio_group_load(int group) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  if (group < 0 || group >= static_cast<int>(m.groups.size())) return false;
  m.groups[group].loaded = true;
  return true;
}

bool audio_group_is_loaded(int group) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  if (group < 0 || group >= static_cast<int>(m.groups.size())) return false;
  return m.groups[group].loaded;
}

// Voices do not store a group, so each playing voice is matched through its asset.
void audio_group_stop_all(int group) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  for (Voice& v : m.voices) {
    SoundAsset* a = v.state == VoiceState::Playing ? asset_at(m, v.asset) : nullptr;
    if (a && a->group == group) stop_voice(m, v, StopReason::Stopped);
  }
}

// ---- emitters and listener ----

AudioEmitter audio_emitter_create() {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  for (int i = 0; i < kMaxEmitters; ++i) {
    Emitter& e = m.emitters[i];
    if (e.live) continue;
    // The generation is read before the slot is reset below, which would wipe it. Raising it on
    // each reuse gives the slot a new id, so an old id does not equal that of the emitter now in
    // the slot.
    uint32_t gen = e.gen + 1;
    // Wrapping here keeps gen * kMaxEmitters + i within a positive int, and starting again at 1
    // keeps ids clear of those that generation 0 would give.
    if (gen >= static_cast<uint32_t>(0x7FFFFFFF / kMaxEmitters)) gen = 1;
    e = Emitter{};
    e.live = true;
    e.gen = gen;
    // The id packs generation and slot: if kMaxEmitters were 100, slot 3 in generation 2 would be
    // 203.
    return static_cast<AudioEmitter>(gen) * kMaxEmitters + i;
  }
  return -1;
}

void audio_emitter_free(AudioEmitter id) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  Emitter* e = emitter_by_id(m, id);
  if (!e) return;
  int slot = emitter_slot(id);
  // Voices must be stopped before the slot is released. They hold only the slot index, so a
  // survivor would attach itself to the next emitter created there.
  for (Voice& v : m.voices)
    if (v.state != VoiceState::Free && v.emitter == slot) stop_voice(m, v, StopReason::EmitterFreed);
  // The generation is left in place for audio_emitter_create to count on from.
  e->live = false;
}

bool audio_emitter_exists(AudioEmitter id) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  return emitter_by_id(m, id) != nullptr;
}

void audio_emitter_position(AudioEmitter id, double x, double y, double z) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  if (Emitter* e = emitter_by_id(m, id)) e->x = x, e->y = y, e->z = z;
}

void audio_emitter_falloff(AudioEmitter id, double ref, double max, double factor) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  if (Emitter* e = emitter_by_id(m, id)) e->ref = ref, e->max = max, e->factor = factor;
}

void audio_emitter_bus(AudioEmitter id, AudioBus bus) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  // An unknown bus falls back to the main bus, so the emitter always holds a bus that existed when
  // it was set.
  if (Emitter* e = emitter_by_id(m, id)) e->bus = bus_at(m, bus) ? bus : audio_bus_main;
}

AudioBus audio_emitter_get_bus(AudioEmitter id) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  Emitter* e = emitter_by_id(m, id);
  return e ? e->bus : -1;
}

void audio_emitter_gain(AudioEmitter id, double gain) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  if (Emitter* e = emitter_by_id(m, id)) e->gain = std::max(0.0, gain);
}

void audio_emitter_pitch(AudioEmitter id, double pitch) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  if (Emitter* e = emitter_by_id(m, id)) e->pitch = std::max(0.0, pitch);
}

double audio_emitter_get_x(AudioEmitter id) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  Emitter* e = emitter_by_id(m, id);
  return e ? e->x : 0;
}

double audio_emitter_get_y(AudioEmitter id) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  Emitter* e = emitter_by_id(m, id);
  return e ? e->y : 0;
}

double audio_emitter_get_z(AudioEmitter id) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  Emitter* e = emitter_by_id(m, id);
  return e ? e->z : 0;
}

void audio_listener_position(double x, double y, double z) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  m.listener.x = x, m.listener.y = y, m.listener.z = z;
}

void audio_listener_orientation(double lx, double ly, double lz, double ux, double uy, double uz) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  Listener& L = m.listener;
  // Stored as given: the vectors are neither normalised nor checked for being perpendicular here.
  L.lx = lx, L.ly = ly, L.lz = lz, L.ux = ux, L.uy = uy, L.uz = uz;
}

void audio_falloff_set_model(int model) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  // Out-of-range models go to the nearest end: -1 becomes 0 (no falloff) and 9 becomes 6 (clamped
  // exponent).
  m.falloff_model = std::clamp(model, 0, static_cast<int>(audio_falloff_exponent_distance_clamped));
}

// ---- buses ----

AudioBus audio_bus_create() {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  m.buses.emplace_back();
  // The id is the bus's index in m.buses, so entries must not be reordered or removed while ids
  // are in use.
  return static_cast<AudioBus>(m.buses.size() - 1);
}

bool audio_bus_exists(AudioBus bus) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  return bus_at(m, bus) != nullptr;
}

// An empty effect hands over a null pointer, which bus_slot_set treats as clearing the slot.
void audio_bus_set_effect(AudioBus bus, int slot, const AudioEffect& effect) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  bus_slot_set(m, bus, slot, AudioEffectAccess::get(effect));
}

void audio_bus_clear_effect(AudioBus bus, int slot) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  bus_slot_set(m, bus, slot, nullptr);
}

AudioEffect audio_bus_get_effect(AudioBus bus, int slot) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  Bus* b = bus_at(m, bus);
  // An unknown bus, a slot outside 0 to 7 and an empty slot all give the same empty effect, which
  // tests false.
  if (!b || slot < 0 || slot >= kAudioEffectSlots || !b->slots[slot].effect) return {};
  // The very object in the slot, so changing it changes the bus.
  return AudioEffectAccess::wrap(b->slots[slot].effect);
}

void audio_bus_gain(AudioBus bus, double gain) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  if (Bus* b = bus_at(m, bus)) b->gain = std::max(0.0, gain);
}

double audio_bus_get_gain(AudioBus bus) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  Bus* b = bus_at(m, bus);
  return b ? b->gain : 0;
}

void audio_bus_bypass(AudioBus bus, bool bypass) {
  Mixer& m = locked_mixer();
  Lock lk(m.mu);
  if (Bus* b = bus_at(m, bus)) b->bypass = bypass;
}

}  // namespace rt
