// The run unit's registration table: the upgrade table and the developer console.
#pragma once

namespace game {

void register_run();

}  // namespace game
