// Stand-ins for what the game-over screen uses of units that are not part of the game yet: the shared
// library's timer text and run questions, and the interface font. Each behaves as its owner's version
// does and is to give way to it once the owner is part of the game.
#pragma once

#include <string>

namespace game::death_links {

// "m:ss" (from an hour on "h:mm:ss"); with decimals ".hh", the hundredths rounded down.
std::string format_as_timer(double seconds, bool decimals);
// The subtitles option is on.
bool subtitles_enabled();
// Night 6 or a custom night on a route with a boss.
bool boss_fight_night();
// The light interface font (the built-in font until the sprite fonts are built).
int interface_font();

}  // namespace game::death_links
