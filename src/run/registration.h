// The run unit's registration table: the upgrade table.
#pragma once

namespace game {

void register_run();

}  // namespace game
