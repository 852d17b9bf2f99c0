// Animatronic 25, the shop's other keeper.
#include "roster/nuisances/snerkle.h"

#include "roster/animatronic_table.h"
#include "runtime/world.h"

namespace game {

bool snerkle_keeps_shop() {
  return ai_level(anim::Snerkle) > 0 && rt::instance_exists<oSnerkle>();
}

}  // namespace game
