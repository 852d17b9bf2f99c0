// Nightmare Skarvo's hook with its countdown and ticks, the drop, the visit that needs the mask every
// frame, and the jolt back up with a new countdown.
#include "roster/platformer/nightmare_skarvo.h"

#include <algorithm>

#include "foundation/block_script.h"
#include "foundation/sound_helpers.h"
#include "office/night/office_actions.h"
#include "office/view/office_box.h"
#include "roster/platformer/cast.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sNightmareSkarvo_Body{"sNightmareSkarvo_Body"};
const rt::SpriteRef sNightmareSkarvo_Numbers{"sNightmareSkarvo_Numbers"};
const rt::SpriteRef sNightmareSkarvo_Arm{"sNightmareSkarvo_Arm"};
const rt::SoundRef sfxEndoCreak{"sfxEndoCreak"};
const rt::SoundRef sfxClockTicking{"sfxClockTicking"};
const rt::SoundRef sfxClockTickdown{"sfxClockTickdown"};
const rt::SoundRef sfxWindowScare{"sfxWindowScare"};

constexpr double kHangX = 716, kHangY = 432;   // the upper arm's joint, with the hook hanging
constexpr double kBodyX = 1344, kBodyY = 592;  // where the body and head drop in
// An offset from kBodyY, for head and body alike: 592 - 208 puts both at y 384.
constexpr double kOutOfView = -208;

rt::Instance* make_part(int sprite, int frame) {
  oOfficeSprite* part = make_cast_part(sprite, 0, kLayerInFrontOfWall);
  part->image_index = frame;
  return part;
}

// Looks the part up afresh by id, so a part that is gone comes back as null and callers test for
// it.
rt::Instance* part_of(rt::InstanceId id) {
  return rt::World::get().find_any_by_id(id);
}

}  // namespace

// Rounding to whole seconds before the * 60 makes each countdown start on a second: 35 gives 2100
// frames, 15 gives 900.
void oNightmareSkarvo::set_countdown() {
  Countdown = static_cast<int>(rt::round_even(by_level(35, 15))) * 60;
}

void oNightmareSkarvo::reset() {
  Head = own_part(make_part(sNightmareSkarvo_Body, 1))->id();
  Body = own_part(make_part(sNightmareSkarvo_Body, 0))->id();
  NumOnes = own_part(make_part(sNightmareSkarvo_Numbers, 0))->id();
  NumTens = own_part(make_part(sNightmareSkarvo_Numbers, 0))->id();
  Hook = own_part(make_part(sNightmareSkarvo_Arm, 2))->id();
  MidArm = own_part(make_part(sNightmareSkarvo_Arm, 1))->id();
  UpperArm = own_part(make_part(sNightmareSkarvo_Arm, 0))->id();
  set_countdown();
}

// Sets targets and speeds but leaves the offsets alone, so the springs in tick() carry him from
// where he is. It runs at the end of a tick, after the parts were placed; the increment that
// follows makes the first visit tick see EntranceAnimFrame 1.
void oNightmareSkarvo::drop() {
  HeadRotation = 180;
  BodySpeed = HeadSpeed = ArmSpeed = 0;
  HeadRotationSpeed = -90;
  BodyTarget = 0;
  HeadTarget = 128;
  ArmTarget = -512;
  EntranceAnimFrame = 0;
  if (sfxWindowScare >= 0) rt::audio_play_sound(sfxWindowScare, 10, false);
  if (TickdownSound >= 0) rt::audio_stop_sound(TickdownSound);
  // Clearing the handle lets count_down() start a new tickdown in the next countdown's last ten
  // seconds.
  TickdownSound = -1;
}

void oNightmareSkarvo::count_down() {
  const bool last_ten = Countdown <= kLastTen;
  // 59 is the frame after a whole second: 2040 changes the digits to 34 and 2039 ticks. A
  // 35-second countdown thus ticks 35 times, first at 2099 and last at 59.
  if (Countdown % 60 == 59)
    simple_sound(sfxClockTicking, 400, 200, false, last_ten ? 6 : 2, 15, last_ten ? 1.25 : 1);
  // Tested each frame but started just when none is playing, so the sounds don't pile up.
  if (last_ten && !(TickdownSound >= 0 && rt::audio_is_playing(TickdownSound)))
    TickdownSound = own_sound(simple_sound(sfxClockTickdown, -500, 250, true, 0.3));
  Countdown -= 1;
  // Zero can't be stepped over: tick() calls this with Countdown above 0 and it falls by one. It
  // then stays 0 through the visit, which the mask test in tick() relies on.
  if (Countdown == 0) drop();
}

