// The death screen's dialogue services: the rotating pick of tips and quips by the killer's death count,
// the silent quip and the default subtitle track.
#include <gtest/gtest.h>

#include <set>

#include "dialogue/subtitles/subtitle_table.h"
#include "dialogue/tips.h"
#include "foundation/save_data.h"
#include "named_ids.h"
#include "rooms/game_boot.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"

namespace {

// Checks that the line shown after a death follows from the killer's death count and the two
// numbers in global::FunValue, an offset and a multiplier. The picking tests write those globals
// directly and compare the result with (deaths + offset) * multiplier % list length. No frame is
// run after the boot, so what a pick returns depends on the globals as they stand at the call.
class Tips : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.boot()) << h.error(); }
  rt::Harness h{game::boot()};
};

TEST_F(Tips, SuccessiveDeathsWalkThroughTheWholeList) {
  global::FunValue = {10, 179};
  std::vector<int> positions;
  for (int deaths = 1; deaths <= 9; ++deaths) positions.push_back(game::rotating_pick(deaths, 8));
  // One death gives (1 + 10) * 179 % 8 = 1. As 179 % 8 is 3, a further death moves three places
  // on, and the ninth is back at 1.
  EXPECT_EQ(positions, (std::vector<int>{1, 4, 7, 2, 5, 0, 3, 6, 1}));
  EXPECT_EQ(game::rotating_pick(5, 1), 0) << "a list of one always gives it";

  // A prime that does not divide n sends n successive counts to n different positions. The set
  // holds texts, so two equal tips would also make it too small.
  for (int prime : {179, 283, 421, 547, 673, 811}) {
    global::FunValue = {37, prime};
    size_t n = game::tips_of(12).size();
    std::set<std::string> seen;
    for (int deaths = 1; deaths <= static_cast<int>(n); ++deaths) {
      global::DeathRecord[anim::WitheredVimsy] = deaths;
      seen.insert(game::get_tips(12));
    }
    EXPECT_EQ(seen.size(), n) << "every tip once before the first returns, prime " << prime;
  }
}

TEST_F(Tips, ATipIsPickedByTheKillersOwnDeathCount) {
  global::FunValue = {3, 283};
  global::DeathRecord[anim::Endoskeleton] = 2;
  global::DeathRecord[anim::ToyTobbin] = 7;
  const auto& tips = game::tips_of(5);
  ASSERT_EQ(tips.size(), 20u);
  // Here (2 + 3) * 283 = 1415, position 15 of 20. The next killer's count of 7 gives 2830,
  // position 10, so mixing up the two counts would show.
  EXPECT_EQ(game::get_tips(5), tips[(2 + 3) * 283 % 20]);
  EXPECT_EQ(game::get_tips(6), game::tips_of(6)[(7 + 3) * 283 % 20]);
  EXPECT_EQ(game::get_tips(5, 11), tips[11]) << "a given position";
  // With no deaths the offset alone decides: 3 * 283 = 849, position 9.
  EXPECT_EQ(game::get_tips(-7), game::tips_of(0)[3 * 283 % 20])
      << "outside the table: no deaths, general tips";
  for (const std::string& t : tips) EXPECT_FALSE(t.empty());
}

TEST_F(Tips, TheQuipsAreSilentAndTheSubtitleTrackIsTheDefault) {
  int silent = rt::audio_get_index("sfxNOTHING");
  // Without this check a failed lookup could match the same failure value in the comparisons
  // below.
  ASSERT_GE(silent, 0);
  for (int id : {0, 27, 46, 55, 60, 69}) {
    EXPECT_EQ(game::get_deathquip(id), silent) << id;
    EXPECT_EQ(game::deathquips_of(id), std::vector<int>{silent});
  }
  game::SubtitleTrack t = game::subtitle(silent);
  EXPECT_EQ(t.texts, std::vector<std::string>{"Voice clip not found."});
  EXPECT_EQ(t.starts, std::vector<double>{0});
}

}  // namespace
