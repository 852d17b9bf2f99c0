// The upgrade table: the 42 records that a run's upgrades are offered, bought and shown by, read from
// run/data/upgrades.json. Which upgrades the run owns is global::Upgrades (see run/upgrade_ids.h).
#pragma once

#include <string>
#include <vector>

#include "run/upgrade_ids.h"

namespace game {

// One upgrade: its shop texts, the tiers above and below it in its family, and its base price.
struct UpgradeRecord {
  std::string Name;           // shown in the shop menu, the pause menu and the statistics
  std::string Desc;           // shown in the shop menu and the pause menu
  std::vector<int> StepUp;    // the next tiers, offered once this one is owned (two: one of them at random)
  std::vector<int> StepDown;  // the tiers this one replaces: buying it removes them from the run
  int Price = 0;              // in dollars, before the shop's difficulty factor
};

// Reads the table from its data file (once; start-up calls it before anything reads a record).
void load_upgrade_table();
// Every record, index = ID, built fresh at each call: a caller may keep or change them.
std::vector<UpgradeRecord> get_upgrades();
// The record of an ID from 0 to 41, built fresh (an empty record for any other value).
UpgradeRecord get_upgrades(int id);

}  // namespace game
