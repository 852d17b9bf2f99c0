/*
 * Runs the guard frame by frame: input or the goal's own walk sets XMove, which feeds the
 * velocity, and the move is resolved sideways before up and down. Against solid ground each axis
 * tests the place ahead, closes in by whole pixels and drops the velocity. Pots, checkpoints,
 * spikes, the picture and camera zones follow at the new position. A death can come in mid-step:
 * it moves the guard and zeroes its velocity, and the rest of the step still runs from the respawn
 * point.
 */
#include "bosses/platformer/level/mtd_guard.h"

#include <cmath>

#include "bosses/platformer/level/level_physics.h"
#include "bosses/platformer/level/level_space.h"
#include "bosses/platformer/level/mtd_bridge.h"
#include "bosses/platformer/level/mtd_cam_zone.h"
#include "bosses/platformer/level/mtd_checkpoint.h"
#include "bosses/platformer/level/mtd_cutscene_zone.h"
#include "bosses/platformer/level/mtd_falling_platform.h"
#include "bosses/platformer/level/mtd_hoppail.h"
#include "bosses/platformer/level/mtd_respawner.h"
#include "bosses/platformer/level/mtd_spike.h"
#include "bosses/platformer/level/mtd_sprocklet.h"
#include "bosses/platformer/level/mtd_wall.h"
#include "bosses/platformer/merrytide_drawer.h"
#include "bosses/platformer/merrytide_tables.h"
#include "bosses/platformer/nightmare_heat.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/world.h"

namespace game {

namespace {

using namespace mtd_physics;

const rt::SpriteRef sMTD_GuardMask{"sMTD_GuardMask"};
const rt::SoundRef sfxBitJump{"sfxBitJump"};
const rt::SoundRef sfxBitThud{"sfxBitThud"};
const rt::SoundRef sfxBitBoost{"sfxBitBoost"};
const rt::SoundRef sfxBitPunish{"sfxBitPunish"};
constexpr int kFramesPerGuard = 4, kStepA = 1, kStepB = 2, kAirborne = 3;

void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false);
}

int sign(double v) {
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// The pixels a move of v may take before it stops at a contact.
double reach(double v) {
  // A move of 2.3 gives 4: rounded up to 3, plus one pixel to spare.
  return std::ceil(std::abs(v)) + 1;
}

}  // namespace

void oMTD_Guard::on_create() {
  oMerrytideObject::on_create();
  mask_index = sMTD_GuardMask;
  XVelocity = YVelocity = 0;
  XMove = 0;
  SpringJump = false;
  RespawnX = x;
  RespawnY = y;
  WalkTimer = 0;
  LockFrames = 0;
  LockZone = rt::noone;
}

void oMTD_Guard::goal_or_input() {
  oMerrytideDrawer* host = rt::instance_first<oMerrytideDrawer>();
  const bool in_game = host ? host->InGame : true;
  rt::Instance* goal = mtd::meeting<oMTD_CutsceneZone>(*this, x, y);
  if (!goal) {
    const bool on_wall = mtd::meeting<oMTD_Wall>(*this, x, y + 1);
    // A bridge counts as ground only when the guard is not already inside it, so no jump starts
    // halfway up through one.
    const bool on_bridge =
        mtd::meeting<oMTD_Bridge>(*this, x, y + 1) && !mtd::meeting<oMTD_Bridge>(*this, x, y);
    if (input_check_pressed(slot::Confirm) && (on_wall || on_bridge)) {
      YVelocity = kJumpSpeed;
      SpringJump = false;
      play(sfxBitJump);
    }
    XMove = (input_check(slot::Right) ? 1 : 0) - (input_check(slot::Left) ? 1 : 0);
    return;
  }
  rt::Instance* nearest = rt::instance_nearest<oMTD_CutsceneZone>(x, y);
  // Short of the goal's depth the guard walks by itself; left, right and the jump are not read.
  if (nearest && x < nearest->x + kGoalDepth) {
    XMove = kGoalWalk;
    return;
  }
  XMove = 0;
  // Once the talk is on screen this returns early, or the text would go back to its start each
  // step. With the handheld lowered the screen stays, so the switch is tried again next step.
  if (!host || host->Screen == merrytide_screen::kKidTalk) return;
  if (host->Level >= merrytide::kLevels) {
    host->end_fight();  // once: it does nothing when the cast is gone
    return;
  }
  if (in_game) host->Screen = merrytide_screen::kKidTalk;
  host->TextNum = 0;
  host->TextType = 0;
}

