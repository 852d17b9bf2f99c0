// The upgrade table, read from its data file, and get_upgrades.
#include "run/upgrades.h"

#include <algorithm>

#include "foundation/tables.h"

namespace game {

namespace {

// Loads the upgrade records once into a registry and hands out copies of them. The first call of
// table(), whether from load_upgrade_table or from a lookup, fills the registry by ID,
// cross-checks the links between tiers and then finishes the file; later calls return the same
// registry.
constexpr const char* kTablePath = "src/run/data/upgrades.json";

bool lists(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A family holds together: a tier above lists this one below it, and the other way round.
void check_families(tables::File& file, const tables::Registry<UpgradeRecord>& table) {
  for (int id = 0; id < table.size(); ++id) {
    const UpgradeRecord& u = table.at(id);
    // Each row checks both of its lists, so a link missing on one side is reported from the side
    // that has it. If row 0 lists 1 in StepUp and row 1 lacks 0 in StepDown, this loop reports it.
    for (int up : u.StepUp)
      if (!lists(table.at(up).StepDown, id))
        file.problem(table.key_at(id) + " steps up to " + table.key_at(up) + ", whose StepDown lacks it");
    for (int down : u.StepDown)
      if (!lists(table.at(down).StepUp, id))
        file.problem(table.key_at(id) + " steps down to " + table.key_at(down) + ", whose StepUp lacks it");
  }
}

const tables::Registry<UpgradeRecord>& table() {
  static const tables::Registry<UpgradeRecord> t = tables::load_shipped<UpgradeRecord>(
      kTablePath,
      [](tables::File& file, tables::Registry<UpgradeRecord>& into) -> const std::vector<std::string>& {
        into.fill_by_id(file, tables::names_of(kUpgradeNames), true, UpgradeRecord{},
                        [](tables::Row& row, int) {
                          UpgradeRecord u;
                          u.Name = row.text("Name");
                          u.Desc = row.text("Desc");
                          u.StepUp = row.ids("StepUp", kUpgradeCount);
                          u.StepDown = row.ids("StepDown", kUpgradeCount);
                          u.Price = row.integer("Price", 0, 9999);
                          return u;
                        });
        // Must follow the fill, because a link may name a row with a higher ID, and must come
        // before finish so that its problems are in by then.
        check_families(file, into);
        return file.finish();
      });
  return t;
}

}  // namespace

void load_upgrade_table() {
  table();
}

std::vector<UpgradeRecord> get_upgrades() {
  return table().records();
}

UpgradeRecord get_upgrades(int id) {
  // The ID is used as an index below, so values outside the table leave here: -1 gives empty
  // texts, no links and price 0.
  if (id < 0 || id >= table().size()) return {};
  return table().at(id);
}

}  // namespace game
