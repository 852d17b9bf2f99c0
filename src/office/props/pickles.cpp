// The pickle jars: one spin and hop per click, settling back onto the resting height.
#include "office/props/pickles.h"

#include "foundation/ui_functions.h"
#include "office/night/night_state.h"
#include "office/view/office_pointer.h"
#include "runtime/audio/audio.h"
#include "runtime/collision.h"
#include "runtime/input.h"
#include "runtime/world.h"

namespace game {

namespace {

// Negative speed is upwards. A hop from the resting height climbs 7 + 6.5 + ... + 0.5 = 52.5 in 14
// steps, and comes down at 7.5, which kBounce turns into a rise at 1.875.
constexpr double kHopSpeed = -7, kGravity = 0.5, kBounce = -0.25, kSpinDamping = 0.85;
constexpr double kJarDrawDepth = 10;

bool clicked_through_pointer(const rt::Instance& jar) {
  if (global::CamUp || !rt::mouse_check_button_pressed(rt::mb::left)) return false;
  return rt::place_meeting<o3DMouse>(jar, jar.x, jar.y);
}

}  // namespace

void oPickles::on_create() {
  oOfficeSprite::on_create();
  DrawDepth = kJarDrawDepth;
  if (sprite_index < 0) sprite_index = sPickles;
  image_speed = 0;
}

void oPickles::on_step() {
  if (clicked_through_pointer(*this)) {
    if (sfxTaunt >= 0) rt::audio_play_sound(sfxTaunt, 15, false);
    // A full turn looks upright, so the spin starts without a jerk and shrinks to 306, then 260.1,
    // towards zero.
    AngleOffset = 360 * random_sign();
    YSpeed = kHopSpeed;
  }
  image_angle = AngleOffset;
  AngleOffset *= kSpinDamping;
  // Tests the next position rather than the current one, so the jar is never set below its resting
  // height.
  if (y + YSpeed > OriginalY) {
    y = OriginalY;
    YSpeed *= kBounce;
  } else {
    y += YSpeed;
    YSpeed += kGravity;
  }
}

oPickles* place_pickles() {
  // The count is taken before the new jar exists: the first lands at 1150, the second at 1198.
  double x = kPicklesX + kPicklesGap * rt::instance_number<oPickles>();
  auto* jar = rt::instance_create_layer<oPickles>(x, kPicklesY, kLayerOnWall);
  jar->sprite_index = sPickles;
  jar->OriginalY = kPicklesY;
  return jar;
}

void register_pickles() {
  rt::register_type<oPickles>();
}

}  // namespace game
