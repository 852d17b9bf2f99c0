/*
 * Counts an armed pot through its pictures, launching guards on the way and going idle at the end.
 * The guard's step does the arming by setting Active and Frame.
 */
#include "bosses/platformer/level/mtd_hoppail.h"

#include <cmath>

#include "bosses/platformer/level/level_physics.h"
#include "bosses/platformer/level/mtd_guard.h"
#include "runtime/assets.h"
#include "runtime/world.h"

namespace game {

namespace {
const rt::SpriteRef sMTD_Hoppail{"sMTD_Hoppail"};
constexpr double kEps = 1e-9;  // fifths of a frame add up a hair short of whole ones
}  // namespace

void oMTD_Hoppail::on_create() {
  oMTD_Wall::on_create();
  sprite_index = sMTD_Hoppail;
  CheckNeighbors = false;
  Active = false;
  Frame = 0;
}

void oMTD_Hoppail::on_step() {
  if (Active) {
    const double before = Frame;
    Frame += kRate;
    // Fires only on the step that crosses the mark, from 1.8 to 2, so the launch speed is not set
    // again on later steps.
    if (before < kLaunchAt - kEps && Frame >= kLaunchAt - kEps)
      for (oMTD_Guard* g : rt::instances_of<oMTD_Guard>()) {
        g->YVelocity = mtd_physics::kSpringLaunch;
        g->SpringJump = true;
      }
    if (Frame >= kDoneAt - kEps) {
      Frame = 0;
      Active = false;
    }
  }
  image_index = std::floor(Frame + kEps);
}

}  // namespace game
