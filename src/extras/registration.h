// The extras menu's content tables and object types.
#pragma once

namespace game {

// Registers every table and type of the extras (once per process).
void register_extras();

}  // namespace game
