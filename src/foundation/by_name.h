// Reaching object types of other parts of the game by name, for code that must work while such a type
// is not part of the game yet (it then does nothing). Once a type exists, callers use its class.
#pragma once

#include <optional>
#include <unordered_map>

#include "runtime/instance.h"
#include "runtime/world.h"

namespace game::by_name {

// The type registered under a name, or null. Found types are kept by the address of the name, as roster
// objects ask every frame; a kept entry counts only while the text there is still that type's name.
inline rt::TypeInfo* type(const char* name) {
  static std::unordered_map<const char*, rt::TypeInfo*> found;
  if (auto it = found.find(name); it != found.end() && it->second->name == name) return it->second;
  rt::TypeInfo* t = rt::find_type(name);
  if (t) found.insert_or_assign(name, t);
  return t;
}
inline rt::Instance* first(const char* name) {
  rt::TypeInfo* t = type(name);
  return t ? rt::World::get().first(*t) : nullptr;
}
inline bool exists(const char* name) {
  return first(name) != nullptr;
}
inline int count(const char* name) {
  rt::TypeInfo* t = type(name);
  return t ? rt::World::get().count(*t) : 0;
}
inline void destroy_all(const char* name) {
  if (rt::TypeInfo* t = type(name)) rt::instance_destroy(*t);
}
inline rt::Instance* create(const char* name, double x, double y, double depth) {
  rt::TypeInfo* t = type(name);
  return t ? rt::World::get().create(*t, x, y, depth) : nullptr;
}
inline rt::Instance* create_on_layer(const char* name, double x, double y, const char* layer) {
  rt::TypeInfo* t = type(name);
  return t ? rt::instance_create_layer(x, y, layer, *t) : nullptr;
}
template <class F>
void with(const char* name, F&& fn) {
  if (rt::TypeInfo* t = type(name)) rt::World::get().for_each(*t, fn);
}
inline void set_field(rt::Instance* inst, const char* field, const rt::Value& v) {
  if (inst) inst->set_field(field, v);
}
inline bool bool_field(const rt::Instance* inst, const char* field) {
  std::optional<rt::Value> v = inst ? inst->get_field(field) : std::nullopt;
  return v && v->truthy();
}
inline double number_field(const rt::Instance* inst, const char* field, double fallback) {
  if (!inst) return fallback;
  std::optional<rt::Value> v = inst->get_field(field);
  return v && (v->is_number() || v->is_bool()) ? v->number() : fallback;
}

}  // namespace game::by_name
