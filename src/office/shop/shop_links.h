// Links of the monitor's pages (vents, shop, games) and the held items to objects of other parts of the
// game that are not part of it yet (the vent crawlers, the salvage boss's wires, the minigames, the
// shop's other keepers and items): reached by type name and reflected field, so the pages run, and show
// nothing of them, while they are absent.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/instance.h"
#include "runtime/world.h"

namespace game::shop_links {

// The type registered under a name, or null. A found type is kept (types never go away); names are
// looked up again until they are found, so a type registered later is seen.
inline rt::TypeInfo* type(const std::string& name) {
  static std::unordered_map<std::string, rt::TypeInfo*> found;
  if (auto it = found.find(name); it != found.end()) return it->second;
  rt::TypeInfo* t = rt::find_type(name);
  if (t) found.emplace(name, t);
  return t;
}
inline rt::Instance* first(const std::string& name) {
  rt::TypeInfo* t = type(name);
  return t ? rt::World::get().first(*t) : nullptr;
}
inline bool exists(const std::string& name) {
  return first(name) != nullptr;
}
inline std::vector<rt::Instance*> all(const std::string& name) {
  rt::TypeInfo* t = type(name);
  return t ? rt::World::get().collect(*t) : std::vector<rt::Instance*>{};
}
inline void destroy_all(const std::string& name) {
  if (rt::TypeInfo* t = type(name)) rt::instance_destroy(*t);
}

inline std::optional<rt::Value> field(const rt::Instance* inst, const char* name) {
  return inst ? inst->get_field(name) : std::nullopt;
}
inline double number(const rt::Instance* inst, const char* name, double fallback = 0) {
  std::optional<rt::Value> v = field(inst, name);
  return v && (v->is_number() || v->is_bool()) ? v->number() : fallback;
}
inline int integer(const rt::Instance* inst, const char* name, int fallback = 0) {
  return static_cast<int>(std::floor(number(inst, name, fallback)));
}
inline bool truthy(const rt::Instance* inst, const char* name) {
  std::optional<rt::Value> v = field(inst, name);
  return v && v->truthy();
}
inline rt::ValueArray array(const rt::Instance* inst, const char* name) {
  std::optional<rt::Value> v = field(inst, name);
  return v && v->is_array() ? v->array() : rt::ValueArray{};
}
inline void set(rt::Instance* inst, const char* name, const rt::Value& v) {
  if (inst) inst->set_field(name, v);
}

}  // namespace game::shop_links
