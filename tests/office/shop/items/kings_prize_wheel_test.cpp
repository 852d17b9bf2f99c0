// The King's Prize wheel: the prize table and its weights as the night's animatronics allow the optional
// rows, the lists of who can be removed or summoned, the weighted draw, the spin that stands exactly on
// the prize's picture on frame 200 for every picture, the drop, the rise and the removal, and the wheel
// counted among the held items until it has left.
#include <algorithm>
#include <map>
#include <set>

#include "office/shop/items/kings_prize_support.h"

namespace {

using game::KingsPrize;
using game::oShopItem_KingsPrize;
using prizetest::PrizeTest;

int total_weight(const std::vector<game::PrizeRecord>& t) {
  int n = 0;
  for (const auto& p : t) n += p.Likelihood;
  return n;
}

TEST(KingsPrizeTable, RowsTextsPicturesAndWeights) {
  struct Row {
    const char* text;
    int image, weight;
  };
  const Row rows[] = {
      {"Score! Mossby has been removed.", 1, 5},
      {"Score! You gained 10% power.", 8, 5},
      {"Score! You gained 25% power.", 8, 3},
      {"Score! Your power has been fully restored.", 8, 2},
      {"Score! You got 1 token.", 2, 2},
      {"Score! You got 5 tokens.", 2, 3},
      {"Score! You got 10 tokens.", 2, 10},
      {"Score! You got 25 tokens.", 2, 3},
      {"Score! You got 50 tokens.", 2, 1},
      {"Score! You won a free Snowcone.", 3, 5},
      {"Score! You won some free Laser Doors.", 4, 5},
      {"Score! You won a free Golden Cupcake.", 5, 5},
      {"Score! You won a free Beartrap.", 6, 5},
      {"Score! You won a free Deathcoin.", 7, 1},
      {"Bad luck! An animatronic has been summoned.", 9, 15},
      {"Bad luck! You win nothing.", 0, 20},
      {"Bad luck! You won Jollock Vimsy.", 10, 10},
  };
  game::reset_descriptions();
  std::vector<game::PrizeRecord> full = game::kings_prize_table(prizetest::kMossby, true, true);
  ASSERT_EQ(full.size(), 17u);
  for (size_t i = 0; i < full.size(); ++i) {
    EXPECT_EQ(full[i].Description, rows[i].text) << "row " << i + 1;
    EXPECT_EQ(full[i].Image, rows[i].image) << "row " << i + 1;
    EXPECT_EQ(full[i].Likelihood, rows[i].weight) << "row " << i + 1;
    EXPECT_EQ(static_cast<int>(full[i].Function), static_cast<int>(i) + 1) << "row " << i + 1;
  }
  struct Totals {
    bool kill, summon;
    int rows, weight;
  };
  for (Totals t : {Totals{true, true, 17, 100}, Totals{false, true, 16, 95}, Totals{true, false, 16, 85},
                   Totals{false, false, 15, 80}}) {
    std::vector<game::PrizeRecord> table = game::kings_prize_table(prizetest::kMossby, t.kill, t.summon);
    EXPECT_EQ(table.size(), static_cast<size_t>(t.rows)) << t.kill << t.summon;
    EXPECT_EQ(total_weight(table), t.weight) << t.kill << t.summon;
  }
}

TEST_F(PrizeTest, TheListsFollowWhoIsActiveAndWhoIsOnlyPresent) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> levels;  // ID, level
    std::vector<int> killable, summonable;
    int weight;
  };
  // Every stand-in has an instance; the level decides. Jollock Vimsy (47) never takes part.
  const Case cases[] = {
      {"nobody has a level",
       {},
       {},
       {prizetest::kMossby, prizetest::kVespereen, prizetest::kGnarlfang, prizetest::kGrislow},
       95},
      {"two active",
       {{prizetest::kMossby, 5}, {prizetest::kGrislow, 20}, {47, 20}},
       {prizetest::kMossby, prizetest::kGrislow},
       {prizetest::kVespereen, prizetest::kGnarlfang},
       100},
      {"all active",
       {{prizetest::kMossby, 1},
        {prizetest::kVespereen, 1},
        {prizetest::kGnarlfang, 1},
        {prizetest::kGrislow, 1}},
       {prizetest::kMossby, prizetest::kVespereen, prizetest::kGnarlfang, prizetest::kGrislow},
       {},
       85},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start();
    for (auto [id, level] : c.levels) global::AILevels[static_cast<size_t>(id)] = level;
    // The run's salvaged animatronics have no instance here, so they are in neither list.
    std::set<int> kills, summons;
    for (int k = 0; k < 60; ++k) {
      oShopItem_KingsPrize* w = buy();
      EXPECT_EQ(w->Killable, c.killable);
      EXPECT_EQ(w->Summonable, c.summonable);
      EXPECT_EQ(total_weight(w->Prizes), c.weight);
      if (!c.killable.empty()) kills.insert(w->AnimatronicToKill);
      if (!c.summonable.empty()) summons.insert(w->AnimatronicToSummon);
      rt::instance_destroy(w);
    }
    EXPECT_EQ(kills, std::set<int>(c.killable.begin(), c.killable.end())) << "each can be drawn";
    EXPECT_EQ(summons, std::set<int>(c.summonable.begin(), c.summonable.end()));
  }
}

