// Hexlark: the pick window half a second into the night, the choice by click or by the countdown on the
// mystery tile, the offers of one or two without a mystery tile, nothing to offer, the rig dropping in
// and hauled up (or made late, when the level comes late), and level 21's batches.
#include <algorithm>
#include <set>

#include "bosses/salvage/salvage_summoner.h"
#include "dialogue/quips/voice_lines.h"
#include "foundation/input_slots.h"
#include "office/night/office_actions.h"
#include "office/view/office_box.h"
#include "onetimers_support.h"
#include "roster/onetimers/coffee.h"
#include "roster/onetimers/doravel.h"
#include "roster/onetimers/hexlark.h"
#include "roster/onetimers/pixbrat.h"
#include "runtime/assets.h"

namespace rostertest {
namespace {

// Kept for the process: a reference stays registered once made.
const rt::SoundRef mus_Hexlark{"mus_Hexlark"};

using game::oHexlark;
namespace anim = game::anim;

constexpr int kOffered[3] = {anim::Doravel, anim::Coffee, anim::Pixbrat};

class Hexlark : public RosterNight {
 protected:
  // A custom night with Hexlark at the level and, of the rest of the roster, only the offered IDs.
  oHexlark* night(int level, std::initializer_list<int> offered) {
    NightSetup s;
    s.prepare = [level] {
      std::fill(global::AILevels.begin(), global::AILevels.end(), 0);
      global::AILevels[anim::Hexlark] = level;
      global::SummonedAnimatronics.clear();
    };
    s.tools = {{1, game::slot::Fan}};  // the fan keeps the heat off through a whole night
    start(s);
    std::vector<int> kept(offered);
    kept.push_back(anim::Hexlark);
    for (int id = 0; id < anim::kRosterCount; ++id)
      if (std::find(kept.begin(), kept.end(), id) == kept.end())
        rt::instance_destroy(game::get_animatronic_object(id));
    rt::audio::clear_trace();
    return first<oHexlark>();
  }
  // The pointer on tile i's middle (after the window has settled).
  void point_at_tile(const oHexlark* x, int i) {
    h->mouse(x->tile_x(i) + oHexlark::kTile / 2, x->tile_y() + oHexlark::kTile / 2);
  }
  static int laughs() {
    return started("voc_Hexlark_Laugh1") + started("voc_Hexlark_Laugh2") + started("voc_Hexlark_Laugh3");
  }
  static int level(int id) { return global::AILevels[static_cast<size_t>(id)]; }
};

TEST_F(Hexlark, AtLevelTenTheWindowOpensThirtyFramesInAndTheCountdownPicksTheMysteryTile) {
  oHexlark* x = night(10, {kOffered[0], kOffered[1], kOffered[2]});
  run(30);
  EXPECT_TRUE(x->WaitToStart);
  EXPECT_FALSE(x->has_rig());
  run(1);
  ASSERT_FALSE(x->WaitToStart) << "half a second after the night's first frame";
  ASSERT_EQ(x->SummonList.size(), 3u);
  EXPECT_EQ(std::set<int>(x->SummonList.begin(), x->SummonList.end()),
            std::set<int>(std::begin(kOffered), std::end(kOffered)));
  EXPECT_TRUE(x->has_mystery_tile());
  EXPECT_EQ(started("mus_Hexlark"), 1);
  EXPECT_EQ(started("sfxSalvageStatic"), 1);
  run(1);
  EXPECT_TRUE(x->has_rig()) << "made on the first frame after the delay";

  const int mystery = x->SummonList[2];
  const std::string line = rt::audio_get_name(game::get_selection_voiceline(mystery));
  h->mouse(5, 5);  // off every tile
  run(597);
  EXPECT_FALSE(x->FadeOut);
  EXPECT_EQ(level(mystery), 0);
  run(4);
  ASSERT_TRUE(x->FadeOut) << "the countdown ran out";
  EXPECT_EQ(level(mystery), 10);
  EXPECT_EQ(global::SummonedAnimatronics, std::vector<int>{mystery});
  EXPECT_EQ(started(line), 1) << line;
  EXPECT_EQ(laughs(), 0);
  EXPECT_EQ(started("sfxMeleeConfirm"), 1);
  for (int id : x->SummonList)
    if (id != mystery) {
      EXPECT_EQ(level(id), 0);
    }
}

TEST_F(Hexlark, TileZeroClickedActivatesItsAnimatronicWithALaugh) {
  oHexlark* x = night(10, {kOffered[0], kOffered[1], kOffered[2]});
  run(100);
  point_at_tile(x, 0);
  run(1);
  h->click(x->tile_x(0) + 24, x->tile_y() + 24);
  run(2);
  ASSERT_TRUE(x->FadeOut);
  EXPECT_EQ(level(x->SummonList[0]), 10);
  EXPECT_EQ(level(x->SummonList[1]), 0);
  EXPECT_EQ(level(x->SummonList[2]), 0);
  EXPECT_EQ(laughs(), 1);
  EXPECT_TRUE(x->SelectionMade);
  EXPECT_FALSE(rt::audio_is_playing(mus_Hexlark)) << "the music stops";
}

TEST_F(Hexlark, WithOneOrTwoOffersThereIsNoMysteryTileAndTheWindowWaitsForAClick) {
  for (size_t n : {1u, 2u}) {
    SCOPED_TRACE(n);
    oHexlark* x = n == 1 ? night(10, {kOffered[0]}) : night(10, {kOffered[0], kOffered[1]});
    run(40);
    ASSERT_EQ(x->SummonList.size(), n);
    EXPECT_EQ(x->tiles(), static_cast<int>(n));
    EXPECT_FALSE(x->has_mystery_tile());
    h->mouse(5, 5);
    run(900);
    EXPECT_EQ(x->Timer, 0) << "the bar has emptied";
    EXPECT_FALSE(x->FadeOut) << "and nothing was chosen";
    point_at_tile(x, 2);  // where a third tile would be: no offer there
    h->click(x->tile_x(2) + 24, x->tile_y() + 24);
    run(3);
    EXPECT_FALSE(x->FadeOut);
    const int last = static_cast<int>(n) - 1;
    h->click(x->tile_x(last) + 24, x->tile_y() + 24);
    run(3);
    ASSERT_TRUE(x->FadeOut);
    EXPECT_EQ(level(x->SummonList[static_cast<size_t>(last)]), 10);
    EXPECT_EQ(laughs(), 1);
  }
}

TEST_F(Hexlark, WithNothingToOfferItIsGoneAtOnceWithoutAWord) {
  night(10, {});
  const int parts = count<game::oOfficeSprite>();
  run(30);
  ASSERT_EQ(count<oHexlark>(), 1);
  run(1);
  EXPECT_EQ(count<oHexlark>(), 0);
  EXPECT_EQ(count<game::oOfficeSprite>(), parts) << "no rig";
  EXPECT_EQ(started("mus_Hexlark"), 0);
  EXPECT_EQ(started("sfxSalvageStatic"), 0);
  EXPECT_TRUE(global::SummonedAnimatronics.empty());
}

TEST_F(Hexlark, TheRigDropsInSettlesAndIsHauledUpBeforeHexlarkGoes) {
  oHexlark* x = night(10, {kOffered[0]});
  run(32);
  ASSERT_TRUE(x->has_rig());
  const rt::InstanceId body = x->Body;
  run(200);
  EXPECT_NEAR(x->YOffset, 0, 5) << "dropped from 300 above and settled";
  EXPECT_NEAR(x->HeadRotation, 0, 5) << "the head spun upright";
  EXPECT_FALSE(x->WoahMyHeadsSpinning);
  h->click(x->tile_x(0) + 24, x->tile_y() + 24);
  run(2);
  ASSERT_TRUE(x->SelectionMade);
  rt::Ref<oHexlark> ref(x);
  double highest = 0;
  for (int i = 0; i < 600 && ref; ++i) {
    highest = std::min(highest, ref->YOffset);
    run(1);
  }
  EXPECT_FALSE(ref) << "gone once hauled above -360";
  EXPECT_LT(highest, -300);
  EXPECT_EQ(rt::World::get().find_any_by_id(body), nullptr) << "its parts go with it";
}

// The level raised after the start (here from 0 to 10 a few seconds in): the window opens then, and the
// rig, never made, is made and drops in from the top.
TEST_F(Hexlark, RaisedLateItsRigIsMadeWhenTheWindowOpensAndDropsIn) {
  oHexlark* x = night(0, {kOffered[0], kOffered[1]});
  run(300);
  EXPECT_TRUE(x->WaitToStart);
  EXPECT_FALSE(x->has_rig());
  global::AILevels[anim::Hexlark] = 10;
  run(1);
  ASSERT_FALSE(x->WaitToStart);
  ASSERT_TRUE(x->has_rig());
  EXPECT_LT(x->YOffset, -250) << "from the top";
  run(200);
  EXPECT_NEAR(x->YOffset, 0, 5);
}

TEST_F(Hexlark, AtLevel21ANormalNightWakesEighteenInSixBatchesFrom12To5AM) {
  boot();
  oHexlark* x = night(21, {});
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->ChallengeArray.size(), 46u) << "every other ID of 0 to 46 was asleep at create";
  std::vector<std::vector<int>> batches;
  std::vector<double> at;
  std::set<rt::InstanceId> seen;  // each banner goes once it has risen away
  for (long f = 0; f < 21590; ++f) {
    run(1);
    for (const game::oSalvage_Summoner* banner : rt::instances_of<game::oSalvage_Summoner>()) {
      if (!seen.insert(banner->id()).second) continue;
      batches.push_back(banner->Summons);
      at.push_back(global::Timer);
    }
    if (f == 0) {
      ASSERT_EQ(batches.size(), 1u) << "the first batch on the first frame";
    }
  }
  ASSERT_EQ(batches.size(), 6u);
  std::set<int> woken;
  for (size_t b = 0; b < batches.size(); ++b) {
    EXPECT_EQ(batches[b].size(), 3u);
    EXPECT_NEAR(at[b], 60.0 * static_cast<double>(b), 0.1) << "batch " << b << " on the hour";
    for (int id : batches[b]) {
      woken.insert(id);
      EXPECT_EQ(level(id), 20);
    }
  }
  EXPECT_EQ(woken.size(), 18u);
  EXPECT_EQ(global::SummonedAnimatronics.size(), 18u);
  EXPECT_EQ(woken.count(anim::Hexlark), 0u);
  EXPECT_EQ(woken.count(anim::JollockVimsy), 0u);
  EXPECT_EQ(laughs(), 6);
  EXPECT_TRUE(x->WaitToStart) << "no window";
  EXPECT_FALSE(x->has_rig()) << "and no rig";
}

}  // namespace
}  // namespace rostertest
