// The registry of names that outside data may reach: globals (by their name without "global.") and
// registered instance fields. Only registered names are reachable; every access is checked.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/value.h"
#include "runtime/whole_number.h"

namespace rt {

// Who may touch an entry. The harness and the developer console may read and write everything
// registered; addon dialogue scripts reach only entries marked for them.
enum Access : unsigned {
  kRead = 1,
  kWrite = 2,
  kReadWrite = kRead | kWrite,
  kAddonRead = 4,
  kAddonWrite = 8,
  kAddonReadWrite = kAddonRead | kAddonWrite,
  // A list whose length is its content (salvages, upgrades): the harness's --set replaces it whole,
  // where a shorter array otherwise sets only the first entries of a fixed-length table.
  kList = 16,
};

// Conversion of a C++ type to and from Value. Specialise for game types that cross the registry.
template <class T, class Enable = void>
struct ValueTraits;

template <class T>
struct ValueTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static Value to(const T& v) { return Value(static_cast<double>(v)); }
  static bool from(const Value& v, T& out, std::string& err) {
    if (!v.is_number() && !v.is_bool()) {
      err = std::string("expected a number, got ") + kind_name(v.kind());
      return false;
    }
    if constexpr (std::is_integral_v<T>) {
      return whole_number(v.number(), out, err);
    } else {
      // A value that is not finite would reach a cast to an integer sooner or later.
      if (!std::isfinite(v.number()) || std::fabs(v.number()) > std::numeric_limits<T>::max()) {
        err = detail::number_text(v.number()) + " is not a finite number that fits";
        return false;
      }
      out = static_cast<T>(v.number());
      return true;
    }
  }
};

template <>
struct ValueTraits<bool> {
  static Value to(const bool& v) { return Value(v); }
  static bool from(const Value& v, bool& out, std::string& err) {
    if (!v.is_bool() && !v.is_number()) {
      err = std::string("expected a bool, got ") + kind_name(v.kind());
      return false;
    }
    out = v.truthy();
    return true;
  }
};

template <>
struct ValueTraits<std::string> {
  static Value to(const std::string& v) { return Value(v); }
  static bool from(const Value& v, std::string& out, std::string& err) {
    if (!v.is_string()) {
      err = std::string("expected a string, got ") + kind_name(v.kind());
      return false;
    }
    out = v.str();
    return true;
  }
};

template <>
struct ValueTraits<Value> {
  static Value to(const Value& v) { return v; }
  static bool from(const Value& v, Value& out, std::string&) {
    out = v.clone();
    return true;
  }
};

template <class T>
struct ValueTraits<std::vector<T>> {
  static Value to(const std::vector<T>& v) {
    ValueArray a;
    a.reserve(v.size());
    for (const auto& e : v) a.push_back(ValueTraits<T>::to(e));
    return Value(std::move(a));
  }
  static bool from(const Value& v, std::vector<T>& out, std::string& err) {
    if (!v.is_array()) {
      err = std::string("expected an array, got ") + kind_name(v.kind());
      return false;
    }
    std::vector<T> tmp;
    tmp.reserve(v.array().size());
    for (size_t i = 0; i < v.array().size(); ++i) {
      T e{};
      if (!ValueTraits<T>::from(v.array()[i], e, err)) {
        err = "entry " + std::to_string(i) + ": " + err;
        return false;
      }
      tmp.push_back(std::move(e));
    }
    out = std::move(tmp);
    return true;
  }
};

template <class T, size_t N>
struct ValueTraits<std::array<T, N>> {
  static Value to(const std::array<T, N>& v) {
    ValueArray a;
    for (const auto& e : v) a.push_back(ValueTraits<T>::to(e));
    return Value(std::move(a));
  }
  static bool from(const Value& v, std::array<T, N>& out, std::string& err) {
    if (!v.is_array() || v.array().size() != N) {
      err = "expected an array of " + std::to_string(N) + " entries";
      return false;
    }
    std::array<T, N> tmp{};
    for (size_t i = 0; i < N; ++i)
      if (!ValueTraits<T>::from(v.array()[i], tmp[i], err)) return false;
    out = tmp;
    return true;
  }
};

template <class T>
struct ValueTraits<std::optional<T>> {
  static Value to(const std::optional<T>& v) { return v ? ValueTraits<T>::to(*v) : Value(); }
  static bool from(const Value& v, std::optional<T>& out, std::string& err) {
    if (v.is_undefined()) {
      out.reset();
      return true;
    }
    T tmp{};
    if (!ValueTraits<T>::from(v, tmp, err)) return false;
    out = std::move(tmp);
    return true;
  }
};

// A named entry: how to read it and how to write it.
struct Accessor {
  std::function<Value()> get;
  std::function<bool(const Value&, std::string&)> set;
  unsigned access = kReadWrite;
};

namespace reflect {

// Registers a global under its name. The variable must outlive the registry (a global).
template <class T>
void global(const std::string& name, T& var, unsigned access = kReadWrite);

// Registers a game global under its C++ name: NG_GLOBAL(Timer) makes global::Timer reachable as "Timer";
// NG_GLOBAL_ACCESS(CamName, rt::kRead | rt::kAddonRead) gives other access.
#define NG_GLOBAL(Name) ::rt::reflect::global(#Name, ::global::Name)
#define NG_GLOBAL_ACCESS(Name, access) ::rt::reflect::global(#Name, ::global::Name, access)

// Registers a global whose outside form is computed (the accessor converts both ways).
void add_global(const std::string& name, Accessor acc);
bool has_global(const std::string& name);
const Accessor* find_global(const std::string& name);
// Reads a global; an unknown name gives nullopt and an error text.
std::optional<Value> get_global(const std::string& name, std::string* err = nullptr);
// Writes a global; unknown names, missing permission and wrong types fail with a message, changing nothing.
bool set_global(const std::string& name, const Value& v, std::string* err = nullptr, unsigned need = kWrite);
std::vector<std::string> global_names();

template <class T>
void global(const std::string& name, T& var, unsigned access) {
  Accessor acc;
  acc.get = [&var] { return ValueTraits<T>::to(var); };
  acc.set = [&var](const Value& v, std::string& err) {
    T tmp = var;
    if (!ValueTraits<T>::from(v, tmp, err)) return false;
    var = std::move(tmp);
    return true;
  };
  acc.access = access;
  add_global(name, std::move(acc));
}

}  // namespace reflect

}  // namespace rt
