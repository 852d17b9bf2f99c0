// Gnawley and the shop's lumber: the "Pickles" row rewritten once and kept, its price by level whatever
// the shop's discounts, the cheer once it is bought (and the early 5:58 AM at level 21), and nothing at
// all at level 0.
#include <string>

#include "named_ids.h"
#include "office/shop/shop_catalogue.h"
#include "roster/contract_fixture.h"
#include "roster/strikers/gnawley.h"
#include "runtime/audio/audio.h"

namespace rostertest {
namespace {

using game::oCamButtonShopItem;
using game::oGnawley;

class Gnawley : public RosterNight {
 protected:
  // The shop must still offer "Pickles" before any frame has run. The one frame after the check
  // lets Gnawley convert the row, so at a level above 0 the tests then look it up as "High-Quality
  // Lumber".
  void night_at(int level) {
    NightSetup s;
    s.levels = {{anim::Gnawley, level}};
    start(s);
    ASSERT_NE(row("Pickles"), nullptr) << "the shop offers the pickles";
    run(1);
  }
  oGnawley* gnawley() { return first<oGnawley>(); }
  // Looks a row up by its current text, so a converted row is no longer found under its old name;
  // null when no row matches.
  oCamButtonShopItem* row(const std::string& text) {
    for (oCamButtonShopItem* r : rt::instances_of<oCamButtonShopItem>())
      if (r->Text == text) return r;
    return nullptr;
  }
  // Counts only the starts recorded since the trace was last cleared.
  int yahoos() {
    int n = 0;
    for (const auto& r : rt::audio::trace())
      if (r.start && r.name == "voc_Gnawley_Yahoo") ++n;
    return n;
  }
};

TEST_F(Gnawley, ThePicklesBecomeTheLumberOnceAndItsPriceFollowsTheLevel) {
  NightSetup s;
  s.levels = {{anim::Gnawley, 10}};
  start(s);
  oCamButtonShopItem* pickles = row("Pickles");
  ASSERT_NE(pickles, nullptr);
  // Set before the first frame, so the discount is already in place when the row is converted.
  pickles->Discount = 0.5;  // the employee discount leaves the lumber alone
  run(1);
  EXPECT_EQ(row("Pickles"), nullptr);
  ASSERT_EQ(row("High-Quality Lumber"), pickles) << "the same row, kept as the lumber";
  EXPECT_EQ(pickles->Description, "Buy this to keep Gnawley happy.");
  EXPECT_EQ(pickles->Stock, 1);
  EXPECT_TRUE(gnawley()->PicklesConverted);
  EXPECT_EQ(gnawley()->Lumber, pickles->id());
  run(1);
  EXPECT_EQ(pickles->Price, 20);
  EXPECT_EQ(pickles->AlteredPrice, 20);
  struct Case {
    int level;
    double price;
  } cases[] = {{1, 11}, {20, 30}, {21, 300}};
  for (const Case& c : cases) {
    global::AILevels[anim::Gnawley] = c.level;
    run(2);
    EXPECT_EQ(pickles->Price, c.price) << c.level;
    EXPECT_EQ(pickles->AlteredPrice, c.price) << c.level;
  }
  EXPECT_EQ(yahoos(), 0);
}

TEST_F(Gnawley, AtLevelZeroThePicklesStayPickles) {
  night_at(0);
  run(5);
  EXPECT_NE(row("Pickles"), nullptr);
  EXPECT_FALSE(gnawley()->PicklesConverted);
  EXPECT_FALSE(gnawley()->jumpscare_at_6AM());
}

TEST_F(Gnawley, BoughtItCheersOnceAndAtLevel21TheNightEndsAt558) {
  struct Case {
    int level;
    // The clock counts in-game minutes from midnight, so 5:58 is 5 * 60 + 58 = 358. At level 10 it
    // stays near the 100 set below, and the tolerance covers the frame that runs.
    double timer_after;
  } cases[] = {{10, 100}, {21, 358}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    night_at(c.level);
    global::Timer = 100;
    oCamButtonShopItem* lumber = row("High-Quality Lumber");
    ASSERT_NE(lumber, nullptr);
    rt::audio::clear_trace();
    rt::instance_destroy(lumber);  // the shop removes the row with its last unit sold
    run(1);
    EXPECT_EQ(yahoos(), 1);
    EXPECT_FALSE(gnawley()->PicklesConverted);
    EXPECT_NEAR(global::Timer, c.timer_after, 0.05);
    run(3);
    EXPECT_EQ(yahoos(), 1) << "once";
    EXPECT_FALSE(gnawley()->jumpscare_at_6AM()) << "satisfied";
  }
}

TEST_F(Gnawley, AFreshGnawleyFindsNoPicklesAndNeverStrikes) {
  night_at(5);
  ASSERT_NE(row("High-Quality Lumber"), nullptr);
  // The row outlives her under its new text, so her replacement has no "Pickles" to convert. Its
  // Lumber stays noone and it does not strike, even at level 5.
  rt::instance_destroy(gnawley());
  rt::instance_create_layer<oGnawley>(0, 0, "Room");
  run(2);
  EXPECT_EQ(gnawley()->Lumber, rt::noone);
  EXPECT_FALSE(gnawley()->jumpscare_at_6AM());
}

}  // namespace
}  // namespace rostertest
