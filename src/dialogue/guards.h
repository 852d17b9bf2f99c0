// The addons unit's start-up: the four built-in guards (names and count), then the description table,
// which is built from them. The guards' names and folders are shared: foundation/guard_folders.h.
#pragma once

#include "foundation/guard_folders.h"

namespace game {

void generate_custom_guards();

}  // namespace game
