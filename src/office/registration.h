// The office's registration table: its content tables, object types, fields and globals.
#pragma once

namespace game {

void register_office();

}  // namespace game
