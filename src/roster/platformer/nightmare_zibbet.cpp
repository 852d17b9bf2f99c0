// Nightmare Zibbet's wait, his run down a hallway on special bus 3, the repel by the flashlight in that
// doorway, and the throw-back animation.
#include "roster/platformer/nightmare_zibbet.h"

#include <cmath>

#include "foundation/block_script.h"
#include "foundation/sound_helpers.h"
#include "foundation/ui_functions.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "office/view/office_box.h"
#include "office/view/office_pointer.h"
#include "roster/platformer/cast.h"
#include "runtime/assets.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxNightmareZibbetRun{"sfxNightmareZibbetRun"};
const rt::SoundRef sfxWindowScare{"sfxWindowScare"};
const rt::SpriteRef sNightmareZibbet_Arm{"sNightmareZibbet_Arm"};
const rt::SpriteRef sNightmareZibbet_Head{"sNightmareZibbet_Head"};
const rt::SpriteRef sNightmareZibbet_UpperEar{"sNightmareZibbet_UpperEar"};
const rt::SpriteRef sNightmareZibbet_LowerEar{"sNightmareZibbet_LowerEar"};

constexpr double kRunReach = 256;  // the run's emitter stands this far to the side, and comes as near

}  // namespace

// Side is -1 for left and 1 for right of the centre. A pointer 500 px right of it is on side 1;
// exactly 400 or 620 is on neither.
bool oNightmareZibbet::on_doorway(double pointer_x, int side) {
  const double flash_x = pointer_x - kFrontCentreX;
  const double reach = std::abs(flash_x);
  return reach > kDoorwayNear && reach < kDoorwayFar && (flash_x < 0 ? -1 : 1) == side;
}

void oNightmareZibbet::reset() {
  CoolEmitter = own_emitter(rt::audio_emitter_create());
  rt::audio_emitter_bus(CoolEmitter, global::AudioBusSPECIAL3);
  // drive_bus() fetches the effects by slot, so reverb must stay in 0 and gain in 1. The gain
  // starts at 0, which keeps the bus silent until a run.
  rt::audio_bus_set_effect(global::AudioBusSPECIAL3, 0, rt::AudioEffect::reverb(1, 0.2));
  rt::audio_bus_set_effect(global::AudioBusSPECIAL3, 1, rt::AudioEffect::gain(0));
}

// Frame counts seconds of waiting before this and seconds of running after it, hence the return to
// 0.
void oNightmareZibbet::start_run() {
  Frame = 0;
  Attacking = true;
  Side = random_sign();
  ClatterGain = 0;
  if (rt::audio_emitter_exists(CoolEmitter))
    RunSound = rt::audio_play_sound_on(CoolEmitter, sfxNightmareZibbetRun, false, 25);
}

void oNightmareZibbet::repel() {
  if (RunSound >= 0) rt::audio_stop_sound(RunSound);
  simple_sound(sfxWindowScare, kRunReach * Side, 0, false);
  block_tokens();
  // The next tick ends the run and draws a new wait; Attacking stays set until then.
  Reset = true;
  auto* a = rt::instance_create_layer<oNightmareZibbetAnimation>(0, 0, "Room");
  // The animation starts at 348 px times minus its Side from the centre, so the opposite sign puts
  // it on the side he was running down.
  a->Side = -Side;
}

void oNightmareZibbet::drive_bus() {
  rt::AudioEffect reverb = rt::audio_bus_get_effect(global::AudioBusSPECIAL3, 0);
  rt::AudioEffect gain = rt::audio_bus_get_effect(global::AudioBusSPECIAL3, 1);
  // Each effect is tested before use. At ClatterGain 0.5 the gain is 1 and the reverb's size 0.75.
  if (gain) gain.set_gain(ClatterGain * 2);
  if (reverb) {
    reverb.set_mix(ClatterGain / 2 + 0.5);
    reverb.set_size(1 - ClatterGain / 2);
  }
}

