#pragma once

namespace game {

// Registers the chaser, its markers, the jumpscare and their pictures.
void register_chaser();

}  // namespace game
