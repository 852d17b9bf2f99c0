// The salvage table's rows, read and checked from their data file.
#include "roster/salvage_data.h"

#include "foundation/animatronic_ids.h"
#include "foundation/tables.h"

namespace game {

namespace {

// The salvage rows are read from an embedded file on first use, checked, and kept in a static from
// which callers get copies. read_salvage_table does the parsing for any given file and returns the
// problems it finds, which shipped_rows passes to tables::report.
constexpr const char* kSalvagePath = "src/roster/data/salvage_data.json";
const tables::Names kConditions = {"Good", "Acceptable", "Poor", "???"};
const tables::Names kThreats = {"Negligible", "Manageable", "Concerning", "???"};
constexpr int kMostLines = 3;
constexpr int kLowestValue = -100, kHighestValue = 2500;

tables::Names roster_names() {
  tables::Names all = tables::names_of(anim::kIdNames);
  // Cuts the ID names to the first 47, so the names and the expected row count agree.
  all.resize(kSalvageRows);
  return all;
}

SalvageRow read_row(tables::Row& row) {
  SalvageRow r;
  int condition = row.one_of("condition", kConditions, 3);
  int threat = row.one_of("threat", kThreats, 3);
  r.condition = kConditions[static_cast<size_t>(condition < 0 ? 3 : condition)];
  r.threat = kThreats[static_cast<size_t>(threat < 0 ? 3 : threat)];
  std::vector<std::string> lines = row.texts("defense");
  if (lines.empty() || static_cast<int>(lines.size()) > kMostLines)
    row.problem("defense", "one to three lines");
  // A wrong number of lines is reported but still joined, with a break before each line except the
  // first.
  for (size_t i = 0; i < lines.size(); ++i) r.defense += (i ? "\n" : "") + lines[i];
  r.value = row.integer("value", kLowestValue, kHighestValue);
  return r;
}

const SalvageStats& shipped_rows() {
  static const SalvageStats rows = [] {
    SalvageStats out;
    tables::File file = tables::File::embedded(kSalvagePath);
    tables::report(read_salvage_table(file, out));
    return out;
  }();
  return rows;
}

}  // namespace

std::vector<std::string> read_salvage_table(tables::File& file, SalvageStats& rows) {
  tables::Registry<SalvageRow> registry;
  file.expect_rows(kSalvageRows);
  std::vector<std::string> problems =
      registry.fill_by_id(file, roster_names(), true, SalvageRow{"???", "???", "", 0},
                          [](tables::Row& row, int) { return read_row(row); });
  // The caller's rows are replaced even when problems were found, so check the returned list
  // before relying on them.
  rows = registry.records();
  return problems;
}

SalvageStats get_salvage_data() {
  return shipped_rows();
}

void load_salvage_data() {
  shipped_rows();
}

}  // namespace game
