// The salvage fight's opening scene pictures drawn in code, handed to the sprite loader.
#pragma once

namespace game {

void register_salvage_opener_art();

}  // namespace game
