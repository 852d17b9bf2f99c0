// The final boss's big hand-lettered titles ("SURVIVE!", the attacks' names): white text with a black
// outline of eight copies, centred on the screen's middle column.
#pragma once

#include <string_view>

namespace game {

// Draws text centred at (320, y) at scale size in the hand-lettered font: eight black copies offset by
// size x (round(cos a), -round(sin a)) for a = 0, 45, ... 315 degrees, then the white text on top.
void draw_title_card(std::string_view text, double size, double y);

}  // namespace game
