/*
 * Turns the guard's position into a camera position in two calls: camera_zone picks the bounds,
 * and follow takes them and eases the camera toward the guard. Nothing is kept here between calls;
 * the caller holds the lock and the camera.
 */
#include "bosses/platformer/level_view.h"

#include <algorithm>
#include <cmath>

#include "bosses/platformer/level/merrytide_object.h"
#include "bosses/platformer/level/mtd_cam_zone.h"
#include "bosses/platformer/level/mtd_cutscene_zone.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game::level_view {

namespace {

constexpr double kHalfWidth = 80, kHalfHeight = 72, kLead = 32;

// The scaled size of a level object's sprite (a camera zone's bounds).
double scaled_width(const rt::Instance& i) {
  // Without a sprite the size is 0, which pins the camera to the zone's left bound.
  return i.sprite_index >= 0 ? rt::sprite_get_width(i.sprite_index) * i.image_xscale : 0;
}
double scaled_height(const rt::Instance& i) {
  return i.sprite_index >= 0 ? rt::sprite_get_height(i.sprite_index) * i.image_yscale : 0;
}

}  // namespace

rt::Instance* camera_zone(rt::InstanceId lock, double cx, double cy) {
  rt::Instance* zone = lock != rt::noone ? rt::World::get().find_by_id(lock) : nullptr;
  // A held id whose zone is gone falls through to the search for the nearest.
  if (zone && zone->alive()) return zone;
  zone = nullptr;
  double best = 0;
  rt::with<oMTD_CamZone>([&](rt::Instance* z) {
    const double d = rt::point_distance(cx, cy, z->x, z->y);
    if (!zone || d < best) zone = z, best = d;
  });
  return zone;
}

void follow(rt::Instance& camera, const rt::Instance& guard, const rt::Instance* zone) {
  double tx = std::round(guard.x + kLead), ty = std::round(guard.y);
  if (zone) {
    // A zone narrower than the screen keeps the camera at its left or top bound.
    const double x1 = zone->x + kHalfWidth, y1 = zone->y + kHalfHeight;
    // A zone at 0 and 320 wide allows 80 to 240; one 100 wide would give 80 to 20, bounds
    // std::clamp does not accept, so max makes it 80 to 80.
    tx = std::clamp(tx, x1, std::max(x1, zone->x + scaled_width(*zone) - kHalfWidth));
    ty = std::clamp(ty, y1, std::max(y1, zone->y + scaled_height(*zone) - kHalfHeight));
  }
  // The target is clamped, not the camera, so a change of zone glides: 40 pixels away it moves 10,
  // then 7.5.
  camera.x += (tx - camera.x) / 4;
  camera.y += (ty - camera.y) / 4;
}

void draw_objects(double ox, double oy) {
  rt::with<oMerrytideObject>([&](oMerrytideObject* o) {
    if (o->sprite_index < 0 || o->is<oMTD_CamZone>() || o->is<oMTD_CutsceneZone>()) return;
    rt::draw_sprite_ext(o->sprite_index, o->image_index, o->x + o->XOffset + ox, o->y + o->YOffset + oy,
                        o->image_xscale, o->image_yscale, o->image_angle, rt::c_white, 1);
  });
}

}  // namespace game::level_view
