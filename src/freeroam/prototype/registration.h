#pragma once

namespace game {

// Registers the top-down prototype's figure, enemy and wall, and their pictures.
void register_prototype();

}  // namespace game
