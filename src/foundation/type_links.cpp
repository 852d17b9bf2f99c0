// The links to types not built yet: finding the type, acting on its instances, reading its fields, and
// the check of every link against the types registered.
#include "foundation/type_links.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "runtime/world.h"

namespace game {

namespace {

// Keeps the list of existing links and resolves each link's name to a registered type when one is
// asked for. The calls that find, create, destroy or activate instances go through type() and do
// nothing while it returns null, and the typed field reads build on FieldLink::value. The list is
// a local static because links are constructed during static initialisation: the first constructor
// to ask creates it, so it is ready for that link and is destroyed after it.
std::vector<const TypeLink*>& every_link() {
  static std::vector<const TypeLink*> links;
  return links;
}

}  // namespace

// ---- FieldLink ----

std::optional<rt::Value> FieldLink::value(const rt::Instance* inst) const {
  return inst ? inst->get_field(name_) : std::nullopt;
}

double FieldLink::number(const rt::Instance* inst, double fallback) const {
  std::optional<rt::Value> v = value(inst);
  return v && (v->is_number() || v->is_bool()) ? v->number() : fallback;
}

int FieldLink::integer(const rt::Instance* inst, int fallback) const {
  // Floors instead of casting alone, since a cast rounds towards zero: -0.5 becomes -1 here, not
  // 0.
  return static_cast<int>(std::floor(number(inst, fallback)));
}

bool FieldLink::truthy(const rt::Instance* inst) const {
  std::optional<rt::Value> v = value(inst);
  return v && v->truthy();
}

std::string FieldLink::text(const rt::Instance* inst) const {
  std::optional<rt::Value> v = value(inst);
  return v && v->is_string() ? v->str() : std::string();
}

rt::ValueArray FieldLink::array(const rt::Instance* inst) const {
  std::optional<rt::Value> v = value(inst);
  return v && v->is_array() ? v->array() : rt::ValueArray{};
}

void FieldLink::set(rt::Instance* inst, const rt::Value& v) const {
  if (inst) inst->set_field(name_, v);
}

// ---- TypeLink ----

TypeLink::TypeLink(const char* name) : name_(name) {
  every_link().push_back(this);
}

TypeLink::~TypeLink() {
  std::vector<const TypeLink*>& links = every_link();
  // Closes the gap without reordering the rest, so type_links() stays in construction order.
  links.erase(std::remove(links.begin(), links.end(), this), links.end());
}

FieldLink TypeLink::field(const char* name) {
  // Records the name so that link_faults() can check it against the type. Derived links call this
  // from their member initialisers, which run after the TypeLink base is built, so fields_ already
  // exists.
  fields_.emplace_back(name);
  return FieldLink(name);
}

rt::TypeInfo* TypeLink::type() const {
  if (type_) return type_;
  // Links to types never built are asked for every frame: look again only when the table has grown.
  const size_t registered = rt::type_count();
  // After a failed search at 40 registered types, each call returns null here until the count
  // differs from 40. With no types registered, the initial 0 matches and no search is made.
  if (registered == types_seen_) return nullptr;
  // The count is stored before the search, so a miss is remembered as well as a hit.
  types_seen_ = registered;
  type_ = rt::find_type(name_);
  return type_;
}

rt::Instance* TypeLink::first() const {
  rt::TypeInfo* t = type();
  return t ? rt::World::get().first(*t) : nullptr;
}

bool TypeLink::exists() const {
  return first() != nullptr;
}

std::vector<rt::Instance*> TypeLink::all() const {
  rt::TypeInfo* t = type();
  return t ? rt::World::get().collect(*t) : std::vector<rt::Instance*>{};
}

void TypeLink::each(const std::function<void(rt::Instance*)>& fn) const {
  if (rt::TypeInfo* t = type()) rt::World::get().for_each(*t, fn);
}

rt::Instance* TypeLink::create(double x, double y, double depth) const {
  rt::TypeInfo* t = type();
  return t ? rt::World::get().create(*t, x, y, depth) : nullptr;
}

void TypeLink::destroy_all() const {
  if (rt::TypeInfo* t = type()) rt::instance_destroy(*t);
}

void TypeLink::activate_all() const {
  if (rt::TypeInfo* t = type()) rt::World::get().activate_type(*t);
}

// ---- The check ----

const std::vector<const TypeLink*>& type_links() {
  return every_link();
}

std::vector<std::string> link_faults() {
  std::vector<std::string> faults;
  std::map<std::string, int> times_linked;
  for (const TypeLink* link : every_link()) {
    // Testing for exactly 2 reports a repeated name once, even when a third link shares it.
    if (++times_linked[link->name()] == 2) faults.push_back(link->name() + " is linked twice: link it once");
    const std::vector<std::string>& fields = link->field_names();
    // Each name is searched for from the front; finding an earlier position than its own marks a
    // repeat. A field declared three times therefore gives two messages.
    for (auto f = fields.begin(); f != fields.end(); ++f)
      if (std::find(fields.begin(), f, *f) != f)
        faults.push_back(link->name() + " declares field " + *f + " twice");
    const rt::TypeInfo* t = link->type();
    // An absent type is the normal case for a link, and without the type its field names can't be
    // checked.
    if (!t) continue;
    faults.push_back(link->name() + " is a registered type now: reach it through its class");
    for (const std::string& f : link->field_names())
      if (!t->find_field(f)) faults.push_back(link->name() + " has no field " + f);
  }
  return faults;
}

}  // namespace game
