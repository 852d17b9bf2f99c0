// The salvage boss fight's pictures drawn in code, handed to the sprite loader.
#pragma once

namespace game {

void register_salvage_art();

}  // namespace game
