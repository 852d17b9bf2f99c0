// The one dynamic value type that crosses the reflection registry: globals and fields read or written by
// name (harness, console, addon scripts), converted to and from JSON.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace rt {

class Value;
using ValueArray = std::vector<Value>;
using ValueStruct = std::map<std::string, Value>;

class Value {
 public:
  enum class Kind { Undefined, Number, String, Bool, Array, Struct };

  Value() = default;
  Value(double n) : data_(n) {}
  Value(float n) : data_(static_cast<double>(n)) {}
  Value(int n) : data_(static_cast<double>(n)) {}
  Value(long n) : data_(static_cast<double>(n)) {}
  Value(long long n) : data_(static_cast<double>(n)) {}
  Value(unsigned n) : data_(static_cast<double>(n)) {}
  Value(unsigned long n) : data_(static_cast<double>(n)) {}
  Value(unsigned long long n) : data_(static_cast<double>(n)) {}
  Value(bool b) : data_(b) {}
  Value(const char* s) : data_(std::string(s)) {}
  Value(std::string s) : data_(std::move(s)) {}
  Value(ValueArray a) : data_(std::make_shared<ValueArray>(std::move(a))) {}
  Value(ValueStruct s) : data_(std::make_shared<ValueStruct>(std::move(s))) {}

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool is_undefined() const { return kind() == Kind::Undefined; }
  bool is_number() const { return kind() == Kind::Number; }
  bool is_string() const { return kind() == Kind::String; }
  bool is_bool() const { return kind() == Kind::Bool; }
  bool is_array() const { return kind() == Kind::Array; }
  bool is_struct() const { return kind() == Kind::Struct; }

  // Numbers and bools read as numbers (true is 1); anything else is 0.
  double number() const;
  // True for true and for numbers above 0.5, the usual truth of a room-and-object engine.
  bool truthy() const;
  // The text of a string; other kinds give their JSON text.
  std::string str() const;
  const ValueArray& array() const;
  ValueArray& array();
  const ValueStruct& members() const;
  ValueStruct& members();

  // Deep copy: arrays and structs are shared between copies of a Value otherwise.
  Value clone() const;

  nlohmann::json to_json() const;
  static Value from_json(const nlohmann::json& j);
  std::string dump() const;

  bool operator==(const Value& other) const;

 private:
  std::variant<std::monostate, double, std::string, bool, std::shared_ptr<ValueArray>,
               std::shared_ptr<ValueStruct>>
      data_;
};

const char* kind_name(Value::Kind k);

}  // namespace rt
