// Conversions of the dynamic value type.
#include "runtime/value.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace rt {

namespace {
// What the const getters return for a value of another kind, since they hand out references and
// need an object that outlives the call.
const ValueArray kEmptyArray;
const ValueStruct kEmptyStruct;
}  // namespace

// Text is not parsed: the string "12" reads as 0.
double Value::number() const {
  if (auto* d = std::get_if<double>(&data_)) return *d;
  if (auto* b = std::get_if<bool>(&data_)) return *b ? 1.0 : 0.0;
  return 0.0;
}

// The limit itself is false: 0.5 fails and 0.51 passes. Negative numbers, strings, arrays and
// structs are false whatever they hold.
bool Value::truthy() const {
  switch (kind()) {
    case Kind::Number:
      return number() > 0.5;
    case Kind::Bool:
      return std::get<bool>(data_);
    default:
      return false;
  }
}

// A string comes back without the quotes that dump would add. An undefined value gives "null", and
// 3.0 gives "3".
std::string Value::str() const {
  if (auto* s = std::get_if<std::string>(&data_)) return *s;
  return dump();
}

const ValueArray& Value::array() const {
  if (auto* a = std::get_if<std::shared_ptr<ValueArray>>(&data_)) return **a;
  return kEmptyArray;
}

// Turns a value of another kind into an empty array, and its old content is lost. A non-const
// Value picks this overload even for reading, so read through a const reference. Changes to an
// existing array show in every copy of the Value that shares it.
ValueArray& Value::array() {
  if (!is_array()) data_ = std::make_shared<ValueArray>();
  return *std::get<std::shared_ptr<ValueArray>>(data_);
}

const ValueStruct& Value::members() const {
  if (auto* s = std::get_if<std::shared_ptr<ValueStruct>>(&data_)) return **s;
  return kEmptyStruct;
}

// Replaces other kinds and shares its content in the same way as the non-const array().
ValueStruct& Value::members() {
  if (!is_struct()) data_ = std::make_shared<ValueStruct>();
  return *std::get<std::shared_ptr<ValueStruct>>(data_);
}

// Goes down through nested arrays and structs, so the result shares no container with the source.
// The other kinds hold their data directly and a plain copy is enough.
Value Value::clone() const {
  if (is_array()) {
    ValueArray out;
    out.reserve(array().size());
    for (const auto& v : array()) out.push_back(v.clone());
    return Value(std::move(out));
  }
  if (is_struct()) {
    ValueStruct out;
    for (const auto& [k, v] : members()) out.emplace(k, v.clone());
    return Value(std::move(out));
  }
  return *this;
}

nlohmann::json Value::to_json() const {
  switch (kind()) {
    case Kind::Undefined:
      return nullptr;
    case Kind::Number: {
      double d = number();
      // JSON has no form for NaN or infinity, so they become null and read back as undefined.
      if (!std::isfinite(d)) return nullptr;
      // Whole numbers print without a fraction, as the save files expect.
      if (d == std::floor(d) && std::fabs(d) < 9.0e15) return static_cast<long long>(d);
      return d;
    }
    case Kind::String:
      return std::get<std::string>(data_);
    case Kind::Bool:
      return std::get<bool>(data_);
    case Kind::Array: {
      auto j = nlohmann::json::array();
      for (const auto& v : array()) j.push_back(v.to_json());
      return j;
    }
    case Kind::Struct: {
      auto j = nlohmann::json::object();
      for (const auto& [k, v] : members()) j[k] = v.to_json();
      return j;
    }
  }
  return nullptr;
}

// Integers become doubles, so those beyond 2^53 may round: 9007199254740993 reads as
// 9007199254740992.
Value Value::from_json(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null:
      return Value();
    case nlohmann::json::value_t::boolean:
      return Value(j.get<bool>());
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return Value(j.get<double>());
    case nlohmann::json::value_t::string:
      return Value(j.get<std::string>());
    case nlohmann::json::value_t::array: {
      ValueArray a;
      a.reserve(j.size());
      for (const auto& e : j) a.push_back(from_json(e));
      return Value(std::move(a));
    }
    case nlohmann::json::value_t::object: {
      ValueStruct s;
      for (auto it = j.begin(); it != j.end(); ++it) s.emplace(it.key(), from_json(it.value()));
      return Value(std::move(s));
    }
    default:
      return Value();
  }
}

std::string Value::dump() const {
  return to_json().dump();
}

// Kinds are not converted: the number 1 differs from true. Arrays and structs compare by content,
// not by shared pointer, and NaN differs from itself.
bool Value::operator==(const Value& other) const {
  if (kind() != other.kind()) return false;
  switch (kind()) {
    case Kind::Undefined:
      return true;
    case Kind::Number:
      return number() == other.number();
    case Kind::String:
      return std::get<std::string>(data_) == std::get<std::string>(other.data_);
    case Kind::Bool:
      return std::get<bool>(data_) == std::get<bool>(other.data_);
    case Kind::Array:
      return array() == other.array();
    case Kind::Struct:
      return members() == other.members();
  }
  return false;
}

const char* kind_name(Value::Kind k) {
  switch (k) {
    case Value::Kind::Undefined:
      return "undefined";
    case Value::Kind::Number:
      return "number";
    case Value::Kind::String:
      return "string";
    case Value::Kind::Bool:
      return "bool";
    case Value::Kind::Array:
      return "array";
    case Value::Kind::Struct:
      return "struct";
  }
  return "?";
}

}  // namespace rt
