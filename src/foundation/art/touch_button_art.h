// The touch buttons' pictures drawn in code while no art file replaces them: rounded dark pads with a
// light rim and a white symbol or word, bold enough to read at the buttons' low opacity.
#pragma once

namespace game {

// Hands the pictures (sMobileButtonWide, sMobileButtonTools, sMobileButtonPause, sMobileButtonArrows,
// sMobileButtonMoves, sMobileButtonHalf) to the sprite loader.
void register_touch_button_art();

}  // namespace game
