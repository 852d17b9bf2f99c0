// The current date the game's date functions see (fixed by the harness's --date).
#pragma once

namespace rt {

struct Date {
  int year, month, day;  // month 1-12, day 1-31
};

Date date_current();
// Fixes the current date (year 0 clears it back to the system clock).
void set_date_override(Date d);
void clear_date_override();

}  // namespace rt
