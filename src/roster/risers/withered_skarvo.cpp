// Withered Skarvo's wait, its hand on the sill, the body rising into the window, the light it takes and
// its retreat.
#include "roster/risers/withered_skarvo.h"

#include <algorithm>
#include <cmath>

#include "foundation/sound_helpers.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/view/office_pointer.h"
#include "roster/risers/window.h"
#include "roster/suitspot/suit_spot.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// A state machine in Mode runs the visit: Reset draws a wait, Wait holds until the window is free,
// Rise, Fall and Clench bring the hand down on the sill, and Die pulls everything out of sight.
// Timer counts down in seconds and passes below 0 during the visit, where it also cues the body.
// Light drains Tolerance while Exposure grows, and will_kill weighs the two to choose how the
// visit ends. The pose fields are offsets from the base point, which place_parts turns into sprite
// positions.
const rt::SoundRef sfxEndoCreak{"sfxEndoCreak"};
const rt::SoundRef sfxMetalSlam{"sfxMetalSlam"};
const rt::SoundRef sfxWindowScare{"sfxWindowScare"};
const rt::SoundRef sfxWindowAmbience{"sfxWindowAmbience"};
const rt::SoundRef sfxNubbetScreech_Skarvo{"sfxNubbetScreech_Skarvo"};
const rt::SoundRef sfxShortCircuit{"sfxShortCircuit"};

constexpr double kNear = -200, kFar = -500;
constexpr double kShowAt = -1;  // the Timer at which the body shows, 60 frames after the rise
constexpr double kSlamAbove = 90, kClenchY = -8, kMostDown = 256;

double flashlight_power() {
  const oCamera* c = rt::instance_first<oCamera>();
  return c ? c->FlashlightPower : 1;
}

// Clearing the id makes a repeated call harmless and keeps a stale id from being stopped later.
void stop(rt::SoundId& s) {
  if (s >= 0 && rt::audio_is_playing(s)) rt::audio_stop_sound(s);
  s = -1;
}

}  // namespace

// Compares the seconds of light still needed at power 1 with the seconds of exposure left. With
// 2.5 needed, a limit of 18 and full Tolerance, it turns true once Exposure passes 15.5.
bool oWitheredSkarvo::will_kill() const {
  return Tolerance * light_needed() > exposure_limit() - Exposure;
}

bool oWitheredSkarvo::flashed() const {
  if (!global::Flashlight || global::CamUp || Mode != "Clench" || !(Timer < kShowAt)) return false;
  const o3DMouse* pointer = rt::instance_first<o3DMouse>();
  return pointer && std::abs(pointer->x - kWindowX) <= kWindowHalfWidth;
}

void oWitheredSkarvo::reset() {
  const auto make = [this](double depth) {
    return own_part(make_office_part(BaseX, BaseY + kMostDown, kLayerBehindWall, -1, depth))->id();
  };
  Body = make(1);
  Head = make(2);
  Arm = make(3);
}

void oWitheredSkarvo::rest_pose() {
  BodyY = kRestBodyY;
  HeadY = kRestHeadY;
  ArmX = kRestArmX;
  ArmY = kRestArmY;
  BodyAngle = kRestBodyAngle;
  HeadAngle = 0;
}

void oWitheredSkarvo::tick() {
  if (AI <= 0) {
    if (Mode != "Reset" && Mode != "Wait") call_off();
    return;
  }
  // At AI 20 the base wait is 900 / 30 = 30 seconds, which the random factor spreads over 22.5 to
  // 37.5 before rounding.
  if (Mode == "Reset") {
    Timer = rt::round_even(900.0 / (AI + 10) * rt::random_range(0.75, 1.25));
    Mode = "Wait";
    Exposure = 0;
    Tolerance = 1;
    rest_pose();
  }
  // due_ remembers that the wait ran out. Two blockers push Timer back above 0, and without the
  // flag the window would not be checked again until it had run down once more.
  if (Mode == "Wait" && (Timer <= 0 || due_)) {
    // Each blocker adds a frame back: one holds the timer still, two raise it, until none is left.
    due_ = true;
    const int blockers = window_blockers(WindowRiser::WitheredSkarvo);
    Timer += blockers / 60.0;
    if (blockers == 0) rise();
  }
  if (Mode == "Rise") {
    ArmX -= ArmX / 8;
    ArmY -= ArmY / 8;
    // The rounded quarter is 0 once ArmY is 2 or less, about 37 frames from 256. Fall then doubles
    // it each frame: 1.8 passes 90 on the sixth and snaps to 0, the sill.
    if (rt::round_even(ArmY / 4) == 0) {
      Mode = "Fall";
      simple_sound(sfxMetalSlam, 0, kFar, false);
    }
  } else if (Mode == "Fall") {
    ArmX -= ArmX / 8;
    ArmY *= 2;
    if (ArmY > kSlamAbove) {
      ArmY = 0;
      Mode = "Clench";
    }
  } else if (Mode == "Clench") {
    ArmY += (kClenchY - ArmY) / 4;
  }

  if (oOfficeSprite* arm = office_part(Arm)) arm->image_index = Mode == "Clench" ? 1 : 0;
  if (oOfficeSprite* head = office_part(Head)) {
    if (Mode == "Die")
      head->image_index = will_kill() ? 3 : 2;
    else
      head->image_index = flashed() ? 1 : 0;
  }
  // The screech loops silently from the rise on and is heard only while the light counts, from
  // gain 0.5 at full Tolerance toward 1 as it runs out.
  rt::audio_sound_gain(sfxNubbetScreech_Skarvo, flashed() ? 1 - Tolerance / 2 : 0, 0);

  if (Mode == "Clench" && (Tolerance <= 0 || will_kill())) {
    Mode = "Die";
    // Lifts ArmY from between -8 and 0 to at least 42. It must be positive here, since the growth
    // in retreat_step would carry a value below -0.5 upward without end and the retreat would
    // never finish.
    ArmY += 50;
    Timer = 0.25;
    if (!will_kill()) {
      simple_sound(sfxShortCircuit, 50, kNear, false, 0.5);
      block_tokens();
    }
    stop_sounds();
  }
  if (Mode != "Die") {
    if (at_time(Timer, kShowAt)) body_shows();
    if (Timer < kShowAt) {
      BodyY -= BodyY / 8;
      HeadY -= HeadY / 10;
      BodyAngle -= BodyAngle / 10;
      Exposure += 1.0 / 60;
    }
  } else {
    retreat_step();
    if (ArmY >= kMostDown) {
      Mode = "Reset";
      // The verdict still matches the one at the start of Die, because neither Tolerance nor
      // Exposure changes during the retreat.
      if (will_kill()) {
        attack(0);
        return;
      }
    }
  }
  place_parts();
  // At power 1 with 2.5 seconds needed, each lit frame takes 1/150, so 150 frames empty it.
  if (flashed()) Tolerance -= flashlight_power() / (light_needed() * 60);
  Timer -= 1.0 / 60;
}

