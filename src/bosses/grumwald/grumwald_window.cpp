// The golden bear at the office window.
#include "bosses/grumwald/grumwald_window.h"

#include "foundation/sound_helpers.h"
#include "office/night/night_controller.h"
#include "runtime/assets.h"
#include "runtime/math.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace game {

namespace {

// One counter, Frame, drives the picture, the growl, the shake and the removal. It starts at -15,
// so the first picture holds for 15 steps before the growl at 0.
const rt::SpriteRef sGrumwald_Window{"sGrumwald_Window"};
const rt::SoundRef sfxGrumwaldGrowl2{"sfxGrumwaldGrowl2"};
constexpr double kGrowlAhead = -200;
constexpr double kGrowlGain = 2;
constexpr double kShakeShare = 0.2, kShakeFade = 0.9;

}  // namespace

void oGrumwaldAttack_Window::on_create() {
  // The parent's setup runs first so that the values below are the ones that stay.
  oOfficeSprite::on_create();
  sprite_index = sGrumwald_Window;
  image_speed = 0;
  image_index = 0;
  Frame = kStartFrame;
  Shakitude = 0;
}

void oGrumwaldAttack_Window::on_step() {
  x = kX;
  y = kY;
  image_index = Frame < 0 ? 0 : Frame / 2.0;
  if (Frame == 0) reverb_sound(sfxGrumwaldGrowl2, 0, kGrowlAhead, false, kGrowlGain);
  Frame += 1;
  // 198 / 2 = 99 ends it.
  if (Frame / 2.0 >= kLastPicture) {
    // Clears the last random offset, as no later step here will.
    if (oCamera* c = rt::instance_first<oCamera>()) c->ShakeX = c->ShakeY = 0;
    rt::instance_destroy(this);
    return;
  }
  if (Frame > 0 && Frame < kShakeUntil) {
    // The amplitude closes a fifth of its gap to 1 each step: 0.2, 0.36, 0.488.
    Shakitude += (1 - Shakitude) * kShakeShare;
  } else {
    Shakitude *= kShakeFade;
  }
  if (oCamera* c = rt::instance_first<oCamera>()) {
    c->ShakeX = rt::random_range(-Shakitude, Shakitude);
    c->ShakeY = rt::random_range(-Shakitude, Shakitude);
  }
}

void register_grumwald_window() {
  rt::register_type<oGrumwaldAttack_Window>();
}

}  // namespace game
