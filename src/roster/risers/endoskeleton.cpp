// The Endoskeleton's wait, its waking at the window, the flashlight it tolerates and its fall.
#include "roster/risers/endoskeleton.h"

#include <algorithm>

#include "foundation/sound_helpers.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "roster/risers/window.h"
#include "roster/suitspot/suit_spot.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxEndoCreak{"sfxEndoCreak"};
const rt::SoundRef sfxServo{"sfxServo"};

constexpr double kWakeStep = 4.0 / 15;  // sprite frames a frame while it opens or closes its eyes
constexpr double kAwakeFrame = 3;
constexpr double kReturnFrames = 15, kKillFrames = 30, kDropBelow = 90;
constexpr double kSoundY = -200;

double flashlight_power() {
  const oCamera* c = rt::instance_first<oCamera>();
  return c ? c->FlashlightPower : 1;
}

}  // namespace

double oEndoskeleton::leeway(int level) const {
  return 30 + (15.0 - 30) * level / 20;
}

double oEndoskeleton::hidden_y() const {
  return BaseY + std::max(0, rt::sprite_get_height(sEndoskeleton));
}

void oEndoskeleton::reset() {
  TargetY = hidden_y();
  Body = own_part(make_office_part(BaseX, hidden_y(), kLayerBehindWall, sEndoskeleton))->id();
}

void oEndoskeleton::tick() {
  if (AI <= 0) {
    // Taken out of the night: a visit in progress is called off and the body sinks.
    Frame = 0;
    if (Mode != "Down") Mode = "Down";
  }
  if (Mode == "Down") {
    TargetY = hidden_y();
    SpriteFrame = 0;
    if (Frame > (50 - 2.0 * AI) * RandomValue * 60) {
      if (window_free_for(WindowRiser::Endoskeleton)) {
        Frame = 0;
        Mode = "Readying";
        simple_sound(sfxEndoCreak, 0, kSoundY, false, 0.75);
      } else {
        Frame -= 1;  // held at the threshold until the window is free
      }
    }
  } else if (Mode == "Readying") {
    TargetY = BaseY;
    const double servo_at = 120 - 3.0 * AI;
    if (Frame == servo_at) simple_sound(sfxServo, 0, kSoundY, false, 0.25);
    if (Frame >= servo_at) SpriteFrame = std::min(kAwakeFrame, SpriteFrame + kWakeStep);
    if (SpriteFrame >= kAwakeFrame) {
      Frame = 0;
      LeewayFrames = 0;
      Mode = "Active";
    }
  } else if (Mode == "Active") {
    TargetY = BaseY;
    if (Frame > up_frames(AI)) {
      Frame = 0;
      Mode = "Returning";
      simple_sound(sfxServo, 0, kSoundY, false, 0.25);
    } else if (global::Flashlight) {
      LeewayFrames += flashlight_power();
      if (LeewayFrames >= leeway(AI)) {
        Frame = 0;
        Mode = "Kill";
      }
    }
  } else if (Mode == "Returning") {
    SpriteFrame = std::max(0.0, SpriteFrame - kWakeStep);
    if (Frame > kReturnFrames) {
      Frame = 0;
      Mode = "Down";
      draw_random_value();
    }
  } else if (Mode == "Kill") {
    SpriteFrame = kAwakeFrame;
    TargetY = hidden_y() + kDropBelow;
    if (Frame > kKillFrames) {
      drop_part(Body);
      Body = rt::noone;
      attack(0);
      return;
    }
  }
  move_body();
  Frame += 1;
}

void oEndoskeleton::move_body() {
  oOfficeSprite* body = office_part(Body);
  if (!body) return;
  body->sprite_index = sEndoskeleton;
  body->image_index = SpriteFrame;
  if (TargetY < body->y)
    body->y += (TargetY - body->y) / 16;
  else if (TargetY > body->y)
    body->y += (body->y - BaseY + 16) / 8;  // a fall that speeds up; an overshoot is eased back above
}

}  // namespace game
