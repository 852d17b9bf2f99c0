// Audio groups, the effect buses, oSoundPlayer and the positioned-sound helpers.
#include "foundation/sound_helpers.h"

#include "foundation/audio_groups.h"
#include "foundation/music.h"
#include "runtime/log.h"
#include "runtime/math.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace global {
rt::AudioBus AudioBus00 = -1, AudioBus01 = -1, AudioBus02 = -1, AudioBus03 = -1, AudioBus04 = -1,
             AudioBus05 = -1, AudioBus06 = -1, AudioBus07 = -1, AudioBus08 = -1, AudioBus09 = -1,
             AudioBus10 = -1, AudioBus11 = -1, AudioBus12 = -1, AudioBus13 = -1, AudioBus14 = -1,
             AudioBus15 = -1;
rt::AudioBus AudioBusSPECIAL0 = -1, AudioBusSPECIAL1 = -1, AudioBusSPECIAL2 = -1, AudioBusSPECIAL3 = -1;
int CurrentBus = 0;
}  // namespace global

namespace game {

namespace {

rt::AudioBus* const kPool[kPoolBusCount] = {
    &global::AudioBus00, &global::AudioBus01, &global::AudioBus02, &global::AudioBus03,
    &global::AudioBus04, &global::AudioBus05, &global::AudioBus06, &global::AudioBus07,
    &global::AudioBus08, &global::AudioBus09, &global::AudioBus10, &global::AudioBus11,
    &global::AudioBus12, &global::AudioBus13, &global::AudioBus14, &global::AudioBus15,
};
rt::AudioBus* const kSpecial[kSpecialBusCount] = {&global::AudioBusSPECIAL0, &global::AudioBusSPECIAL1,
                                                  &global::AudioBusSPECIAL2, &global::AudioBusSPECIAL3};
// The listeners belong to the office and the salvage locations, above this layer: the office tells where
// its night controller is, and the helpers work (at the origin) in rooms without either.
const rt::Instance* (*g_office_listener)() = nullptr;
const rt::Instance* (*g_location_listener)() = nullptr;

const rt::Instance* night_controller() {
  return g_office_listener ? g_office_listener() : nullptr;
}

struct Point {
  double x = 0, y = 0;
};

Point position_of(const rt::Instance* i) {
  return i ? Point{i->x, i->y} : Point{};
}

bool loop_flag(rt::SoundId sound, bool loop) {
  return loop || sound_is_looping(sound);
}

// Steps 1 to 8 of an effect sound: a holder with its own emitter at the listener point + (dx, dy), the
// character effect in slot 0 and the gain in slot 1 of the bus, the sound at a random priority of 20 to
// 30, and the pool's turn moved on (also when a special bus was used).
rt::SoundId effect_sound(rt::SoundId sound, Point listener, double dx, double dy, bool loop, rt::AudioBus bus,
                         const rt::AudioEffect& character, double gain) {
  auto* p = rt::instance_create_depth<oSoundPlayer>(0, 0, 0);
  p->emitter = rt::audio_emitter_create();
  rt::audio_emitter_position(p->emitter, listener.x + dx, listener.y + dy, 0);
  rt::audio_emitter_bus(p->emitter, bus);
  rt::audio_bus_set_effect(bus, 0, character);
  rt::audio_bus_set_effect(bus, 1, rt::AudioEffect::gain(gain));
  p->PlayingSound =
      rt::audio_play_sound_on(p->emitter, sound, loop_flag(sound, loop), rt::random_range(20, 30));
  global::CurrentBus = (global::CurrentBus + 1) % kPoolBusCount;
  return p->PlayingSound;
}

}  // namespace

void set_office_listener(const rt::Instance* (*find)()) {
  g_office_listener = find;
}

void set_location_listener(const rt::Instance* (*find)()) {
  g_location_listener = find;
}

void load_audio_groups() {
  for (int g = 0; g < kAudioGroupCount; ++g) rt::audio_group_load(g);
}

rt::AudioBus get_bus(int special) {
  if (special >= 0 && special < kSpecialBusCount) return *kSpecial[special];
  // The counter is a reflected global: keep a value set from outside inside the pool.
  int n = ((global::CurrentBus % kPoolBusCount) + kPoolBusCount) % kPoolBusCount;
  return *kPool[n];
}

rt::SoundId simple_sound(rt::SoundId sound, double dx, double dy, bool loop, double gain, double priority,
                         double pitch) {
  const rt::Instance* c = night_controller();
  if (!c) {
    rt::show_debug_message("simple_sound: no night controller; " + rt::audio_get_name(sound) +
                           " is not played");
    return -1;
  }
  return rt::audio_play_sound_at(sound, c->x + dx, c->y + dy, c->depth, 5000, 10000, 1,
                                 loop_flag(sound, loop), priority, gain, 0, pitch);
}

rt::SoundId reverb_sound(rt::SoundId sound, double dx, double dy, bool loop, double gain, double size,
                         double mix, int special) {
  Point listener = position_of(night_controller());
  return effect_sound(sound, listener, dx, dy, loop, get_bus(special), rt::AudioEffect::reverb(size, mix),
                      gain);
}

rt::SoundId bitcrush_sound(rt::SoundId sound, double dx, double dy, bool loop, double gain, double factor) {
  const rt::Instance* camera = night_controller();
  if (!camera && g_location_listener) camera = g_location_listener();
  rt::AudioEffect crusher = rt::AudioEffect::bitcrusher(factor);
  return effect_sound(sound, position_of(camera), dx, dy, loop, get_bus(), crusher, gain);
}

void oSoundPlayer::on_end_step() {
  if (PlayingSound >= 0 && !rt::audio_is_playing(PlayingSound)) PlayingSound = -1;
  if (PlayingSound >= 0) return;
  ++EchoWait;
  if (EchoWait == kEmitterFrames && emitter >= 0) {
    rt::audio_emitter_free(emitter);
    emitter = -1;
  }
  if (EchoWait >= kLifeFrames) rt::instance_destroy(this);
}

void oSoundPlayer::on_clean_up() {
  if (PlayingSound >= 0 && rt::audio_is_playing(PlayingSound)) rt::audio_stop_sound(PlayingSound);
  if (emitter >= 0 && rt::audio_emitter_exists(emitter)) rt::audio_emitter_free(emitter);
  PlayingSound = -1;
  emitter = -1;
}

void sound_scripts_init() {
  for (rt::AudioBus* b : kPool) *b = rt::audio_bus_create();
  for (rt::AudioBus* b : kSpecial) *b = rt::audio_bus_create();
  global::CurrentBus = 0;
}

void register_sound_helpers() {
  register_audio_groups();
  NG_GLOBAL(AudioBus00);
  NG_GLOBAL(AudioBus01);
  NG_GLOBAL(AudioBus02);
  NG_GLOBAL(AudioBus03);
  NG_GLOBAL(AudioBus04);
  NG_GLOBAL(AudioBus05);
  NG_GLOBAL(AudioBus06);
  NG_GLOBAL(AudioBus07);
  NG_GLOBAL(AudioBus08);
  NG_GLOBAL(AudioBus09);
  NG_GLOBAL(AudioBus10);
  NG_GLOBAL(AudioBus11);
  NG_GLOBAL(AudioBus12);
  NG_GLOBAL(AudioBus13);
  NG_GLOBAL(AudioBus14);
  NG_GLOBAL(AudioBus15);
  NG_GLOBAL(AudioBusSPECIAL0);
  NG_GLOBAL(AudioBusSPECIAL1);
  NG_GLOBAL(AudioBusSPECIAL2);
  NG_GLOBAL(AudioBusSPECIAL3);
  NG_GLOBAL(CurrentBus);
}

}  // namespace game