void oMTD_Guard::on_step() {
  rt::TypeInfo& walls = oMTD_Wall::static_type();
  rt::TypeInfo& bridges = oMTD_Bridge::static_type();
  rt::TypeInfo& enemies = oMTD_Sprocklet::static_type();

  goal_or_input();
  XVelocity += XMove * kRunAcceleration;
  // Comes after the input is added, so neither a held key nor last step's gravity moves the guard
  // during the lock.
  if (LockFrames > 0) {
    XVelocity = YVelocity = 0;
    LockFrames -= 1;
  }

  if (mtd::meeting(*this, x + XVelocity, y, walls)) {
    mtd::approach(*this, sign(XVelocity), 0, walls, reach(XVelocity));
    XVelocity = 0;
  }
  // Tested before any vertical move, so an enemy met sideways kills even a falling guard.
  if (mtd::meeting(*this, x + XVelocity, y, enemies)) die();
  x += XVelocity;
  XVelocity *= kRunDamping;

  if (mtd::meeting(*this, x, y + YVelocity, walls)) {
    mtd::approach(*this, 0, sign(YVelocity), walls, reach(YVelocity));
    YVelocity = 0;
  }
  // A bridge stops only a move that starts outside it; one still overlapped after a jump lets the
  // guard fall back through.
  if (YVelocity >= 0 && mtd::meeting(*this, x, y + YVelocity, bridges) &&
      !mtd::meeting(*this, x, y, bridges)) {
    mtd::approach(*this, 0, 1, bridges, reach(YVelocity));
    YVelocity = 0;
  }
  // Landing on a wall or bridge has already zeroed YVelocity, so only a guard still falling can
  // stomp.
  if (YVelocity > 0 && mtd::meeting(*this, x, y + YVelocity, enemies)) {
    mtd::approach(*this, 0, 1, enemies, reach(YVelocity));
    if (rt::Instance* below = mtd::meeting(*this, x, y + 1, enemies)) rt::instance_destroy(below);
    play(sfxBitThud);
    YVelocity = input_check(slot::Confirm) ? kStompHeld : kStompLoose;
    SpringJump = true;
  }
  y += YVelocity;
  YVelocity += kGravity;
  if (!input_check(slot::Confirm) && YVelocity < 0 && !SpringJump) YVelocity *= kEarlyRelease;
  if (XVelocity != 0) image_xscale = sign(XVelocity);

  if (auto* pot = mtd::meeting<oMTD_Hoppail>(*this, x, y + 1); pot && !pot->Active) {
    pot->Active = true;
    pot->Frame = oMTD_Hoppail::kArmed;
  }
  for (oMTD_Checkpoint* cp : rt::instances_of<oMTD_Checkpoint>()) {
    if (!mtd::overlaps(*this, *cp)) continue;
    if (!cp->Active) {
      play(sfxBitBoost);
      if (oNightmare* heat = rt::instance_first<oNightmare>()) heat->checkpoint_reached();
    }
    cp->Active = true;
    // Set on every step of contact, so returning to a raised flag makes it the respawn point
    // again, while sound and heat answer only its raising.
    RespawnX = cp->x + kCheckpointCentre;
    RespawnY = cp->y + kCheckpointCentre;
  }
  if (mtd::meeting<oMTD_Spike>(*this, x, y)) die();

  WalkTimer += std::abs(XVelocity) / kWalkClock;
  int frame = global::Guard * kFramesPerGuard;
  if (XMove != 0) {
    // The walk goes stand, step, stand, other step: with global::Guard 2, pictures 8, 9, 8, 10,
    // and 11 in the air.
    const int phase = static_cast<int>(std::floor(WalkTimer)) % 4;
    if (phase == 1) frame += kStepA;
    if (phase == 3) frame += kStepB;
  } else {
    WalkTimer = 0;
  }
  if (!mtd::meeting<oMTD_WallParent>(*this, x, y + 1)) frame = global::Guard * kFramesPerGuard + kAirborne;
  image_index = frame;

  enter_camera_zones();
}

void oMTD_Guard::enter_camera_zones() {
  // Where two zones overlap, the one held stays until the guard has left it, so the camera does not
  // flip between them while the guard stands in both.
  rt::Instance* held = rt::World::get().find_by_id(LockZone);
  if (held && held->alive() && mtd::overlaps(*this, *held)) return;
  // With no new zone entered LockZone keeps its old value, so the camera stays bound to the last
  // zone.
  for (oMTD_CamZone* zone : rt::instances_of<oMTD_CamZone>()) {
    if (zone->id() == LockZone || !mtd::overlaps(*this, *zone)) continue;
    LockZone = zone->id();
    if (oMerrytideDrawer* host = rt::instance_first<oMerrytideDrawer>()) host->LockZone = LockZone;
    break;
  }
}

void oMTD_Guard::die() {
  LockFrames = kDeathLock;
  XVelocity = YVelocity = 0;
  x = RespawnX;
  y = RespawnY;
  // Only platforms that have left a respawner go; an untouched one would have nothing to bring it
  // back.
  for (oMTD_FallingPlatform* p : rt::instances_of<oMTD_FallingPlatform>())
    if (p->Falling) rt::instance_destroy(p);
  rt::instance_destroy_all<oMTD_Respawner>();
  play(sfxBitPunish);
  if (oNightmare* heat = rt::instance_first<oNightmare>()) heat->platformer_death();
}

}  // namespace game
