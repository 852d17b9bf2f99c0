// Stand-ins of the jumpscare and the game-over screen for units that are not part of the game yet.
#include "office/death_links.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "foundation/save_data.h"
#include "foundation/settings.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/reflect.h"
#include "runtime/world.h"

namespace game::death_links {

namespace {

// The time of death while the night's values do not hold it.
double g_time_of_death = 0;
// The UI surface while the compositing unit does not register one.
int g_ui_surface = -1;

constexpr int kUiWidth = 640, kUiHeight = 360;

std::optional<double> registered_number(const char* name) {
  const rt::Accessor* a = rt::reflect::find_global(name);
  if (!a) return std::nullopt;
  rt::Value v = a->get();
  if (!v.is_number() && !v.is_bool()) return std::nullopt;
  return v.number();
}

bool usable_ui_surface(int s) {
  return s >= 0 && s != rt::application_surface() && rt::surface_exists(s) &&
         rt::surface_get_width(s) == kUiWidth && rt::surface_get_height(s) == kUiHeight;
}

}  // namespace

rt::Instance* night_controller() {
  rt::TypeInfo* t = rt::find_type("oCamera");
  return t ? rt::World::get().first(*t) : nullptr;
}

double controller_number(const char* field, double fallback) {
  rt::Instance* c = night_controller();
  if (!c) return fallback;
  std::optional<rt::Value> v = c->get_field(field);
  return v && (v->is_number() || v->is_bool()) ? v->number() : fallback;
}

void set_controller_field(const char* field, const rt::Value& v) {
  if (rt::Instance* c = night_controller()) c->set_field(field, v);
}

double night_value(const char* name, double fallback) {
  return registered_number(name).value_or(fallback);
}

void set_night_value(const char* name, double v) {
  rt::reflect::set_global(name, rt::Value(v));
}

void register_night_values() {
  if (!rt::reflect::has_global("TimeOfDeath")) rt::reflect::global("TimeOfDeath", g_time_of_death);
}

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

int interface_font() {
  std::optional<double> font = registered_number("FontW97White");
  return font ? static_cast<int>(*font) : rt::kBuiltinFont;
}

int ui_surface() {
  if (std::optional<double> s = registered_number("UISurface")) return static_cast<int>(*s);
  return g_ui_surface;
}

void set_target_to_ui() {
  int s = ui_surface();
  if (!usable_ui_surface(s)) {
    // A 2D surface, whatever a 3D view last asked of new surfaces.
    bool no_depth = rt::surface_get_depth_disable();
    rt::surface_depth_disable(true);
    s = rt::surface_create(kUiWidth, kUiHeight);
    rt::surface_depth_disable(no_depth);
    if (rt::reflect::has_global("UISurface"))
      rt::reflect::set_global("UISurface", rt::Value(s));
    else
      g_ui_surface = s;
  }
  rt::surface_set_target(s);
}

}  // namespace game::death_links
