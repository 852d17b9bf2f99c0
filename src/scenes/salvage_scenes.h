// The outcome of a salvage offer: "Salvage_Yes" pays and records a regular salvage, "Salvage_Yes_Special"
// a scrap (which raises the quota, marks the location's scrap and may wake the ghost children),
// "Salvage_No" puts the sheet away. Their narration is data (scenes/data/salvage_lines.json).
#pragma once

#include <string>

namespace game {

// The narration line of that name, its "{n}" replaced by n.
std::string salvage_line(const std::string& name, int n = 0);
// Registers the three scenes and reads their lines (once per process).
void register_salvage_scenes();

}  // namespace game
