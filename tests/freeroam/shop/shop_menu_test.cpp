// The upgrade menu through the real frame loop, over a keeper in a plain room with the location camera:
// moving and wrapping, the Yes/No box, purchases and what they do to the run and the keeper's list, the
// refusals, rerolls, and the keeper's scenes opening and closing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialogue/box/text_box.h"
#include "foundation/input_slots.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "freeroam/maze_rig.h"
#include "freeroam/shop/interaction_shop.h"
#include "freeroam/shop/shop_menu.h"
#include "run/upgrades.h"
#include "runtime/math.h"
#include "scenes/game_text.h"

namespace {

using game::oInteraction_Shop;
using game::oShopMenu;
using game::ShopRow;
using game::ShopRows;
using game::Upgrade;
using namespace mazetest;

int id(Upgrade u) {
  return static_cast<int>(u);
}

// Builds a row as the keeper's list would hold it. The price goes through calc_price at the time
// of the call, so the difficulty has to be set first; SetUp chooses Normal, where price and base
// agree.
ShopRow row_of(Upgrade u) {
  const game::UpgradeRecord r = game::get_upgrades(id(u));
  return ShopRow{r.Name, r.Desc, game::calc_price(r.Price), id(u)};
}

// Drives the menu by key taps and whole frames. SetUp gives each test 100 dollars, no upgrades and
// an empty record, and places the location camera, without which the menu ignores its keys. The
// keeper owns the list that the menu shows, so tests change that list directly and watch the menu
// follow.
class ShopMenu : public MazeRig {
 protected:
  void SetUp() override {
    MazeRig::SetUp();
    global::Difficulty = game::difficulty::kNormal;
    global::Upgrades.clear();
    global::UpgradeRecord.assign(51, 0);
    global::RunEarnings = 100;
    place_camera(1000, 1000);
  }
  void TearDown() override { global::Upgrades.clear(); }

  // A keeper with its first list built; with rows given, those rows replace it.
  oInteraction_Shop* keeper(const ShopRows& rows = {}) {
    // Creation already runs the first build, so the reroll count and price come from it even when
    // the rows are replaced afterwards. An empty argument means the built list stays.
    auto* k = rt::instance_create_depth<oInteraction_Shop>(900, 1000, 0);
    if (!rows.empty()) k->ShopInventory = rows;
    return k;
  }
  // The frame lets the menu take its first step before a test sends a key or reads its fields.
  oShopMenu* open_menu() {
    auto* m = rt::instance_create_depth<oShopMenu>(0, 0, 0);
    h.run(1);
    return m;
  }
  // Taps the slot's key, runs the frame that sees it and one more, so that the next tap is a new press.
  void press(int slot) {
    h.tap(game::input_binding(slot));
    h.run(2);
  }
  void up() { press(game::slot::Up); }
  void down() { press(game::slot::Down); }
  void confirm() { press(game::slot::Confirm); }
  // Confirms the highlighted row, then Yes (or No).
  void buy_selected(bool yes = true) {
    // The first confirm raises the box, which starts on Yes; while it is up, Down changes the
    // answer and leaves the highlighted row alone. If the row is refused, the ASSERT ends this
    // helper but not the calling test.
    confirm();
    ASSERT_TRUE(menu()->WaitForConfirm);
    if (!yes) down();
    confirm();
  }
  // Looks the instance up at each call, so the result is null once the menu has closed.
  static oShopMenu* menu() { return rt::instance_first<oShopMenu>(); }
  // Counts starts since the trace was last cleared, so a test clears it just before the steps it
  // wants to count.
  static int sounds(const std::string& name) {
    int n = 0;
    for (const auto& r : rt::audio::trace()) n += r.start && r.name == name;
    return n;
  }
  // Gives -1 when no row has the name. select taps Down until it reaches its row, so it must be
  // given an index that is in the list.
  static int index_of(const ShopRows& rows, const std::string& name) {
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].Name == name) return static_cast<int>(i);
    return -1;
  }
  // Moves the highlight down to a row.
  void select(int row) {
    while (menu()->SelectedOption != row) down();
  }
};

