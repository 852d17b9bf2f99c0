// Shadow Tobbin's claim of the office, its darkness and the flicker that ends it.
#include "roster/suitspot/shadow_tobbin.h"

#include "foundation/run_predicates.h"
#include "office/night/night_state.h"
#include "roster/suitspot/suit_spot.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

constexpr double kImageStartsFading = 0.5;  // seconds into the darkness
constexpr double kFlicker = 0.5;            // seconds the light flickers back
const rt::SoundRef kPowerDownSound{"sfxPowerDown"};

}  // namespace

// The claim starts when InOffice is set, which can be while the monitor is still up, and ends when
// the image has faded. Golden Tobbin's entry check reads it.
bool oShadowTobbin::claims_office() {
  for (oShadowTobbin* s : rt::instances_of<oShadowTobbin>())
    if (s->InOffice) return true;
  return false;
}

// Half of the length shrinks with the night speed and half does not. Level 10 gives d = 35, so at
// speed 2 it lasts (35 + 17.5) / 2 = 26.25 seconds.
double oShadowTobbin::darkness_seconds(int level, double speedup) {
  if (level >= kSpecialLevel) return 360;
  const double d = 10 + 2.5 * level;
  return (d + d / speedup) / 2;
}

void oShadowTobbin::reset() {
  // The schedule hands out the night's one-timer time on the first frame of an ordinary night.
  ActivationTime = static_cast<double>(rt::irandom_range(30, 240));
}

void oShadowTobbin::tick() {
  if (AI <= 0) return;
  const double darkness = darkness_seconds(AI, global::NightSpeedup);
  if (Mode == "Reset") Mode = "Waiting";
  if (Mode == "Waiting") {
    const bool special = AI >= kSpecialLevel;
    const bool due = global::Timer >= ActivationTime || special;
    // Below the special level the claim needs a raised monitor once the time has come, and the
    // strike then waits for it to be lowered. At the special level the claim needs neither, but
    // the strike still waits for a lowered monitor.
    if (due && (global::CamUp || special)) InOffice = 1;
    if (InOffice && !global::CamUp) strike(darkness);
  }
  // False means power_out() has destroyed this object, so nothing more is done with it. A strike
  // made above reaches this line in the same frame.
  if (Mode == "PowerOut" && !power_out(darkness)) return;
  show_sprite(OfficeSprite, sShadowTobbin);
}

void oShadowTobbin::strike(double darkness) {
  Mode = "PowerOut";
  if (voc_ShadowTobbin_Laugh >= 0) rt::audio_play_sound(voc_ShadowTobbin_Laugh, 15, false);
  OfficeSprite =
      own_part(make_office_part(kSuitSpotX, kSuitSpotY, kLayerInFrontOfWall, sShadowTobbin, kDrawDepth))
          ->id();
  if (kPowerDownSound >= 0) rt::audio_play_sound(kPowerDownSound, 10, false, 0.5);
  Timer = darkness;
}

bool oShadowTobbin::power_out(double darkness) {
  if (global::Brightness < 1) global::Brightness += 0.005;
  // The image starts to fade half a second in. Once it is gone the claim is dropped, although the
  // darkness goes on.
  if (Timer < darkness - kImageStartsFading + kHalfFrame && office_part(OfficeSprite) &&
      fade_part(OfficeSprite, 1.0 / 60)) {
    OfficeSprite = rt::noone;
    InOffice = 0;
  }
  if (Timer < kHalfFrame) {
    // This window is one frame wide, so the sound plays once as Timer reaches zero. Timer then
    // runs on below zero to time the flicker.
    const bool first_frame = Timer > kHalfFrame - kFrameSeconds;
    if (first_frame && sfxPowerOn >= 0) rt::audio_play_sound(sfxPowerOn, 10, false, 0.5);
    if (Timer > -kFlicker + kHalfFrame) global::Brightness = rt::random_range(0.5, 2);
  }
  if (Timer < -kFlicker + kHalfFrame) {
    global::Brightness = global::BaseBrightness;
    rt::instance_destroy(this);  // once a night
    return false;
  }
  Timer -= kFrameSeconds;
  return true;
}

void oShadowTobbin::release() {
  drop_part(OfficeSprite);
  // Covers a removal in the middle of the darkness. With no power left, Brightness stays as it is.
  if (global::Power > 0) global::Brightness = global::BaseBrightness;
}

}  // namespace game
