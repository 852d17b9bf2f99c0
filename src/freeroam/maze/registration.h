// The salvage locations' architecture: its object types, their fields and their pictures.
#pragma once

namespace game {

void register_maze();

}  // namespace game
