// A night whose values were pushed to extremes by --set or the console, with the shop up: the schedule,
// the meters, the clock and the prices keep to defined arithmetic. In the sanitizer build any overflow or
// bad cast on the way ends the test.
#include "office/shop/shop_support.h"

namespace shoptest {
namespace {

using game::monitor_system::kShop;

TEST_F(ShopTest, ANightWithValuesSetByHandToExtremesPlaysOnAndPricesStayInRange) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> sets;
  } cases[] = {
      {"the lowest difficulty", {{"Difficulty", "-2147483648"}}},
      {"the highest difficulty", {{"Difficulty", "2147483647"}}},
      {"a speed-up of -1", {{"NightSpeedup", "-1"}}},
      {"a speed-up of 0", {{"NightSpeedup", "0"}}},
      {"a speed-up below -1", {{"NightSpeedup", "-5"}}},
      {"a huge speed-up", {{"NightSpeedup", "1e300"}}},
      {"the most usage", {{"Usage", "2147483647"}}},
      {"the least usage", {{"Usage", "-2147483648"}}},
      {"endless tokens", {{"Tokens", "1e300"}}},
      {"endless debt", {{"Tokens", "-1e300"}}},
      {"a timer far past 6 AM", {{"Timer", "1e300"}}},
      {"a timer far before midnight", {{"Timer", "-1e300"}}},
      {"levels at the int limits", {{"AILevels", "[2147483647, -2147483648, 2147483647, 2147483647]"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start([] { global::Night = game::NightValue(2); });
    for (const auto& [name, json] : c.sets) ASSERT_TRUE(h->set(name, json)) << h->error();
    h->run(20);
    if (h->room() != "Office") continue;  // a timer past 6 AM may end the night at once
    open(kShop);
    h->run(20);
    EXPECT_FALSE(h->session().ended());
    EXPECT_FALSE(rt::instances_of<game::oCamButtonShopItem>().empty()) << "the shop is up";
    for (auto* row : rt::instances_of<game::oCamButtonShopItem>()) {
      EXPECT_GE(row->AlteredPrice, 0) << row->Text;
      EXPECT_LE(row->AlteredPrice, 999) << row->Text;
    }
  }
}

}  // namespace
}  // namespace shoptest
