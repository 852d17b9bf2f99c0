// The tests' way of naming animatronics, trophies, upgrades and cheats: anim:: for the animatronic IDs,
// the IDs global::Upgrades holds for a list of upgrades (printed by name in failure messages), and the
// flags of a trophy and a cheat.
#pragma once

#include <cstddef>
#include <ostream>
#include <vector>

#include "foundation/animatronic_ids.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "frontend/custom_night_ids.h"
#include "run/upgrade_ids.h"

namespace anim = game::anim;

namespace game {

inline void PrintTo(Upgrade u, std::ostream* os) {
  const int id = static_cast<int>(u);
  if (id >= 0 && id < kUpgradeCount)
    *os << kUpgradeNames[id].name;
  else
    *os << "upgrade " << id;
}

}  // namespace game

// The IDs of the upgrades as global::Upgrades holds them, in the order given.
inline std::vector<int> upgrade_ids(const std::vector<game::Upgrade>& upgrades) {
  std::vector<int> ids;
  for (game::Upgrade u : upgrades) ids.push_back(static_cast<int>(u));
  return ids;
}

// Whether the records hold the trophy as earned.
inline bool earned(game::Trophy t) {
  const size_t i = static_cast<size_t>(t);
  return i < global::UnlockedTrophies.size() && global::UnlockedTrophies[i];
}

// The cheat's slot of global::Cheats.
inline std::vector<bool>::reference cheat_slot(game::Cheat c) {
  return global::Cheats.at(static_cast<size_t>(c));
}
