// The upgrade shop keeper's list on its own: the price rule over the difficulties, what a build offers
// for what the run owns, the reroll's exclusions and prices, and what a purchase does to the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "freeroam/shop/shop_inventory.h"
#include "run/upgrades.h"
#include "runtime/math.h"

namespace {

using game::RerollState;
using game::ShopRow;
using game::ShopRows;
using game::Upgrade;

int id(Upgrade u) {
  return static_cast<int>(u);
}

// Keeps the order the upgrades are written in, which matters where a test compares the whole
// vector of owned upgrades.
std::vector<int> ids(std::initializer_list<Upgrade> list) {
  std::vector<int> out;
  for (Upgrade u : list) out.push_back(id(u));
  return out;
}

// Every family's top tier but Fuzzy Dice's, so that each build has few rows to offer.
const std::vector<int> kTopTiersButTheDice = {1, 5, 7, 10, 12, 14, 16, 19, 22, 26, 27, 28, 29, 33, 35, 37, 39, 40};

// The difficulty and the owned upgrades are globals, so the fixture resets them on both sides of a
// test to keep one test's run out of the next. gtest makes a new fixture object for each test, so
// state starts unused there, while several builds inside one test share it.
class ShopInventory : public ::testing::Test {
 protected:
  void SetUp() override {
    global::Difficulty = game::difficulty::kNormal;
    global::Upgrades.clear();
    // The builds draw at random; a fixed seed makes the tests that rely on what a series of draws
    // brings up repeat the same way.
    rt::rng::seed(78);
  }
  void TearDown() override {
    global::Upgrades.clear();
    global::Difficulty = game::difficulty::kNormal;
  }
  // Runs on the fixture's own state, so a second call in the same test counts as a reroll and
  // raises the base price. Tests that check those numbers pass a RerollState of their own instead.
  ShopRows build(const std::vector<std::string>& exclusions = {}) {
    return game::generate_inventory(state, exclusions);
  }
  // The rows that are upgrades, in list order.
  static std::vector<ShopRow> upgrade_rows(const ShopRows& rows) {
    std::vector<ShopRow> out;
    for (const ShopRow& r : rows)
      if (r.is_upgrade()) out.push_back(r);
    return out;
  }
  // A set folds repeats together, so comparing its size with the length of upgrade_rows shows
  // whether an upgrade was listed twice.
  static std::set<int> upgrade_ids(const ShopRows& rows) {
    std::set<int> out;
    for (const ShopRow& r : upgrade_rows(rows)) out.insert(r.ID);
    return out;
  }
  // The names of the rows before the Reroll row, as the menu's reroll passes them.
  static std::vector<std::string> names_before_reroll(const ShopRows& rows) {
    // Stopping at the Reroll row keeps both it and Back out of the names. In a list without a
    // Reroll row, Back's name would be taken too.
    std::vector<std::string> out;
    for (const ShopRow& r : rows) {
      if (r.Name == game::kRerollName) break;
      out.push_back(r.Name);
    }
    return out;
  }
  // The flag says whether a Reroll row is expected above Back. In a list of nine rows with one,
  // the upgrades are rows 0 to 6, Reroll is row 7 and Back is row 8. A failed ASSERT here leaves
  // this helper but not the test that called it.
  static void expect_sorted_then_reroll_and_back(const ShopRows& rows, bool reroll) {
    // Guards the lines below: back() needs a row to return, and the size is unsigned, so
    // subtracting 2 from a shorter list would wrap round to a huge count.
    ASSERT_GE(rows.size(), reroll ? 2u : 1u);
    const ShopRow& back = rows.back();
    EXPECT_EQ(back.Name, "Back");
    EXPECT_EQ(back.Desc, "");
    EXPECT_EQ(back.Price, 0);
    EXPECT_FALSE(back.is_upgrade());
    const size_t upgrades = rows.size() - (reroll ? 2 : 1);
    if (reroll) {
      EXPECT_EQ(rows[upgrades].Name, "Reroll");
      EXPECT_EQ(rows[upgrades].Desc, "Reset the shop's inventory.");
      EXPECT_FALSE(rows[upgrades].is_upgrade());
    }
    for (size_t i = 0; i < upgrades; ++i) {
      EXPECT_TRUE(rows[i].is_upgrade()) << i;
      if (i > 0) {
        EXPECT_LE(rows[i - 1].Price, rows[i].Price) << "sorted by price, at " << i;
      }
    }
  }

