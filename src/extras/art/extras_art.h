// The extras' pictures drawn in code while no art file replaces them: the nine hub tiles, each showing
// its page, the background's pattern and the three boss portraits of the rematch page.
#pragma once

namespace game {

// Hands the pictures (sExtras_TopButtons, sExtrasBackground, FB_Salvage, FB_Nightmare, FB_Grumwald) to
// the sprite loader.
void register_extras_art();

}  // namespace game