TEST_F(PrizeTest, WithNobodyAroundOnlyTheFifteenFixedRowsTakePart) {
  start([] { global::AllTimeSalvages.clear(); });
  rt::instance_destroy(game::oAnimatronicParent::static_type());
  oShopItem_KingsPrize* w = buy();
  EXPECT_TRUE(w->Killable.empty());
  EXPECT_TRUE(w->Summonable.empty());
  EXPECT_EQ(w->AnimatronicToKill, 0);
  EXPECT_EQ(w->AnimatronicToSummon, 0);
  EXPECT_EQ(w->Prizes.size(), 15u);
  EXPECT_EQ(total_weight(w->Prizes), 80);
}

TEST_F(PrizeTest, EachPrizeIsDrawnByItsWeight) {
  start();
  global::AILevels[prizetest::kMossby] = 5;
  std::map<std::string, int> drawn;
  const int n = 6000;
  for (int k = 0; k < n; ++k) {
    oShopItem_KingsPrize* w = buy();
    drawn[w->ItemChosen.Description]++;
    rt::instance_destroy(w);
  }
  // Weight out of 100 with both optional rows; a spread of four standard deviations.
  auto expect_share = [&](const std::string& text, double weight) {
    double p = weight / 100, sd = std::sqrt(n * p * (1 - p));
    EXPECT_NEAR(drawn[text], n * p, 4 * sd) << text;
  };
  expect_share("Bad luck! You win nothing.", 20);
  expect_share("Bad luck! An animatronic has been summoned.", 15);
  expect_share("Score! You got 10 tokens.", 10);
  expect_share("Score! Mossby has been removed.", 5);
  expect_share("Score! You got 50 tokens.", 1);
  expect_share("Score! You won a free Deathcoin.", 1);
  EXPECT_EQ(drawn.size(), 17u) << "every row comes up";
}

TEST_F(PrizeTest, TheWheelStandsOnEveryPrizesPictureOnFrame200) {
  start();
  global::AILevels[prizetest::kMossby] = 5;
  for (int image = 0; image < game::kWheelFrames; ++image) {
    SCOPED_TRACE("picture " + std::to_string(image));
    oShopItem_KingsPrize* w = buy_until([image](const game::PrizeRecord& p) { return p.Image == image; });
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->CurrentImage, (image + 6) % 11) << "five pictures before the prize";
    // The spin: 60 pictures a second, 2/7 less every frame, always within the wheel's eleven.
    double speed = w->SlotSpeed;
    double previous = w->CurrentImage;
    double travelled = 0;
    for (int f = 0; f < game::kWheelStopFrame; ++f) {
      h->run(1);
      ASSERT_NEAR(w->SlotSpeed, speed - 2.0 / 7.0, 1e-9);
      speed = w->SlotSpeed;
      ASSERT_GE(w->CurrentImage, 0);
      ASSERT_LT(w->CurrentImage, 11);
      travelled += w->CurrentImage - previous + (w->CurrentImage < previous ? 11 : 0);
      previous = w->CurrentImage;
    }
    EXPECT_NEAR(travelled, 9 * 11 + 5 + 2.0 / 7.0, 1e-6) << "nine turns and five pictures and a bit";
    EXPECT_EQ(w->Frame, game::kWheelStopFrame);
    h->run(1);
    EXPECT_EQ(w->CurrentImage, image) << "exactly on the prize";
    EXPECT_EQ(w->SlotSpeed, 0);
    h->run(100);
    EXPECT_EQ(w->CurrentImage, image) << "and there it stays";
    rt::instance_destroy(w);
  }
}

TEST_F(PrizeTest, ItDropsInRisesAwayAndCountsAsHeldUntilGone) {
  start();
  rt::audio::clear_trace();
  oShopItem_KingsPrize* w = buy();
  w->ItemChosen.Function =
      game::KingsPrize::Nothing;  // a prize that holds nothing: the wheel is the only item
  EXPECT_EQ(started("sfxRoulette"), 1);
  // Whatever the draw, a prize that brings no held item of its own: only the wheel is counted here.
  w->ItemChosen.Function = KingsPrize::Nothing;
  rt::Ref<oShopItem_KingsPrize> ref(w);
  EXPECT_EQ(game::get_item_amount(), 1);
  EXPECT_EQ(game::get_item_amount(false), 0);
  h->run(1);
  EXPECT_EQ(w->x, 320);
  EXPECT_NEAR(w->y, -32 + 6.4, 1e-9) << "a tenth of the way down to 32 after the first frame";
  run_to(w, game::kWheelLeaveFrame);
  EXPECT_NEAR(w->y, 32, 0.01);
  double y = w->y;
  int frames = 0;
  while (ref) {
    EXPECT_EQ(game::get_item_amount(), 1) << "still held while it rises";
    h->run(1);
    ++frames;
    if (ref) {
      EXPECT_LT(ref->y, y) << "rising ever faster";
      y = ref->y;
    }
  }
  EXPECT_EQ(frames, 19) << "gone 19 frames after frame 360";
  EXPECT_EQ(game::get_item_amount(), 0);
}

}  // namespace
