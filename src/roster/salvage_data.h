// The salvage table: what the salvage sheet shows of each roster animatronic (IDs 0 to 46) and what
// salvaging it pays, read from roster/data/salvage_data.json.
#pragma once

#include <string>
#include <vector>

namespace game {

namespace tables {
class File;
}

// One ID's row, its four fields in the sheet's order.
struct SalvageRow {
  std::string condition;  // "Good", "Acceptable", "Poor" or "???"; no screen shows it
  std::string threat;     // "Negligible", "Manageable", "Concerning" or "???" (the risk of injury)
  std::string defense;    // one to three lines joined by line breaks (the defence type)
  int value = 0;          // dollars; salvaging pays the run 1 % of it
  bool operator==(const SalvageRow&) const = default;
};
using SalvageStats = std::vector<SalvageRow>;

// The number of rows: IDs 0 to 46.
inline constexpr int kSalvageRows = 47;

// A new table of the 47 rows on every call; nothing keeps or changes what it returns.
SalvageStats get_salvage_data();
// Reads a salvage table file into rows (one per ID, in ID order); gives its problems, each naming the
// file and the row.
std::vector<std::string> read_salvage_table(tables::File& file, SalvageStats& rows);
// Reads the shipped table (once; start-up calls it so the asset check sees its problems).
void load_salvage_data();

}  // namespace game
