// What the upgrade shop keeper offers: the rows of his list, the price rule that scales a base price by
// the difficulty, and the builder that fills the list from the upgrade table and what the run owns.
#pragma once

#include <string>
#include <vector>

#include "runtime/reflect.h"

namespace game {

// One row of the keeper's list: an upgrade, the reroll or the way back.
struct ShopRow {
  std::string Name;  // the upgrade's Name, "Reroll" or "Back"
  std::string Desc;  // the upgrade's Desc, the reroll's line, or "" for Back
  double Price = 0;  // dollars after the difficulty factor, a multiple of 0.5; 0 for Back
  int ID = -1;       // the upgrade's ID; -1 in the Reroll and Back rows
  bool is_upgrade() const { return ID >= 0; }
};
using ShopRows = std::vector<ShopRow>;

inline const char* const kRerollName = "Reroll";
inline const char* const kRerollDesc = "Reset the shop's inventory.";
inline const char* const kBackName = "Back";

// A base price in dollars times the difficulty's factor (0.75 Easy, 1 Normal, 1.25 Hard, 1.5 Lunatic),
// to the nearest half dollar; a quarter-dollar tie goes to the even number of half dollars.
double calc_price(double base);

// The keeper's state that a build changes: how often the list was built (minus one) and the base price
// of the next reroll.
struct RerollState {
  int Rerolls = -1;
  int RerollPrice = 0;
};

// The reroll price a keeper starts a visit with: 0, or -3 with Fuzzy Dice owned so that the first build
// makes the first reroll free.
int first_reroll_price();

// Builds a new list: up to six upgrades (seven once Tillwick's Files is owned; all of them with Upgrade
// Commander) that the run may buy next, none of the excluded names while there are more than the slots,
// Tillwick's Files until it is owned, sorted by price, then the Reroll row (not with Upgrade Commander)
// and the Back row. Counts the build and raises the reroll price by 3. Every draw is the game's random.
ShopRows generate_inventory(RerollState& state, const std::vector<std::string>& exclusions);

// A purchase of upgrade id: counted in the records, the tiers it replaces gone from the run, and the
// upgrade appended to what the run owns.
void record_purchase(int id);

}  // namespace game

namespace rt {

// A row as the harness shows it: [name, description, price] and the upgrade's ID for an upgrade row.
template <>
struct ValueTraits<game::ShopRow> {
  static Value to(const game::ShopRow& r);
  static bool from(const Value&, game::ShopRow&, std::string& err) {
    err = "a shop row is read only";
    return false;
  }
};

}  // namespace rt
