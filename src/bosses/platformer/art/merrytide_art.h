// The platformer boss night's handheld pictures drawn in code, in the four base colours only, handed to
// the sprite loader.
#pragma once

namespace game {

void register_merrytide_art();

}  // namespace game