  RerollState state;
};

// The rows fit a factor of three quarters on Easy: 3 becomes 2.25, which is 4.5 half dollars, and
// the tie goes to the even 4, so the price is 2. A base of 5 becomes 3.75, or 7.5 half dollars,
// and goes up to 8 of them, so 4. Half dollars are exact in binary, so plain equality is enough.
TEST(ShopPrice, TheDifficultyScalesThePriceToTheNearestHalfDollarWithTiesToEven) {
  struct Case {
    int difficulty;
    double base, price;
  };
  using namespace game::difficulty;
  const Case cases[] = {
      {kEasy, 3, 2},   {kEasy, 15, 11},    {kEasy, 5, 4},      {kEasy, 4, 3},       {kEasy, 80, 60},
      {kEasy, 21, 16}, {kEasy, 0, 0},      {kNormal, 3, 3},    {kNormal, 55, 55},   {kNormal, 80, 80},
      {kHard, 3, 4},   {kHard, 5, 6},      {kHard, 4, 5},      {kHard, 80, 100},    {kHard, 25, 31},
      {kHard, 55, 69}, {kLunatic, 3, 4.5}, {kLunatic, 5, 7.5}, {kLunatic, 25, 37.5}, {kLunatic, 55, 82.5},
      {kLunatic, 80, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << ", base " << c.base);
    global::Difficulty = c.difficulty;
    EXPECT_EQ(game::calc_price(c.base), c.price);
  }
  // This test has no fixture and so no TearDown to put the difficulty back for the tests after it.
  global::Difficulty = kNormal;
}

TEST_F(ShopInventory, OnEasyWithNothingOwnedSixBaseTiersAndTheFilesThenTheRerollAndBack) {
  global::Difficulty = game::difficulty::kEasy;
  const std::vector<game::UpgradeRecord> table = game::get_upgrades();
  for (int build = 0; build < 20; ++build) {
    SCOPED_TRACE(build);
    // A new state for every list keeps each one a first build; a shared one would raise the reroll
    // price from list to list.
    RerollState fresh;
    const ShopRows rows = game::generate_inventory(fresh, {});
    expect_sorted_then_reroll_and_back(rows, true);
    const std::vector<ShopRow> ups = upgrade_rows(rows);
    ASSERT_EQ(ups.size(), 7u);
    EXPECT_EQ(upgrade_ids(rows).size(), 7u) << "no upgrade twice";
    int files = 0;
    for (const ShopRow& r : ups) {
      // Looks the record up by position, which relies on the table being in the order of the ids.
      const game::UpgradeRecord& u = table[static_cast<size_t>(r.ID)];
      EXPECT_TRUE(u.StepDown.empty()) << r.Name << " is no base tier";
      EXPECT_EQ(r.Name, u.Name);
      EXPECT_EQ(r.Desc, u.Desc);
      EXPECT_EQ(r.Price, game::calc_price(u.Price));
      files += r.ID == id(Upgrade::TillwicksFiles);
    }
    EXPECT_EQ(files, 1);
    const auto tillwick = std::find_if(rows.begin(), rows.end(), [](const ShopRow& r) { return r.Name == "Tillwick's Files"; });
    ASSERT_NE(tillwick, rows.end());
    EXPECT_EQ(tillwick->Price, 60);
    EXPECT_EQ(rows[rows.size() - 2].Price, 2) << "the first reroll's base 3 on Easy, the tie to even";
    EXPECT_EQ(fresh.Rerolls, 0);
    EXPECT_EQ(fresh.RerollPrice, 3);
  }
}

// On Hard the bases 3, 6 and 9 come out as 4, 7.5 and 11: 3.75 and 11.25 are ties between half
// dollars, while 7.5 is already one. With the dice the bases are 0, 3 and 6, so the same prices
// arrive one build later.
TEST_F(ShopInventory, EachBuildAddsThreeToTheRerollBaseAndFuzzyDiceMakesTheFirstFree) {
  global::Difficulty = game::difficulty::kHard;
  struct Case {
    std::vector<int> owned;
    std::vector<double> prices;  // the Reroll row's price at the first, second and third build
  };
  const Case cases[] = {{{}, {4, 7.5, 11}}, {ids({Upgrade::FuzzyDice}), {0, 4, 7.5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owned.size());
    global::Upgrades = c.owned;
    // The count starts at -1 because the first build already adds one, which leaves Rerolls at 0
    // until the list is built again. The owned list is set before the starting price is asked for,
    // so that the dice can count in it.
    RerollState keeper{-1, game::first_reroll_price()};
    for (size_t b = 0; b < c.prices.size(); ++b) {
      const ShopRows rows = game::generate_inventory(keeper, {});
      ASSERT_GE(rows.size(), 2u);
      EXPECT_EQ(rows[rows.size() - 2].Name, "Reroll");
      EXPECT_EQ(rows[rows.size() - 2].Price, c.prices[b]) << "build " << b;
      EXPECT_EQ(keeper.Rerolls, static_cast<int>(b));
    }
  }
}

TEST_F(ShopInventory, UpgradeCommanderOffersEveryAvailableUpgradeWithoutAReroll) {
  global::Upgrades = ids({Upgrade::UpgradeCommander, Upgrade::TillwicksFiles});
  const ShopRows rows = build();
  expect_sorted_then_reroll_and_back(rows, false);
  // Every base tier but the dice's family and the files.
  const std::set<int> expected = {0, 3, 6, 8, 11, 13, 15, 18, 20, 24, 27, 28, 29, 32, 34, 36, 38, 40};
  EXPECT_EQ(upgrade_ids(rows), expected);
  // The set comparison above would miss an upgrade listed twice; the number of rows does not.
  EXPECT_EQ(upgrade_rows(rows).size(), expected.size());

  global::Upgrades = ids({Upgrade::UpgradeCommander, Upgrade::OverchargePlus, Upgrade::MiniMultiplierPlus});
  const std::set<int> offered = upgrade_ids(build());
  EXPECT_TRUE(offered.count(id(Upgrade::MiniMultiplierPlusPlus))) << "the next tier of an owned one";
  // Owning a tier closes the ones below it as well: 30 is the dice and 31 the commander, and the
  // dice stay away although they are not in the owned list.
  for (int gone : {0, 1, 2, 3, 4, 30, 31}) EXPECT_FALSE(offered.count(gone)) << gone;
  EXPECT_TRUE(offered.count(id(Upgrade::TillwicksFiles))) << "the files until they are owned";
}

// With the files still to buy, a list is six tiers and the files; once they are owned, the seventh
// slot goes to another tier. Early Investment Plus leads to two tiers, 22 and 23, of which a list
// may hold one.
TEST_F(ShopInventory, OwningTheFilesGivesSevenSlotsAndABranchIsPickedAnewAtEachBuild) {
  global::Upgrades = ids({Upgrade::TillwicksFiles, Upgrade::EarlyInvestmentPlus});
  std::set<int> branches_seen;
  for (int b = 0; b < 40; ++b) {
    const ShopRows rows = build();
    expect_sorted_then_reroll_and_back(rows, true);
    const std::set<int> offered = upgrade_ids(rows);
    EXPECT_EQ(upgrade_rows(rows).size(), 7u);
    EXPECT_FALSE(offered.count(id(Upgrade::TillwicksFiles)));
    for (int owned_family : {20, 21}) EXPECT_FALSE(offered.count(owned_family)) << owned_family;
    // Each count is 0 or 1. A sum of 0 is allowed, since the draw for the seven slots may pass the
    // whole family over.
    const int branches = static_cast<int>(offered.count(22) + offered.count(23));
    EXPECT_LE(branches, 1) << "one of the two, never both";
    for (int tier : {22, 23})
      if (offered.count(tier)) branches_seen.insert(tier);
  }
  EXPECT_EQ(branches_seen, (std::set<int>{22, 23})) << "each build draws the branch again";
}

TEST_F(ShopInventory, ARerollOffersNoneOfTheBaseTiersJustOnOfferButKeepsTheFiles) {
  // Ten base tiers left: the reroll's list holds the four that were not on offer, and the files.
  global::Upgrades = {1, 5, 10, 12, 14, 16, 19, 22, 26};
  // Six of the ten base tiers and the files fill the seven rows. Excluding those six leaves four,
  // so the second list is shorter, at five upgrades.
  const ShopRows first = build();
  ASSERT_EQ(upgrade_rows(first).size(), 7u);
  const std::set<int> before = upgrade_ids(first);
  const ShopRows second = build(names_before_reroll(first));
  expect_sorted_then_reroll_and_back(second, true);
  std::set<int> after = upgrade_ids(second);
  EXPECT_TRUE(after.count(id(Upgrade::TillwicksFiles))) << "the files stay outside the exclusions";
  // The files were on offer before as well, so they must leave the set before it is counted and
  // checked for repeats.
  after.erase(id(Upgrade::TillwicksFiles));
  EXPECT_EQ(after.size(), 4u);
  for (int u : after) EXPECT_FALSE(before.count(u)) << u << " was just on offer";
}

TEST_F(ShopInventory, FewUpgradesLeftGiveAShortListAndNextTiersReturnOnlyWhenTheListWouldRunShort) {
  // Next tiers are not excluded by name when they are collected, only while the list is over its slots.
  global::Upgrades = kTopTiersButTheDice;
  global::Upgrades.push_back(id(Upgrade::TillwicksFiles));
  // The other families are finished and the files are owned, so the dice are the last candidate,
  // and excluding them by name empties the list of upgrades.
  const ShopRows few = build({"Fuzzy Dice"});
  EXPECT_EQ(few.size(), 2u) << "only Reroll and Back";
  expect_sorted_then_reroll_and_back(few, true);

  // Eleven owned tiers with one next tier each (the commander among them), every other family done.
  global::Upgrades = {1, 3, 6, 8, 11, 13, 16, 18, 20, 24, 27, 28, 29, 31, 32, 34, 37, 39, 40, 41};
  // The 31 among the owned ids is the commander, which has no next tier here, so ten of the eleven
  // remain and the seven slots do not limit them.
  const ShopRows all = build();
  EXPECT_EQ(upgrade_rows(all).size(), 10u) << "Upgrade Commander lists them all";
  // Swapping the commander for the dice brings the limit of seven slots back and adds the
  // commander as an eleventh candidate.
  std::replace(global::Upgrades.begin(), global::Upgrades.end(), 31, 30);  // the dice: the commander is next
  const ShopRows first = build();
  ASSERT_EQ(upgrade_rows(first).size(), 7u);
  const std::set<int> before = upgrade_ids(first);
  const ShopRows second = build(names_before_reroll(first));
  // Eleven rows, seven of them just offered: the pass removes four of them and stops at seven rows.
  const std::set<int> after = upgrade_ids(second);
  EXPECT_EQ(after.size(), 7u);
  int repeated = 0;
  // The four rows not offered before all stay, so three of the seven must be repeats.
  for (int u : after) repeated += static_cast<int>(before.count(u));
  EXPECT_EQ(repeated, 3);
}

// The owned lists are compared as vectors, so order counts: the tiers left keep their places and
// the new one goes last. With Head Start and Superfan owned, buying Head Start Plus gives
// Superfan, then Head Start Plus.
TEST_F(ShopInventory, APurchaseReplacesTheTiersBelowAndCountsInTheRecords) {
  struct Case {
    std::vector<int> owned;
    Upgrade bought;
    std::vector<int> after;
  };
  const Case cases[] = {
      {ids({Upgrade::Overcharge}), Upgrade::PowerHour, ids({Upgrade::PowerHour})},
      {ids({Upgrade::HeadStart, Upgrade::Superfan}), Upgrade::HeadStartPlus,
       ids({Upgrade::Superfan, Upgrade::HeadStartPlus})},
      {ids({Upgrade::Overcharge, Upgrade::CamRadar}), Upgrade::OverchargePlus,
       ids({Upgrade::CamRadar, Upgrade::OverchargePlus})},
      {ids({Upgrade::EarlyInvestmentPlus}), Upgrade::TastyInvestment, ids({Upgrade::TastyInvestment})},
      {{}, Upgrade::TillwicksFiles, ids({Upgrade::TillwicksFiles})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(id(c.bought));
    global::Upgrades = c.owned;
    global::UpgradeRecord.assign(51, 0);
    global::UpgradeRecord[static_cast<size_t>(id(c.bought))] = 2;  // bought in earlier runs
    game::record_purchase(id(c.bought));
    EXPECT_EQ(global::Upgrades, c.after);
    EXPECT_EQ(global::UpgradeRecord[static_cast<size_t>(id(c.bought))], 3);
    // Fifty of the 51 entries are still zero, so the purchase touched no other record, not even
    // that of the tier it replaced.
    EXPECT_EQ(std::count(global::UpgradeRecord.begin(), global::UpgradeRecord.end(), 0), 50);
  }
}

}  // namespace