void oNightmareSkarvo::tick() {
  if (AI <= 0) {
    ArmTarget = -512;
    Countdown = kIdle;
    // Any value past kVisitFrames means no visit; 999 also keeps the end-of-visit branch, which
    // tests for exactly 120, from running.
    EntranceAnimFrame = 999;
  } else if (Countdown == kIdle) {
    set_countdown();
    ArmTarget = 0;
    simple_sound(sfxEndoCreak, -500, 100, false);
  }
  // The speed eases a fifth of the way toward a tenth of the remaining distance. From rest at -512
  // with target 0 the wanted speed is 51.2, so the first step is 10.24 and the arm comes to
  // -501.76.
  ArmSpeed = rt::lerp(ArmSpeed, (ArmTarget - ArmOffset) * 0.1, 0.2);
  ArmOffset += ArmSpeed;
  const bool visiting = EntranceAnimFrame < kVisitFrames;
  // Both springs are stiffer during a visit. The body's first step from -208 toward 0 is 208 * 0.5
  // * 0.25 = 26 px.
  BodySpeed = rt::lerp(BodySpeed, (BodyTarget - BodyOffset) * (visiting ? 0.5 : 0.2), visiting ? 0.25 : 0.1);
  HeadSpeed = rt::lerp(HeadSpeed, (HeadTarget - HeadOffset) * 0.2, visiting ? 0.1 : 0.05);
  BodyOffset += BodySpeed;
  HeadOffset += HeadSpeed;
  // The head swings upright about 0. After the drop's 180 and -90, the first step gives speed
  // -85.5 and rotation 94.5.
  HeadRotationSpeed = rt::lerp(HeadRotationSpeed, -HeadRotation * 0.25, 0.1);
  HeadRotation += HeadRotationSpeed;
  // Tested on visit frames 1 to 119. The return comes at once because the attack may have removed
  // him, so nothing below may run after it.
  if (visiting && Countdown == 0 && !wearing_mask()) {
    attack(0);
    return;
  }
  if (EntranceAnimFrame == kVisitFrames) {
    BodyTarget = HeadTarget = kOutOfView;
    BodySpeed = HeadSpeed = 32;  // a jolt down before the springs pull him up
    ArmTarget = 0;
    // Must be set here: Countdown is still 0 from the drop, and count_down() takes over again in
    // this same tick.
    set_countdown();
  }
  if (EntranceAnimFrame > kVisitFrames) {
    // Up and out of view, never past it.
    BodyOffset = std::max(BodyOffset, BodyTarget);
    HeadOffset = std::max(HeadOffset, HeadTarget);
  }
  // Placed before count_down() so that the digits and the sway belong to the same Countdown value.
  place_parts();
  if (Countdown > 0 && AI > 0) count_down();
  EntranceAnimFrame += 1;
}

// Walks down the arm: each joint is a fixed offset turned by the angle of the piece above it, so
// the order upper arm, middle arm, hook must stay. The sway is a sine of Countdown in degrees, one
// swing in 360 frames, growing 4, 8, 16 and lagging 15 degrees per piece. The angles are negated
// when the parts are placed.
void oNightmareSkarvo::place_parts() {
  const double c = Countdown;
  const double ux = kHangX, uy = kHangY + ArmOffset, ua = 4 * rt::dsin(c) - 5;
  const double mx = ux + rot_x(14, 170, ua), my = uy + rot_y(14, 170, ua), ma = 8 * rt::dsin(c - 15);
  const double hx = mx + rot_x(-10, 80, ma), hy = my + rot_y(-10, 80, ma), ha = 16 * rt::dsin(c - 30) + 5;
  place_cast_part(UpperArm, ux, uy, -ua);
  place_cast_part(MidArm, mx, my, -ma);
  place_cast_part(Hook, hx, hy, -ha);
  // Both digits are offsets from the hook turned by the hook's own angle, so they stay fixed to it
  // as it swings.
  place_cast_part(NumOnes, hx + rot_x(-19, 93, ha), hy + rot_y(-19, 93, ha), -ha);
  place_cast_part(NumTens, hx + rot_x(-36, 89, ha), hy + rot_y(-36, 89, ha), -ha);
  place_cast_part(Body, kBodyX, kBodyY + BodyOffset, -180);
  place_cast_part(Head, kBodyX, kBodyY + HeadOffset, -HeadRotation);
  const int seconds = shown_seconds();
  // 35 seconds shows frame 5 here and frame 3 in the tens.
  if (rt::Instance* ones = part_of(NumOnes)) ones->image_index = seconds % 10;
  if (rt::Instance* tens = part_of(NumTens)) tens->image_index = seconds / 10;
}

}  // namespace game
