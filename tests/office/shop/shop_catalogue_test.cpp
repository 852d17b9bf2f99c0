// The shop's catalogue as the monitor builds it at night start: the twelve rows with their texts, prices,
// stock and places, the duration text, the challenges' removals, the overstock bonus; and the shopkeeper's
// slot under animatronic 25.
#include "foundation/run_predicates.h"
#include "named_ids.h"
#include "office/night/night_fixture.h"
#include "office/shop/shop_support.h"

namespace shoptest {
namespace {

using game::Upgrade;

using game::monitor_system::kShop;

// The values expected of one row in a night at normal speed with no upgrades; the tests below add
// the overstock bonus to stock themselves.
struct Row {
  const char* text;
  const char* description;
  double price;
  int stock;
};
// The order matters: a row's index here is also its place on the monitor, and the challenge test
// names the removed rows by index, 2 for the Rewind Clock and 10 for the Distortion Clock. The
// texts that say "an hour" hold only while NightSpeedup is 1.
const Row kCatalogue[12] = {
    {"Mimic Ball", "Gives you a duplicate of the last purchased item.", 0, 1},
    {"King's Prize", "Does...something.", 5, 5},
    {"Rewind Clock", "Winds the clock back an hour.", 5, 2},
    {"Battery Pack", "Restores 10% of your power.", 10, 3},
    {"Snowcone", "Keeps the office at its lowest possible temperature for an hour.", 10, 2},
    {"Golden Cupcake", "Increases in value over time. Click it to sell it back for tokens.", 15, 2},
    {"AR Mask", "Will make all animatronics behave as if you have the mask on for an hour.", 15, 2},
    {"Laser Doors", "Blocks off both doors for an hour.", 20, 2},
    {"Beartrap", "Blocks and resets the next animatronic who tries to jumpscare you.", 25, 1},
    {"Deathcoin", "Completely deactivate an animatronic of your choice for the rest of the night.", 30, 1},
    {"Distortion Clock", "Skip an hour of the night.", 35, 2},
    {"Pickles", "Happiness +1.", 300, 1},
};

class Catalogue : public ShopTest {
 protected:
  // Keeps the started sounds whose names begin with the voice prefix, in the order they were
  // started, so a test can count the lines and see which one was played.
  static std::vector<std::string> snerkle_lines() {
    std::vector<std::string> out;
    for (const std::string& s : started_sounds())
      if (s.rfind("voc_Snerkle_", 0) == 0) out.push_back(s);
    return out;
  }
  // The monitor position of catalogue place i.
  static std::pair<double, double> place(int i) { return {6 + 48.0 * (i % 6), 50 + 64.0 * (i / 6)}; }
};

TEST_F(Catalogue, TwelveRowsInTwoLinesOfSixWithTheirTextsPricesAndStock) {
  start([] { global::Night = 3; });
  std::vector<game::oCamButtonShopItem*> rows = game::shop_rows();
  ASSERT_EQ(rows.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(kCatalogue[i].text);
    const game::oCamButtonShopItem& r = *rows[static_cast<size_t>(i)];
    EXPECT_EQ(r.Text, kCatalogue[i].text);
    EXPECT_EQ(r.Description, kCatalogue[i].description);
    EXPECT_EQ(r.Price, kCatalogue[i].price);
    EXPECT_EQ(r.Stock, kCatalogue[i].stock);
    // The column is i % 6 and the line is i / 6 in whole numbers, so row 7, the Laser Doors, is
    // expected at 6 + 48 = 54 across and 50 + 64 = 114 down.
    EXPECT_EQ(std::pair(mx(r), my_base(r.BaseY)), place(i));
    EXPECT_EQ(r.depth, -1);
    EXPECT_EQ(r.MimicText, "NOTHING");
    EXPECT_EQ(r.ErrorMessage, "Not enough tokens!");
    EXPECT_EQ(r.Discount, 1);
    rt::Mask m = rt::instance_mask(r);
    EXPECT_EQ(std::pair(m.left, m.top), std::pair(r.x, r.y)) << "the hit box is the window";
    EXPECT_NEAR(m.right - m.left, 48, 1);
    EXPECT_NEAR(m.bottom - m.top, 48, 1);
    // BaseY is the resting place and y the current one. While the shop page is closed the two
    // differ by 360, and the check after open wants them equal, so place checks elsewhere use
    // BaseY and need no open page.
    EXPECT_EQ(my_base(r.y), my_base(r.BaseY) + 360) << "below the monitor off the shop page";
  }
  open(kShop);
  for (game::oCamButtonShopItem* r : rows) EXPECT_EQ(r->y, r->BaseY);
}

TEST_F(Catalogue, TheOverstockUpgradesAddToEveryRow) {
  // The bonuses do not add up: Overstock alone gives 1, Overstock+ gives 2, and both together
  // still give 2, not 3. The case without upgrades comes last, which the check after the loop
  // relies on.
  for (auto [upgrades, bonus] :
       {std::pair{std::vector<Upgrade>{Upgrade::Overstock}, 1},
        std::pair{std::vector<Upgrade>{Upgrade::OverstockPlus}, 2},
        std::pair{std::vector<Upgrade>{Upgrade::Overstock, Upgrade::OverstockPlus}, 2},
        std::pair{std::vector<Upgrade>{}, 0}}) {
    // The list is copied into a capture of its own, because C++17 does not let a lambda capture a
    // structured binding by name.
    start([u = upgrades] { global::Upgrades = upgrade_ids(u); });
    SCOPED_TRACE(bonus);
    for (const Row& c : kCatalogue) EXPECT_EQ(row(c.text)->Stock, c.stock + bonus) << c.text;
  }
  // The cases of the rules: Overstock+ gives the Mimic Ball 3 and the King's Prize 7.
  EXPECT_EQ(row("Mimic Ball")->Stock, 1);
  // The night left by the loop has no upgrades, so it showed the plain stock of 1. A new night is
  // needed for the bonus: 1 + 2 = 3 and 5 + 2 = 7.
  start([] { global::Upgrades = upgrade_ids({Upgrade::OverstockPlus}); });
  EXPECT_EQ(row("Mimic Ball")->Stock, 3);
  EXPECT_EQ(row("King's Prize")->Stock, 7);
}

TEST_F(Catalogue, TwoChallengesTakeAClockAwayAndTheOtherRowsKeepTheirPlaces) {
  // The second value is the index in kCatalogue of the row that the challenge removes.
  for (auto [title, gone] : {std::pair{"The Hexlark Shuffle", 10}, std::pair{"Minute 2 Win It", 2}}) {
    SCOPED_TRACE(title);
    // The title is set before Office is entered, together with a custom night, so both are in
    // place when the rows are created.
    start([t = std::string(title)] {
      global::Night = game::NightValue::Custom();
      global::ChallengeTitle = t;
    });
    std::vector<game::oCamButtonShopItem*> rows = game::shop_rows();
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(row(kCatalogue[gone].text), nullptr);
    // The loop counts through the full catalogue, so each remaining row is held to its old index.
    // With row 2 gone, the Battery Pack must still stand at place 3, which is 150 across and 50
    // down, and not move up to 102.
    for (int i = 0; i < 12; ++i) {
      if (i == gone) continue;
      game::oCamButtonShopItem* r = row(kCatalogue[i].text);
      ASSERT_NE(r, nullptr) << kCatalogue[i].text;
      EXPECT_EQ(std::pair(mx(*r), my_base(r->BaseY)), place(i)) << kCatalogue[i].text;
    }
    // Nothing stands where the removed row would.
    auto [gx, gy] = place(gone);
    for (game::oCamButtonShopItem* r : rows) EXPECT_FALSE(mx(*r) == gx && my_base(r->BaseY) == gy);
  }
}

TEST_F(Catalogue, TheDurationTextIsOneGameHourAtTheNightsSpeed) {
  struct Case {
    double speedup;
    const char* text;
  };
  // A game hour lasts 60 seconds at normal speed, so the text gives 60 divided by the speed-up: 60
  // / 1.2 = 50 and 60 / 1.5 = 40. Only a speed-up of 1 reads "an hour".
  for (Case c : {Case{1, "an hour"}, Case{1.2, "50 seconds"}, Case{1.5, "40 seconds"}, Case{2, "30 seconds"},
                 Case{3, "20 seconds"}, Case{6, "10 seconds"}}) {
    global::NightSpeedup = c.speedup;
    EXPECT_EQ(game::duration_text(), c.text) << c.speedup;
  }
  // Puts the global back to normal after the cases above, before a real night is started.
  global::NightSpeedup = 1;
  // A one-minute custom night: the clock runs six times as fast.
  start([] {
    global::Night = game::NightValue::Custom();
    global::NightSpeedup = 6;
  });
  // At six times the speed 60 / 6 gives 10 seconds, and the rows must carry that text in place of
  // "an hour".
  EXPECT_EQ(row("Snowcone")->Description,
            "Keeps the office at its lowest possible temperature for 10 seconds.");
  EXPECT_EQ(row("Distortion Clock")->Description, "Skip 10 seconds of the night.");
  EXPECT_EQ(row("Rewind Clock")->Description, "Winds the clock back 10 seconds.");
}

TEST_F(Catalogue, TheEmployeeDiscountsAreFixedAtCreation) {
  // With both upgrades the better discount counts alone: 0.75, not 0.9 * 0.75 = 0.675.
  for (auto [upgrades, discount] :
       {std::pair{std::vector<Upgrade>{Upgrade::EmployeeDiscount}, 0.9},
        std::pair{std::vector<Upgrade>{Upgrade::EmployeeDiscountPlus}, 0.75},
        std::pair{std::vector<Upgrade>{Upgrade::EmployeeDiscount, Upgrade::EmployeeDiscountPlus}, 0.75}}) {
    start([u = upgrades] { global::Upgrades = upgrade_ids(u); });
    for (game::oCamButtonShopItem* r : game::shop_rows()) EXPECT_EQ(r->Discount, discount) << r->Text;
    // Taking the upgrades away and running a frame would expose a discount worked out anew each
    // frame; the row must keep the one it was created with.
    global::Upgrades.clear();
    h->run(1);
    EXPECT_EQ(row("Pickles")->Discount, discount);
  }
}

// The shop restarted as a purchase restarts it.
void restart_shopkeeper() {
  // State 1 with the frame count at 0 is the start of the animation. Setting both directly leaves
  // out the buying itself, so no tokens or stock are involved.
  game::oCameraUI* m = game::monitor();
  m->ShopkeepFrame = 0;
  m->ShopkeepAnim = 1;
}

TEST_F(Catalogue, UnderAnimatronic25APurchasePlaysOneLineAndRunsNinetyFramesOfAnimation) {
  start([] { global::Night = 3; });
  // The slot needs both the object, which the next check confirms, and a level above 0; the test
  // after this one takes away one at a time.
  global::AILevels[anim::Snerkle] = 10;
  ASSERT_EQ(rt::instance_number<oSnerkle>(), 1) << "placed with the roster";
  open(kShop);
  h->run(5);
  EXPECT_EQ(ui()->ShopkeepAnim, 0) << "idle until a purchase";
  // Clears the trace after the page is open, so every line counted below was started by the
  // restart.
  clear_sounds();
  restart_shopkeeper();
  std::vector<int> states;
  // The animation takes 15 + 60 + 15 = 90 frames; the five extra ones show that it goes back to 0
  // and stays there.
  for (int f = 0; f < 95; ++f) {
    h->run(1);
    states.push_back(ui()->ShopkeepAnim);
  }
  std::vector<std::string> lines = snerkle_lines();
  ASSERT_EQ(lines.size(), 1u) << "exactly one line";
  // Which line is played is left open, so any one of the six passes.
  const std::vector<std::string> six = {"voc_Snerkle_Giggle",  "voc_Snerkle_Giggle2",
                                        "voc_Snerkle_Giggle3", "voc_Snerkle_ItsYours",
                                        "voc_Snerkle_Lmao",    "voc_Snerkle_ThanksForBuyin"};
  EXPECT_NE(std::find(six.begin(), six.end(), lines[0]), six.end());
  // Spreads the pairs of state and length into one entry per frame, 95 in all, to compare with the
  // states noted after each frame. A change that comes one frame early or late fails the test.
  std::vector<int> want;
  for (auto [state, frames] : {std::pair{1, 15}, std::pair{2, 60}, std::pair{3, 15}, std::pair{0, 5}})
    want.insert(want.end(), static_cast<size_t>(frames), state);
  EXPECT_EQ(states, want);
}

TEST_F(Catalogue, TheSlotPlaysNoLineWithoutAnimatronic25OrWithTheShopkeeperOffline) {
  // Animatronic 25's object without its level; its level without its object.
  for (bool object : {true, false}) {
    start([] { global::Night = 3; });
    // One pass keeps the object with level 0, the other sets level 10 and destroys the object, so
    // neither may be enough alone.
    global::AILevels[anim::Snerkle] = object ? 0 : 10;
    if (!object) rt::instance_destroy_all<oSnerkle>();
    open(kShop);
    clear_sounds();
    restart_shopkeeper();
    h->run(100);
    EXPECT_TRUE(snerkle_lines().empty()) << object;
    // Still 1 after 100 frames, ten more than the whole animation would take, so the state was
    // never advanced.
    EXPECT_EQ(ui()->ShopkeepAnim, 1) << "the animation stands still";
    EXPECT_FALSE(game::shop_taken_over());
  }
  // The final boss's last stage: the offline sign, even with animatronic 25 there.
  start([] { global::Night = 3; });
  game::oCamera* controller = rt::instance_first<game::oCamera>();
  controller->BossMode = game::boss_mode::kFinalStage;
  global::AILevels[anim::Snerkle] = 10;
  // Unlike in the two cases above, the slot does count as taken over here, so the silence checked
  // below comes from the boss stage and not from a missing animatronic.
  ASSERT_TRUE(game::shop_taken_over());
  open(kShop);
  clear_sounds();
  restart_shopkeeper();
  h->run(100);
  EXPECT_TRUE(snerkle_lines().empty());
}

TEST(CatalogueBinary, TwelveRowsTheMimicBallFreeAndOverstockInTheDump) {
  std::string dir = rt::make_temp_dir("ng-shop-");
  // Runs the game binary with its command line and reads the values from the JSON it dumps, so
  // this test needs no harness of its own. The row fields show a single row, the Mimic Ball.
  nlohmann::json plain = nighttest::run_binary(dir, "--frames 2 --room Office --set Night=3",
                                               "oCamButtonShopItem.Text,oCamButtonShopItem.Price,"
                                               "oCamButtonShopItem.Stock,oCamButtonShopItem.Description,"
                                               "instances");
  EXPECT_EQ(plain["instances"]["oCamButtonShopItem"], 12) << plain.dump();
  EXPECT_EQ(plain["oCamButtonShopItem.Text"], "Mimic Ball");
  EXPECT_EQ(plain["oCamButtonShopItem.Price"], 0);
  EXPECT_EQ(plain["oCamButtonShopItem.Stock"], 1);
  EXPECT_EQ(plain["oCamButtonShopItem.Description"], "Gives you a duplicate of the last purchased item.");
  nlohmann::json stocked = nighttest::run_binary(
      dir, "--frames 2 --room Office --set Night=3 --set 'Upgrades=[18]'", "oCamButtonShopItem.Stock");
  // The plain run above showed a stock of 1, so the upgrade adds one to it.
  EXPECT_EQ(stocked["oCamButtonShopItem.Stock"], 2) << stocked.dump();
  rt::remove_tree(dir);
}

}  // namespace
}  // namespace shoptest
