// The roster's registration table: the ID table and descriptions, the roster's types and globals.
#pragma once

namespace game {

void register_roster();

}  // namespace game
