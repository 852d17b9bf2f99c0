// The registry of reachable globals.
#include "runtime/reflect.h"

#include <unordered_map>

namespace rt::reflect {

namespace {
// Keeps a map from names to accessors, through which callers read and write globals as Values; the
// map is created on first use, so registration works even during static initialisation.
std::unordered_map<std::string, Accessor>& globals() {
  static std::unordered_map<std::string, Accessor> g;
  return g;
}
}  // namespace

// Registering a name again replaces its accessor.
void add_global(const std::string& name, Accessor acc) {
  globals()[name] = std::move(acc);
}

bool has_global(const std::string& name) {
  return globals().count(name) != 0;
}

// The pointer stays valid when more names are added, since the map does not move its elements.
const Accessor* find_global(const std::string& name) {
  auto it = globals().find(name);
  return it == globals().end() ? nullptr : &it->second;
}

std::optional<Value> get_global(const std::string& name, std::string* err) {
  const Accessor* a = find_global(name);
  if (!a) {
    if (err) *err = "unknown global \"" + name + "\"";
    return std::nullopt;
  }
  return a->get();
}

// Every bit of need must be granted: need 2 passes with access 3 but fails with access 1. An entry
// without a setter is refused in the same way.
bool set_global(const std::string& name, const Value& v, std::string* err, unsigned need) {
  const Accessor* a = find_global(name);
  std::string e;
  if (!a) {
    e = "unknown global \"" + name + "\"";
  } else if ((a->access & need) != need || !a->set) {
    e = "global \"" + name + "\" may not be written";
  } else if (a->set(v, e)) {
    return true;
  } else {
    e = "global \"" + name + "\": " + e;
  }
  if (err) *err = e;
  return false;
}

std::vector<std::string> global_names() {
  std::vector<std::string> out;
  for (const auto& [k, v] : globals()) out.push_back(k);
  // The map has no stable order, so sorting keeps the list the same between runs.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace rt::reflect
