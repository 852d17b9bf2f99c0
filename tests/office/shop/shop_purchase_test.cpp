// Buying in the shop: the price a row charges, the checks of a click in their order with their texts,
// the payment and what each purchase makes, the Mimic Ball's rule, sold-out rows, the shopkeeper's
// restart, the night's purchase grade, the Unlimited Items cheat, and the rows of the items made elsewhere.
#include "office/shop/shop_purchase.h"
#include "named_ids.h"
#include "office/night/night_fixture.h"
#include "office/props/pickles.h"
#include "office/shop/items/ar_mask.h"
#include "office/shop/items/clocks.h"
#include "office/shop/items/death_coin.h"
#include "office/shop/items/golden_cupcake.h"
#include "office/shop/items/kings_prize.h"
#include "office/shop/items/laser_doors.h"
#include "office/shop/items/passive_items.h"
#include "office/shop/items/snowcone.h"
#include "office/shop/shop_support.h"
#include "office/shop/shopkeeper.h"

namespace shoptest {
namespace {

using game::Upgrade;

using game::monitor_system::kShop;

using game::oCogwell;
using game::oPickles;
using game::oShopItem_KingsPrize;

// Buys from the shop's rows with simulated clicks and checks the price charged, the refusal texts,
// the tokens paid and what each sale creates. A test starts the night with shop(), sets tokens,
// upgrades or row fields by hand, then calls buy(), which finds the row by its text and runs the
// frames of the click. Results are read from the globals, the rows and the instances in the world.
// Because a sold-out row disappears and a renamed row answers to its new text, the order of
// purchases and lookups within a test matters. The last test drives the built program in its own
// process instead.
class Purchase : public ShopTest {
 protected:
  // A numbered night with the monitor up on the shop.
  void shop(const std::function<void()>& prepare = {}) {
    // The night is set before prepare runs, so a test can override it, and upgrades or cheats
    // given there are in place when the room starts.
    start([&] {
      global::Night = 3;
      if (prepare) prepare();
    });
    open(kShop);
    // Sounds of opening the monitor and its tab are dropped, so starts() counts only what the
    // purchases play.
    clear_sounds();
  }
  void buy(const std::string& text) {
    game::oCamButtonShopItem* r = row(text);
    // A failed assertion here leaves only this helper, so the calling test goes on with its next
    // line without having clicked.
    ASSERT_NE(r, nullptr) << text;
    click(row_spot(*r));
  }
  game::oCamera* controller() { return rt::instance_first<game::oCamera>(); }
};

TEST_F(Purchase, ThePriceOfARowStepByStep) {
  shop();
  game::oCamButtonShopItem* r = row("Beartrap");
  struct Case {
    const char* name;
    double price, discount, speedup;
    int level;  // animatronic 25's, while its object is there
    int want;
  };
  // The expected values come from price x discount / ((1 + speedup) / 2), rounded with halves to
  // even, plus floor(price x level / 20), capped at 999. For example 35 at speed-up 6 is 35 / 3.5
  // = 10, and 25 x 0.9 at speed-up 2 is 22.5 / 1.5 = 15.
  const Case cases[] = {
      {"plain", 25, 1, 1, 0, 25},
      {"Employee Discount+ on 30: 22.5 rounds to even", 30, 0.75, 1, 0, 22},
      {"Employee Discount on 25", 25, 0.9, 1, 0, 22},  // 22.5 again
      {"a one-minute night divides by 3.5", 35, 1, 6, 0, 10},
      {"a two-minute night", 25, 0.9, 2, 0, 15},
      {"animatronic 25 at level 20 doubles", 10, 1, 1, 20, 20},
      {"animatronic 25 at level 10", 10, 1, 1, 10, 15},
      {"the surcharge is floored: 5 + floor(2.5)", 5, 1, 1, 10, 7},
      {"never above 999", 900, 1, 1, 20, 999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    r->Price = c.price;
    r->Discount = c.discount;
    global::NightSpeedup = c.speedup;
    global::AILevels[anim::Snerkle] = c.level;
    EXPECT_EQ(game::altered_price(*r), c.want);
  }
  // Without its object, animatronic 25's level adds nothing.
  rt::instance_destroy_all<oSnerkle>();
  // The level is still 20 from the last case, so a surcharge that ignored the missing object would
  // give 20 here instead of 10.
  r->Price = 10;
  r->Discount = 1;
  global::NightSpeedup = 1;
  EXPECT_EQ(game::altered_price(*r), 10);
  // The step keeps AlteredPrice up to date.
  r->Price = 40;
  // Calling altered_price directly doesn't show that the row uses it, so a frame is run and the
  // stored field read.
  h->run(1);
  EXPECT_EQ(r->AlteredPrice, 40);
}

// A speed-up of -1 makes the speed factor 0 (0 / 0 for a free row), below -1 negative, 0 halves it.
TEST_F(Purchase, APriceStaysFrom0ToTheMostTokensAtAnySpeedUpSetByHand) {
  shop();
  game::oCamButtonShopItem* r = row("Beartrap");
  ASSERT_NE(r, nullptr);
  struct Case {
    double speedup, price;
    // With the factor (1 + speedup) / 2, a speed-up of 0 turns 25 into 25 / 0.5 = 50 and 600 into
    // 1200, which is cut to 999. At -3 the factor is -1 and the result of -25 is raised to 0,
    // while -0.999999 gives a tiny positive factor and so a huge price, cut to 999.
    int want;
  } cases[] = {{-1, 25, 999}, {-1, 0, 0},    {-3, 25, 0},    {-1e300, 25, 0},
               {0, 25, 50},   {0, 600, 999}, {1e300, 25, 0}, {-0.999999, 25, 999}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.speedup) + " " + std::to_string(c.price));
    r->Price = c.price;
    r->Discount = 1;
    global::NightSpeedup = c.speedup;
    EXPECT_EQ(game::altered_price(*r), c.want);
  }
  global::NightSpeedup = -1;
  h->run(2);  // the rows' step prices them again
  EXPECT_EQ(r->AlteredPrice, 999);
  global::NightSpeedup = 1;
}

// An upgrade discount, animatronic 25's surcharge, a faster night and the free-items cheat are all
// in force at once, and the lumber must still cost exactly 20. The Deathcoin row is the
// counterpart that shows the cheat is really on.
TEST_F(Purchase, TheLumberCostsItsOwnPriceWhateverTheNight) {
  shop([] { global::Upgrades = upgrade_ids({Upgrade::EmployeeDiscountPlus}); });
  global::AILevels[anim::Snerkle] = 20;  // animatronic 25 runs the shop
  global::NightSpeedup = 3;
  game::oCamButtonShopItem* lumber = row("Pickles");
  // As the animatronic that wants it turns the row over.
  lumber->Text = "High-Quality Lumber";
  lumber->Price = 20;
  // The list is given its entries before one of them is switched on.
  global::Cheats.assign(8, false);
  cheat_slot(game::Cheat::UnlimitedItems) = true;
  EXPECT_EQ(game::altered_price(*lumber), 20);
  EXPECT_EQ(lumber->Stock, 1) << "the cheat leaves the lumber alone";
  EXPECT_EQ(game::altered_price(*row("Deathcoin")), 0);
  // No frame has run since the cheat was set, so the 99 comes from the altered_price call one line
  // up; the two checks can't be swapped.
  EXPECT_EQ(row("Deathcoin")->Stock, 99);
}

TEST_F(Purchase, ABatteryPackPaysItsPriceAndGivesTenPercentPower) {
  shop([] { global::Upgrades = upgrade_ids({Upgrade::EarlyInvestmentPlusPlus}); });  // 30 starter tokens
  ASSERT_EQ(global::Tokens, 30);
  double power = global::Power;
  buy("Battery Pack");
  EXPECT_EQ(global::Tokens, 20);
  EXPECT_NEAR(global::Power, power + 10, 0.1);
  EXPECT_EQ(row("Battery Pack")->Stock, 2);
  EXPECT_EQ(starts("sfxRegister"), 1);
  // Itemless stands at 2 while nothing has been bought, as the lumber's test shows, and goes to 1
  // with a purchase.
  EXPECT_EQ(controller()->Itemless, 1);
  EXPECT_EQ(ui()->ShopkeepAnim, 1) << "the shopkeeper's animation restarted";
  // The shopkeeper himself is made happy: 90 frames of reaction, two of which he has shown since.
  auto* keeper = rt::instance_first<oCogwell>();
  ASSERT_NE(keeper, nullptr);
  keeper->MaxHappyFrames = 90;
  buy("Battery Pack");
  EXPECT_EQ(keeper->HappyFrames, 88);
  global::Tokens = 0;
  // Cleared so that frames left from the purchase before can't be taken for a reaction to the
  // refused one.
  keeper->HappyFrames = 0;
  buy("Battery Pack");  // refused: no reaction
  EXPECT_EQ(keeper->HappyFrames, 0);
  // No upper cap on power (the row has one unit left).
  global::Tokens = 100;
  global::Power = 99;
  buy("Battery Pack");
  // 99 + 10 is 109; the slack of a tenth leaves room for power used during the frames of the
  // click.
  EXPECT_GT(global::Power, 108.9);
  EXPECT_EQ(row("Battery Pack"), nullptr);
}

TEST_F(Purchase, TheMimicBallCopiesTheLastItemAtHalfAsMuchAgain) {
  shop([] { global::Upgrades = upgrade_ids({Upgrade::Overstock}); });  // the Mimic Ball twice
  global::Tokens = 200;
  // The pointer is kept across purchases and is good only while the row has stock, so after the
  // second copy is bought the row is looked up by text instead.
  game::oCamButtonShopItem* mimic = row("Mimic Ball");
  buy("Golden Cupcake");
  // Price is the row's own price before discounts, here 22.5 rounded up; AlteredPrice, checked
  // after another frame, is what the player is charged.
  EXPECT_EQ(mimic->Price, 23) << "ceil(15 x 1.5)";
  EXPECT_EQ(mimic->MimicText, "Golden Cupcake");
  h->run(1);
  EXPECT_EQ(mimic->AlteredPrice, 23);
  buy("Mimic Ball");
  EXPECT_EQ(rt::instance_number<game::oShopItem_GoldenCupcake>(), 2) << "a duplicate";
  EXPECT_EQ(mimic->Price, 23) << "a Mimic purchase changes no Mimic Ball";
  EXPECT_EQ(mimic->MimicText, "Golden Cupcake");
  EXPECT_EQ(global::Tokens, 200 - 15 - 23);
  // The next purchase sets the rule again; the Mimic Ball follows it.
  buy("Beartrap");
  EXPECT_EQ(mimic->Price, 38) << "ceil(25 x 1.5)";
  buy("Mimic Ball");
  EXPECT_EQ(rt::instance_number<game::oShopItem_Beartrap>(), 2);
  EXPECT_EQ(row("Mimic Ball"), nullptr) << "sold out after its two units";
}

TEST_F(Purchase, ACupcakeIsWorthWhatItCost) {
  shop([] { global::Upgrades = upgrade_ids({Upgrade::EmployeeDiscountPlus}); });
  global::Tokens = 50;
  buy("Golden Cupcake");
  auto* cupcake = rt::instance_first<game::oShopItem_GoldenCupcake>();
  ASSERT_NE(cupcake, nullptr);
  EXPECT_NEAR(cupcake->Value, 11, 0.01) << "15 x 0.75 = 11.25 rounds to 11";
  // The value follows the 11 tokens paid, not the list price of 15. OriginalValue must match
  // exactly, while Value gets a hundredth of tolerance.
  EXPECT_EQ(cupcake->OriginalValue, 11);
  EXPECT_EQ(global::Tokens, 39);
}

TEST_F(Purchase, TheLastUnitTakesTheRowAwayAndTheOthersKeepTheirPlaces) {
  shop();
  global::Tokens = 100;
  // Names and positions are copied out first, since the Beartrap's row is gone after the purchase
  // and its pointer could no longer be read.
  std::vector<std::pair<std::string, double>> before;
  for (game::oCamButtonShopItem* r : game::shop_rows()) before.emplace_back(r->Text, r->x);
  buy("Beartrap");
  EXPECT_EQ(row("Beartrap"), nullptr);
  EXPECT_EQ(game::shop_rows().size(), 11u);
  for (const auto& [text, x] : before) {
    if (text != "Beartrap") {
      EXPECT_EQ(row(text)->x, x) << text;
    }
  }
  EXPECT_EQ(rt::instance_number<game::oShopItem_Beartrap>(), 1);
}

// Each refusal is provoked with 0 tokens, so whichever text appears tells which check came first:
// a missing item to mimic and an already running prize both win over the lack of tokens.
TEST_F(Purchase, TheChecksInTheirOrder) {
  shop();
  global::Tokens = 0;
  buy("Mimic Ball");
  EXPECT_EQ(row("Mimic Ball")->ErrorMessage, "No item to mimic!") << "before the tokens";
  EXPECT_GT(row("Mimic Ball")->ErrorTimer, 0.9);
  EXPECT_EQ(starts("sfxError"), 1);
  buy("Battery Pack");
  EXPECT_EQ(row("Battery Pack")->ErrorMessage, "Not enough tokens!");
  EXPECT_EQ(global::Tokens, 0);

  // A King's Prize running: its row and a Mimic Ball copying it are refused, tokens or not.
  rt::instance_create_depth<oShopItem_KingsPrize>(320, -32, 0);
  buy("King's Prize");
  EXPECT_EQ(row("King's Prize")->ErrorMessage, "Item already active!");
  // Set by hand because nothing has been bought in this test that the Mimic Ball could have picked
  // up.
  row("Mimic Ball")->MimicText = "King's Prize";
  buy("Mimic Ball");
  EXPECT_EQ(row("Mimic Ball")->ErrorMessage, "Item already active!");
  EXPECT_EQ(row("King's Prize")->Stock, 5);
}

TEST_F(Purchase, WithALoanThePlayerBuysIntoDebtUntilTheDebtIsTooDeep) {
  shop([] { global::Upgrades = upgrade_ids({Upgrade::GillicksLoan}); });  // a balance down to -15
  ASSERT_EQ(controller()->MinTokens, -15);
  global::Tokens = 12;
  buy("Beartrap");  // 12 + 15 = 27 covers 25
  EXPECT_EQ(global::Tokens, -13);
  EXPECT_EQ(rt::instance_number<game::oShopItem_Beartrap>(), 1);
  buy("Battery Pack");  // -13 + 15 = 2 does not cover 10
  // The text depends on the balance: at -13 the player already owes, so it speaks of debt, while
  // the refusal at 0 tokens further down uses the ordinary text.
  EXPECT_EQ(row("Battery Pack")->ErrorMessage, "Too much debt!");
  global::Tokens = 4;
  buy("Battery Pack");  // 4 + 15 = 19 covers 10
  EXPECT_EQ(global::Tokens, -6);
  global::Tokens = 0;
  buy("Distortion Clock");  // 15 does not cover 35, and nothing is owed
  EXPECT_EQ(row("Distortion Clock")->ErrorMessage, "Not enough tokens!");
  EXPECT_GT(row("Distortion Clock")->ErrorTimer, 0);
  EXPECT_EQ(global::Tokens, 0);
  EXPECT_EQ(rt::instance_number<game::oShopItem_DistortionClock>(), 0);
}

TEST_F(Purchase, AFullRowRefusesAllButTheClocksTheBatteryAndTheLumber) {
  shop();
  global::Tokens = 500;
  // The items are created directly, so the row fills up without touching tokens, stock or the
  // Mimic Ball.
  for (int i = 0; i < 4; ++i) rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  rt::instance_create_depth<oShopItem_KingsPrize>(320, -32, 0);  // a running prize counts
  ASSERT_EQ(game::get_item_amount(), 5);
  buy("Golden Cupcake");
  EXPECT_EQ(row("Golden Cupcake")->ErrorMessage, "Inventory full!");
  EXPECT_EQ(rt::instance_number<game::oShopItem_GoldenCupcake>(), 0);
  // Read after the refused cupcake, so the sum below covers just the three purchases that must
  // pass a full row: 10 + 5 + 35.
  double tokens = global::Tokens;
  buy("Battery Pack");
  buy("Rewind Clock");
  buy("Distortion Clock");
  EXPECT_EQ(global::Tokens, tokens - 10 - 5 - 35);
  game::oCamButtonShopItem* lumber = row("Pickles");
  lumber->Text = "High-Quality Lumber";
  lumber->Price = 5;
  buy("High-Quality Lumber");
  EXPECT_EQ(row("High-Quality Lumber"), nullptr) << "bought";
  // A Mimic Ball copying the battery ignores the limit too.
  row("Mimic Ball")->MimicText = "Battery Pack";
  row("Mimic Ball")->Price = 15;
  double power = global::Power;
  buy("Mimic Ball");
  EXPECT_NEAR(global::Power, power + 10, 0.1);
  // Clocks do not fill the row: with the prize gone there is room again.
  rt::instance_destroy_all<oShopItem_KingsPrize>();
  rt::instance_create_depth<game::oShopItem_RewindClock>(0, 0, 0);
  buy("Golden Cupcake");
  EXPECT_EQ(rt::instance_number<game::oShopItem_GoldenCupcake>(), 1);
}

TEST_F(Purchase, TheLumberLeavesTheMimicBallAndTheGradeAlone) {
  shop();
  global::Tokens = 50;
  game::oCamButtonShopItem* lumber = row("Pickles");
  lumber->Text = "High-Quality Lumber";
  lumber->Description = "Buy this to keep Gnawley happy.";
  lumber->Price = 5;
  buy("High-Quality Lumber");
  EXPECT_EQ(global::Tokens, 45);
  EXPECT_EQ(row("Mimic Ball")->MimicText, "NOTHING");
  EXPECT_EQ(row("Mimic Ball")->Price, 0);
  EXPECT_EQ(controller()->Itemless, 2) << "nothing counted as bought";
  // The shopkeeper's animation restarts for the lumber as for other sales; only the Mimic Ball's
  // rule and the Itemless grade pass it by.
  EXPECT_EQ(ui()->ShopkeepAnim, 1);
}

TEST_F(Purchase, TheRefusalTextStandsForSixtyDrawnFramesUnderThePointer) {
  shop();
  global::Tokens = 0;
  game::oCamButtonShopItem* battery = row("Battery Pack");
  buy("Battery Pack");  // the pointer stays on the row
  EXPECT_GT(battery->ErrorTimer, 0.9);
  // The click has already run 2 frames, so this reaches 59 of the 60, and the 3 after it go past
  // the end. The later check allows 1e-9 because repeated subtraction may not land exactly on 0.
  h->run(57);
  EXPECT_GT(battery->ErrorTimer, 0);
  h->run(3);
  EXPECT_LE(battery->ErrorTimer, 1e-9);
  buy("Battery Pack");
  h->mouse(600, 300);  // off the row: the text goes at once
  h->run(1);
  // Exactly 0, since leaving the row resets the timer; counting down for one frame would leave it
  // near 1.
  EXPECT_EQ(battery->ErrorTimer, 0);
}

TEST_F(Purchase, UnderTheUnlimitedItemsCheatEverythingIsFreeButTheLumberAndNoPickles) {
  shop([] {
    global::Cheats.assign(8, false);
    cheat_slot(game::Cheat::UnlimitedItems) = true;
  });
  global::Tokens = 0;
  // The rows take over the cheat's price and stock in their step, so a frame must pass before the
  // fields are read.
  h->run(1);
  for (game::oCamButtonShopItem* r : game::shop_rows()) {
    EXPECT_EQ(r->AlteredPrice, 0) << r->Text;
    EXPECT_EQ(r->Stock, 99) << r->Text;
  }
  buy("Beartrap");
  EXPECT_EQ(rt::instance_number<game::oShopItem_Beartrap>(), 1);
  EXPECT_EQ(row("Beartrap")->Stock, 99) << "never sold out";
  EXPECT_EQ(row("Mimic Ball")->Price, 0) << "ceil(0 x 1.5)";
  buy("Pickles");
  // The jar is refused although it costs 0, so this check doesn't depend on the balance.
  EXPECT_EQ(row("Pickles")->ErrorMessage, "No cheating!");
  EXPECT_EQ(rt::instance_number<oPickles>(), 0);
  game::oCamButtonShopItem* lumber = row("Pickles");
  lumber->Text = "High-Quality Lumber";
  lumber->Price = 5;
  buy("High-Quality Lumber");
  EXPECT_EQ(lumber->ErrorMessage, "Not enough tokens!") << "the lumber still costs";
  // At most five icons for 99 in stock.
  EXPECT_EQ(game::icon_pile_offsets(99), (std::vector<double>{-4, -2, 0, 2, 4}));
  // The icons lie 2 apart and centred on 0: with n = min(stock, 5), icon i sits at 2i - (n - 1),
  // which gives -1 and 1 for two.
  EXPECT_EQ(game::icon_pile_offsets(2), (std::vector<double>{-1, 1}));
}

TEST_F(Purchase, TheTimedItemsAndTheDeathCoinSellIntoTheRow) {
  shop();
  global::Tokens = 100;
  buy("Snowcone");
  buy("AR Mask");
  buy("Laser Doors");
  buy("Deathcoin");
  EXPECT_EQ(global::Tokens, 100 - 10 - 15 - 20 - 30);
  EXPECT_EQ(starts("sfxRegister"), 4);
  EXPECT_EQ(rt::instance_number<game::oShopItem_Snowcone>(), 1);
  EXPECT_EQ(rt::instance_number<game::oShopItem_ARMask>(), 1);
  EXPECT_EQ(rt::instance_number<game::oShopItem_LaserDoors>(), 1);
  EXPECT_EQ(rt::instance_number<game::oShopItem_DeathCoin>(), 1);
  EXPECT_EQ(game::get_item_amount(), 4);
  // Items queue from x = 88 in steps of 32, and the coin, bought fourth, heads for 88 + 96 = 184.
  EXPECT_EQ(rt::instance_first<game::oShopItem_DeathCoin>()->TargetX, 88 + 3 * 32);
  EXPECT_EQ(controller()->Itemless, 1);
  EXPECT_EQ(row("Mimic Ball")->MimicText, "Deathcoin");
}

TEST_F(Purchase, TheKingsPrizeAndThePicklesSell) {
  shop();
  global::Tokens = 1000;
  // The King's Prize, at its place above the screen.
  buy("King's Prize");
  auto* prize = rt::instance_first<oShopItem_KingsPrize>();
  ASSERT_NE(prize, nullptr);
  EXPECT_EQ(prize->x, 320);
  // The way from -32 to 32 is 64 and shrinks by a tenth each frame: after two frames 64 x 0.9 x
  // 0.9 = 51.84 is left, so y is -19.84.
  EXPECT_NEAR(prize->y, 32 - 64 * 0.81, 1e-9) << "dropping in from -32 for its first two frames";
  EXPECT_EQ(global::Tokens, 995);
  // Pickles: a jar on the wall, one beside the other, the trophy and the cheering.
  global::Tokens = 1000;
  // Two units are needed so that the row is still there for the second purchase; the jars cost 300
  // each, which leaves 400 of 1000.
  row("Pickles")->Stock = 2;
  buy("Pickles");
  buy("Pickles");
  std::vector<oPickles*> jars = rt::instances_of<oPickles>();
  ASSERT_EQ(jars.size(), 2u);
  EXPECT_EQ(jars[0]->x, 1150);
  EXPECT_NEAR(jars[0]->y, 750, 0.5);
  EXPECT_EQ(jars[1]->x, 1198);
  EXPECT_EQ(jars[0]->OriginalY, 750);
  EXPECT_EQ(jars[0]->layer, rt::World::get().layer_id("OnWall"));
  EXPECT_TRUE(earned(game::Trophy::BuyThePickles));
  EXPECT_EQ(starts("sfxChildrenCheering"), 2);
  EXPECT_EQ(global::Tokens, 400);
}

TEST(PurchaseBinary, StarterTokensBuyABatteryAndTheMimicBallAfterABeartrapIsTooDear) {
  std::string dir = rt::make_temp_dir("ng-buy-");
  // Each run rewrites the same script: two key taps first, then the given clicks, each line
  // starting with its frame. The program stops after 20 frames and returns the watched values as
  // JSON.
  auto run = [&](const std::string& clicks) {
    std::string script = dir + "/input.txt";
    if (FILE* f = std::fopen(script.c_str(), "w")) {
      std::fputs(("2 tap S\n4 tap E\n" + clicks).c_str(), f);
      std::fclose(f);
    }
    return nighttest::run_binary(
        dir, "--frames 20 --room Office --set Night=3 --set 'Upgrades=[22]' --input " + script,
        "Tokens,Power,oCamera.Itemless,oCamButtonShopItem.Text,oCamButtonShopItem.AlteredPrice,"
        "oCamButtonShopItem.ErrorMessage,oCamButtonShopItem.ErrorTimer,oCamButtonShopItem.MimicText,"
        "instances");
  };
  nlohmann::json battery = run("6 click left 174 74\n");
  EXPECT_EQ(battery["Tokens"], 20) << battery.dump();
  EXPECT_GT(battery["Power"].get<double>(), 109.5);
  EXPECT_EQ(battery["oCamera.Itemless"], 1);
  EXPECT_EQ(battery["oCamButtonShopItem.ErrorTimer"], 0) << "the Mimic Ball's row was not clicked";
  // The Beartrap leaves 30 - 25 = 5 tokens, too few for the Mimic Ball at 38. Its click comes at
  // frame 10 of 20, so the 60-frame refusal text is still up at the end.
  nlohmann::json trap = run("6 click left 126 138\n10 click left 30 74\n");
  EXPECT_EQ(trap["Tokens"], 5) << trap.dump();
  EXPECT_EQ(trap["oCamButtonShopItem.Text"], "Mimic Ball");
  EXPECT_EQ(trap["oCamButtonShopItem.MimicText"], "Beartrap");
  EXPECT_EQ(trap["oCamButtonShopItem.AlteredPrice"], 38);
  EXPECT_EQ(trap["oCamButtonShopItem.ErrorMessage"], "Not enough tokens!");
  EXPECT_GT(trap["oCamButtonShopItem.ErrorTimer"], 0) << "the refusal is showing";
  EXPECT_EQ(trap["instances"]["oShopItem_Beartrap"], 1);
  EXPECT_EQ(trap["oCamera.Itemless"], 1);
  rt::remove_tree(dir);
}

}  // namespace
}  // namespace shoptest