void oNightmareZibbet::tick() {
  if (AI == 0) {
    Frame = 0;
    Attacking = false;
  }
  const o3DMouse* pointer = rt::instance_first<o3DMouse>();
  if (Reset) {
    WaitTime = by_level(36, 12) * rt::random_range(0.75, 1.25);
    Reset = false;
    Attacking = false;
  }
  if (!Attacking) {
    // Fades over two seconds from full, and the sound is stopped once silent. This serves a run
    // cut short by AI falling to 0; repel() has already stopped its own.
    ClatterGain = std::max(ClatterGain - 1.0 / 120, 0.0);
    if (ClatterGain == 0 && RunSound >= 0 && rt::audio_is_playing(RunSound)) rt::audio_stop_sound(RunSound);
    if (Frame > WaitTime) start_run();
  } else {
    const double kill = kill_time();
    // Grows evenly to 1 at the kill time. With 7 seconds that is 420 ticks, and 0.25 is reached
    // after 1.75 seconds.
    ClatterGain += 1 / (kill * 60);
    // Light is ignored in the first second. While he is lit the attack test below isn't reached.
    if (Frame > 1 && pointer && on_doorway(pointer->x, Side) && global::Flashlight) {
      // Lit before he is near, the light does nothing either way.
      if (ClatterGain > 0.25 || Frozen) repel();
    } else if (Frame > kill) {
      // The attack may have removed him, so the bus and emitter are left alone after it.
      attack(Side);
      return;
    }
  }
  // Follows the change of ClatterGain above, so the bus uses this tick's value.
  drive_bus();
  if (rt::audio_emitter_exists(CoolEmitter)) {
    // Set from the camera each tick, so the run stays to the same side of the listener's view as
    // the camera moves.
    if (const oCamera* c = rt::instance_first<oCamera>())
      rt::audio_emitter_position(CoolEmitter, c->x + Side * kRunReach, c->y - kRunReach * ClatterGain,
                                 c->depth);
  }
  // Frozen stops both clocks, the wait and the time to the attack.
  if (!Frozen) Frame += 1.0 / 60;
}

// ---- the throw-back ----

void oNightmareZibbetAnimation::on_create() {
  Arm = make_cast_part(sNightmareZibbet_Arm, 4)->id();
  Head = make_cast_part(sNightmareZibbet_Head, 3)->id();
  UpperEarR = make_cast_part(sNightmareZibbet_UpperEar, 2)->id();
  UpperEarL = make_cast_part(sNightmareZibbet_UpperEar, 2)->id();
  LowerEarR = make_cast_part(sNightmareZibbet_LowerEar, 1)->id();
  LowerEarL = make_cast_part(sNightmareZibbet_LowerEar, 1)->id();
}

void oNightmareZibbetAnimation::on_draw() {
  // The speed starts at -12 and gains 0.85 a draw, so he first swings about 91 px one way, turns,
  // and passes 64 the other way on the 34th draw, which ends the animation.
  XOffset += XSpeed;
  XSpeed += 0.85;
  const double s = Side;
  const double hx = kFrontCentreX + (XOffset - 348) * s, hy = kWallCentreY;
  // The tilt follows the speed, so it changes sign when the swing turns. Multiplying by s mirrors
  // the whole pose for the other side.
  const double a = XSpeed * 1.5 * s;
  const double rx = hx + rot_x(-19 * s, -76, a), ry = hy + rot_y(-19 * s, -76, a);
  const double lx = hx + rot_x(-51 * s, -60, a), ly = hy + rot_y(-51 * s, -60, a);
  // The ears form a chain: lower ears sit on the head's turned offsets, and upper ears sit on the
  // lower ears' ends, turned by the same 1.25 * a.
  place_cast_part(LowerEarR, rx, ry, -a * 1.25, s);
  place_cast_part(LowerEarL, lx, ly, -a * 1.25, s);
  place_cast_part(UpperEarR, rx + rot_x(-20 * s, -47, a * 1.25), ry + rot_y(-20 * s, -47, a * 1.25),
                  -(-1.5 * a + 30 * s), s);
  place_cast_part(UpperEarL, lx + rot_x(-20 * s, -47, a * 1.25), ly + rot_y(-20 * s, -47, a * 1.25),
                  -(-1.5 * a + 30 * s), s);
  place_cast_part(Arm, hx - XOffset * 0.25, hy + 64, -(30 * s + 1.5 * a), s);
  place_cast_part(Head, hx, hy, -a, s);
  if (XOffset > 64) rt::instance_destroy(this);
}

void oNightmareZibbetAnimation::on_clean_up() {
  // The parts are separate instances that nothing else here removes, so they must go with the
  // animation. One already gone is skipped.
  for (rt::InstanceId id : {Arm, Head, UpperEarR, UpperEarL, LowerEarR, LowerEarL})
    if (rt::Instance* part = rt::World::get().find_any_by_id(id)) rt::instance_destroy(part, false);
}

void register_nightmare_zibbet() {
  rt::register_type<oNightmareZibbet>();
  rt::register_type<oNightmareZibbetAnimation>();
}

}  // namespace game
