// The salvage boss's head in a doorway: its springs, its picture, its retreat and its slams.
#include "bosses/salvage/threats/salvage_head.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bosses/salvage/salvage.h"
#include "bosses/salvage/salvage_table.h"
#include "foundation/save_data.h"
#include "foundation/sound_helpers.h"
#include "foundation/ui_functions.h"
#include "office/props/doors.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sBossSalvage_Head{"sBossSalvage_Head"};
const rt::SoundRef sfxMetalImpact{"sfxMetalImpact"};

// Each phase has one plain picture followed by two with static.
constexpr int kFramesPerPhase = 3;
constexpr double kBonkTop = 610;    // a door comes down to the head's y less this before it hits
constexpr double kKnockDown = 32;   // each slam pushes it this much lower
constexpr int kSuperRareRoll = 77;  // of 0 to 100: the rare finishing line

oDoor* door_of(int doorway) {
  for (oDoor* d : rt::instances_of<oDoor>())
    if (d->DoorNum == doorway) return d;
  return nullptr;
}

// The running fight's own phase comes first; the global one serves while there is no controller.
int boss_phase() {
  if (const oSalvage* b = salvage_boss()) return b->Phase;
  return global::BossPhase;
}

// A line of his, heard in the office.
void say(const std::string& clip) {
  const rt::SoundId s = clip.empty() ? -1 : rt::audio_get_index(clip);
  if (s >= 0) reverb_sound(s, 0, 0, false, 0.5, 1, 0.1);
}

std::string random_line(const std::string& key) {
  const std::vector<std::string>& clips = salvage::voice_lines(key);
  // An empty list gives an empty name, which say passes over in silence.
  return clips.empty() ? std::string() : rt::choose(clips);
}

}  // namespace

int salvage_head_frame(int phase, int static_frames) {
  // Phases outside 1 to 5 take the nearest picture. For phase 3 with 15 static frames left, the
  // base is 6 and the static adds 1 + 7 mod 2 = 2, giving frame 8; the two static pictures swap
  // every two frames.
  int frame = (std::clamp(phase, 1, 5) - 1) * kFramesPerPhase;
  if (static_frames > 0) frame += 1 + static_cast<int>(rt::imod_floor(static_frames / 2, 2));
  return frame;
}

void oSalvageHead::on_create() {
  Parent::on_create();
  DrawDepth = 10;
  sprite_index = sBossSalvage_Head;
  image_speed = 0;
  // The step rebuilds y from this fixed height, so the offset and the sway never add up from one
  // step to the next.
  BaseY = y;
  StaticFrames = boss_phase() < 3 ? 30 : 0;
}

void oSalvageHead::on_step() {
  // Uses the y left by the previous step, so the door's stopping point follows the head down after
  // each slam: at y 650 it is 40.
  BonkHeight = y - kBonkTop;
  if (HP > 0)
    if (oDoor* d = door_of(Doorway)) {
      d->Bounce = true;
      d->BounceFloor = BonkHeight;
    }

  // Three springs pull the width to 1, the tilt to 0 and the offset to TargetY. slam disturbs them
  // by writing their speeds, and they settle from there.
  WidthSpeed = rt::lerp(WidthSpeed, (1 - Width) * 0.2, 0.5);
  Width += WidthSpeed;
  WobbleSpeed = rt::lerp(WobbleSpeed, -image_angle * 0.2, 0.5);
  image_angle += WobbleSpeed;
  YOffsetSpeed = rt::lerp(YOffsetSpeed, (TargetY - YOffset) * 0.3, 0.2);
  YOffset += YOffsetSpeed;

  if (HP == 0) {
    // After the last slam the speed starts at 0.05 and loses 0.005 a step, so the head swells by
    // about 0.225 over nine steps before it shrinks away.
    SizeSpeed -= 0.005;
    Size += SizeSpeed;
  } else {
    Size += (1 - Size) / 10;
  }
  y = BaseY + YOffset + 5 * rt::dsin(Frame);
  // The width is divided by below, so a hard squash must not take it to zero or under.
  Width = std::max(Width, 0.1);
  image_xscale = Width * Size;
  // What the width gains the height loses: at Size 1 a width of 1.25 gives a height of 0.8.
  image_yscale = Size / Width;

  image_index = salvage_head_frame(boss_phase(), StaticFrames);
  if (StaticFrames > 0) --StaticFrames;

  if (HP == 0) {
    // The beaten head is fully faded at Size 0.25, so it is already invisible when it is removed
    // at 0. The fade-in further down instead runs from 0.75 to 1.
    image_alpha = std::clamp((Size - 0.25) * 1.5, 0.0, 1.0);
    if (Size <= 0) {
      if (oSalvage* b = salvage_boss()) {
        // The fight controller gets its walk back only now, when the head has gone, and with its
        // move timer at zero.
        b->LastAttackPoint = 4 + Doorway;
        b->Running = true;
        b->MoveTimer = 0;
      }
      rt::instance_destroy(this);
      return;
    }
  } else {
    image_alpha = std::clamp((Size - 0.75) * 4, 0.0, 1.0);
  }
  ++Frame;

  // The laser doors beat it at once.
  if (rt::instance_exists<oLaserDoor>()) {
    // One hit point is left so that the slam below is the finishing one and runs its whole ending.
    // On later steps HP is 0 and the slam is not repeated.
    HP = std::min(HP, 1);
    if (HP > 0) slam();
  }
  if (Frame / 60.0 > Timer)
    if (oSalvage* b = salvage_boss()) b->salvage_jumpscare(Side);
}

// Needs HP above 0, since the ending hangs on reaching exactly 0. Each slam also grants one more
// second before the jumpscare.
void oSalvageHead::slam() {
  WidthSpeed = 0.2;
  WobbleSpeed += 10 * random_sign();
  TargetY += kKnockDown;
  YOffsetSpeed = 24;
  --HP;
  Timer += 1;
  if (sfxMetalImpact >= 0) rt::audio_play_sound(sfxMetalImpact, 10, false, 0.6);
  StaticFrames = 15;
  oSalvage* b = salvage_boss();
  if (HP == 0) {
    // Replaces the depth built up by earlier slams, so the head springs back to 32 below its base
    // while it shrinks.
    TargetY = kKnockDown;
    SizeSpeed = 0.05;
    if (oDoor* d = door_of(Doorway)) {
      // The step stops setting the bounce once HP is 0, so the door released here stays released.
      d->Bounce = false;
      d->BounceFloor = 999;
    }
    if (b) b->TargetCam = 1;
    // Both ends of the range count, so the rare line comes once in 101 rolls on average.
    const bool rare = rt::irandom_range(0, 100) == kSuperRareRoll;
    say(rare ? random_line("HurtFinishSuperRare") : random_line("HurtFinish"));
    if (b) b->lose_hp(2);
  } else {
    if (b) b->lose_hp(2, false);
    say(random_line("Hurt"));
  }
}

void oSalvageHead::on_clean_up() {
  // Covers a head removed before it was beaten, which would otherwise leave its door bouncing.
  for (oDoor* d : rt::instances_of<oDoor>()) d->Bounce = false;
}

void register_salvage_head() {
  rt::register_type<oSalvageHead>();
}

}  // namespace game
