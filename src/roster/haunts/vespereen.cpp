// Vespereen's visits: the wait, the damped swing down, the face turning, the anger of being looked at,
// the garbled voice and the yank back up; its six-part rig on the side walls.
#include "roster/haunts/vespereen.h"

#include <algorithm>
#include <cmath>

#include "foundation/block_script.h"
#include "foundation/sound_helpers.h"
#include "office/night/night_state.h"
#include "office/view/office_box.h"
#include "office/view/office_pointer.h"
#include "runtime/assets.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxWindowScare{"sfxWindowScare"};
const rt::SoundRef sfxVespereenGarble{"sfxVespereenGarble"};
const rt::SoundRef sfxVespereenAppear{"sfxVespereenAppear"};

const rt::SpriteRef sVespereenHead{"sVespereenHead"};
const rt::SpriteRef sVespereenTorso{"sVespereenTorso"};
const rt::SpriteRef sVespereenArm{"sVespereenArm"};

constexpr double kSoundOffset = 400;
constexpr double kLookReach = 360;
constexpr double kFaceTurnBounce = 90;
constexpr double kBounceRest = 900;
constexpr double kFadeMs = 500;

// The cast is unchecked, so the id must be that of an oOfficeSprite; callers test for null, which
// lets them skip a part that is gone.
oOfficeSprite* part_of(rt::InstanceId id) {
  return static_cast<oOfficeSprite*>(rt::World::get().find_any_by_id(id));
}

void place(rt::InstanceId id, double x, double y) {
  if (oOfficeSprite* p = part_of(id)) {
    p->x = x;
    p->y = y;
  }
}

// The part's picture for the frame: its image turns the other way from the rig's angle.
void pose(rt::InstanceId id, double frame, double angle, double xscale) {
  if (oOfficeSprite* p = part_of(id)) {
    p->image_index = frame;
    p->image_angle = -angle;
    p->image_xscale = xscale;
  }
}

}  // namespace

// The sway fades as the timer grows: about -75 at 0, -32 at 5, -15 at 10; the 0.4 floor keeps the
// divisor off zero at the start. The bounce shrinks by 1, 3, 5 and so on with each 90 degrees and
// is 0 at kBounceRest.
double oVespereen::head_swing(double swing_timer, double bounce_frame) {
  double damping = std::max(0.4, 1 + (swing_timer - 5) / 5);
  double sway = rt::dcos(4 * (swing_timer - 5)) * -32 / damping;
  double bounce = rt::dsin(bounce_frame) * 20 / (2 * std::floor(bounce_frame / 90) + 1);
  return sway + bounce;
}

void oVespereen::reset() {
  draw_random_value(0.8, 1.2);
  Side = rt::choose({-1, 1});
  if (sfxVespereenGarble >= 0) rt::audio_sound_gain(sfxVespereenGarble, 0, 0);
}

void oVespereen::begin_descent() {
  ArmSquish = 20;
  SwingTimer = 0;
  BounceFrame = kBounceRest;
  HeadState = 1;
  Timer = 0;
  Mode = "Descend";
  ReturnDegree = 1;
  Aggro = 0;
  Height = kTop;
  simple_sound(sfxVespereenAppear, kSoundOffset * Side, 0, false, 0.6);
  auto make = [this](int sprite, double depth) {
    // The parts start at a fixed spot because place_rig has already run in this tick; the next
    // tick moves them onto the rig.
    auto* p = rt::instance_create_layer<oOfficeSprite>(-300, -300, kLayerInFrontOfWall);
    p->sprite_index = sprite;
    p->image_speed = 0;
    p->DrawDepth = depth;
    return own_part(p)->id();
  };
  Head = make(sVespereenHead, 35);
  Torso = make(sVespereenTorso, 32);
  ArmL = make(sVespereenArm, 31);
  ArmR = make(sVespereenArm, 31);
  HandL = make(sVespereenArm, 34);
  HandR = make(sVespereenArm, 34);
}

void oVespereen::destroy_parts() {
  for (rt::InstanceId* id : {&Head, &Torso, &ArmL, &ArmR, &HandL, &HandR}) {
    if (rt::Instance* p = rt::World::get().find_any_by_id(*id)) rt::instance_destroy(p);
    *id = rt::noone;
  }
}

void oVespereen::end_visit() {
  Mode = "Idle";
  Timer = 0;
  SwingTimer = 0;
  draw_random_value(0.8, 1.2);
  // The first side is random, then visits alternate.
  Side = -Side;
  destroy_parts();
}

