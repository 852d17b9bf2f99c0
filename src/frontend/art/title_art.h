// The title screen's pictures drawn in code while no art file replaces them: the game's logo, the filled
// and empty completion stars, and the three route characters in their owners' colours.
#pragma once

namespace game {

// Hands the pictures (sGameTitle, sTitleStars, sTitleTex_SpecialCharacters) to the sprite loader.
void register_title_art();

}  // namespace game
