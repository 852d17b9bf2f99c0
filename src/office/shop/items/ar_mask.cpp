// The AR Mask item and its marker.
#include "office/shop/items/ar_mask.h"

#include <cmath>

#include "office/night/office_actions.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxDigitalBootup{"sfxDigitalBootup"};
const rt::SoundRef sfxShortCircuit{"sfxShortCircuit"};

constexpr double kDepth = -5;
// Two frames: the lock outlasts the controller's next reading of the mask key.
constexpr double kMaskLock = 1.0 / 30;
constexpr double kBlinkFrom = 5;

}  // namespace

// ---- the item ----

double ar_mask_alpha(double alpha, double timer) {
  if (timer > kBlinkFrom) return alpha + (1 - alpha) / 10;
  return static_cast<double>(rt::imod_floor(static_cast<long long>(std::floor(timer * 4)), 2));
}

bool oShopItem_ARMask::refuses() const {
  return rt::instance_exists<oMarriMask>();
}

void oShopItem_ARMask::switch_on() {
  force_mask_off();
  activate();
  rt::audio_play_sound(sfxDigitalBootup, 10, false);
  rt::instance_create_depth<oMarriMask>(0, 0, kDepth);
}

void oShopItem_ARMask::finish() {
  rt::audio_play_sound(sfxShortCircuit, 5, false);
}

void oShopItem_ARMask::after_step() {
  if (oMarriMask* m = rt::instance_first<oMarriMask>()) m->Alpha = ar_mask_alpha(m->Alpha, Timer);
}

void oShopItem_ARMask::on_destroy() {
  oShopItem::on_destroy();
  // A waiting item leaves the marker of the one that works.
  if (Active) rt::instance_destroy_all<oMarriMask>();
}

// ---- the marker ----

void oMarriMask::on_create() {
  depth = kDepth;
  OverlaySize = kStartSize;
  Timer = 0;
  Alpha = 0;
}

void oMarriMask::on_post_draw() {
  depth = kDepth;
  OverlaySize += (1 - OverlaySize) / 10;
  disable_mask(kMaskLock);
  ++Timer;
}

double marri_overlay_alpha(const oMarriMask& m) {
  return (0.6 + rt::dsin(m.Timer * 2.0) * 0.2) * m.Alpha;
}

void register_ar_mask() {
  rt::register_type<oShopItem_ARMask>();
  rt::register_type<oMarriMask>();
}

}  // namespace game
