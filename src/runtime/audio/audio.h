// The game's audio calls: sounds with priorities, gains, fades, pitch, loop points and track positions;
// audio groups; emitters and the listener; buses with effect chains; OGG streams. One line per call.
// Sound assets are indices (0, 1, ...); playing sounds are handles from kAudioHandleBase up, so the two
// can be told apart by every call that takes either.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// A playing sound (kAudioHandleBase and up) or a sound asset (0 and up); -1 is none.
using SoundId = int;
constexpr SoundId kAudioHandleBase = 100000;
using AudioEmitter = int;  // -1 is none
using AudioBus = int;
// The final mix: every bus and every sound not on an emitter ends here.
constexpr AudioBus audio_bus_main = 0;
constexpr int kAudioEffectSlots = 8;

// What a sound without a real file plays: a tone or noise burst (effects), a looping tune (music), a
// babble (voice clips), or nothing.
enum class AudioPlaceholder { Silent, Tone, Noise, Tune, Babble };

enum AudioFalloffModel : int {
  audio_falloff_none,
  audio_falloff_inverse_distance,
  audio_falloff_inverse_distance_clamped,
  audio_falloff_linear_distance,
  audio_falloff_linear_distance_clamped,
  audio_falloff_exponent_distance,
  audio_falloff_exponent_distance_clamped,
};

enum class AudioEffectType { None, Reverb, Gain, Bitcrusher, LowPass };

// The parameters of one effect, as the mixer reads them.
struct AudioEffectParams {
  AudioEffectType type = AudioEffectType::None;
  bool bypass = false;
  double size = 0.7, damp = 0.5, mix = 0.35;  // reverb (mix also for the bitcrusher)
  double gain = 0.5;                          // gain effect; the bitcrusher's input gain
  double factor = 20, resolution = 8;         // bitcrusher: sample hold length, bits
  double cutoff = 500, q = 1.5;               // low-pass
};

// An effect object: put it in a bus slot; changing its parameters changes the sound at once, in every
// bus that holds it. Copies share the one object. A default-constructed effect is none.
class AudioEffect {
 public:
  AudioEffect() = default;
  // Freeverb-style room: size 0..1, damping 0..1, mix 0 (dry) .. 1 (wet).
  static AudioEffect reverb(double size = 0.7, double mix = 0.35, double damp = 0.5);
  static AudioEffect gain(double gain = 0.5);
  // Holds each sample for factor samples and rounds to resolution bits; mix blends with the dry signal.
  static AudioEffect bitcrusher(double factor = 20, double resolution = 8, double mix = 0.35,
                                double gain = 1.1);
  // Two-pole low-pass filter (cutoff in Hz, resonance q).
  static AudioEffect lowpass(double cutoff = 500, double q = 1.5);

  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const AudioEffect& o) const { return p_ == o.p_; }
  AudioEffectType type() const;
  AudioEffectParams params() const;
  void set_bypass(bool b);
  void set_size(double v);
  void set_damp(double v);
  void set_mix(double v);
  void set_gain(double v);
  void set_factor(double v);
  void set_resolution(double v);
  void set_cutoff(double v);
  void set_q(double v);

  struct Shared;  // the parameters, guarded by the mixer's lock

 private:
  explicit AudioEffect(std::shared_ptr<Shared> p) : p_(std::move(p)) {}
  template <class F>
  void edit(F f);
  std::shared_ptr<Shared> p_;
  friend struct AudioEffectAccess;
};

// ---- sound assets ----

// The asset with that name, or -1.
SoundId audio_get_index(const std::string& name);
// The asset's name ("<undefined>" for none).
const std::string& audio_get_name(SoundId asset_or_handle);
// Whether the id is a live sound asset (manifest entry or stream).
bool audio_exists(SoundId asset);
// Length in seconds of an asset or of a playing sound's asset.
double audio_sound_length(SoundId asset_or_handle);
// Sets the loop start (seconds) used whenever the asset plays looping.
void audio_sound_loop_start(SoundId asset, double seconds);
// Sets the loop end (seconds; 0 or past the end means the end of the sound).
void audio_sound_loop_end(SoundId asset, double seconds);
double audio_sound_get_loop_start(SoundId asset);
double audio_sound_get_loop_end(SoundId asset);
// The audio group the asset belongs to.
int audio_sound_get_audio_group(SoundId asset);

