// Withered Tobbin's walk behind the front window, its doorway rule and its five-part body.
#include "roster/door_attackers/withered_tobbin.h"

#include <cmath>

#include "foundation/block_script.h"
#include "foundation/sound_helpers.h"
#include "office/night/office_actions.h"
#include "office/view/office_box.h"
#include "runtime/assets.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// The walk is a single number, Frame, that rises from kWalkStart to kDoorway whichever way it
// goes; Direction mirrors it into left or right for sounds, door and art. Each tick handles the
// doorway, else the pause, else one step. A shut door leads to turn_back, which flips Direction
// and starts the walk over. draw_art works out the whole pose from Frame and Direction and moves
// the five parts made in reset.
const rt::SoundRef sfxBlock{"sfxBlock"};
const rt::SoundRef sfxWitheredTobbinBlocked{"sfxWitheredTobbinBlocked"};
const rt::SoundRef sfxMetalFootstep{"sfxMetalFootstep"};

const rt::SpriteRef sWitheredTobbin_ArmFront{"sWitheredTobbin_ArmFront"};
const rt::SpriteRef sWitheredTobbin_Head{"sWitheredTobbin_Head"};
const rt::SpriteRef sWitheredTobbin_Jaw{"sWitheredTobbin_Jaw"};
const rt::SpriteRef sWitheredTobbin_Torso{"sWitheredTobbin_Torso"};
const rt::SpriteRef sWitheredTobbin_ArmBack{"sWitheredTobbin_ArmBack"};

constexpr double kFootstepUnits = 60;
constexpr int kTurnDelay = 60;
// The torso's place on the front wall's plan: the wall origin plus the walk's centre line.
constexpr double kTorsoX = kWallFrontX + 256, kTorsoY = kWallTopY + 276;

oOfficeSprite* make_part(int sprite, double draw_depth) {
  auto* part = rt::instance_create_layer<oOfficeSprite>(-300, -300, kLayerBehindWall);
  part->sprite_index = sprite;
  part->image_speed = 0;
  part->DrawDepth = draw_depth;
  return part;
}

// A part at (x, y) turned by a rig angle, mirrored to face its walk.
void place(rt::InstanceId id, double x, double y, double angle, int direction) {
  // Parts are looked up by id on each draw, so one that no longer exists is skipped.
  auto* part = static_cast<oOfficeSprite*>(rt::World::get().find_any_by_id(id));
  if (!part) return;
  part->x = x;
  part->y = y;
  part->image_xscale = direction;
  part->image_angle = -angle;
}

}  // namespace

void oWitheredTobbin::reset() {
  Frame = kWalkStart;
  ArmFront = own_part(make_part(sWitheredTobbin_ArmFront, -1))->id();
  Head = own_part(make_part(sWitheredTobbin_Head, -1))->id();
  Jaw = own_part(make_part(sWitheredTobbin_Jaw, -2))->id();
  Torso = own_part(make_part(sWitheredTobbin_Torso, -3))->id();
  ArmBack = own_part(make_part(sWitheredTobbin_ArmBack, -4))->id();
}

void oWitheredTobbin::turn_back() {
  // Taken before the flip, so both sounds come from the doorway just reached. Flipping Direction
  // and restarting Frame together keep it on that side: 460 * 1 becomes -580 * -1.
  double dx = Frame * Direction;
  simple_sound(sfxBlock, dx, -20, false, 1);
  reverb_sound(sfxWitheredTobbinBlocked, dx, -20);
  block_tokens();
  Direction = -Direction;
  Frame = kWalkStart;
  Delay = kTurnDelay;
  KillTimer = 0;
  // 40 units on from -580 is -540, a multiple of 60, where the bob in draw_art is at its lowest,
  // so footsteps fall on that beat.
  StepTimer = 40;
}

void oWitheredTobbin::tick() {
  if (Frame >= kDoorway) {
    // The door is tested before the timer, so shutting it on the frame the grace runs out still
    // turns it away.
    if (door_closed(Direction)) {
      turn_back();
    } else if (KillTimer > grace()) {
      attack(Direction);
      return;
    }
    KillTimer += 1;
    return;
  }
  if (Delay > 0) {
    --Delay;
    return;
  }
  if (AI <= 0) return;
  double speed = by_level(0.5, 1.5);
  Frame += speed;
  StepTimer -= speed;
  if (StepTimer <= 0) {
    simple_sound(sfxMetalFootstep, 2 * Frame * Direction, -200, false, 0.15);
    // Adding keeps the overshoot: at speed 1.5 the timer runs from 40 to -0.5 in 27 frames, then
    // restarts at 59.5.
    StepTimer += kFootstepUnits;
  }
}

void oWitheredTobbin::draw_art() {
  const double f = Frame, d = Direction;
  double tx = kTorsoX + d * f / 2;
  double ty = kTorsoY - std::abs(rt::dsin(3 * f)) * 6;
  double torso = (4 * rt::dsin(6 * (f - 15)) - 25) * d;
  double hx = tx + rot_x(20 * d, -70, torso), hy = ty + rot_y(20 * d, -70, torso);
  double front_arm = rt::dsin(6 * (f - 30)) * d - 15 * d;
  place(Torso, tx, ty, torso, Direction);
  place(Head, hx, hy, (4 * rt::dsin(6 * (f - 30)) + 20) * d, Direction);
  place(Jaw, hx, hy, (-2 * rt::dsin(6 * (f - 30)) + 5) * d, Direction);
  place(ArmFront, tx + rot_x(-20 * d, -43, torso), ty + rot_y(-20 * d, -43, torso), front_arm, Direction);
  place(ArmBack, tx + rot_x(22 * d, -40, torso), ty + rot_y(22 * d, -40, torso), front_arm + 15 * d,
        Direction);
}

}  // namespace game
