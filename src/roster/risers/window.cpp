// The rise exclusion between the window risers, read from its table.
#include "roster/risers/window.h"

#include <algorithm>
#include <array>
#include <optional>

#include "foundation/tables.h"
#include "roster/risers/endoskeleton.h"
#include "roster/risers/grislow.h"
#include "roster/risers/withered_skarvo.h"
#include "runtime/world.h"

namespace game {

namespace {

// Decides whether a riser may start by checking the current Mode of the other two against a table
// of permitted modes. The table is read from its data file on first use and then kept in a static.
// Its first index is the riser that wants to go, its second the one that may be in the way.
constexpr const char* kPath = "src/roster/risers/data/window_exclusion.json";
constexpr int kRisers = 3;
// The order must match WindowRiser: a name's index here and the enum's value address the same
// table cell.
const tables::Names kRiserNames = {"Endoskeleton", "WitheredSkarvo", "Grislow"};

using ModeTable = std::array<std::array<std::vector<std::string>, kRisers>, kRisers>;

ModeTable read_table() {
  ModeTable table;
  tables::load_shipped<int>(
      kPath, [&](tables::File & f, tables::Registry<int> & r) -> const auto& {
        r.fill(f, [&](tables::Row& row) {
          const int riser = row.one_of("riser", kRiserNames);
          const int other = row.one_of("other", kRiserNames);
          std::vector<std::string> modes = row.texts("modes");
          // A name outside kRiserNames comes back negative and the row is dropped. When two rows
          // give the same pair, the later one replaces the earlier.
          if (riser >= 0 && other >= 0) {
            if (riser == other)
              row.problem("other", "another riser than itself");
            else
              table[static_cast<size_t>(riser)][static_cast<size_t>(other)] = std::move(modes);
          }
          return 0;
        });
        return f.finish();
      });
  return table;
}

const ModeTable& table() {
  static const ModeTable t = read_table();
  return t;
}

// The riser's Mode, or none while it does not exist.
std::optional<std::string> mode_of(WindowRiser riser) {
  switch (riser) {
    case WindowRiser::Endoskeleton:
      if (auto* e = rt::instance_first<oEndoskeleton>()) return e->Mode;
      break;
    case WindowRiser::WitheredSkarvo:
      if (auto* s = rt::instance_first<oWitheredSkarvo>()) return s->Mode;
      break;
    case WindowRiser::Grislow:
      if (auto* g = rt::instance_first<oGrislow>()) return g->Mode;
      break;
  }
  return std::nullopt;
}

}  // namespace

const std::vector<std::string>& window_modes_allowing(WindowRiser riser, WindowRiser other) {
  return table()[static_cast<size_t>(riser)][static_cast<size_t>(other)];
}

// A riser that exists in a mode its row doesn't list counts as one blocker, so the result is 0, 1
// or 2. A pair without a row has an empty list, which makes the other riser block in every mode.
int window_blockers(WindowRiser riser) {
  int blockers = 0;
  for (WindowRiser other : {WindowRiser::Endoskeleton, WindowRiser::WitheredSkarvo, WindowRiser::Grislow}) {
    if (other == riser) continue;
    const std::optional<std::string> mode = mode_of(other);
    if (!mode) continue;
    const std::vector<std::string>& allowing = window_modes_allowing(riser, other);
    if (std::find(allowing.begin(), allowing.end(), *mode) == allowing.end()) ++blockers;
  }
  return blockers;
}

void load_window_exclusion() {
  table();
}

}  // namespace game
