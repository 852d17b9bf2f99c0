// What the office-stage microgames change by the chain's level: the cupcake's two wall spots and the
// cameras a dog hunt uses, read from minigames/data/office_stage_levels.json.
#pragma once

#include <array>
#include <vector>

namespace game {

// One level's row.
struct StageLevel {
  // The cupcake's wall spots: left (drawn on a negative sign) and right.
  std::array<double, 2> cupcake_left{1321, 750}, cupcake_right{1321, 750};
  // The cameras in play, 1 to 8.
  std::vector<int> shock_cameras{1, 3, 6};
};

// The row of a level (0 to 2, clamped).
const StageLevel& stage_level(int level);
// Reads the table (once; the unit's registration calls it).
void load_stage_levels();

}  // namespace game
