// The Rewind Clock and the Distortion Clock.
#include "office/shop/items/clocks.h"

#include "foundation/run_predicates.h"
#include "office/night/night_state.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxTick{"sfxTick"};
const rt::SoundRef sfxSparkleImpact{"sfxSparkleImpact"};

// Frames compare within this much of 60 (a speed-up's 60 / s need not be whole).
constexpr double kTolerance = 1e-6;

// The clock rounded to the minute, the dropped fraction kept; the frame count starts one game hour of
// the night's speed short of 60.
void start_clock(double& frame, double& time_dif) {
  frame = 60 - 60 / global::NightSpeedup;
  double whole = rt::round_even(global::Timer);
  time_dif = global::Timer - whole;
  global::Timer = whole;
}

// One minute a frame in the clock's direction; true once the hour is done (the fraction given back).
bool run_clock(double& frame, double time_dif, int direction, double pitch, rt::Instance* clock) {
  global::Timer += direction;
  if (sfxTick >= 0) rt::audio_play_sound(sfxTick, 1, false);
  frame += 1;
  // Reached, not only equal: a speed-up whose hour is not a whole number of frames still ends.
  if (frame < 60 - kTolerance) return false;
  global::Timer += time_dif;
  if (sfxSparkleImpact >= 0) rt::audio_play_sound(sfxSparkleImpact, 5, false, 1, 0, pitch);
  rt::instance_destroy(clock);
  return true;
}

}  // namespace

void oShopItem_RewindClock::on_create() {
  start_clock(Frame, TimeDif);
}

void oShopItem_RewindClock::on_step() {
  run_clock(Frame, TimeDif, -1, 0.8, this);
}

void oShopItem_DistortionClock::on_create() {
  start_clock(Frame, TimeDif);
}

void oShopItem_DistortionClock::on_step() {
  run_clock(Frame, TimeDif, 1, 1, this);
}

void register_clocks() {
  rt::register_type<oShopItem_RewindClock>();
  rt::register_type<oShopItem_DistortionClock>();
}

}  // namespace game
