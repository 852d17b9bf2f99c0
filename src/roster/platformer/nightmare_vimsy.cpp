// Nightmare Vimsy's wait, her walk past the window with its bob, the head turn on its dip spring and the
// look that kills an unmasked guard.
#include "roster/platformer/nightmare_vimsy.h"

#include <algorithm>
#include <cmath>

#include "foundation/block_script.h"
#include "office/night/night_state.h"
#include "office/view/office_box.h"
#include "roster/platformer/cast.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sNightmareVimsy_Head{"sNightmareVimsy_Head"};
const rt::SpriteRef sNightmareVimsy_FrontArm{"sNightmareVimsy_FrontArm"};
const rt::SpriteRef sNightmareVimsy_Torso{"sNightmareVimsy_Torso"};
const rt::SpriteRef sNightmareVimsy_CupcakeArm{"sNightmareVimsy_CupcakeArm"};
const rt::SoundRef sfxServo{"sfxServo"};
const rt::SoundRef sfxEndoCreak{"sfxEndoCreak"};
const rt::SoundRef sfxMetalFootstep{"sfxMetalFootstep"};

constexpr double kTorsoY = 754;

// A negative id is a sound that isn't there and is skipped.
void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false, 0.5);
}

}  // namespace

void oNightmareVimsy::reset() {
  Head = own_part(make_cast_part(sNightmareVimsy_Head, 4))->id();
  Arm = own_part(make_cast_part(sNightmareVimsy_FrontArm, 3))->id();
  Torso = own_part(make_cast_part(sNightmareVimsy_Torso, 2))->id();
  Cupcake = own_part(make_cast_part(sNightmareVimsy_CupcakeArm, 1))->id();
}

void oNightmareVimsy::tick() {
  if (AI == 0) {
    Frame = 0;
    WaitTime = 999;
  }
  if (Reset) {
    // The wait varies by a quarter either way: 38 seconds becomes 28.5 to 47.5.
    WaitTime = by_level(38, 18) * rt::random_range(0.75, 1.25);
    Reset = false;
    Frame = 0;
  }
  // Tested for equality, which works because Frame moves in whole steps from 0. At AI 20 the turns
  // come at 260 and 470, so a higher level looks for longer.
  if (Frame == turn_frame() || Frame == turn_back_frame()) {
    if (HeadTurned) {
      CurSpeed_HeadB = 6;
      play(sfxServo);
    } else {
      // A turn is a kick to the spring, downward in sign to face the office and upward to face
      // away. The sign is what tells the flip below when the spring has turned back.
      CurSpeed_HeadB = -6;
      play(sfxEndoCreak);
    }
    HeadTurning = true;
  }
  // After the kick of -6 from rest the speed runs -5.4, -4.3, -3.0, -1.5 and then just above 0, so
  // the head flips five ticks after the kick.
  if (HeadTurning) {
    // The flip comes when the spring turns back.
    if (CurSpeed_HeadB > 0 && !HeadTurned) {
      HeadTurned = true;
      HeadTurning = false;
    } else if (CurSpeed_HeadB < 0 && HeadTurned) {
      HeadTurned = false;
      HeadTurning = false;
    }
  }
  CurSpeed_HeadB = rt::lerp(CurSpeed_HeadB, -Cur_HeadB * 0.95, 0.1);
  Cur_HeadB += CurSpeed_HeadB;
  if (HeadTurned) {
    // Only the real mask hides the guard from her.
    if (!global::MaskDown) KillTimer += 1.0 / 30;
    if (KillTimer > 1) {
      attack(0);
      return;
    }
  } else {
    KillTimer = 0;
  }
  // Sounds at frames 45, 105 and so on. Frame rests at 0 during the wait, so a step can't repeat
  // while she stands.
  if (rt::imod_floor(static_cast<long long>(Frame), 60) == 45) play(sfxMetalFootstep);
  // The walk runs once the wait is used up. Frozen holds back WaitTime alone, so a walk already
  // begun goes on.
  if (WaitTime <= 0) Frame += 1;
  place_parts();
  if (Frame > kWalkFrames) Reset = true;
  if (!Frozen) WaitTime -= 1.0 / 60;
}

// The torso leads: arm, cupcake and head are offsets from it turned by its tilt. The bob and the
// tilt both repeat every 60 frames; at frame 30 she is 16 px up, at y 738, with a tilt of -15 when
// the head spring is at rest.
void oNightmareVimsy::place_parts() {
  const double f = Frame;
  const double tx = kStartX + f, ty = kTorsoY - 16 * std::abs(rt::dsin(3 * f));
  const double torso = 6 * rt::dsin(6 * f) - 15 + Cur_HeadB / 2;
  const double ax = tx + rot_x(-17, -70, torso), ay = ty + rot_y(-17, -70, torso);
  const double cx = tx + rot_x(67, -75, torso), cy = ty + rot_y(67, -75, torso);
  const double hx = tx + rot_x(46, -94 + Cur_HeadB, torso), hy = ty + rot_y(46, -94 + Cur_HeadB, torso);
  place_cast_part(Head, hx, hy, -(8 * rt::dsin(6 * f - 45) + Cur_HeadB / 4));
  if (auto* head = rt::World::get().find_any_by_id(Head)) head->image_index = HeadTurned ? 1 : 0;
  place_cast_part(Arm, std::clamp(ax, 1050.0, 1750.0), ay, -(4 * rt::dsin(6 * f - 30) + 15));
  // The clamp applies to the drawn x alone; the other parts are worked out from the unclamped one.
  // The torso is held at 1050 until frame 154, as 896 + 154 = 1050.
  place_cast_part(Torso, std::clamp(tx, 1050.0, 1800.0), ty, -torso);
  place_cast_part(Cupcake, std::clamp(cx, 0.0, 1580.0), cy, -8 * rt::dsin(6 * f - 90));
}

}  // namespace game
