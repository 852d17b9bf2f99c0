// The Death Coin's picker: who is offered (in ID order; not at level 21; a salvaged animatronic at level 0
// while its object stands in the office on a numbered night; the salvage boss last), the refusal when no
// one is, and the window sized to its entries, dropping into the screen's centre with its tiles in rows of
// eight.
#include "office/shop/items/death_coin_support.h"

#include "foundation/save_data.h"
#include "named_ids.h"

namespace itemstest {
namespace {

class Picker : public DeathCoinTest {};

TEST_F(Picker, OffersTheActiveAnimatronicsInIdOrderButNotTheSpecialLevel) {
  start_with_levels({{47, 20}, {3, 21}, {8, 1}, {1, 20}, {32, 5}, {5, 21}});
  auto* coin = open_coin();
  ASSERT_TRUE(coin->Active);
  EXPECT_EQ(coin->Killables, (std::vector<int>{1, 8, 32, 47}));
  // The list was made once, at the click: a level raised meanwhile adds no tile.
  global::AILevels[anim::Vimsy] = 10;
  h->run(10);
  EXPECT_EQ(coin->Killables.size(), 4u);
}

TEST_F(Picker, OffersASalvagedAnimatronicAtLevel0WhileItsObjectIsThereOnANumberedNight) {
  struct Case {
    bool custom_night;
    bool instance_gone;
    std::vector<int> offered;
  };
  // Night 3's schedule never raises ID 17.
  for (const Case& c : {Case{false, false, {2, 17}}, Case{false, true, {2}}, Case{true, false, {2}}}) {
    SCOPED_TRACE(testing::Message() << c.custom_night << c.instance_gone);
    start_with_levels({{2, 3}}, [&] {
      global::AllTimeSalvages = {17};
      if (c.custom_night) global::Night = game::NightValue::Custom();
    });
    if (c.instance_gone) rt::instance_destroy_all<oShadowTobbin>();
    auto* coin = open_coin();
    ASSERT_EQ(global::AILevels[anim::ShadowTobbin], 0);
    EXPECT_EQ(coin->Killables, c.offered);
  }
}

TEST_F(Picker, OffersTheSalvageBossLastWhileItIsThere) {
  start_with_levels({{8, 4}, {47, 4}});
  with_salvage_boss();
  auto* coin = open_coin();
  EXPECT_EQ(coin->Killables, (std::vector<int>{8, 47, 49}));
}

TEST_F(Picker, WithNoOneToRemoveTheClickIsRefusedAndTheCoinWaits) {
  start_with_levels({{3, 21}});
  auto* coin = hold<oShopItem_DeathCoin>();
  rt::audio::clear_trace();
  click_slot(0);
  EXPECT_FALSE(coin->Active);
  EXPECT_TRUE(coin->Killables.empty());
  EXPECT_EQ(started_sounds(), std::vector<std::string>{"sfxError"});
  // It stays in the row, and works once someone is active.
  global::AILevels[anim::Skarvo] = 20;
  click_slot(0);
  EXPECT_TRUE(coin->Active);
  EXPECT_EQ(coin->Killables, std::vector<int>{3});
  EXPECT_EQ(started("sfxClick"), 1);
}

// Rows of eight; the art holds one row of five, and grows by a tile past those.
TEST_F(Picker, TheWindowIsSizedToItsEntriesAndRestsInTheScreensCentre) {
  struct Case {
    int entries;
    double wider, taller;
  };
  for (const Case& c :
       {Case{1, 0, 0}, Case{5, 0, 0}, Case{6, 48, 0}, Case{8, 144, 0}, Case{9, 144, 48}, Case{12, 144, 48}}) {
    SCOPED_TRACE(c.entries);
    std::vector<std::pair<int, int>> levels;
    for (int k = 0; k < c.entries; ++k) levels.push_back({standin_ids()[static_cast<size_t>(k)], 1});
    start_with_levels(levels);
    auto* coin = open_coin();
    ASSERT_EQ(static_cast<int>(coin->Killables.size()), c.entries);
    const double width = art_width() + c.wider, height = art_height() + c.taller;
    EXPECT_DOUBLE_EQ(coin->WindowX, (640 - width) / 2);
    EXPECT_NEAR(coin->WindowY, (360 - height) / 2, 0.01);
    // The last entry's tile is where the rows of eight put it: a click there picks that entry alone.
    const std::vector<int> offered = coin->Killables;
    const rt::InstanceId id = coin->id();
    pick(coin, c.entries - 1);
    EXPECT_FALSE(rt::instance_exists(id));
    EXPECT_FALSE(game::character_active(offered.back()));
    for (size_t k = 0; k + 1 < offered.size(); ++k) EXPECT_TRUE(game::character_active(offered[k])) << k;
  }
}

TEST_F(Picker, DropsFromAboveTheScreenAFifthOfTheWayEachFrame) {
  start_with_levels({{1, 1}, {2, 1}});
  auto* coin = hold<oShopItem_DeathCoin>();
  click_slot(0);  // the click's frame opens it, the release frame moves it once
  const double rest = (360 - art_height()) / 2;
  EXPECT_DOUBLE_EQ(coin->WindowY, -200 + (rest + 200) / 5);
  EXPECT_DOUBLE_EQ(coin->OriginalX, 88);
  double y = coin->WindowY;
  for (int k = 0; k < 5; ++k) {
    h->run(1);
    y += (rest - y) / 5;
    EXPECT_DOUBLE_EQ(coin->WindowY, y);
  }
  // No cancel: clicks beside the tiles, on its own slot and on the window's title leave it open.
  for (auto [x, y2] : {std::pair{10.0, 350.0}, {104.0, 18.0}, {320.0, coin->WindowY + 25}}) {
    h->click(x, y2);
    h->run(2);
  }
  h->run(600);
  EXPECT_TRUE(coin->Active);
  EXPECT_EQ(count<oZibbet>() + count<oVimsy>(), 2);
}

}  // namespace
}  // namespace itemstest
