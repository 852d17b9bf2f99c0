// The upgrade table: a record for every upgrade ID with its shop texts, tiers and price, fresh records
// at every call, and the families of tiers the shop builds on.
#include <gtest/gtest.h>

#include <set>

#include "run/upgrades.h"

namespace {

using game::get_upgrades;
using game::Upgrade;
using game::UpgradeRecord;

int id(Upgrade u) {
  return static_cast<int>(u);
}

TEST(UpgradeTable, EveryIdHasItsRecord) {
  struct Case {
    Upgrade upgrade;
    const char* name;
    int price;
    std::vector<int> step_up, step_down;
  };
  const Case cases[] = {
      {Upgrade::Overcharge, "Overcharge", 18, {1, 2}, {}},
      {Upgrade::PowerHour, "Power Hour", 36, {}, {0}},
      {Upgrade::MiniMultiplierPlus, "Mini Multiplier+", 36, {5}, {3}},
      {Upgrade::EarlyInvestmentPlus, "Early Investment+", 20, {22, 23}, {20}},
      {Upgrade::TastyInvestment, "Tasty Investment", 25, {}, {21}},
      {Upgrade::GillicksLoanPlusPlus, "Gillick's Loan++", 30, {}, {25}},
      {Upgrade::UpgradeCommander, "Upgrade Commander", 10, {}, {30}},
      {Upgrade::TillwicksFiles, "Tillwick's Files", 80, {}, {}},
  };
  ASSERT_EQ(get_upgrades().size(), static_cast<size_t>(game::kUpgradeCount));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const UpgradeRecord u = get_upgrades(id(c.upgrade));
    EXPECT_EQ(u.Name, c.name);
    EXPECT_EQ(u.Price, c.price);
    EXPECT_EQ(u.StepUp, c.step_up);
    EXPECT_EQ(u.StepDown, c.step_down);
    EXPECT_EQ(get_upgrades()[static_cast<size_t>(id(c.upgrade))].Name, c.name) << "index = ID";
  }
  EXPECT_EQ(get_upgrades(id(Upgrade::Superfan)).Desc, "The fan cools down the office faster.");
  EXPECT_EQ(get_upgrades(id(Upgrade::TillwicksFiles)).Desc,
            "Effect unknown. (WARNING: Purchasing this item may lead you down a dangerous path.)");
  for (const UpgradeRecord& u : get_upgrades()) EXPECT_FALSE(u.Name.empty() || u.Desc.empty());
}

TEST(UpgradeTable, EachCallBuildsFreshRecords) {
  std::vector<UpgradeRecord> all = get_upgrades();
  all[0].Name = "changed";
  all[0].StepUp.clear();
  UpgradeRecord one = get_upgrades(id(Upgrade::LateStart));
  one.Price = 0;
  EXPECT_EQ(get_upgrades()[0].Name, "Overcharge");
  EXPECT_EQ(get_upgrades(0).StepUp, (std::vector<int>{1, 2}));
  EXPECT_EQ(get_upgrades(id(Upgrade::LateStart)).Price, 32);
}

TEST(UpgradeTable, TheBaseTiersAreTheFamiliesHeads) {
  // Chains of three, branches, pairs and single upgrades: only their first tier has no tier below it.
  const std::set<int> heads = {0, 3, 6, 8, 11, 13, 15, 18, 20, 24, 27, 28, 29, 30, 32, 34, 36, 38, 40, 41};
  std::set<int> found;
  const std::vector<UpgradeRecord> all = get_upgrades();
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].StepDown.empty()) found.insert(static_cast<int>(i));
  EXPECT_EQ(found, heads);
  // A family's last tiers lead nowhere: the top of each chain and branch, and the singles.
  for (int top : {1, 2, 5, 10, 16, 17, 22, 23, 26, 27, 28, 29, 40, 41})
    EXPECT_TRUE(all[static_cast<size_t>(top)].StepUp.empty()) << top;
}

TEST(UpgradeTable, AnIdOutsideTheTableGivesAnEmptyRecord) {
  for (int bad : {-1, 42, 1000}) {
    UpgradeRecord u = get_upgrades(bad);
    EXPECT_TRUE(u.Name.empty()) << bad;
    EXPECT_EQ(u.Price, 0) << bad;
  }
}

}  // namespace
