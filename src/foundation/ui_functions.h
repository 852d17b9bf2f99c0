// Interface, timing and text helpers of the shared library that every screen calls.
#pragma once

#include <string>

#include "runtime/clock.h"

namespace game {

// A date as the game shows it: the month's English name, the day right-aligned in two characters,
// a comma and the year ("March  5, 2025").
std::string format_date(const rt::Date& d);
// Today's date in that form (the harness's --date fixes "today").
std::string get_current_date();

}  // namespace game