TEST_F(ShopMenu, AKeeperStartsAVisitWithItsListBuiltAndNoStoryHeard) {
  struct Case {
    std::vector<int> owned;
    int reroll_price;  // the next reroll's base after the first build
    double reroll_row;
  };
  for (const Case& c : {Case{{}, 3, 3}, Case{{id(Upgrade::FuzzyDice)}, 0, 0}}) {
    SCOPED_TRACE(c.owned.size());
    // Set before the keeper is made, because creation builds the list from what the run owns.
    global::Upgrades = c.owned;
    auto* k = keeper();
    EXPECT_EQ(k->Text, "Shop");
    EXPECT_EQ(k->AnimatronicID, 48);
    EXPECT_EQ(k->Rerolls, 0);
    EXPECT_EQ(k->RerollPrice, c.reroll_price);
    EXPECT_EQ(k->ShopInventory[k->ShopInventory.size() - 2].Price, c.reroll_row);
    EXPECT_FALSE(k->HeardStory);
    // Leaves a single keeper for the next case.
    rt::instance_destroy(k);
  }
  // The room's values replace the defaults; a story flag set beforehand does not survive creation.
  auto* placed = rt::instance_create_depth<oInteraction_Shop>(0, 0, 0, [](oInteraction_Shop* k) {
    k->Text = "Shop_Intro";
    k->DepthOffset = 10;
    k->HeardStory = true;
  });
  // The values given at creation are there when the height is worked out: 72 for the tile and 10
  // of depth offset make 82.
  EXPECT_EQ(placed->Text, "Shop_Intro");
  EXPECT_EQ(placed->Height, 82) << "the keeper's tile stands 72 high, over its depth offset";
  EXPECT_FALSE(placed->HeardStory);
}

TEST_F(ShopMenu, UpOnTheFirstRowHighlightsBackAndDownOnBackTheFirst) {
  oInteraction_Shop* k = keeper();
  oShopMenu* m = open_menu();
  const int last = static_cast<int>(k->ShopInventory.size()) - 1;
  // Cleared after the menu has opened, so the trace holds just the three moves, both wraps among
  // them.
  rt::audio::clear_trace();
  up();
  EXPECT_EQ(m->SelectedOption, last);
  down();
  EXPECT_EQ(m->SelectedOption, 0);
  down();
  EXPECT_EQ(m->SelectedOption, 1);
  EXPECT_EQ(sounds("sfxBump"), 3) << "a bump at every move";
  EXPECT_EQ(m->OptionPositions.size(), k->ShopInventory.size()) << "an offset for every row";
}

// The five rows are put in by hand so that row numbers and prices are known. Answering No on row 1
// must change neither money nor highlight, so select(2) after it is one step down.
TEST_F(ShopMenu, APurchaseTakesThePriceRecordsItAndReturnsToTheFirstRowButNoKeepsTheRow) {
  oInteraction_Shop* k = keeper({row_of(Upgrade::BackdoorTrading), row_of(Upgrade::Superfan),
                                 row_of(Upgrade::CamRadar), {"Reroll", "Reset the shop's inventory.", 3, -1},
                                 {"Back", "", 0, -1}});
  oShopMenu* m = open_menu();
  select(1);
  buy_selected(false);
  EXPECT_FALSE(m->WaitForConfirm);
  EXPECT_EQ(m->SelectedOption, 1) << "No leaves the highlight where it was";
  EXPECT_EQ(global::RunEarnings, 100);
  EXPECT_TRUE(global::Upgrades.empty());

  // The sounds of the refused answer are dropped here, so the counts below belong to the purchase.
  rt::audio::clear_trace();
  select(2);
  buy_selected();
  EXPECT_FALSE(m->WaitForConfirm);
  EXPECT_EQ(m->SelectedOption, 0);
  // Cam Radar costs 18 on Normal, which leaves 82 of the 100.
  EXPECT_EQ(global::RunEarnings, 82);
  EXPECT_EQ(global::Upgrades, std::vector<int>{id(Upgrade::CamRadar)});
  EXPECT_EQ(global::UpgradeRecord[static_cast<size_t>(id(Upgrade::CamRadar))], 1);
  EXPECT_EQ(index_of(k->ShopInventory, "Cam Radar"), -1) << "its row goes";
  // One row goes from the five and the others stay, so an ordinary purchase does not draw a new
  // list.
  EXPECT_EQ(k->ShopInventory.size(), 4u);
  EXPECT_EQ(sounds("sfxRegister"), 1);
  EXPECT_EQ(sounds("sfxCamSwitch"), 2) << "one for each confirm";
}

