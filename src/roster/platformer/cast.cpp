// The platformer-boss night's cast placement.
#include "roster/platformer/cast.h"

#include "roster/platformer/nightmare_skarvo.h"
#include "roster/platformer/nightmare_tobbin.h"
#include "roster/platformer/nightmare_vimsy.h"
#include "roster/platformer/nightmare_zibbet.h"
#include "runtime/world.h"

namespace game {

namespace {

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

}  // namespace game
