// Nightmare Grumwald's rise with the heat and the jaws it gives the HUD.
#include "roster/haunts/nightmare_grumwald.h"

#include <algorithm>
#include <cmath>

#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "runtime/world.h"

namespace game {

void oNightmareGrumwald::tick() {
  if (global::Temperature > limit() && AI != 0)
    GrumwaldLevel += 1 / (60 * time_to_kill());
  else
    GrumwaldLevel = std::max(0.0, GrumwaldLevel - 1.0 / 120);
  if (oCamera* c = rt::instance_first<oCamera>()) c->JawLevel = std::pow(GrumwaldLevel, 1.5);
  if (GrumwaldLevel >= 1) {
    attack(0);
    return;
  }
}

void oNightmareGrumwald::release() {
  if (oCamera* c = rt::instance_first<oCamera>()) c->JawLevel = 0;
}

}  // namespace game
