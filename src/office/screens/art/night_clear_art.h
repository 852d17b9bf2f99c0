// Pictures drawn in code for the end of a night while they have no art file: the 6 AM card, the results
// layer and the dawn behind them. Each maker paints at the manifest's size.
#pragma once

namespace game {

// Hands the pictures (s6AM) to the sprite loader.
void register_night_clear_art();

}  // namespace game