// Superfan costs 16. The summed amount falls just short of that in floating point, so the
// comparison needs a small tolerance, and the money left must still come out as exactly 0 instead
// of a tiny negative rest. The refusal comes at the first confirm: the error sounds and no box is
// raised.
TEST_F(ShopMenu, ARowCostingMoreThanTheMoneyIsRefusedButOneEqualToItIsBought) {
  struct Case {
    double earnings;
    Upgrade upgrade;
    bool bought;
    double left;
  };
  const Case cases[] = {
      {16, Upgrade::Superfan, true, 0},
      {15.5, Upgrade::Superfan, false, 15.5},
      {0.1 + 0.2 + 15.7, Upgrade::Superfan, true, 0},  // 16 as summed, a hair under
      {0, Upgrade::Superfan, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.earnings);
    global::Upgrades.clear();
    global::RunEarnings = c.earnings;
    oInteraction_Shop* k = keeper({row_of(c.upgrade), {"Reroll", "Reset the shop's inventory.", 3, -1},
                                   {"Back", "", 0, -1}});
    oShopMenu* m = open_menu();
    rt::audio::clear_trace();
    confirm();
    EXPECT_EQ(m->WaitForConfirm, c.bought);
    EXPECT_EQ(sounds("sfxError"), c.bought ? 0 : 1);
    // A refused row has no question to answer; another confirm would just try the row again.
    if (c.bought) confirm();
    EXPECT_EQ(global::RunEarnings, c.left);
    EXPECT_EQ(global::Upgrades.size(), c.bought ? 1u : 0u);
    // The menu and its keeper both go before the next case, as menu() returns the first instance
    // it finds.
    m->close();
    rt::instance_destroy(k);
    h.run(1);
  }
}

// A price of 0 is still compared with the money: 0 covers it and -2.5 does not. Back skips the
// comparison, which the -10 set further down shows in both passes.
TEST_F(ShopMenu, AFreeRerollIsRefusedOnlyWhileTheMoneyIsBelowZeroAndBackNever) {
  for (double earnings : {-2.5, 0.0}) {
    SCOPED_TRACE(earnings);
    global::RunEarnings = earnings;
    oInteraction_Shop* k = keeper({{"Reroll", "Reset the shop's inventory.", 0, -1}, {"Back", "", 0, -1}});
    oShopMenu* m = open_menu();
    confirm();
    EXPECT_EQ(m->WaitForConfirm, earnings >= 0);
    if (m->WaitForConfirm) {
      confirm();
      // The count was 0 from the build at the keeper's creation, although the rows were replaced
      // after it.
      EXPECT_EQ(k->Rerolls, 1) << "the reroll built the list again";
    }
    global::RunEarnings = -10;
    // The index is worked out afresh because an accepted reroll has replaced the two rows with a
    // longer list, while a refused one has left Back at row 1.
    select(static_cast<int>(k->ShopInventory.size()) - 1);
    confirm();
    EXPECT_FALSE(rt::instance_exists<oShopMenu>()) << "Back closes the menu whatever the money";
    rt::instance_destroy(k);
    h.run(1);
  }
}

