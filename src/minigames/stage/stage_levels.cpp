// The office-stage microgames' table by level.
#include "minigames/stage/stage_levels.h"

#include <algorithm>

#include "foundation/tables.h"

namespace game {

namespace {

// The level table is loaded on first use and kept for the rest of the run; load_stage_levels just
// forces that early. Bad values are reported and replaced by the defaults of StageLevel, so
// callers get a usable row even from a faulty table.
constexpr const char* kPath = "src/minigames/data/office_stage_levels.json";
constexpr size_t kLevels = 3;

std::array<double, 2> spot(tables::Row& row, const char* field, std::array<double, 2> fallback) {
  const std::vector<double> v = row.numbers(field);
  if (v.size() != 2) {
    row.problem(field, "a wall point [x, y]");
    return fallback;
  }
  return {v[0], v[1]};
}

const tables::Registry<StageLevel>& table() {
  static const tables::Registry<StageLevel> r = tables::load_shipped<StageLevel>(
      kPath, [](tables::File & f, tables::Registry<StageLevel> & reg) -> const auto& {
        f.expect_rows(kLevels, "levels");
        return reg.fill_keyed(f, [](tables::Row& row) {
          StageLevel l;
          l.cupcake_left = spot(row, "cupcake_left", l.cupcake_left);
          l.cupcake_right = spot(row, "cupcake_right", l.cupcake_right);
          std::vector<int> cams;
          for (double c : row.numbers("shock_cameras")) {
            // 3 passes, while 9 and 2.5 are reported and dropped without losing the row's other
            // cameras.
            if (c < 1 || c > 8 || c != static_cast<int>(c))
              row.problem("shock_cameras", "camera numbers 1 to 8");
            else
              cams.push_back(static_cast<int>(c));
          }
          // An empty list would leave the dog hunt nothing to choose from, so the default cameras
          // stay.
          if (!cams.empty()) l.shock_cameras = cams;
          return l;
        });
      });
  return r;
}

}  // namespace

const StageLevel& stage_level(int level) {
  static const StageLevel fallback;
  const tables::Registry<StageLevel>& t = table();
  if (t.size() == 0) return fallback;
  // With three rows, level 5 gives row 2 and level -1 gives row 0.
  return t.at(std::clamp(level, 0, t.size() - 1));
}

void load_stage_levels() {
  table();
}

}  // namespace game
