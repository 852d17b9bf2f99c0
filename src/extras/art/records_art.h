// The pictures of the extras' record pages drawn in code while no art file replaces them: the trophy
// icons (a cup in its tier's colour with the trophy's number on its base), the minigame cartridges (one a
// game, coloured and lettered with its number, and a blank grey one) and the fan that stands for the
// overheat row of the statistics.
#pragma once

namespace game {

// Hands the pictures (sTrophyIcons, sMinigameCarts, sFanIcon) to the sprite loader.
void register_records_art();

}  // namespace game
