// The foundation's registration table: its content tables, its object types with their reflected fields,
// and the globals of its units.
#pragma once

namespace game {

void register_foundation();

}  // namespace game
