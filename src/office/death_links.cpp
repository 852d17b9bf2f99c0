// Stand-ins of the game-over screen for the shared library.
#include "office/death_links.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/save_data.h"
#include "foundation/settings.h"

namespace game::death_links {

std::string format_as_timer(double t, bool decimals) {
  if (!std::isfinite(t)) t = 0;
  if (t < -1e-6) {
    std::string negative = "-";
    negative += format_as_timer(-t, decimals);
    return negative;
  }
  // A clock stepped by 1/60 lands a hair below whole values; a microsecond of slack reads them whole.
  t = std::max(t, 0.0) + 1e-6;
  long long whole = static_cast<long long>(std::floor(t));
  long long minutes = whole / 60 % 60, hours = whole / 3600, seconds = whole % 60;
  char buf[64];
  if (hours > 0)
    std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", hours, minutes, seconds);
  else
    std::snprintf(buf, sizeof buf, "%lld:%02lld", minutes, seconds);
  std::string out = buf;
  if (decimals) {
    int hundredths = static_cast<int>(std::floor(std::fmod(t, 1.0) * 100));
    std::snprintf(buf, sizeof buf, ".%02d", std::min(hundredths, 99));
    out += buf;
  }
  return out;
}

bool subtitles_enabled() {
  return setting(settings_page::kAudio, kSubtitles) == 0;
}

bool boss_fight_night() {
  return (global::Night.is_custom() || global::Night == 6) && global::Route != 0 && global::Route != 1;
}

}  // namespace game::death_links
