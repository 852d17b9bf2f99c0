// The death screen's tips: the rotating pick by the killer's death count, the table's counts, the slots
// that share a list and the general tips everywhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "dialogue/quips/tips.h"
#include "foundation/save_data.h"
#include "named_ids.h"
#include "rooms/game_boot.h"
#include "runtime/harness.h"

namespace {

// Checks which death tip is chosen for a killer and how the tip lists are spread over the IDs. The
// pick is (deaths + FunValue[0]) * FunValue[1] % list size, where the deaths come from the
// killer's entry in global::DeathRecord. Tests therefore set both globals before asking for a tip,
// then compare the result with the list from tips_of. The fixture only boots the game, which each
// test needs before it reads the tables.
class Tips : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.boot()) << h.error(); }
  rt::Harness h{game::boot()};
};

TEST_F(Tips, SuccessiveDeathsWalkThroughTheWholeList) {
  global::FunValue = {10, 179};
  std::vector<int> positions;
  for (int deaths = 1; deaths <= 9; ++deaths) positions.push_back(game::rotating_pick(deaths, 8));
  // With {10, 179} the first death gives 11 * 179 = 1969, and 1969 % 8 = 1. Each further death
  // adds 179 % 8 = 3, and since 3 and 8 share no factor, all eight positions come up before the
  // ninth death returns to 1.
  EXPECT_EQ(positions, (std::vector<int>{1, 4, 7, 2, 5, 0, 3, 6, 1}));
  EXPECT_EQ(game::rotating_pick(5, 1), 0) << "a list of one always gives it";

  // A prime larger than the list can't share a factor with its size, so the walk never closes
  // early. The longest list has 20 tips, well below the smallest prime here.
  for (int prime : {179, 283, 421, 547, 673, 811}) {
    for (int id : {anim::Sinnet, anim::Tobbin, anim::WitheredVimsy, anim::JJ}) {
      global::FunValue = {37, prime};
      size_t n = game::tips_of(id).size();
      std::set<std::string> seen;
      for (int deaths = 1; deaths <= static_cast<int>(n); ++deaths) {
        global::DeathRecord[static_cast<size_t>(id)] = deaths;
        seen.insert(game::get_tips(id));
      }
      // As many different texts as deaths means that none was repeated.
      EXPECT_EQ(seen.size(), n) << "every tip once before the first returns, ID " << id << ", prime "
                                << prime;
    }
  }
}

TEST_F(Tips, ATipIsPickedByTheKillersOwnDeathCount) {
  global::FunValue = {3, 283};
  global::DeathRecord[anim::JJ] = 2;
  global::DeathRecord[anim::ShadowTobbin] = 7;
  const auto& tips = game::tips_of(anim::JJ);
  ASSERT_EQ(tips.size(), 20u);
  // The two counts give different places in the same list: 5 * 283 % 20 = 15 for two deaths and 10
  // * 283 % 20 = 10 for seven.
  EXPECT_EQ(game::get_tips(anim::JJ), tips[(2 + 3) * 283 % 20]);
  EXPECT_EQ(game::get_tips(anim::ShadowTobbin), game::tips_of(anim::ShadowTobbin)[(7 + 3) * 283 % 20]);
  EXPECT_EQ(game::get_tips(anim::JJ, 11), tips[11]) << "a given position";
  // An ID outside the table counts as zero deaths: 3 * 283 % 20 = 9.
  EXPECT_EQ(game::get_tips(-7), tips[3 * 283 % 20]) << "outside the table: no deaths, general tips";
  for (const std::string& t : tips) EXPECT_FALSE(t.empty());
}

TEST_F(Tips, EachSlotHoldsTheCountOfItsTableRow) {
  struct Row {
    size_t tips;
    std::vector<int> ids;
  };
  const Row rows[] = {
      {5, {33, 49}},
      {3, {0, 1, 2, 3, 4, 5, 6, 9, 21, 23, 24, 27, 30, 34, 43}},
      {2, {7, 8, 10, 11, 12, 13, 18, 20, 22, 26, 28, 29, 36, 38, 41, 42, 44, 45}},
      {1, {14, 16, 35, 47, 48, 50, 51, 52, 53, 54}},
  };
  const std::vector<std::string>& general = game::tips_of(anim::JJ);
  ASSERT_EQ(general.size(), 20u);
  std::set<int> own;
  size_t specific = 0;
  std::set<std::string> texts;
  for (const Row& r : rows)
    for (int id : r.ids) {
      own.insert(id);
      const auto& tips = game::tips_of(id);
      EXPECT_EQ(tips.size(), r.tips) << id;
      specific += tips.size();
      for (const std::string& t : tips) {
        texts.insert(t);
        EXPECT_EQ(std::count(general.begin(), general.end(), t), 0) << id << ": general tips never mix in";
      }
    }
  // 2 * 5 + 15 * 3 + 18 * 2 + 10 * 1 = 101. A tip added to or taken from a list changes its row
  // and this total, and usually the count of texts below.
  EXPECT_EQ(specific, 101u);
  EXPECT_EQ(texts.size(), 98u) << "27 and 30 share their three";
  for (int id = 0; id < anim::kCount; ++id)
    if (!own.count(id)) {
      EXPECT_EQ(game::tips_of(id), general) << id;
    }
}

TEST_F(Tips, OneTipSlotsAlwaysGiveTheirsAndTheGeneralSlotsDrawFromTheGeneralTips) {
  const std::vector<std::string>& general = game::tips_of(anim::JJ);
  global::FunValue = {71, 547};
  for (int deaths = 0; deaths < 12; ++deaths) {
    for (int id : {14, 16, 35, 47, 48, 50, 51, 52, 53, 54}) {
      global::DeathRecord[static_cast<size_t>(id)] = deaths;
      // Any number modulo 1 is 0, so the death count can't matter here.
      EXPECT_EQ(game::get_tips(id), game::tips_of(id)[0]) << id;
    }
    for (int id : {46, 55, 58, 60, 64, 69}) {
      global::DeathRecord[static_cast<size_t>(id)] = deaths;
      EXPECT_EQ(std::count(general.begin(), general.end(), game::get_tips(id)), 1) << id;
    }
  }
}

TEST_F(Tips, TwentySevenAndThirtyShareTheirTipsButNotTheirCounters) {
  ASSERT_EQ(game::tips_of(anim::JollockTobbin), game::tips_of(anim::Pippit));
  ASSERT_EQ(game::tips_of(anim::Pippit).size(), 3u);
  global::FunValue = {0, 179};
  global::DeathRecord[anim::JollockTobbin] = 1;
  global::DeathRecord[anim::Pippit] = 2;
  const auto& tips = game::tips_of(anim::Pippit);
  // With a first value of 0 the deaths alone decide: 179 % 3 = 2 for one death and 358 % 3 = 1 for
  // two. A shared counter would give both the same tip.
  EXPECT_EQ(game::get_tips(anim::JollockTobbin), tips[179 % 3]);
  EXPECT_EQ(game::get_tips(anim::Pippit), tips[2 * 179 % 3]);
  EXPECT_NE(game::get_tips(anim::JollockTobbin), game::get_tips(anim::Pippit));
}

}  // namespace
