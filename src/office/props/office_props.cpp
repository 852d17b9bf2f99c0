// The wall clock, the desk fan, the poster, the circling test quad, and the props' registration.
#include "office/props/office_props.h"

#include <cmath>

#include "foundation/block_script.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/props/art/office_props_art.h"
#include "office/props/doors.h"
#include "office/props/garlands.h"
#include "office/props/office_tv.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

// ---- clock ----

double minute_hand_angle(double timer) {
  // Only whole minutes count, so the hand jumps six degrees at a time. The angle is not wrapped at
  // a full turn: a timer of 75.5 gives 450, which points the same way as 90.
  return std::floor(timer) * 6;
}

double hour_hand_angle(double timer) {
  // This hand also moves only when a whole minute passes: 75.5 gives 37.5, and a full turn takes
  // 720 minutes.
  return std::floor(timer) * 0.5;
}

namespace {

oOfficeSprite* make_hand(double x, double y) {
  // The downcast holds because the type asked for is oOfficeSprite itself. The hand gets its
  // sprite, frame and angle later, from the clock's on_step.
  auto* hand = static_cast<oOfficeSprite*>(
      rt::instance_create_layer(x, y, kLayerInFrontOfWall, oOfficeSprite::static_type()));
  hand->image_speed = 0;
  return hand;
}

}  // namespace

void oOfficeClock::on_create() {
  Parent::on_create();
  // A negative index means no sprite has been set; one that is already there is kept.
  if (sprite_index < 0) sprite_index = sSearchesUpTobbinClockForgetsTheL;
  image_speed = 0;
  // The hour hand first, so that the minute hand is painted over it.
  HourHand = make_hand(x, y);
  MinuteHand = make_hand(x, y);
}

void oOfficeClock::on_step() {
  image_index = kClockFace;
  struct Hand {
    oOfficeSprite* sprite;
    int frame;
    double angle;
  };
  for (const Hand& h : {Hand{MinuteHand.get(), kClockMinuteHand, minute_hand_angle(global::Timer)},
                        Hand{HourHand.get(), kClockHourHand, hour_hand_angle(global::Timer)}}) {
    // A hand can disappear before the clock does; the other one is still updated.
    if (!h.sprite) continue;
    h.sprite->x = x;
    h.sprite->y = y;
    h.sprite->sprite_index = sSearchesUpTobbinClockForgetsTheL;
    h.sprite->image_index = h.frame;
    h.sprite->image_angle = h.angle;
  }
}

void oOfficeClock::on_destroy() {
  // The hands are instances of their own, so without this they would stay on the wall after the
  // clock is gone.
  for (oOfficeSprite* hand : {MinuteHand.get(), HourHand.get()})
    if (hand) rt::instance_destroy(hand);
}

// ---- fan and poster ----

void oOfficeFan::on_create() {
  Parent::on_create();
  if (sprite_index < 0) sprite_index = sOfficeFan;
  image_speed = 0;
  Frame = 0;
}

void oOfficeFan::on_step() {
  // The half steps hold each blade picture for two steps: Frame 0 and 0.5 show image 1, 1 and 1.5
  // show image 2, and 2 is back to image 1.
  image_index = global::Fan ? 1 + rt::fmod_floor(std::floor(Frame), 2) : 0;
  // The counter also runs while the fan is off, which has no visible effect because image 0 is
  // chosen then.
  Frame += 0.5;
}

void oOfficeFoxPoster::on_create() {
  Parent::on_create();
  if (sprite_index < 0) sprite_index = sOfficeFoxPoster;
  image_speed = 0;
}

void oOfficeFoxPoster::on_step() {
  image_index = 0;
}

// ---- the circling test quad ----

void oOffice3DObject::on_create() {
  if (sprite_index < 0) sprite_index = sMazeTex_Wood;
  image_speed = 0;
}

void oOffice3DObject::on_draw() {
  const double half = rt::sprite_get_width(sprite_index) / 4.0;  // half its sprite's width wide
  const double a = image_angle;
  // Across the line from the eye, so the face looks at it.
  const double ux = rt::dcos(a) * half, uy = rt::dsin(a) * half;
  rt::shader_set(TransparencyShader);
  draw_3d_sign(x - ux, y - uy, x + ux, y + uy, 384, 128, rt::sprite_get_texture(sMazeTex_Wood, 0), 1, 1);
  rt::shader_reset();
  // The angle moves before the position is worked out, so the next draw uses a position and a
  // facing that belong to the same angle. Without a camera the quad turns on the spot.
  image_angle += 1;
  if (oCamera* eye = rt::instance_first<oCamera>()) {
    x = eye->x + 128 * rt::dsin(image_angle);
    y = eye->y - 128 * rt::dcos(image_angle);
  }
}

void register_office_props() {
  register_doors();
  rt::register_type<oOfficeClock>();
  rt::register_type<oOfficeFan>();
  rt::register_type<oOfficeFoxPoster>();
  rt::register_type<oOffice3DObject>();
  register_garlands();
  register_office_tv();
  register_office_props_art();
}

}  // namespace game
