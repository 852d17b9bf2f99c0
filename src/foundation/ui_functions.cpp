// Interface, timing and text helpers of the shared library.
#include "foundation/ui_functions.h"

#include <cstdio>

namespace game {

std::string format_date(const rt::Date& d) {
  static const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
  const char* month = d.month >= 1 && d.month <= 12 ? kMonths[d.month - 1] : "January";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s %2d, %04d", month, d.day, d.year);
  return buf;
}

std::string get_current_date() { return format_date(rt::date_current()); }

}  // namespace game
