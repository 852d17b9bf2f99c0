// The audio layer every subsystem plays through: the seven audio groups, a pool of 16 effect buses that
// rotate so each reverberated or bit-crushed sound gets effect settings of its own, four special buses
// for long-running voices, the holder oSoundPlayer that lets an effect sound's tail ring out before it
// frees the emitter, and the positioned-sound helpers.
#pragma once

#include "runtime/audio/audio.h"
#include "runtime/instance.h"

namespace game {

constexpr int kPoolBusCount = 16;
constexpr int kSpecialBusCount = 4;
// get_bus without a special bus: the pool bus whose turn it is.
constexpr int kPoolBus = -1;

// Tells the helpers where the office's listener stands: find gives the night controller, null without
// one. Set by the night controller's registration; until then there is none.
void set_office_listener(const rt::Instance* (*find)());
// The same for the salvage locations' listener, their camera: set by the camera's registration.
void set_location_listener(const rt::Instance* (*find)());

// Loads the seven audio groups.
void load_audio_groups();

// The pool bus numbered global::CurrentBus, or with special 0 to 3 that special bus.
rt::AudioBus get_bus(int special = kPoolBus);

// Plays a sound placed at the night controller moved by (dx, dy), at its depth as height (negative dx
// is heard on the left, negative dy ahead), falloff reference 5000, maximum distance 10000, factor 1.
// Returns the playing sound; -1 (and nothing plays) when there is no night controller.
rt::SoundId simple_sound(rt::SoundId sound, double dx, double dy, bool loop, double gain = 1,
                         double priority = 10, double pitch = 1);
// Plays a reverberated sound on an emitter of its own at the listener point (the night controller, else
// the origin) moved by (dx, dy): reverb (size, mix) in slot 0 and the gain in slot 1 of the pool bus
// whose turn it is, or of special bus 0 to 3. Returns the playing sound.
rt::SoundId reverb_sound(rt::SoundId sound, double dx, double dy, bool loop = false, double gain = 1,
                         double size = 1, double mix = 0.2, int special = kPoolBus);
// As reverb_sound with a bitcrusher of the given factor in slot 0, always on the pool bus; the listener
// point falls back to the salvage-location camera before the origin.
rt::SoundId bitcrush_sound(rt::SoundId sound, double dx = 0, double dy = 0, bool loop = false,
                           double gain = 1, double factor = 8);

// Holds an effect sound: once the sound has stopped it keeps the emitter (and the reverb tail on its
// bus) for kEmitterFrames frames, then itself until kLifeFrames.
class oSoundPlayer : public rt::Instance {
  NG_OBJECT(oSoundPlayer, rt::Instance)
  static constexpr int kEmitterFrames = 300;
  static constexpr int kLifeFrames = 360;

  rt::AudioEmitter emitter = -1;
  rt::SoundId PlayingSound = -1;
  int EchoWait = 0;
  NG_FIELDS(emitter, PlayingSound, EchoWait)

  void on_end_step() override;
  void on_clean_up() override;
};

// Start-up: the 16 pool buses, the 4 special buses, global::CurrentBus = 0.
void sound_scripts_init();
// Adds the audio groups and registers the buses' globals for reflection.
void register_sound_helpers();

}  // namespace game

namespace global {

extern rt::AudioBus AudioBus00, AudioBus01, AudioBus02, AudioBus03, AudioBus04, AudioBus05, AudioBus06,
    AudioBus07, AudioBus08, AudioBus09, AudioBus10, AudioBus11, AudioBus12, AudioBus13, AudioBus14,
    AudioBus15;
extern rt::AudioBus AudioBusSPECIAL0, AudioBusSPECIAL1, AudioBusSPECIAL2, AudioBusSPECIAL3;
// The pool bus (0 to 15) the next effect sound takes.
extern int CurrentBus;

}  // namespace global