// This purchase does more than take its row away: the list grows from three rows to twenty, and
// the dice leave the owned upgrades as the tier below.
TEST_F(ShopMenu, BuyingUpgradeCommanderRebuildsTheWholeListWithoutARerollAndDropsFuzzyDice) {
  global::Upgrades = {id(Upgrade::FuzzyDice)};
  oInteraction_Shop* k = keeper({row_of(Upgrade::UpgradeCommander), {"Reroll", "Reset the shop's inventory.", 0, -1},
                                 {"Back", "", 0, -1}});
  open_menu();
  buy_selected();
  EXPECT_EQ(global::Upgrades, std::vector<int>{id(Upgrade::UpgradeCommander)});
  EXPECT_EQ(index_of(k->ShopInventory, "Reroll"), -1);
  EXPECT_EQ(k->ShopInventory.back().Name, "Back");
  EXPECT_EQ(k->ShopInventory.size(), 20u) << "the eighteen base tiers left, the files and Back";
  // Compares addresses, so a copy with equal rows would fail.
  EXPECT_EQ(&menu()->rows(), &k->ShopInventory) << "the menu shows the keeper's own list";
}

// Without a reroll first, the dice bring both the row's price and the stored base down to 0. After
// one reroll the base has gone from 3 to 6, and buying the dice leaves both at 6.
TEST_F(ShopMenu, FuzzyDiceBoughtBeforeAnyRerollMakesTheRerollFreeAtOnceButNotAfterOne) {
  for (bool rerolled_first : {false, true}) {
    SCOPED_TRACE(rerolled_first);
    global::Upgrades.clear();
    global::RunEarnings = 100;
    oInteraction_Shop* k = keeper();
    oShopMenu* m = open_menu();
    if (rerolled_first) {
      select(index_of(k->ShopInventory, "Reroll"));
      buy_selected();
      EXPECT_EQ(global::RunEarnings, 97);
      EXPECT_EQ(k->Rerolls, 1);
    }
    // Put the dice first, as a list may show it.
    k->ShopInventory.insert(k->ShopInventory.begin(), row_of(Upgrade::FuzzyDice));
    // The offsets are kept one to a row, and the inserted row has shifted the others by one, so
    // the old offsets no longer match.
    m->OptionPositions.clear();
    const double reroll_before = k->ShopInventory[k->ShopInventory.size() - 2].Price;
    select(0);
    buy_selected();
    // Taken after the purchase, since removing a row from the vector moves the later ones and
    // spoils earlier references to them.
    const ShopRow& reroll = k->ShopInventory[k->ShopInventory.size() - 2];
    ASSERT_EQ(reroll.Name, "Reroll");
    EXPECT_EQ(reroll.Price, rerolled_first ? reroll_before : 0);
    EXPECT_EQ(k->RerollPrice, rerolled_first ? 6 : 0);
    m->close();
    rt::instance_destroy(k);
    h.run(1);
  }
}

TEST_F(ShopMenu, BuyingATierAboveRemovesTheOneBelowAndPutsTheNewOneLast) {
  global::Upgrades = {id(Upgrade::Overcharge), id(Upgrade::Superfan)};
  oInteraction_Shop* k =
      keeper({row_of(Upgrade::OverchargePlus), {"Reroll", "Reset the shop's inventory.", 3, -1}, {"Back", "", 0, -1}});
  open_menu();
  buy_selected();
  EXPECT_EQ(global::Upgrades, (std::vector<int>{id(Upgrade::Superfan), id(Upgrade::OverchargePlus)}));
  // Bought again in a later run, it counts again.
  global::Upgrades.clear();
  // The purchase took the first row away and put the highlight back on row 0, so the new front row
  // can be bought without moving. The record outlives the cleared upgrades and reaches 2.
  k->ShopInventory.insert(k->ShopInventory.begin(), row_of(Upgrade::OverchargePlus));
  buy_selected();
  EXPECT_EQ(global::UpgradeRecord[static_cast<size_t>(id(Upgrade::OverchargePlus))], 2);
}