void oWitheredSkarvo::rise() {
  Mode = "Rise";
  due_ = false;
  simple_sound(sfxEndoCreak, 0, kNear, false);
  rt::audio_sound_gain(sfxNubbetScreech_Skarvo, 0, 0);
  stop(Screech);
  Screech = own_sound(simple_sound(sfxNubbetScreech_Skarvo, 0, kNear, true));
  Tolerance = 1;
}

void oWitheredSkarvo::body_shows() {
  simple_sound(sfxEndoCreak, 0, kFar, false);
  if (sfxWindowScare >= 0) rt::audio_play_sound(sfxWindowScare, 5, false, 1);
  stop(ambience_);
  ambience_ = own_sound(simple_sound(sfxWindowAmbience, 0, kFar, true));
}

void oWitheredSkarvo::retreat_step() {
  // The added constant gets the motion going from 0, where the factor alone would leave it: 0,
  // 0.5, 1.25, 2.375. The cap stops it at exactly 256, which the end test on ArmY relies on.
  BodyY = std::min(kMostDown, 0.5 + 1.5 * BodyY);
  HeadY = std::min(kMostDown, 0.4 + 1.5 * HeadY);
  if (Timer > 0)
    ArmY -= ArmY / 4;
  else
    ArmY = std::min(kMostDown, 0.25 + 1.5 * ArmY);
  ArmX += (-20 - ArmX) / 8;
  BodyAngle += (kRestBodyAngle - BodyAngle) / 10;
  HeadAngle += (kRestBodyAngle - BodyAngle) / 5;
}

void oWitheredSkarvo::stop_sounds() {
  stop(ambience_);
  stop(Screech);
  rt::audio_sound_gain(sfxNubbetScreech_Skarvo, 0, 0);
}

void oWitheredSkarvo::call_off() {
  // Taken out of the night mid-visit: it drops out of sight and waits for a level again.
  stop_sounds();
  Mode = "Reset";
  due_ = false;
  rest_pose();
  place_parts();
}

void oWitheredSkarvo::place_parts() {
  // The head's jitter grows as Tolerance falls, from 0.6 degrees either way at 1 to 6.6 at 0.
  const double flash_shake = flashed() ? 11 - 10 * Tolerance : 1;
  if (oOfficeSprite* body = office_part(Body)) {
    body->sprite_index = sWitheredSkarvoBody;
    body->image_index = 0;
    body->x = BaseX;
    body->y = BaseY + BodyY;
    body->image_angle = -(BodyAngle + rt::round_even(rt::random_range(-0.6, 0.6)));
  }
  if (oOfficeSprite* head = office_part(Head)) {
    head->sprite_index = sWitheredSkarvoHead;
    // The head follows the leaning body: at 30 degrees the sine term moves it 44 pixels left, and
    // upright it is 0.
    head->x = BaseX + 2 - 88 * rt::dsin(BodyAngle);
    head->y = BaseY - 88 + HeadY;
    head->image_angle = -(HeadAngle + rt::round_even(rt::random_range(-0.6, 0.6) * flash_shake));
  }
  if (oOfficeSprite* arm = office_part(Arm)) {
    arm->sprite_index = sWitheredSkarvoArm;
    arm->x = BaseX + 100 + ArmX;
    arm->y = BaseY + ArmY;
    arm->image_angle = 0;
  }
}

}  // namespace game