// ---- playing ----

// Plays an asset unpositioned on the main bus; returns its handle, or -1 when it cannot play.
SoundId audio_play_sound(SoundId sound, double priority, bool loop, double gain = 1, double offset = 0,
                         double pitch = 1);
// Plays an asset on an emitter (its position, falloff, bus, gain and pitch).
SoundId audio_play_sound_on(AudioEmitter emitter, SoundId sound, bool loop, double priority, double gain = 1,
                            double offset = 0, double pitch = 1);
// Plays an asset at a point with its own falloff, on the main bus.
SoundId audio_play_sound_at(SoundId sound, double x, double y, double z, double falloff_ref,
                            double falloff_max, double falloff_factor, bool loop, double priority,
                            double gain = 1, double offset = 0, double pitch = 1);
// Stops a playing sound, or every playing instance of an asset.
void audio_stop_sound(SoundId handle_or_asset);
void audio_stop_all();
void audio_pause_sound(SoundId handle_or_asset);
void audio_resume_sound(SoundId handle_or_asset);
// Pauses every playing sound; sounds started afterwards play.
void audio_pause_all();
void audio_resume_all();
// Whether a handle still plays (paused counts), or whether any instance of an asset does.
bool audio_is_playing(SoundId handle_or_asset);
bool audio_is_paused(SoundId handle_or_asset);
// The asset of a playing sound (an asset gives itself back), or -1.
SoundId audio_sound_get_asset(SoundId handle_or_asset);
// Fades the gain of a playing sound, or of an asset (its playing and future instances), over ms.
void audio_sound_gain(SoundId handle_or_asset, double gain, double ms);
// The current gain (mid-fade values included) of a playing sound or an asset.
double audio_sound_get_gain(SoundId handle_or_asset);
// Sets the pitch of a playing sound or of an asset (multiplies the pitch of its instances).
void audio_sound_pitch(SoundId handle_or_asset, double pitch);
double audio_sound_get_pitch(SoundId handle_or_asset);
// Seconds into a playing sound (an asset: the offset its next instances start from).
double audio_sound_get_track_position(SoundId handle_or_asset);
void audio_sound_set_track_position(SoundId handle_or_asset, double seconds);
// Turns looping of a playing sound on or off.
void audio_sound_loop(SoundId handle, bool loop);
bool audio_sound_get_loop(SoundId handle);
// The most sounds that play at once (default 128); a new sound steals the lowest-priority one.
void audio_channel_num(int voices);
// Gain of the final mix.
void audio_master_gain(double gain);

// ---- groups ----

// The groups are the game's: it adds each once by the name sound manifests give as "group", with the
// placeholder its sounds play when their entry names no kind. Ids count from 0 in the order added; an
// entry without a group is in group 0. Add a group before its sounds first play. A sound whose group is
// not added plays at full group gain.
int audio_group_add(const std::string& name, AudioPlaceholder placeholder = AudioPlaceholder::Tone);
// The id of the group of that name, or -1.
int audio_group_find(const std::string& name);
int audio_group_count();
// Fades a group's gain (it multiplies the gain of every sound of the group) over ms.
void audio_group_set_gain(int group, double gain, double ms);
double audio_group_get_gain(int group);
// Loads a group's sounds (instant); always true for a valid group.
bool audio_group_load(int group);
bool audio_group_is_loaded(int group);
void audio_group_stop_all(int group);

// ---- streams ----

// A sound asset streamed from an OGG file (size-capped). A file that cannot be read or decoded gives a
// debug message and a silent asset of length 0. It plays in the given group (by default group 0). Free it
// with audio_destroy_stream.
SoundId audio_create_stream(const std::string& path, int group = 0);
// Stops the stream's instances and frees it; false when the id is not a stream.
bool audio_destroy_stream(SoundId stream);
// Whether the id is a live stream (which its maker frees), not a manifest sound.
bool audio_is_stream(SoundId sound);