// The first list shows six of the nineteen base tiers and the files. Thirteen are left for the
// reroll's six slots, so none of the six has to come back. The files are kept out of the shown
// names because they stay on offer.
TEST_F(ShopMenu, ARerollRebuildsFromTheRowsBeforeItAndKeepsTheFiles) {
  oInteraction_Shop* k = keeper();
  oShopMenu* m = open_menu();
  std::vector<std::string> shown;
  for (const ShopRow& r : k->ShopInventory)
    if (r.is_upgrade() && r.ID != id(Upgrade::TillwicksFiles)) shown.push_back(r.Name);
  select(index_of(k->ShopInventory, "Reroll"));
  confirm();
  EXPECT_EQ(m->description(), "Reroll the shop's selection for $3.00?");
  confirm();
  EXPECT_EQ(global::RunEarnings, 97);
  EXPECT_EQ(k->Rerolls, 1);
  EXPECT_NE(index_of(k->ShopInventory, "Tillwick's Files"), -1);
  for (const std::string& name : shown) EXPECT_EQ(index_of(k->ShopInventory, name), -1) << name;
  // Normal leaves the base unchanged, so the row shows 3 plus 3.
  EXPECT_EQ(k->ShopInventory[k->ShopInventory.size() - 2].Price, 6) << "the next reroll";
  EXPECT_EQ(m->SelectedOption, 0);
}

TEST_F(ShopMenu, TheDescriptionBoxShowsTheRowsTextOrTheQuestion) {
  keeper({row_of(Upgrade::Superfan), {"Reroll", "Reset the shop's inventory.", 4.5, -1}, {"Back", "", 0, -1}});
  oShopMenu* m = open_menu();
  EXPECT_EQ(m->description(), "The fan cools down the office faster.");
  confirm();
  EXPECT_EQ(m->description(), "Buy this item for $16.00?");
  // With the box up, Down sets ConfirmOption, where true stands for No. The confirm after it
  // closes the box with the highlight still on the first row, so the next Down reaches Reroll.
  down();
  EXPECT_TRUE(m->ConfirmOption) << "up or down flips to No";
  confirm();
  down();
  EXPECT_EQ(m->description(), "Reset the shop's inventory.");
  down();
  EXPECT_EQ(m->description(), "");
}

// Lines are 32 apart and the highlight line is the fourth, so the settled scroll is the row less
// three, times 32: row 0 gives -96 and row 5 gives 64. The long runs of frames let the easing come
// within the tolerances.
TEST_F(ShopMenu, TheRowsEaseInToTheirOffsetsAndTheListScrollsAroundTheFourthLine) {
  oInteraction_Shop* k = keeper();
  oShopMenu* m = open_menu();
  EXPECT_NEAR(m->FadeIn, 0.9, 1e-9) << "a tenth off in the first frame";
  h.run(120);
  const size_t n = k->ShopInventory.size();
  for (size_t o = 0; o + 2 < n; ++o) EXPECT_NEAR(m->OptionPositions[o], 40, 0.01) << o;
  EXPECT_LT(m->OptionPositions[n - 2], 21) << "Reroll: set back to 16 before every draw, it never gets far";
  EXPECT_NEAR(m->OptionPositions[n - 1], 16, 0.01) << "Back";
  EXPECT_NEAR(m->OptionYOffset, -96, 0.01) << "row 0 sits three lines below the highlight line";
  select(5);
  h.run(120);
  EXPECT_NEAR(m->OptionYOffset, 64, 0.01);
  EXPECT_LT(m->FadeIn, 0.001);
  EXPECT_NEAR(m->ConfirmBoxOffset, 180, 0.01) << "lowered while browsing";
  confirm();
  h.run(120);
  EXPECT_NEAR(m->ConfirmBoxOffset, 0, 0.01) << "up while asking";
  down();
  h.run(30);
  // The hand rests one line of 32 lower for No than for Yes.
  EXPECT_NEAR(m->ConfirmHandY, 32, 0.01) << "the hand on No";
}

