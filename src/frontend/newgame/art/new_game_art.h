// The new-game cutscene's pictures drawn in code while no art file replaces them: the taxi seen from
// its side and the four built-in guards' silhouettes.
#pragma once

namespace game {

// Hands the pictures (sTitleTex_Taxi, sTitleTex_GuardSilhouettes) to the sprite loader.
void register_new_game_art();

}  // namespace game
