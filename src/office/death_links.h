// Stand-ins for what the game-over screen uses of the shared library while it is not part of the game
// yet: the timer text and two run questions. Each behaves as the library's own and is to give way to it.
#pragma once

#include <string>

namespace game::death_links {

// "m:ss" (from an hour on "h:mm:ss"); with decimals ".hh", the hundredths rounded down.
std::string format_as_timer(double seconds, bool decimals);
// The subtitles option is on.
bool subtitles_enabled();
// Night 6 or a custom night on a route with a boss.
bool boss_fight_night();

}  // namespace game::death_links