TEST_F(ShopMenu, WithoutTheLocationCameraTheMenuDoesNothing) {
  oInteraction_Shop* k = keeper();
  // Destroyed before the menu opens, so not even its first step runs, and FadeIn keeps its
  // starting value of 1.
  rt::instance_destroy(camera);
  oShopMenu* m = open_menu();
  down();
  confirm();
  EXPECT_EQ(m->SelectedOption, 0);
  EXPECT_FALSE(m->WaitForConfirm);
  EXPECT_EQ(m->FadeIn, 1);
  // Seven upgrades, Reroll and Back: the first list as it was built.
  EXPECT_EQ(k->ShopInventory.size(), 9u);
}

TEST_F(ShopMenu, TheMenuPausesEveryBoxAndBackLetsThemAllGo) {
  keeper();
  auto* a = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
  auto* b = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
  a->add_page("", "");
  a->add_page("Wait.", "");
  b->add_page("", "");
  b->add_page("Wait.", "");
  oShopMenu* m = open_menu();
  EXPECT_TRUE(a->ExternalPause && b->ExternalPause);
  // Up from the first row wraps to Back, which closes the menu at the first confirm without a
  // question.
  up();
  confirm();
  EXPECT_FALSE(rt::instance_exists<oShopMenu>());
  EXPECT_FALSE(a->ExternalPause || b->ExternalPause);
  (void)m;
}

// With no keeper to lend a list, the menu still has one row, so it can be left by a confirm on row
// 0.
TEST_F(ShopMenu, WithoutAKeeperTheMenuOffersOnlyBack) {
  oShopMenu* m = open_menu();
  ASSERT_EQ(m->rows().size(), 1u);
  EXPECT_EQ(m->rows()[0].Name, "Back");
  confirm();
  EXPECT_FALSE(rt::instance_exists<oShopMenu>());
}

// Follows the whole path: the keeper's text fills the box, its first choice opens the menu, a
// purchase is made while the box is paused, and Back lets the box turn its page.
TEST_F(ShopMenu, TheKeepersSceneOpensTheMenuWhichBuysTheCheapestRowAndBackLetsTheBoxGoOn) {
  global::RunEarnings = 50;
  oInteraction_Shop* k = keeper();
  auto* box = rt::instance_create_depth<game::oTextBox>(0, 0, 0);
  game::game_text(*box, k->Text);
  // Waits for the choices to be typed out, but for no more than 600 frames, so a box that gets
  // stuck ends in a failed check instead of a hang.
  for (int f = 0; f < 600 && !(box->TextPage >= 1 && box->fully_typed()); ++f) h.run(1);
  ASSERT_EQ(box->TextOption.front(), "Buy Upgrades");
  box->TextOptionPosition = 0;
  confirm();
  for (int f = 0; f < 30 && !menu(); ++f) h.run(1);
  ASSERT_NE(menu(), nullptr) << "Buy Upgrades opens the menu";
  EXPECT_TRUE(box->ExternalPause);
  const int page = box->TextPage;
  // A copy, because the purchase removes this row from the list and the checks after it still need
  // its price and id.
  const ShopRow cheapest = k->ShopInventory.front();
  for (const ShopRow& r : k->ShopInventory) {
    // Reroll and Back are left out of the comparison, as they stand last whatever they cost;
    // Back's 0 would undercut the first row.
    EXPECT_TRUE(!r.is_upgrade() || cheapest.Price <= r.Price) << r.Name;
  }
  buy_selected();
  EXPECT_EQ(global::RunEarnings, 50 - cheapest.Price);
  EXPECT_EQ(global::Upgrades, std::vector<int>{cheapest.ID});
  EXPECT_EQ(box->TextPage, page) << "the box waits while the menu is open";
  // The purchase put the highlight back on row 0, so one Up is enough to reach Back.
  up();
  confirm();
  EXPECT_FALSE(rt::instance_exists<oShopMenu>());
  for (int f = 0; f < 30 && box->TextPage == page; ++f) h.run(1);
  EXPECT_EQ(box->TextPage, page + 1) << "the page after the menu: anything else?";
  for (int f = 0; f < 600 && !box->fully_typed(); ++f) h.run(1);
  EXPECT_EQ(box->TextOption.front(), "Buy Upgrades") << "the shop's choices again";
}

}  // namespace
