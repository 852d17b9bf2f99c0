// Reads shared by the props' content tables.
#pragma once

#include <array>

#include "foundation/tables.h"

namespace game {

// A field holding two numbers ([radius, height], [x, y], [from, to]); a problem of the row otherwise.
inline std::array<double, 2> number_pair(tables::Row& row, const char* field) {
  const std::vector<double> p = row.numbers(field);
  if (p.size() != 2) {
    row.problem(field, "needs two numbers");
    return {0, 0};
  }
  return {p[0], p[1]};
}

}  // namespace game
