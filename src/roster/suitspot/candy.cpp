// Zidav's countdown, its lunge past the front wall's opening and its withdrawal.
#include "roster/suitspot/candy.h"

#include <algorithm>
#include <cmath>

#include "foundation/sound_helpers.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "roster/suitspot/suit_spot.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"

namespace game {

namespace {

constexpr double kReach = 104;  // how far right the body moves when fully out

const RigPart& part(const char* name) {
  return rig_part(std::string("Zidav/") + name);
}

}  // namespace

double oCandy::max_wait(int level) {
  return std::ceil(rt::lerp(90, 30, level / 20.0));
}

void oCandy::reset() {
  const auto make = [this](const char* name) {
    const RigPart& p = part(name);
    return own_part(make_office_part(p.dx, p.dy, kLayerBehindWall, rt::sprite_find(p.sprite), p.depth))->id();
  };
  Head = make("Head");
  Body = make("Body");
  ArmL = make("ArmL");
  ArmR = make("ArmR");
  draw_art();  // in place before the walls are first painted
}

void oCandy::tick() {
  if (AI <= 0) {
    // The countdown stays at its maximum and never runs out.
    Mode = kHidden;
    WaitTime = 999;
  }
  const double max = max_wait(AI);
  WaitTime = std::max(std::min(WaitTime, max) - kFrameSeconds, 0.0);
  step_mode(max);
  if (Mode != kHidden && !wearing_mask()) {
    attack(0);
    return;
  }
  Position = std::max(Position + Speed, 0.0);
}

void oCandy::step_mode(double max) {
  switch (Mode) {
    case kLunging:
      Position += Speed;
      Speed += 0.005;
      if (Position >= 1) Mode = kOut;
      break;
    case kOut:
      // A spring that holds it fully out.
      Speed += (0.8 * (1 - Position) - Speed) / 4;
      Frame += 1;
      if (Frame >= kOutFrames) {
        Speed = 0.02;
        Mode = kHidden;
        // The next countdown runs out on a whole minute of the night clock.
        WaitTime = max - std::fmod(global::Timer, 1);
      }
      break;
    default:
      Speed -= 0.003;  // sinks back out of sight
      Frame = 0;
      if (WaitTime <= kTickdownFrom && sfxClockTickdown >= 0 && !rt::audio_is_playing(sfxClockTickdown))
        simple_sound(sfxClockTickdown, 500, 250, true, 0.3);
      if (WaitTime < kHalfFrame) {
        Speed = 0.05;
        Mode = kLunging;
        if (sfxWindowScare >= 0) rt::audio_play_sound(sfxWindowScare, 5, false, 1);
        if (sfxClockTickdown >= 0) rt::audio_stop_sound(sfxClockTickdown);
      }
      break;
  }
}

void oCandy::draw_art() {
  const double p = Position;
  // The rig table is loaded once and stays as it is: its rows are looked up once, not every frame.
  static const RigPart &root = part("Body"), &head = part("Head"), &arm_l = part("ArmL"),
                       &arm_r = part("ArmR");
  const PartPose body{root.dx + kReach * p, root.dy, -40 * p};
  place_part(Body, body);
  place_part(Head, hang(body, head, -15 * p));
  place_part(ArmL, hang(body, arm_l, 0));
  place_part(ArmR, hang(body, arm_r, 120));
}

void oCandy::release() {
  if (sfxClockTickdown >= 0) rt::audio_stop_sound(sfxClockTickdown);
}

}  // namespace game
