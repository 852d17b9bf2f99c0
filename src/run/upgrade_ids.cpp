// Whether the run owns an upgrade.
#include "run/upgrade_ids.h"

#include <algorithm>

#include "foundation/save_data.h"

namespace game {

bool owns_upgrade(Upgrade u) {
  const int id = static_cast<int>(u);
  return std::find(global::Upgrades.begin(), global::Upgrades.end(), id) != global::Upgrades.end();
}

}  // namespace game
