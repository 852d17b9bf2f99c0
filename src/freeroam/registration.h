// The salvage locations' registration table: their globals.
#pragma once

namespace game {

void register_freeroam();

}  // namespace game
