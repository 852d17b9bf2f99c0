// The platformer-boss night's cast placement.
#include "roster/platformer/cast.h"

#include "roster/platformer/nightmare_skarvo.h"
#include "roster/platformer/nightmare_tobbin.h"
#include "roster/platformer/nightmare_vimsy.h"
#include "roster/platformer/nightmare_zibbet.h"
#include "runtime/world.h"

namespace game {

namespace {

// Puts the boss night's four animatronics in the room and provides the helpers that make and pose
// their sprite parts. Placement skips a type that already has an instance, so repeating it adds no
// duplicates.
template <class T>
void place_one() {
  if (!rt::instance_exists<T>()) rt::instance_create_layer<T>(0, 0, "Room");
}

}  // namespace

void place_platformer_cast() {
  place_one<oNightmareTobbin>();
  place_one<oNightmareZibbet>();
  place_one<oNightmareVimsy>();
  place_one<oNightmareSkarvo>();
}

oOfficeSprite* make_cast_part(int sprite, double draw_depth, const char* layer) {
  // A new part waits at (-300, -300) until place_cast_part moves it.
  auto* part = rt::instance_create_layer<oOfficeSprite>(-300, -300, layer);
  part->sprite_index = sprite;
  part->image_speed = 0;
  part->DrawDepth = draw_depth;
  return part;
}

void place_cast_part(rt::InstanceId id, double x, double y, double image_angle, double xscale) {
  rt::Instance* part = rt::World::get().find_any_by_id(id);
  // A part that is gone is skipped, so callers may pass its old ID.
  if (!part) return;
  part->x = x;
  part->y = y;
  part->image_angle = image_angle;
  part->image_xscale = xscale;
}

}  // namespace game
