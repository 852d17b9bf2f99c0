// Links to object types the game does not build yet, reached by name so that the code naming them runs,
// and does nothing with them, while they are absent. Every link, and every field read or written through
// one, is declared once at the end of this file; once a type is built, its callers use its class instead.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/instance.h"
#include "runtime/value.h"

namespace game {

// A reflected field of a linked type, read and written on an instance of it. A null instance, or one
// without the field, reads as the fallback and takes no write.
class FieldLink {
 public:
  // The field's name.
  const std::string& name() const { return name_; }
  // The field's value on inst; none for a null instance or one without the field.
  std::optional<rt::Value> value(const rt::Instance* inst) const;
  // The value as a number (a bool is 0 or 1), else the fallback.
  double number(const rt::Instance* inst, double fallback = 0) const;
  // number() rounded down to an integer.
  int integer(const rt::Instance* inst, int fallback = 0) const;
  // True when the value is truthy; false without one.
  bool truthy(const rt::Instance* inst) const;
  // The value when it is a string, else "".
  std::string text(const rt::Instance* inst) const;
  // The value when it is an array, else an empty one.
  rt::ValueArray array(const rt::Instance* inst) const;
  // Writes the field; a null instance, a missing field or a refused value changes nothing.
  void set(rt::Instance* inst, const rt::Value& v) const;

 private:
  friend class TypeLink;
  explicit FieldLink(std::string name) : name_(std::move(name)) {}
  std::string name_;
};

// A link to an object type by its name. While no type of that name is registered every call does nothing
// and finds nothing. Declare each once, as an inline constant below, with the fields read through it.
class TypeLink {
 public:
  // Links the type of that name; the link is in type_links() until it goes.
  explicit TypeLink(const char* name);
  ~TypeLink();
  TypeLink(const TypeLink&) = delete;
  TypeLink& operator=(const TypeLink&) = delete;

  // The linked type's name.
  const std::string& name() const { return name_; }
  // The names of the fields declared through this link, in declaration order.
  const std::vector<std::string>& field_names() const { return fields_; }
  // The registered type, or null. A found type is kept (types never go away); a missing one is asked
  // for again once more types are registered, so a type registered later is seen.
  rt::TypeInfo* type() const;

  // The first live, active instance of the type or a child of it, or null.
  rt::Instance* first() const;
  // True while first() finds one.
  bool exists() const;
  // Every live, active instance of the type and its children, in creation order.
  std::vector<rt::Instance*> all() const;
  // Calls fn for each of them, over a snapshot taken at the call.
  void each(const std::function<void(rt::Instance*)>& fn) const;
  // Creates an instance at (x, y) and that depth; null while the type is absent.
  rt::Instance* create(double x, double y, double depth) const;
  // Destroys every live, active instance of the type and its children.
  void destroy_all() const;
  // Activates every deactivated instance of the type and its children.
  void activate_all() const;

 protected:
  // Declares a field of the linked type that the game reads or writes through this link.
  FieldLink field(const char* name);

 private:
  std::string name_;
  std::vector<std::string> fields_;
  mutable rt::TypeInfo* type_ = nullptr;
  mutable size_t types_seen_ = 0;  // the type count when it was last looked for
};

// Every link that exists, in the order they were made.
const std::vector<const TypeLink*>& type_links();
// What is wrong with the links as types stand registered now, one line each: a linked name that is a
// registered type, a linked field its registered type (or a parent) lacks, a name linked twice, a field
// declared twice on one link.
std::vector<std::string> link_faults();

// ---- The links ----
namespace links {

}  // namespace links

}  // namespace game
