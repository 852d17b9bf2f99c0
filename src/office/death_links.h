// Stand-ins for what the jumpscare and the game-over screen use of units that are not part of the game
// yet: the night controller and the night values it owns (the clock, the temperature, the time of
// death), the shared library's timer text and run questions, the interface font and the UI surface.
// Each behaves as its owner's version does and gives way to it once the owner is part of the game.
#pragma once

#include <string>

#include "runtime/instance.h"
#include "runtime/value.h"

namespace game::death_links {

// The night controller oCamera (found by its type name), null without one.
rt::Instance* night_controller();
// A number field of the controller, the fallback without a controller or field.
double controller_number(const char* field, double fallback);
void set_controller_field(const char* field, const rt::Value& v);

// A night value by its registered name (Timer, Temperature, TimeOfDeath), the fallback while nothing
// registers it.
double night_value(const char* name, double fallback = 0);
void set_night_value(const char* name, double v);
// Registers TimeOfDeath when the night's values do not (once per process).
void register_night_values();

// "m:ss" (from an hour on "h:mm:ss"); with decimals ".hh", the hundredths rounded down.
std::string format_as_timer(double seconds, bool decimals);
// The subtitles option is on.
bool subtitles_enabled();
// Night 6 or a custom night on a route with a boss.
bool boss_fight_night();
// The light interface font (the built-in font until the sprite fonts are built).
int interface_font();
// Makes the UI surface the draw target, made first when it is missing; the caller releases it.
void set_target_to_ui();
// The UI surface, -1 while none exists.
int ui_surface();

}  // namespace game::death_links
