// The menus' registration table: their content tables, object types and globals.
#pragma once

namespace game {

// Registers the menus (once per process).
void register_frontend();

}  // namespace game
