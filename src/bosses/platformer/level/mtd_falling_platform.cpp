/*
 * Waits for a guard's feet, then shakes in the step and later sinks in the begin step, both timed
 * by Frame. The shake touches only the draw offset, so the collision place holds still until the
 * sinking starts.
 */
#include "bosses/platformer/level/mtd_falling_platform.h"

#include <cmath>

#include "bosses/platformer/level/level_space.h"
#include "bosses/platformer/level/mtd_guard.h"
#include "bosses/platformer/level/mtd_respawner.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {
const rt::SpriteRef sMTD_FallingPlatform{"sMTD_FallingPlatform"};
}  // namespace

void oMTD_FallingPlatform::on_create() {
  oMTD_Wall::on_create();
  sprite_index = sMTD_FallingPlatform;
  CheckNeighbors = false;
  Frame = 0;
  Falling = false;
  Shakiness = 0;
}

void oMTD_FallingPlatform::on_begin_step() {
  if (Frame > kShakeFrames) mtd::carry_and_push(*this, x, y + 1, oMTD_Guard::static_type());
}

void oMTD_FallingPlatform::on_step() {
  if (!Falling) {
    for (oMTD_Guard* g : rt::instances_of<oMTD_Guard>()) {
      // Standing on it: its feet on its top, touching it one pixel lower.
      if (rt::bbox_bottom(*g) > rt::bbox_top(*this) ||
          !rt::masks_overlap(rt::instance_mask(*g, g->x, g->y + 1), rt::instance_mask(*this)))
        continue;
      Falling = true;
      Shakiness = kShake;
      // Left before the platform has sunk at all, so the respawner records the place at rest.
      oMTD_Respawner::leave(*this);
      break;
    }
  }
  if (Falling) Frame += 1;
  if (Frame > 0) {
    // From 1.49 the offset rounds to -1, 0 or 1; after 55 fades Shakiness is under 0.5 and it
    // rounds to 0, before the sinking begins.
    XOffset = rt::round_even(rt::random_range(-Shakiness, Shakiness));
    YOffset = rt::round_even(rt::random_range(-Shakiness, Shakiness));
    Shakiness -= Shakiness * kShakeFade;
  }
}

}  // namespace game
