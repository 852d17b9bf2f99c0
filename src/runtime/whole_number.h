// Numbers that become integers or enums. A number from outside (save files, --set, input scripts, the
// console, addons) goes through whole_number, which refuses what the target cannot hold; arithmetic that
// outside values can push to extremes ends in saturate, which clamps instead.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

namespace rt {

namespace detail {

template <class T>
using Integral =
    typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;

// The shortest text that reads back as v ("nan", "inf", "1e+300", "2.5").
inline std::string number_text(double v) {
  char buf[32];
  for (int digits = 15; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    if (std::isnan(v) || std::strtod(buf, nullptr) == v) break;
  }
  return buf;
}

// Whether v lies in [lo, hi] as a number, even where lo or hi has no exact double.
template <class I>
bool within(double v, I lo, I hi) {
  // 2^digits is the first whole number beyond I's maximum, and a double holds it exactly.
  const double beyond = std::ldexp(1.0, std::numeric_limits<I>::digits);
  const double lo_d = static_cast<double>(lo), hi_d = static_cast<double>(hi);
  if (!(v >= lo_d && v <= hi_d)) return false;
  if (v == hi_d && (hi_d >= beyond || static_cast<I>(hi_d) > hi)) return false;
  if (v == lo_d && (lo_d <= -beyond ? lo != std::numeric_limits<I>::lowest() : static_cast<I>(lo_d) < lo))
    return false;
  return true;
}

}  // namespace detail

// Converts v to T (an integer type or an enum) when it is a whole number from lo to hi. Otherwise leaves
// out alone and sets err to "<name>: <v> is not a whole number from <lo> to <hi>" (no name: no prefix).
template <class T, class I = detail::Integral<T>>
bool whole_number(double v, T& out, std::string& err, const std::string& name = {},
                  I lo = std::numeric_limits<I>::lowest(), I hi = std::numeric_limits<I>::max()) {
  static_assert(std::is_integral_v<I> && !std::is_same_v<I, bool>,
                "a whole number goes to an integer or an enum");
  if (std::isfinite(v) && v == std::trunc(v) && detail::within(v, lo, hi)) {
    out = static_cast<T>(static_cast<I>(v));
    return true;
  }
  err = (name.empty() ? "" : name + ": ") + detail::number_text(v) + " is not a whole number from " +
        std::to_string(lo) + " to " + std::to_string(hi);
  return false;
}

// v turned toward zero and clamped into T's range; NaN gives 0. For results of arithmetic, not for values
// from outside (those are refused by whole_number, not bent into range).
template <class T>
T saturate(double v) {
  static_assert(std::is_integral_v<T>, "saturate gives an integer");
  if (std::isnan(v)) return 0;
  constexpr T lo = std::numeric_limits<T>::lowest(), hi = std::numeric_limits<T>::max();
  if (v <= static_cast<double>(lo)) return lo;
  if (v >= std::ldexp(1.0, std::numeric_limits<T>::digits)) return hi;
  return static_cast<T>(v);
}

}  // namespace rt
