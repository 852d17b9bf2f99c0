// Object types: the type table, families and reflected fields; the instance base.
#include "runtime/instance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <unordered_map>

#include "runtime/declared_fields.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/log.h"
#include "runtime/world.h"

namespace rt {

namespace {

// Keeps one process-wide table of object types, linked into a tree by parent pointers and child
// lists, and reaches the fields of instances by name. add_type appends a type and drops the cached
// families, which family() rebuilds on demand. The root type is stored in the table but not in the
// name index, so find_type does not return it. Field lookup climbs from a type to its ancestors.
// Instance::get_field and set_field ask that lookup first and turn to the built-in members only
// when it finds nothing, so a registered field hides a built-in of the same name.
struct TypeTable {
  std::deque<TypeInfo> types;  // stable addresses
  std::unordered_map<std::string, TypeInfo*> by_name;
};

// The table is built on first use, so types can be registered from static initialisers whatever
// order those run in.
TypeTable& table() {
  static TypeTable t;
  return t;
}

}  // namespace

TypeInfo& root_type() {
  static TypeInfo* root = [] {
    TypeInfo& t = table().types.emplace_back();
    t.name = "<instance>";
    t.index = 0;
    return &t;
  }();
  return *root;
}

TypeInfo& add_type(const std::string& name, TypeInfo* parent, uint32_t events, Instance* (*factory)()) {
  // Makes the root before anything is added, so that it holds index 0 and the first added type
  // gets index 1.
  root_type();
  TypeTable& tt = table();
  if (tt.by_name.count(name)) {
    // Two classes under one name would make every lookup by name reach only one of them.
    std::fprintf(stderr, "object type \"%s\" is registered twice\n", name.c_str());
    std::abort();
  }
  TypeInfo& t = tt.types.emplace_back();
  t.name = name;
  t.parent = parent;
  t.events = events;
  t.factory = factory;
  t.index = static_cast<int>(tt.types.size()) - 1;
  // A type added with a null parent is in the table but in no child list, the root's included.
  if (parent) parent->children.push_back(&t);
  tt.by_name[name] = &t;
  // The new type belongs to the family of each of its ancestors, so lists cached earlier would
  // lack it.
  invalidate_families();
  return t;
}

TypeInfo* find_type(const std::string& name) {
  auto it = table().by_name.find(name);
  return it == table().by_name.end() ? nullptr : it->second;
}

size_t type_count() {
  return table().types.size();
}

std::vector<TypeInfo*> all_types() {
  std::vector<TypeInfo*> out;
  for (auto& t : table().types) out.push_back(&t);
  return out;
}

void invalidate_families() {
  for (auto& t : table().types) t.family_valid_ = false;
}

// Lists this type and all its descendants, parents before children. The vector is refilled in
// place, so a reference kept across a registration changes with the next call.
const std::vector<TypeInfo*>& TypeInfo::family() {
  if (!family_valid_) {
    family_.clear();
    std::vector<TypeInfo*> stack{this};
    while (!stack.empty()) {
      TypeInfo* t = stack.back();
      stack.pop_back();
      family_.push_back(t);
      // Pushed in reverse so that the first child is popped first: A with children B and C, and D
      // under B, gives A, B, D, C.
      for (auto it = t->children.rbegin(); it != t->children.rend(); ++it) stack.push_back(*it);
    }
    family_valid_ = true;
  }
  return family_;
}

// The nearest type wins: a field registered again in a child hides its parent's entry.
const FieldEntry* TypeInfo::find_field(const std::string& fname) const {
  for (const TypeInfo* t = this; t; t = t->parent) {
    auto it = t->fields_.find(fname);
    if (it != t->fields_.end()) return &it->second;
  }
  return nullptr;
}

// Looks only at the type's own fields, not inherited ones. A name it lacks is logged and skipped,
// and access bits are added, never taken away.
TypeInfo& TypeInfo::open_to_scripts(unsigned access, std::initializer_list<const char*> writable) {
  script |= access;
  for (const char* fname : writable) {
    auto it = fields_.find(fname);
    if (it == fields_.end())
      show_debug_message("open_to_scripts: " + name + " registers no field " + fname);
    else
      it->second.access |= kAddonWrite;
  }
  return *this;
}

std::vector<std::string> TypeInfo::field_names() const {
  std::vector<std::string> out;
  for (const TypeInfo* t = this; t; t = t->parent)
    for (const auto& [k, v] : t->fields_)
      if (std::find(out.begin(), out.end(), k) == out.end()) out.push_back(k);
  return out;
}

// Blanks are dropped wherever they stand: "a, b" gives "a" and "b". An empty list gives one empty
// name, and so does the end of "a,".
std::vector<std::string> FieldLists::split_names(const char* list) {
  std::vector<std::string> out(1);
  for (const char* c = list; *c; ++c) {
    if (*c == ',')
      out.emplace_back();
    else if (*c != ' ' && *c != '\n' && *c != '\t')
      out.back() += *c;
  }
  return out;
}

// ---- Instance ----

namespace {

// Built-in fields every instance has, reachable by name like registered ones.
struct Builtin {
  const char* name;
  // A pointer to member lets one table serve both reading and writing.
  double Instance::*num;
};

const Builtin kBuiltinNumbers[] = {
    {"x", &Instance::x},
    {"y", &Instance::y},
    {"xstart", &Instance::xstart},
    {"ystart", &Instance::ystart},
    {"depth", &Instance::depth},
    {"image_index", &Instance::image_index},
    {"image_speed", &Instance::image_speed},
    {"image_xscale", &Instance::image_xscale},
    {"image_yscale", &Instance::image_yscale},
    {"image_angle", &Instance::image_angle},
    {"image_alpha", &Instance::image_alpha},
    {"hspeed", &Instance::hspeed},
    {"vspeed", &Instance::vspeed},
};

}  // namespace

// Says no for "id" and "object_index", which get_field reads but set_field does not know.
bool declares_field(const TypeInfo& type, const std::string& fname) {
  if (type.find_field(fname)) return true;
  for (const auto& b : kBuiltinNumbers)
    if (fname == b.name) return true;
  return fname == "visible" || fname == "persistent" || fname == "sprite_index" || fname == "image_blend";
}

Instance::Instance() {
  alarm.fill(-1);
}
Instance::~Instance() = default;

int Instance::sprite_frame_count() const {
  return sprite_get_number(sprite_index);
}

double Instance::speed() const {
  return std::sqrt(hspeed * hspeed + vspeed * vspeed);
}

// Degrees counter-clockwise from the right; y grows downwards, hence the minus. With hspeed 0,
// vspeed -2 gives 90, and vspeed 2 gives -90, returned as 270.
double Instance::direction() const {
  if (hspeed == 0 && vspeed == 0) return 0;
  double d = std::atan2(-vspeed, hspeed) * 180.0 / M_PI;
  return d < 0 ? d + 360 : d;
}

void Instance::set_motion(double dir, double spd) {
  double r = dir * M_PI / 180.0;
  hspeed = std::cos(r) * spd;
  vspeed = -std::sin(r) * spd;
}

void Instance::on_draw() {
  draw_self();
}

void Instance::draw_self() const {
  gfx::draw_instance_default(*this);
}

// A registered field without kRead fails here and does not fall through to a built-in.
std::optional<Value> Instance::get_field(const std::string& name, std::string* err) const {
  if (const FieldEntry* f = type_->find_field(name)) {
    if (!(f->access & kRead)) {
      if (err) *err = "field " + type_->name + "." + name + " may not be read";
      return std::nullopt;
    }
    return f->get(this);
  }
  for (const auto& b : kBuiltinNumbers)
    if (name == b.name) return Value(this->*b.num);
  if (name == "visible") return Value(visible);
  if (name == "persistent") return Value(persistent);
  if (name == "sprite_index") return Value(sprite_index);
  if (name == "image_blend") return Value(image_blend);
  if (name == "id") return Value(id_);
  if (name == "object_index") return Value(type_->name);
  if (err) *err = "unknown field " + type_->name + "." + name;
  return std::nullopt;
}

bool Instance::set_field(const std::string& name, const Value& v, std::string* err, unsigned need) {
  std::string e;
  if (const FieldEntry* f = type_->find_field(name)) {
    // Every bit of need must be granted, and a field without a setter is refused whatever its
    // access.
    if ((f->access & need) != need || !f->set) {
      e = "field " + type_->name + "." + name + " may not be written";
    } else if (f->set(this, v, e)) {
      return true;
    }
    if (err) *err = e;
    return false;
  }
  // The converter is chosen by the member's own type, so the same lambda serves the double and int
  // members.
  auto want_number = [&](auto& target) {
    return ValueTraits<std::remove_reference_t<decltype(target)>>::from(v, target, e);
  };
  bool ok = false;
  bool known = true;
  // When conversion fails, the comma expression stores the message if err is given and still
  // yields false.
  for (const auto& b : kBuiltinNumbers)
    if (name == b.name) return want_number(this->*b.num) || (err && (*err = e, false));
  if (name == "visible" || name == "persistent") {
    if (v.is_bool() || v.is_number()) {
      (name == "visible" ? visible : persistent) = v.truthy();
      ok = true;
    } else {
      e = "expected a bool";
    }
  } else if (name == "sprite_index") {
    if (v.is_string()) {
      int s = sprite_find(v.str());
      if (s < 0) {
        e = "unknown sprite \"" + v.str() + "\"";
      } else {
        sprite_index = s;
        ok = true;
      }
    } else {
      ok = want_number(sprite_index);
    }
  } else if (name == "image_blend") {
    ok = want_number(image_blend);
  } else {
    // Tells an unknown name from a known field given a bad value, which reports the text in e
    // instead.
    known = false;
  }
  if (ok) return true;
  if (err) *err = known ? e : "unknown field " + type_->name + "." + name;
  return false;
}

}  // namespace rt
