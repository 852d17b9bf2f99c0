// The date source.
#include "runtime/clock.h"

#include <ctime>

namespace rt {

namespace {
// Gives the overriding date while one is set, otherwise the system clock's local date.
bool g_fixed = false;
Date g_date{2025, 1, 1};
}  // namespace

Date date_current() {
  if (g_fixed) return g_date;
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm counts years from 1900 and months from 0, so 125 and 0 give January 2025.
  return Date{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

void set_date_override(Date d) {
  g_fixed = true;
  g_date = d;
}

void clear_date_override() {
  g_fixed = false;
}

}  // namespace rt
