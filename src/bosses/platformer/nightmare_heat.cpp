// The heat controller's step: the rise, the jaw, and the two flicker windows. The flicker timer steps by
// a sixtieth of a second and is compared with a tolerance, so each window lasts exactly 30 frames.
#include "bosses/platformer/nightmare_heat.h"

#include <algorithm>
#include <cmath>

#include "bosses/platformer/merrytide_drawer.h"
#include "bosses/platformer/merrytide_tables.h"
#include "foundation/save_data.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr double kStep = 1.0 / 60, kTolerance = 1e-6;
constexpr double kJawFrom = 35;            // degrees above which the jaw closes
constexpr double kJawOpening = 1.0 / 120;  // the jaw's opening a frame below that
constexpr double kDarkest = 1;             // the office's brightness once the fight is over

const rt::SoundRef sfxPowerOn{"sfxPowerOn"};

bool in_window(double timer, double top) {
  return timer > top - oNightmare::kFlickerLength + kTolerance && timer <= top + kTolerance;
}

// One frame of a flicker window: the power-on sound at its top, a random brightness, a frame less.
void flicker(double& timer, double top) {
  if (std::abs(timer - top) < kTolerance && sfxPowerOn >= 0) rt::audio_play_sound(sfxPowerOn, 10, false, 0.5);
  global::Brightness = rt::random_range(0.5, 2);
  timer -= kStep;
}

}  // namespace

void oNightmare::on_create() {
  const oMerrytideDrawer* host = rt::instance_first<oMerrytideDrawer>();
  const bool peaceful = host && host->PeacefulMode;
  const merrytide::HeatRow& row = merrytide::heat_row(peaceful ? 4 : global::Difficulty);
  RiseRate = row.rise_rate;
  DeathPenalty = row.death_penalty;
  GrumwaldLevel = 0;
  Timer = kIdle;
}

void oNightmare::on_step() {
  global::Temperature += RiseRate / 60;
  if (global::Temperature > kJawFrom)
    GrumwaldLevel = std::min(GrumwaldLevel + RiseRate / 300, 1.0);  // shut as the office reaches 40
  else
    GrumwaldLevel = std::max(GrumwaldLevel - kJawOpening, 0.0);
  if (oCamera* c = rt::instance_first<oCamera>()) c->JawLevel = GrumwaldLevel;

  if (in_window(Timer, kOpeningFlicker)) {
    flicker(Timer, kOpeningFlicker);
  } else if (Timer <= kOpeningFlicker - kFlickerLength + kTolerance) {
    global::Brightness = global::BaseBrightness;
  }
  if (in_window(Timer, kEndFlicker)) {
    flicker(Timer, kEndFlicker);
  } else if (std::abs(Timer - (kEndFlicker - kFlickerLength)) < kTolerance) {
    global::Brightness = kDarkest;
    rt::room_goto("NightmareEnding");
  }
}

void oNightmare::checkpoint_reached() {
  global::Temperature = 0;
}

void oNightmare::platformer_death() {
  global::Temperature += DeathPenalty;
}

void oNightmare::end_flicker() {
  global::Temperature = 0;
  Timer = kEndFlicker;
}

void register_nightmare_heat() {
  rt::register_type<oNightmare>();
}

}  // namespace game
