// The keeper's price rule and list builder.
#include "freeroam/shop/shop_inventory.h"

#include <algorithm>

#include "foundation/save_data.h"
#include "run/upgrades.h"
#include "runtime/math.h"

namespace game {

namespace {

constexpr int kSlots = 6;
constexpr int kRerollStep = 3;
// Upgrade 30 makes the first reroll of a visit free: its base starts this far below the first step.
constexpr int kFreeRerollStart = -kRerollStep;

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool owns(int id) {
  return std::find(global::Upgrades.begin(), global::Upgrades.end(), id) != global::Upgrades.end();
}

ShopRow row_of(const std::vector<UpgradeRecord>& table, int id) {
  const UpgradeRecord& u = table[static_cast<size_t>(id)];
  return ShopRow{u.Name, u.Desc, calc_price(u.Price), id};
}

// True when the run owns a tier above this one (its next tiers, or theirs).
bool owns_a_tier_above(const std::vector<UpgradeRecord>& table, const UpgradeRecord& u) {
  for (int up : u.StepUp) {
    if (owns(up)) return true;
    for (int upper : table[static_cast<size_t>(up)].StepUp)
      if (owns(upper)) return true;
  }
  return false;
}

}  // namespace

int first_reroll_price() {
  return owns_upgrade(Upgrade::FuzzyDice) ? kFreeRerollStart : 0;
}

double calc_price(double base) {
  const double factor = 1 + (global::Difficulty - 1) * 0.25;
  return rt::round_even(base * factor * 2) / 2;
}

ShopRows generate_inventory(RerollState& state, const std::vector<std::string>& exclusions) {
  state.Rerolls += 1;
  state.RerollPrice += kRerollStep;
  const bool commander = owns_upgrade(Upgrade::UpgradeCommander);
  const bool files = owns_upgrade(Upgrade::TillwicksFiles);
  const size_t slots = files ? kSlots + 1 : kSlots;
  const std::vector<UpgradeRecord> table = get_upgrades();

  ShopRows rows;
  const int files_id = static_cast<int>(Upgrade::TillwicksFiles);
  for (int id = 0; id < static_cast<int>(table.size()); ++id) {
    const UpgradeRecord& u = table[static_cast<size_t>(id)];
    if (id == files_id || contains(exclusions, u.Name)) continue;
    if (owns(id)) {
      // The next tier stands in for the owned one, whatever the exclusions say of its name.
      if (!u.StepUp.empty()) rows.push_back(row_of(table, rt::choose(u.StepUp)));
    } else if (u.StepDown.empty() && !owns_a_tier_above(table, u)) {
      rows.push_back(row_of(table, id));
    }
  }
  rt::shuffle(rows);
  // What was just on offer goes while there are more rows than slots.
  for (size_t i = 0; i < rows.size() && rows.size() > slots;) {
    if (contains(exclusions, rows[i].Name))
      rows.erase(rows.begin() + static_cast<long>(i));
    else
      ++i;
  }
  if (!commander)
    while (rows.size() > slots)
      rows.erase(rows.begin() + rt::irandom(static_cast<long long>(rows.size()) - 1));
  if (!files) rows.push_back(row_of(table, files_id));
  std::stable_sort(rows.begin(), rows.end(), [](const ShopRow& a, const ShopRow& b) { return a.Price < b.Price; });
  if (!commander) rows.push_back(ShopRow{kRerollName, kRerollDesc, calc_price(state.RerollPrice), -1});
  rows.push_back(ShopRow{kBackName, "", 0, -1});
  return rows;
}

void record_purchase(int id) {
  if (id < 0 || id >= kUpgradeCount) return;
  // A counter list cut short (by the harness) grows rather than losing the count.
  const auto at = static_cast<size_t>(id);
  if (global::UpgradeRecord.size() <= at) global::UpgradeRecord.resize(at + 1, 0);
  global::UpgradeRecord[at] += 1;
  for (int down : get_upgrades(id).StepDown)
    global::Upgrades.erase(std::remove(global::Upgrades.begin(), global::Upgrades.end(), down),
                           global::Upgrades.end());
  global::Upgrades.push_back(id);
}

}  // namespace game

namespace rt {

Value ValueTraits<game::ShopRow>::to(const game::ShopRow& r) {
  ValueArray a;
  a.reserve(4);
  a.push_back(Value(r.Name));
  a.push_back(Value(r.Desc));
  a.push_back(Value(r.Price));
  if (r.is_upgrade()) a.push_back(Value(static_cast<double>(r.ID)));
  return Value(std::move(a));
}

}  // namespace rt
