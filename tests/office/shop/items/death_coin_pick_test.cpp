// What a pick does: the animatronic gone for the night (every instance of its object), the coin spent with
// its impact sound, the row closed and the night no longer coin-free; the two picks that remove nothing
// (the vent crawler 32 in the office, the salvage boss, which loses one phase instead); trophy 20; a pick
// whose object has vanished, and a salvage boss whose damage factor would leave no number.
#include <limits>

#include "office/shop/items/death_coin_support.h"

#include "dialogue/quips/voice_lines.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "named_ids.h"

namespace itemstest {
namespace {

class Pick : public DeathCoinTest {};

TEST_F(Pick, RemovesEveryInstanceForTheNightAndSpendsTheCoin) {
  start_with_levels({{1, 5}, {2, 5}, {3, 5}});
  rt::instance_create_layer<oVimsy>(0, 0, "Room");  // a second one of the same object
  ASSERT_EQ(count<oVimsy>(), 2);
  auto* coin = open_coin();
  auto* beside = hold<game::oShopItem_Snowcone>();
  ASSERT_EQ(coin->Killables, (std::vector<int>{1, 2, 3}));
  rt::audio::clear_trace();
  const rt::InstanceId id = coin->id();
  pick(coin, 1);
  EXPECT_FALSE(rt::instance_exists(id));
  EXPECT_EQ(count<oVimsy>(), 0);
  EXPECT_EQ(count<oZibbet>() + count<oSkarvo>(), 2);
  EXPECT_EQ(started("sfxMetalImpact"), 1);
  EXPECT_EQ(started(rt::audio_get_name(game::get_deathcoin_voiceline(anim::Vimsy))), 1)
      << "the removed one complains";
  EXPECT_EQ(cam()->Itemless, 0);
  EXPECT_FALSE(game::character_active(anim::Vimsy));
  EXPECT_EQ(global::AILevels[anim::Vimsy], 5);  // it keeps its level
  // The item beside it closes the gap.
  EXPECT_DOUBLE_EQ(beside->TargetX, 88);
  // Nothing brings it back: a new coin no longer offers it.
  h->run(30);
  auto* again = open_coin();
  EXPECT_EQ(again->Killables, (std::vector<int>{1, 3}));
}

TEST_F(Pick, TheVentCrawlerInTheOfficeAnswersAndStays) {
  for (const char* mode : {"InOffice", "Vents"}) {
    SCOPED_TRACE(mode);
    start_with_levels({{anim::MrGorrum, 8}});
    rt::instance_first<oMrGorrum>()->Mode = mode;
    auto* coin = open_coin();
    const rt::InstanceId id = coin->id();
    rt::audio::clear_trace();
    pick(coin, 0);
    EXPECT_FALSE(rt::instance_exists(id));
    EXPECT_EQ(started("sfxMetalImpact"), 1);
    EXPECT_EQ(cam()->Itemless, 0);
    const bool in_office = std::string(mode) == "InOffice";
    ASSERT_EQ(count<oMrGorrum>(), in_office ? 1 : 0);
    if (in_office) {
      // Asked (1), or already answering with its joke (2) once it has had a frame.
      EXPECT_GE(rt::instance_first<oMrGorrum>()->Funny, 1);
      EXPECT_EQ(started("voc_MrGorrum_FakeDeathcoin"), rt::instance_first<oMrGorrum>()->Funny == 2 ? 1 : 0);
    }
    EXPECT_EQ(started("voc_MrGorrum_Deathcoin"), in_office ? 0 : 1) << "in the office it answers itself";
  }
}

TEST_F(Pick, TheSalvageBossLosesOnePhaseWhateverItsDamageFactor) {
  for (double rate : {1.0, 0.5, 1.25, 3.0}) {
    SCOPED_TRACE(rate);
    start_with_levels({});
    auto* boss = rt::instance_create_depth<oSalvage>(0, 0, 0);
    boss->HPDrainRate = rate;
    auto* coin = open_coin();
    ASSERT_EQ(coin->Killables, std::vector<int>{anim::Salvage});
    pick(coin, 0);
    EXPECT_EQ(count<oShopItem_DeathCoin>(), 0);
    EXPECT_EQ(count<oSalvage>(), 1);
    EXPECT_DOUBLE_EQ(boss->HP, 80);
    EXPECT_EQ(boss->TimesDeathcoined, 1) << "the phase it brought about opened with a death-coin line";
    // A second coin takes another phase, whatever factor that phase has.
    pick(open_coin(), 0);
    EXPECT_DOUBLE_EQ(boss->HP, 60);
    EXPECT_EQ(boss->TimesDeathcoined, 2);
  }
}

// 20 / factor is no number for a factor of 0 (or one that is no number itself): no damage then, and the
// boss's health stays a number; the coin is spent as for a pick that finds nothing to remove.
TEST_F(Pick, ASalvageBossWithoutAUsableDamageFactorTakesNoDamageAndTheCoinIsSpent) {
  for (double rate :
       {0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(rate);
    start_with_levels({});
    auto* boss = rt::instance_create_depth<oSalvage>(0, 0, 0);
    boss->HPDrainRate = rate;
    auto* coin = open_coin();
    rt::audio::clear_trace();
    pick(coin, 0);
    EXPECT_EQ(count<oShopItem_DeathCoin>(), 0);
    EXPECT_EQ(count<oSalvage>(), 1);
    EXPECT_EQ(boss->HP, 100);
    EXPECT_EQ(boss->Phase, 1);
    EXPECT_FALSE(boss->SayDeathcoinLine);
    EXPECT_EQ(started("sfxMetalImpact"), 1);
    EXPECT_EQ(cam()->Itemless, 0);
  }
}

TEST_F(Pick, APickWhoseObjectVanishedStillSpendsTheCoin) {
  start_with_levels({{3, 5}, {4, 5}});
  auto* coin = open_coin();
  ASSERT_EQ(coin->Killables, (std::vector<int>{3, 4}));
  rt::instance_destroy_all<oSkarvo>();  // gone while the picker was open
  h->run(5);
  rt::audio::clear_trace();
  pick(coin, 0);
  EXPECT_EQ(count<oShopItem_DeathCoin>(), 0);
  EXPECT_EQ(count<oGoldenTobbin>(), 1);
  EXPECT_EQ(started("sfxMetalImpact"), 1);
  EXPECT_EQ(started("voc_Skarvo_Deathcoin"), 1) << "its line is still said";
  EXPECT_EQ(cam()->Itemless, 0);
}

TEST_F(Pick, Id47GivesTrophy20AndIsRemoved) {
  start_with_levels({{anim::Zibbet, 3}, {anim::JollockVimsy, 3}});
  pick(open_coin(), 0);
  EXPECT_FALSE(earned(game::Trophy::DeathcoinOnJollockVimsy));
  pick(open_coin(), 0);
  EXPECT_TRUE(earned(game::Trophy::DeathcoinOnJollockVimsy));
  EXPECT_EQ(count<oJollockVimsy>(), 0);
}

TEST_F(Pick, AfterACoinACustomNightChallengeWinGradesOne) {
  constexpr int kChallenge = 4;
  for (bool coin_used : {false, true}) {
    SCOPED_TRACE(coin_used);
    start_with_levels({{2, 10}}, [&] {
      global::Night = game::NightValue::Custom();
      global::Challenge = kChallenge;
      global::ClearedChallenges.assign(global::ClearedChallenges.size(), 0);
    });
    cam()->Itemless = 1;  // something was bought
    if (coin_used) pick(open_coin(), 0);
    game::win_night();
    EXPECT_EQ(global::ClearedChallenges[kChallenge], coin_used ? 1 : 2);
    global::Challenge.reset();
  }
}

}  // namespace
}  // namespace itemstest
