// Molten Tobbin's wait, its attack down a hall and the clatter's mix on the special bus 0.
#include "roster/door_attackers/molten_tobbin.h"

#include <algorithm>

#include "foundation/sound_helpers.h"
#include "foundation/ui_functions.h"
#include "office/night/night_controller.h"
#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxBlock{"sfxBlock"};
const rt::SoundRef sfxMoltenTobbinClatter{"sfxMoltenTobbinClatter"};

constexpr double kStep = 1.0 / 60, kHalfStep = 1.0 / 120;
constexpr int kClatterBus = 0;  // the special bus the clatter plays on
constexpr double kClatterPriority = 25;
constexpr double kEmitterOffset = 256;

// A seconds counter stepped by 1/60 is past a value once it exceeds it by more than half a step.
bool past(double seconds, double value) {
  return seconds - value > kHalfStep;
}

}  // namespace

void oMoltenTobbin::reset() {
  rt::AudioBus bus = get_bus(kClatterBus);
  CoolEmitter = own_emitter(rt::audio_emitter_create());
  rt::audio_emitter_bus(CoolEmitter, bus);
  reverb_ = rt::AudioEffect::reverb(1, 0.2);
  gain_ = rt::AudioEffect::gain(0);
  rt::audio_bus_set_effect(bus, 0, reverb_);
  rt::audio_bus_set_effect(bus, 1, gain_);
}

void oMoltenTobbin::stop_clatter() {
  if (Clatter >= 0 && rt::audio_is_playing(Clatter)) rt::audio_stop_sound(Clatter);
  Clatter = -1;
}

void oMoltenTobbin::release() {
  stop_clatter();
}

void oMoltenTobbin::wait() {
  ClatterGain = std::max(0.0, ClatterGain - 1.0 / 120);
  if (ClatterGain <= 0) stop_clatter();
  if (Frame <= WaitTime) return;
  Frame = 0;
  Attacking = true;
  Side = random_sign();
  ClatterGain = 0;
  stop_clatter();
  Clatter = rt::audio_play_sound_on(CoolEmitter, sfxMoltenTobbinClatter, false, kClatterPriority);
}

bool oMoltenTobbin::attack_step() {
  double kill = kill_time();
  ClatterGain = std::min(1.0, ClatterGain + 1 / (60 * kill));
  fuzz_up(hall_camera(Side));
  if (past(Frame, 1) && door_closed(Side)) {
    DoorClosedTime += kStep;
    if (DoorClosedTime >= 1 - kHalfStep || past(Frame, kill)) {
      simple_sound(sfxBlock, kEmitterOffset * Side, 0, false, 1);
      block_tokens();
      Reset = true;
    }
  } else if (past(Frame, kill)) {
    return attack(Side);
  } else {
    DoorClosedTime = 0;
  }
  return false;
}

void oMoltenTobbin::mix() {
  gain_.set_gain(2 * ClatterGain);
  reverb_.set_mix(0.5 + ClatterGain / 2);
  reverb_.set_size(1 - ClatterGain / 2);
  const oCamera* listener = rt::instance_first<oCamera>();
  double lx = listener ? listener->x : 0, ly = listener ? listener->y : 0,
         lz = listener ? listener->depth : 0;
  rt::audio_emitter_position(CoolEmitter, lx + kEmitterOffset * Side, ly - kEmitterOffset * ClatterGain, lz);
}

void oMoltenTobbin::tick() {
  if (AI <= 0) {
    Frame = 0;
    Attacking = false;
  }
  if (Reset) {
    WaitTime = by_level(30, 15) * rt::random_range(0.8, 1.2);
    Reset = false;
    Attacking = false;
  }
  if (!Attacking) wait();
  // The attack's clean-up has freed the emitter: nothing more may touch it.
  if (Attacking && attack_step()) return;
  mix();
  Frame += kStep;
}

}  // namespace game
