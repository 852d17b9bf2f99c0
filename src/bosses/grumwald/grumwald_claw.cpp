// The golden bear's claw at a door.
#include "bosses/grumwald/grumwald_claw.h"

#include <algorithm>
#include <cmath>

#include "bosses/grumwald/grumwald.h"
#include "foundation/animatronic_ids.h"
#include "foundation/input_slots.h"
#include "foundation/sound_helpers.h"
#include "foundation/ui_functions.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/view/office_box.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace game {

namespace {

// Plays one attack as a tug over YOffset: creation picks a side and a time limit and makes the
// face as a separate instance, then each step adds YSpeed and takes off the pull. Past kShut the
// claw lets go and destroys itself after its retreat; until then TimeUntilKill drains towards the
// jumpscare. Clean-up removes the face and stops the sound.
const rt::SpriteRef sGrumwaldDoorClaw{"sGrumwaldDoorClaw"};
const rt::SpriteRef sGrumwaldDoorHead{"sGrumwaldDoorHead"};
const rt::SoundRef sfxGrumwaldDoor{"sfxGrumwaldDoor"};

constexpr double kStep = 1.0 / 60, kFrameStep = 1.0 / 30;
constexpr double kSoundSpread = 400;
constexpr double kFaceY = 650, kFaceBob = 4, kFaceScale = 0.75, kFaceDepth = 10;
constexpr double kLastFrame = 11;
constexpr double kPull = 1, kDecay = 0.75, kLetGoSpeed = 5;

// -1, 0 or +1 px, 0 ten times as likely as each of the others.
double jitter() {
  return std::round(rt::random_range(-0.6, 0.6));
}

void to_layer(rt::Instance& inst, const char* name) {
  inst.layer = rt::World::get().layer_id(name);
}

}  // namespace

double oGrumwaldAttack_Claw::push() const {
  // YSpeed keeps three quarters of itself each step, so a press travels four times its push in
  // all: 26 px at Difficulty 0, 20 px at 1, less the pull's pixel a step.
  return rt::lerp(6.5, 5, Difficulty);
}

void oGrumwaldAttack_Claw::on_create() {
  Difficulty = grumwald_difficulty();
  Side = random_sign();
  TimeUntilKill = rt::lerp(10, 7, Difficulty);
  sprite_index = sGrumwaldDoorClaw;
  // on_step picks the image from Frame, so the sprite must not advance by itself.
  image_speed = 0;
  image_index = 0;
  x = kDoorX + kDoorSpread * Side;
  y = kClawY;
  to_layer(*this, kLayerOnWall);
  sound_ = simple_sound(sfxGrumwaldDoor, kSoundSpread * Side, 0, false);
  auto* face = rt::instance_create_layer<oOfficeSprite>(x, kFaceY, kLayerBehindWall);
  face->sprite_index = sGrumwaldDoorHead;
  face->image_speed = 0;
  face->image_xscale = face->image_yscale = kFaceScale;
  face->DrawDepth = kFaceDepth;
  Face = face->id();
}

void oGrumwaldAttack_Claw::on_step() {
  // Without this floor the pull would build up a debt below zero that later presses had to repay.
  YOffset = std::max(YOffset, 0.0);
  // Worked out afresh from the fixed place, so the jitter never adds up.
  x = kDoorX + kDoorSpread * Side + jitter();
  y = kClawY + YOffset + jitter();
  if (rt::Instance* face = rt::World::get().find_any_by_id(Face)) {
    face->sprite_index = sGrumwaldDoorHead;
    face->x = x;
    face->y = kFaceY + kFaceBob * rt::dsin(90 * Frame) + YOffset / 4;
    // The face holds image 0 until about Frame 1.5 (45 steps) and ends at 2.5; the claw is fully
    // out by 1.
    face->image_index = std::clamp(std::round((Frame - 1.5) * 11), 0.0, kLastFrame);
  }

  YOffset += YSpeed - kPull;
  YSpeed *= kDecay;
  // The key toggles the door as it always does; while the claw holds it, the door follows the claw.
  if (input_check_pressed(Side < 0 ? slot::LeftDoor : slot::RightDoor)) YSpeed += push();

  const size_t d = static_cast<size_t>(door());
  if (YOffset > kShut) {
    if (Active && sound_ >= 0) rt::audio_stop_sound(sound_);
    // Renewed each step, this outruns the pull by 4 px, so YOffset stays past kShut until the
    // retreat ends.
    YSpeed = kLetGoSpeed;
    to_layer(*this, kLayerBehindWall);
    Active = false;
    global::Doors[d] = 1;
    // No reopening it in this frame; a longer lock the door already has stays.
    global::Tools.Doors[d] = std::max(global::Tools.Doors[d], kFrameStep);
    if (++KillFrames >= kRetreatFrames) {
      rt::instance_destroy(this);
      return;
    }
  } else {
    to_layer(*this, kLayerOnWall);
    TimeUntilKill -= YOffset == 0 ? kFrameStep : kStep;
    if (TimeUntilKill <= 0) {
      jumpscare(anim::PsychoFoeGrumwald);
      // The strike may have destroyed this claw.
      if (!alive()) return;
    }
  }
  Frame += kFrameStep;
  image_index = std::clamp(std::round(Frame * 11), 0.0, kLastFrame);
}

void oGrumwaldAttack_Claw::on_clean_up() {
  if (rt::Instance* face = rt::World::get().find_any_by_id(Face)) rt::instance_destroy(face, false);
  Face = rt::noone;
  if (sound_ >= 0 && rt::audio_is_playing(sound_)) rt::audio_stop_sound(sound_);
}

// A claw that has let go is still found during its retreat; Active tells the two apart.
oGrumwaldAttack_Claw* grumwald_claw_at(int door) {
  for (oGrumwaldAttack_Claw* c : rt::instances_of<oGrumwaldAttack_Claw>())
    if (c->door() == door) return c;
  return nullptr;
}

void register_grumwald_claw() {
  rt::register_type<oGrumwaldAttack_Claw>();
}

}  // namespace game
