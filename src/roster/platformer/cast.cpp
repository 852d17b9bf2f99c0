// The platformer-boss night's cast placement.
#include "roster/platformer/cast.h"

#include "foundation/type_links.h"
#include "roster/platformer/nightmare_tobbin.h"
#include "roster/platformer/nightmare_zibbet.h"
#include "runtime/world.h"

namespace game {

namespace {

template <class T>
void place_one() {
  if (!rt::instance_exists<T>()) rt::instance_create_layer<T>(0, 0, "Room");
}

void place_linked(const TypeLink& link) {
  if (!link.exists()) link.create(0, 0, 0);
}

}  // namespace

void place_platformer_cast() {
  place_one<oNightmareTobbin>();
  place_one<oNightmareZibbet>();
  place_linked(links::oNightmareVimsy);
  place_linked(links::oNightmareSkarvo);
}

}  // namespace game