void oVespereen::place_rig(double hs) {
  double tx = 1344 + kWallOffset * Side, ty = kWallTopY + Height;
  // The arms trail the torso's swing by 10 degrees and the hands by 20. ReturnDegree decays from 1
  // during "Return", so the limbs settle in line with the body.
  double ab = 10 * rt::dsin(SwingTimer - 10 * ReturnDegree);
  double ac = 20 * rt::dsin(SwingTimer - 20 * ReturnDegree);
  head_angle_ = -ab / 2 + Aggro * rt::random_range(-2, 2);
  arm_r_angle_ = ArmSquish + ab;
  arm_l_angle_ = -ArmSquish + ab;
  hand_r_angle_ = -ArmSquish / 4 + ac;
  hand_l_angle_ = ArmSquish / 4 + ac;
  double arx = tx + rot_x(56, 196, Angle), ary = ty + rot_y(56, 196, Angle);
  double alx = tx + rot_x(-56, 196, Angle), aly = ty + rot_y(-56, 196, Angle);
  place(Torso, tx, ty);
  place(Head, tx + rot_x(0, 246 + hs, Angle), ty + rot_y(0, 246 + hs, Angle));
  place(ArmR, arx, ary);
  place(ArmL, alx, aly);
  // The hands hang from the shoulder points along the arms' own angles, so both must be worked out
  // first.
  place(HandR, arx + rot_x(-6, 116, arm_r_angle_), ary + rot_y(-6, 116, arm_r_angle_));
  place(HandL, alx + rot_x(6, 116, arm_l_angle_), aly + rot_y(6, 116, arm_l_angle_));
}

void oVespereen::tick() {
  double body = rt::dcos(4 * SwingTimer) * -512 / (1 + SwingTimer / 5);
  double hs = head_swing(SwingTimer, BounceFrame);

  // The exact comparison holds because BounceFrame climbs from 0 in steps of 15; a step of 20
  // would go from 80 to 100 and the face would never turn.
  if (BounceFrame == kFaceTurnBounce) {
    HeadState = 0;
    simple_sound(sfxWindowScare, kSoundOffset * Side, 0, false);
    if (sfxVespereenGarble >= 0) rt::audio_sound_gain(sfxVespereenGarble, 0.25, kFadeMs);
    garble_ = own_sound(simple_sound(sfxVespereenGarble, kSoundOffset * Side, 0, true));
  }
  if (Mode == "Descend") Height = body;

  ArmSquish = 15 + 60 * Aggro;
  Angle = 5 * rt::dsin(SwingTimer) + Aggro * Aggro * rt::random_range(-3, 3);
  place_rig(hs);

  const o3DMouse* pointer = rt::instance_first<o3DMouse>();
  // HeadState stays 1 from the start of a descent until the face turns, so pointing at the back of
  // the head costs nothing.
  LookedAt = pointer && std::abs(pointer->x - (1344 + kWallOffset * Side)) < kLookReach && HeadState == 0 &&
             !global::CamUp;

  if (Mode == "Descend") {
    SwingTimer += 2 * (1 + 3 * Aggro);
    if (Timer == 60) BounceFrame = 0;
    if (sfxVespereenGarble >= 0) rt::audio_sound_gain(sfxVespereenGarble, LookedAt ? 1 : 0.25, 0);
    if (Timer > stay_frames()) {
      Mode = "Return";
      Timer = 0;
      if (sfxVespereenGarble >= 0) rt::audio_sound_gain(sfxVespereenGarble, 0, kFadeMs);
    }
    // This is still tested on the frame that switches to "Return", but not on later ones, so a
    // visit that is leaving cannot strike.
    if (Aggro > 1) {
      attack(Side);
      return;
    }
  } else if (Mode == "Return") {
    // Eases toward the multiple of 180 below, where the sine is 0, so the torso straightens as it
    // leaves.
    SwingTimer -= std::fmod(SwingTimer, 180) / 10;
    ReturnDegree -= ReturnDegree / 10;
    // It dips before the yank: 128 at Timer 15, -256 at 30, -768 at 45.
    Height = rt::dcos(4 * Timer) * 512 * Timer / 30;
    Aggro -= Aggro / 10;
    if (Height <= kTop) end_visit();
  } else if (Mode == "Idle") {
    Height = kHidden;
    // "Return" only fades the looping voice, so it is stopped here, on the first idle tick.
    if (garble_ >= 0 && rt::audio_is_playing(garble_)) rt::audio_stop_sound(garble_);
    garble_ = -1;
    if (Timer > wait_frames()) begin_descent();
  }

  // At 60 ticks a second, look_allowance() seconds of looking fill Aggro to 1; it does not fall
  // during "Descend", so short looks add up.
  if (LookedAt) Aggro += (1.0 / 60) / look_allowance();
  BounceFrame = std::min(kBounceRest, BounceFrame + 15);
  if (AI > 0) Timer += 1;
}

void oVespereen::draw_art() {
  // Being looked at overrides the head's frame with the angry face; the left limbs are the right
  // ones mirrored.
  pose(Head, LookedAt ? 2 : HeadState, head_angle_, 1);
  pose(Torso, 0, Angle, 1);
  pose(ArmL, 0, arm_l_angle_, -1);
  pose(ArmR, 0, arm_r_angle_, 1);
  pose(HandL, 1, hand_l_angle_, -1);
  pose(HandR, 1, hand_r_angle_, 1);
}

}  // namespace game
