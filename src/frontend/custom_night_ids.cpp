// Whether a custom-night cheat is on.
#include "frontend/custom_night_ids.h"

#include <cstddef>

#include "foundation/save_data.h"

namespace game {

bool cheat_on(Cheat c) {
  const size_t slot = static_cast<size_t>(c);
  return global::Cheats.size() > slot && global::Cheats[slot];
}

}  // namespace game
