// Snowcone.
#include "office/shop/items/snowcone.h"

#include <algorithm>

#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "runtime/world.h"

namespace game {

// Each active frame lowers the shared temperature by one degree, stopping at the camera's
// MinTemperature, or at 0 when there is no camera.
void oShopItem_Snowcone::work() {
  const oCamera* c = rt::instance_first<oCamera>();
  const double floor = c ? c->MinTemperature : 0;
  global::Temperature = std::max(global::Temperature - 1, floor);
}

void register_snowcone() {
  rt::register_type<oShopItem_Snowcone>();
}

}  // namespace game
