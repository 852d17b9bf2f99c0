/*
 * Keeps a snapshot of an object and, when its destroy handler runs, creates a new one from it.
 * Only type, place, depth and scales carry over; everything else starts as on creation.
 */
#include "bosses/platformer/level/mtd_respawner.h"

#include "runtime/world.h"

namespace game {

oMTD_Respawner* oMTD_Respawner::leave(const rt::Instance& of) {
  auto* r = rt::instance_create_depth<oMTD_Respawner>(of.x, of.y, of.depth);
  r->Object = &of.type();
  r->ObjectXScale = of.image_xscale;
  r->ObjectYScale = of.image_yscale;
  return r;
}

void oMTD_Respawner::on_destroy() {
  if (!Object) return;
  rt::Instance* o = rt::World::get().create(*Object, x, y, depth);
  if (!o) return;
  o->image_xscale = ObjectXScale;
  o->image_yscale = ObjectYScale;
}

}  // namespace game
