// The golden bear's power-out.
#include "bosses/grumwald/grumwald_power_out.h"

#include <algorithm>
#include <cmath>

#include "bosses/grumwald/grumwald.h"
#include "foundation/animatronic_ids.h"
#include "foundation/block_script.h"
#include "office/monitor/monitor.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/shader.h"
#include "runtime/math.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace game {

namespace {

// Runs the blackout from the draw event: each frame it updates the list of unseen cameras, then
// the lights, then the bear's picture, then the zap and strike timers. zap() only sets state; the
// next on_draw sees ShockTimer and plays the effects. Active and PoweroutTimer together choose
// which change of the lights runs, so zap() resets both.
const rt::SpriteRef sGrumwaldOnCams{"sGrumwaldOnCams"};
const rt::SoundRef sfxSalvageClatter{"sfxSalvageClatter"};
const rt::SoundRef sfxGrumwaldGarble{"sfxGrumwaldGarble"};
const rt::SoundRef sfxGrumwaldGrowl_Pain{"sfxGrumwaldGrowl_Pain"};
const rt::SoundRef sfxPowerOn{"sfxPowerOn"};

constexpr double kStep = 1.0 / 60;
constexpr double kTolerance = 1e-9;  // the zap's count falls in sixtieths
constexpr int kFailFrames = 60, kBackFrames = 30;
constexpr double kCamerasInAll = 8;
constexpr double kGainDown = 0.1, kGainOnHim = 1, kGainElsewhere = 0.25;
constexpr double kLongAfterZap = 9999;

}  // namespace

// CurrentCam starts at 99, so the kNotPlaced test keeps an unplaced bear from counting as shown.
bool oGrumwaldAttack_PowerOut::on_shown_camera() const {
  return global::CamUp && CurrentCam != kNotPlaced && global::Cam == CurrentCam;
}

void oGrumwaldAttack_PowerOut::zap() {
  ShockTimer = kZapSeconds;
  Active = false;
  // Restarting the count lets lights() play the whole return, even when the failing had already
  // finished.
  PoweroutTimer = 0;
}

void oGrumwaldAttack_PowerOut::on_create() {
  Difficulty = grumwald_difficulty();
  // Difficulty shortens the time to strike: 0 gives 15 seconds, 0.5 gives 12.5 and 1 gives 10.
  KillTimer = rt::lerp(15, 10, Difficulty);
  depth = 1;
  rt::audio_play_sound(sfxSalvageClatter, 10, false);
  PossibleCams = {1, 2, 3, 4, 5, 6, 7, 8};
  rt::shuffle(PossibleCams);
  garble_ = rt::audio_play_sound(sfxGrumwaldGarble, 10, true, 0);
}

void oGrumwaldAttack_PowerOut::lights() {
  // The flicker's lower bound climbs with the count: at frame 30 the brightness is drawn from 0.5
  // to 1.5. Frame 60 settles it, the count goes to 61 and this branch stops writing Brightness.
  if (Active && PoweroutTimer <= kFailFrames) {
    // The lights fail over a second and stay out.
    global::Brightness = PoweroutTimer == kFailFrames
                             ? 1
                             : rt::random_range(rt::lerp(0, 1, PoweroutTimer / double(kFailFrames)), 1.5);
    ++PoweroutTimer;
  } else if (!Active && PoweroutTimer <= kBackFrames) {
    if (PoweroutTimer == 0) rt::audio_play_sound(sfxPowerOn, 10, false, 0.5);
    global::Brightness = PoweroutTimer == kBackFrames ? global::BaseBrightness : rt::random_range(0.5, 2);
    ++PoweroutTimer;
  }
}

void oGrumwaldAttack_PowerOut::on_draw() {
  // This holds for one frame a zap, because the countdown below lowers ShockTimer in the same
  // draw.
  if (ShockTimer == kZapSeconds) {
    if (garble_ >= 0) rt::audio_stop_sound(garble_);
    garble_ = -1;
    rt::audio_play_sound(sfxGrumwaldGrowl_Pain, 10, false);
  }
  // The cameras he may be on: each leaves the list once looked at; the fourth one seen is his.
  if (global::CamUp) {
    auto seen = std::find(PossibleCams.begin(), PossibleCams.end(), global::Cam);
    if (seen != PossibleCams.end()) PossibleCams.erase(seen);
    // The list starts with 8 and the limit is 8 - 3 = 5, so the test first passes at 4 left. The
    // current camera is erased before the test, which makes it the fourth one seen.
    if (PossibleCams.size() < kCamerasInAll - CamSwitchesToFind && CurrentCam == kNotPlaced &&
        global::Cam >= 1 && global::Cam <= kCameraCount)
      CurrentCam = global::Cam;
  }
  lights();
  const bool shown = on_shown_camera();
  // This comes after lights() so that its brightness wins over the flicker. A zapped bear stays
  // drawn for the first of the three seconds.
  if (shown && (Active || ShockTimer > 2)) {
    rt::shader_set(TransparencyShader);
    rt::draw_sprite(sGrumwaldOnCams, global::Timer * 15, global::CamX, global::CamY);
    rt::shader_reset();
    global::Brightness = global::BaseBrightness;  // seen: the office is lit again
  }
  if (ShockTimer > 0 && shown) {
    Active = false;
    // The flash flickers for a second, then fades evenly from 1 to 0 over the last two.
    if (oCameraUI* m = monitor()) m->ZapAlpha = ShockTimer > 2 ? rt::random_range(0, 1.5) : ShockTimer / 2;
  }
  if (ShockTimer > 0) {
    // Refilled each frame of the zap, so the strike below cannot come due meanwhile.
    KillTimer = kLongAfterZap;
    ShockTimer -= kStep;
    if (ShockTimer <= kTolerance) {
      rt::instance_destroy(this);
      return;
    }
  }
  if (garble_ >= 0)
    rt::audio_sound_gain(garble_, !global::CamUp ? kGainDown : shown ? kGainOnHim : kGainElsewhere, 0);
  KillTimer -= kStep;
  if (KillTimer <= 0) jumpscare(anim::PsychoFoeGrumwald);
}

void oGrumwaldAttack_PowerOut::on_clean_up() {
  // Clean-up restores the light and stops the loop even if no zap came.
  global::Brightness = global::BaseBrightness;
  if (garble_ >= 0 && rt::audio_is_playing(garble_)) rt::audio_stop_sound(garble_);
  garble_ = -1;
}

void register_grumwald_power_out() {
  rt::register_type<oGrumwaldAttack_PowerOut>();
}

}  // namespace game
