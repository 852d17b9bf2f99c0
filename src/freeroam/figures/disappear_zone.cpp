// The vanish zones.
#include "freeroam/figures/disappear_zone.h"

#include <cmath>

#include "freeroam/figures/disappearing_figure.h"
#include "freeroam/interaction/reticle.h"
#include "freeroam/maze/maze_wall.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// A 32-unit square centred on its origin: a placed zone's scale sets its size.
const rt::SpriteRef sDisappearZone{"sDisappearZone"};
// The reticle's rotation is the guard's look direction less this.
constexpr double kReticleTurn = 90;

}  // namespace

void oDisappearZone::on_create() {
  give_own_picture(*this, sDisappearZone);
}

void oDisappearZone::on_step() {
  const oCamera3DMaze_Cursor* reticle = rt::instance_first<oCamera3DMaze_Cursor>();
  if (!reticle || rt::distance_to_instance(*this, *reticle) > 0) return;
  const double look = reticle->image_angle + kReticleTurn;
  if (std::abs(rt::angle_difference(look, image_angle)) >= kCone) return;
  for (oInteraction_Disappearing* f : rt::instances_of<oInteraction_Disappearing>())
    if (f->CanAppear) f->Disappearing = true;
}

}  // namespace game