// ---- emitters and listener ----

AudioEmitter audio_emitter_create();
// Frees the emitter; its playing sounds stop.
void audio_emitter_free(AudioEmitter e);
bool audio_emitter_exists(AudioEmitter e);
void audio_emitter_position(AudioEmitter e, double x, double y, double z);
// Distance attenuation by the falloff model: reference distance, maximum distance, factor.
void audio_emitter_falloff(AudioEmitter e, double ref, double max, double factor);
// Routes the emitter (and its playing sounds) to a bus.
void audio_emitter_bus(AudioEmitter e, AudioBus bus);
AudioBus audio_emitter_get_bus(AudioEmitter e);
void audio_emitter_gain(AudioEmitter e, double gain);
void audio_emitter_pitch(AudioEmitter e, double pitch);
double audio_emitter_get_x(AudioEmitter e);
double audio_emitter_get_y(AudioEmitter e);
double audio_emitter_get_z(AudioEmitter e);
void audio_listener_position(double x, double y, double z);
// Facing direction and up vector; right is facing x up. The default faces into the screen (0, 0, 1) with
// up (0, -1, 0), so on the y-down screen a sound at negative dx from the listener is heard on the left.
void audio_listener_orientation(double look_x, double look_y, double look_z, double up_x, double up_y,
                                double up_z);
void audio_falloff_set_model(int model);

// ---- buses ----

// A new bus feeding the main bus, with eight empty effect slots.
AudioBus audio_bus_create();
bool audio_bus_exists(AudioBus bus);
// Puts an effect in slot 0..7 of a bus (replacing what was there); an empty effect clears the slot.
void audio_bus_set_effect(AudioBus bus, int slot, const AudioEffect& effect);
void audio_bus_clear_effect(AudioBus bus, int slot);
// The effect in a slot (empty when none).
AudioEffect audio_bus_get_effect(AudioBus bus, int slot);
// Gain of the bus's output.
void audio_bus_gain(AudioBus bus, double gain);
double audio_bus_get_gain(AudioBus bus);
void audio_bus_bypass(AudioBus bus, bool bypass);

// ---- for tests and tools ----

namespace audio {

constexpr int kMixRate = 48000;

enum class StopReason { None, Stopped, Ended, Stolen, EmitterFreed, StreamDestroyed };

struct TraceEffect {
  int slot = 0;
  AudioEffectParams params;
};

// What a trace record tells of its sound.
enum class TraceKind { Start, Stop, Pause, Resume };

// One start, stop, pause or resume of a sound.
struct TraceRecord {
  bool start = true;  // kind == Start
  TraceKind kind = TraceKind::Start;
  long tick = 0;  // audio clock ticks (frames) when it happened
  SoundId handle = -1, asset = -1;
  std::string name;
  double priority = 0, gain = 1, pitch = 1;
  AudioBus bus = audio_bus_main;
  AudioEmitter emitter = -1;
  std::vector<TraceEffect> effects;  // the bus's effect chain when the sound started
  StopReason reason = StopReason::None;
};

// Starts, stops, pauses and resumes since the last clear (the most recent few thousand).
std::vector<TraceRecord> trace();
void clear_trace();
// Mixes the next frames of 48 kHz stereo into an interleaved buffer, advancing every sound by that time.
std::vector<float> render_offline(int frames);
// Back to the start state: nothing plays, no emitters, streams or extra buses, gains and loop points
// as the manifest says, listener at the origin.
void reset();
// Whether a sound device is open (sounds then advance in real time).
bool device_open();
// Number of sounds playing (paused included).
int playing_count();
// Memory for sounds kept decoded (placeholders and short files); past it the least recently played
// that are not playing are let go, to be made again when next played.
void set_cache_limit(size_t bytes);
size_t cache_bytes();
// Sound manifest problems found at load.
std::vector<std::string> manifest_errors();
// Manifest sounds whose group has not been added (the game checks them once it added its groups).
std::vector<std::string> unknown_groups();

}  // namespace audio

}  // namespace rt
