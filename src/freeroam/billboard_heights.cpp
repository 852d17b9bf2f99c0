// The billboard heights, read from freeroam/data/billboard_heights.json.
#include "freeroam/billboard_heights.h"

#include <string>

#include "foundation/tables.h"

namespace game {

namespace {

// Parses the height table on the first call that needs it and keeps it for the process, so the
// explicit load merely moves that cost earlier.
constexpr const char* kPath = "src/freeroam/data/billboard_heights.json";
constexpr double kDefaultHeight = 48;

const tables::Registry<double>& heights() {
  static const auto t = tables::load_keyed<double>(kPath, [](tables::Row& row) {
    const double h = row.number("height", kDefaultHeight);
    // The negated test also catches NaN, which h <= 0 would let through.
    if (!(h > 0)) {
      row.problem("height", "above 0");
      return kDefaultHeight;
    }
    return h;
  });
  return t;
}

}  // namespace

double get_animatronic_height(int portrait) {
  // Keys are decimal text, so portrait 47 looks up "47".
  const double* h = heights().find(std::to_string(portrait));
  return h ? *h : kDefaultHeight;
}

void load_billboard_heights() {
  heights();
}

}  // namespace game
