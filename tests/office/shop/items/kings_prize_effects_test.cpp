// What each prize gives on the wheel's frame 200, and nothing before: power and tokens added as they
// stand, free items beyond the five held, the removal of the animatronic drawn when the wheel was bought
// (even after it left), the summon at level 10, and Jollock Vimsy's death roll: the unlock saved at once,
// the strike on frame 360 that a held beartrap blocks.
#include <nlohmann/json.hpp>

#include "dialogue/quips/voice_lines.h"
#include "foundation/save_data.h"
#include "named_ids.h"
#include "office/screens/jumpscare.h"
#include "office/shop/items/kings_prize_support.h"
#include "runtime/files.h"

namespace {

using game::Upgrade;

using game::KingsPrize;
using game::oShopItem_KingsPrize;
using namespace prizetest;

// Stops each wheel one frame short of its prize, so a test can look at or change the night just
// before the prize is given and then judge that single frame. The tests share this split through
// spin and differ only in the prize they buy and the traces they look for.
class PrizeEffects : public PrizeTest {
 protected:
  // Runs the wheel to its frame 200; checks that the prize was not given before.
  void spin(oShopItem_KingsPrize* w, const std::function<void()>& unchanged_before) {
    // This stops with Frame reading 200 while the work of frame 200 is still to come; the run(1)
    // below performs it.
    run_to(w, game::kWheelStopFrame);
    // A failed ASSERT leaves only this helper, so the calling test still goes on to its own
    // checks.
    ASSERT_EQ(w->Frame, game::kWheelStopFrame);
    unchanged_before();
    // Cleared after the callback, so the sounds counted later belong to the prize frame alone and
    // not to the spin or to anything the callback did.
    rt::audio::clear_trace();
    h->run(1);
  }
  // Held items in the row (the wheel itself keeps no place there).
  static int held_items() { return game::get_item_amount(false); }
};

// Tokens5 must take 7 to 12, where doubling would give 17. Power10 takes 95 to 105, past 100.
// PowerFull lifts 37 to 100 but leaves 120 alone, so it only ever raises.
TEST_F(PrizeEffects, PowerAndTokensAreAddedAsTheyStand) {
  struct Case {
    KingsPrize prize;
    double power_from, power_to, tokens_to;
  };
  // Tokens start at 7 with the token-doubling upgrade owned; power has no cap.
  const Case cases[] = {
      {KingsPrize::Power10, 95, 105, 7},   {KingsPrize::Power25, 40, 65, 7},
      {KingsPrize::PowerFull, 37, 100, 7}, {KingsPrize::PowerFull, 120, 120, 7},
      {KingsPrize::Tokens1, 50, 50, 8},    {KingsPrize::Tokens5, 50, 50, 12},
      {KingsPrize::Tokens10, 50, 50, 17},  {KingsPrize::Tokens25, 50, 50, 32},
      {KingsPrize::Tokens50, 50, 50, 57},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.prize));
    start([] { global::Upgrades = upgrade_ids({Upgrade::MiniMultiplierPlusPlus}); });
    oShopItem_KingsPrize* w = buy_prize(c.prize);
    ASSERT_NE(w, nullptr);
    // The callback sets the starting values here rather than before the purchase, so neither the
    // buying nor the drain of the 200 frames before can shift them.
    spin(w, [&] {
      global::Power = c.power_from;
      global::Tokens = 7;
    });
    // The night drains a sliver of power in the frame itself.
    EXPECT_NEAR(global::Power, c.power_to, 0.05);
    EXPECT_EQ(global::Tokens, c.tokens_to);
    EXPECT_EQ(started("sfxBitCollect"), 1);
  }
}

TEST_F(PrizeEffects, FreeItemsComeEvenWithFiveHeld) {
  struct Case {
    KingsPrize prize;
    // A function that yields the type, so one table can cover five unrelated item classes; it is
    // called when the instances are counted.
    rt::TypeInfo& (*type)();
  };
  const Case cases[] = {
      {KingsPrize::Snowcone, &oShopItem_Snowcone::static_type},
      {KingsPrize::LaserDoors, &oShopItem_LaserDoors::static_type},
      {KingsPrize::GoldenCupcake, &oShopItem_GoldenCupcake::static_type},
      {KingsPrize::Beartrap, &oShopItem_Beartrap::static_type},
      {KingsPrize::DeathCoin, &oShopItem_DeathCoin::static_type},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.prize));
    start();
    // Fills the row with five items first. They are death coins, which is why the DeathCoin case
    // expects six of its type and the others one.
    for (int k = 0; k < 5; ++k) rt::instance_create_depth<oShopItem_DeathCoin>(0, 0, 0);
    oShopItem_KingsPrize* w = buy_prize(c.prize);
    ASSERT_NE(w, nullptr);
    spin(w, [&] { EXPECT_EQ(held_items(), 5); });
    EXPECT_EQ(held_items(), 6);
    EXPECT_EQ(rt::World::get().count(c.type()), c.prize == KingsPrize::DeathCoin ? 6 : 1);
    std::vector<game::oShopItem*> row = rt::instances_of<game::oShopItem>();
    // Places start at x 88 and lie 32 apart, so the sixth is at 88 + 160 = 248. The target is
    // compared, not x, because an item may still be sliding towards it.
    EXPECT_EQ(row.back()->TargetX, 88 + 5 * 32) << "the sixth place of the row";
    EXPECT_EQ(started("sfxBitCollect"), 1);
    if (c.prize == KingsPrize::GoldenCupcake) {
      auto* cake = rt::instance_first<oShopItem_GoldenCupcake>();
      EXPECT_EQ(cake->Value, 15);
      EXPECT_EQ(cake->OriginalValue, 15);
    }
  }
}

TEST_F(PrizeEffects, TheRemovalHitsTheOneDrawnAtPurchaseEvenAfterItLeft) {
  start();
  // Two active candidates are set before the purchase, since the draw happens then; the one not
  // drawn serves as the control.
  global::AILevels[kMossby] = 10;
  global::AILevels[kGrislow] = 10;
  oShopItem_KingsPrize* w = buy_prize(KingsPrize::Removal);
  ASSERT_NE(w, nullptr);
  const int drawn = w->AnimatronicToKill;
  const int other = drawn == kMossby ? kGrislow : kMossby;
  // Refers to the type and not to an instance, so it stays usable after the callback destroys the
  // drawn animatronic and creates another.
  rt::TypeInfo& drawn_type = game::get_animatronic_object(drawn);
  EXPECT_EQ(w->ItemChosen.Description, "Score! " + game::display_name(drawn) + " has been removed.");
  spin(w, [&] {
    // It attacked and started over, and is no longer active: the wheel still means it.
    rt::instance_destroy(drawn_type);
    rt::instance_create_layer(0, 0, "Room", drawn_type);
    global::AILevels[static_cast<size_t>(drawn)] = 0;
  });
  EXPECT_EQ(rt::World::get().count(drawn_type), 0);
  EXPECT_EQ(rt::World::get().count(game::get_animatronic_object(other)), 1) << "the other one stays";
  EXPECT_EQ(started("sfxMetalImpact"), 1);
  EXPECT_EQ(started("sfxBitCollect"), 0);
  // The removed one's line goes through the reverb player: a sound on an effect bus with a reverb.
  const std::string line = rt::audio_get_name(game::get_deathcoin_voiceline(drawn));
  // Checked first, so that the count below can't be satisfied by the placeholder sound.
  EXPECT_NE(line, "sfxNOTHING") << "each of IDs 0 to 47 has a death-coin line";
  int reverbed = 0;
  for (const auto& r : rt::audio::trace())
    if (r.start && r.name == line && !r.effects.empty()) ++reverbed;
  EXPECT_EQ(reverbed, 1) << line;
}

TEST_F(PrizeEffects, TheSummonRaisesThePresentOneToTen) {
  start();
  // One active animatronic gives the draw something it has to pass over.
  global::AILevels[kMossby] = 3;
  oShopItem_KingsPrize* w = buy_prize(KingsPrize::Summon);
  ASSERT_NE(w, nullptr);
  const int summoned = w->AnimatronicToSummon;
  EXPECT_NE(summoned, kMossby) << "an active one is never summoned";
  EXPECT_EQ(game::ai_level(summoned), 0);
  spin(w, [&] { EXPECT_TRUE(global::SummonedAnimatronics.empty()); });
  EXPECT_EQ(game::ai_level(summoned), 10);
  EXPECT_EQ(global::SummonedAnimatronics, std::vector<int>{summoned});
  EXPECT_TRUE(game::character_active(summoned));
  const std::string greeting = rt::audio_get_name(game::get_selection_voiceline(summoned));
  EXPECT_NE(greeting, "sfxNOTHING") << "each of IDs 0 to 46 has a greeting";
  int reverbed = 0;
  // The condition adds 1 for a matching start and 0 otherwise.
  for (const auto& r : rt::audio::trace()) reverbed += r.start && r.name == greeting && !r.effects.empty();
  EXPECT_EQ(reverbed, 1) << "the greeting " << greeting << " through the reverb player";
  // The night's summons are taken back by the retry.
  game::clear_summons();
  EXPECT_EQ(game::ai_level(summoned), 0);
}

TEST_F(PrizeEffects, NothingGivesNothing) {
  start();
  oShopItem_KingsPrize* w = buy_prize(KingsPrize::Nothing);
  ASSERT_NE(w, nullptr);
  // Filled in by the callback one frame before the prize, so the price of the wheel doesn't enter
  // the comparison.
  double tokens = 0, power = 0;
  spin(w, [&] {
    tokens = global::Tokens;
    power = global::Power;
  });
  EXPECT_EQ(global::Tokens, tokens);
  EXPECT_NEAR(global::Power, power, 0.05);
  EXPECT_EQ(held_items(), 0);
  EXPECT_EQ(started("sfxBitCollect"), 0);
  EXPECT_TRUE(global::SummonedAnimatronics.empty());
}

class DeathRoll : public PrizeEffects {
 protected:
  // Reads the records file from disk, so an unlock held only in memory doesn't count. A missing
  // file gives false, and so does malformed text, because parse is told not to throw and returns a
  // value that is no object. A missing key reads as null and fails is_array before index 47 is
  // tried.
  bool saved_unlock() {
    auto text = rt::files::read_file(dir + "/" + game::records_file_name());
    if (!text) return false;
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    return j.is_object() && j["_UnlockedAnimatronics"].is_array() && j["_UnlockedAnimatronics"][47] == true;
  }
  oJollockVimsy* vimsy() { return rt::instance_first<oJollockVimsy>(); }
};

TEST_F(DeathRoll, UnlocksAndSavesOnFrame200AndStrikesOn360) {
  start();
  ASSERT_NE(vimsy(), nullptr);
  oShopItem_KingsPrize* w = buy_prize(KingsPrize::JollockVimsy);
  ASSERT_NE(w, nullptr);
  spin(w, [&] {
    EXPECT_FALSE(saved_unlock());
    EXPECT_FALSE(vimsy()->WillKill);
  });
  EXPECT_TRUE(global::UnlockedAnimatronics[anim::JollockVimsy]);
  EXPECT_TRUE(saved_unlock()) << "the records file is written at once";
  EXPECT_TRUE(vimsy()->WillKill);
  EXPECT_EQ(game::ai_level(47), 20);
  EXPECT_EQ(global::SummonedAnimatronics, std::vector<int>{47});
  // The death destroys the wheel, which would leave w dangling; the Ref turns false instead and
  // can still be tested.
  rt::Ref<oShopItem_KingsPrize> ref(w);
  // Stops before the work of the leave frame, so the absence of a jumpscare here and its presence
  // one frame later pin the strike to that frame.
  run_to(w, game::kWheelLeaveFrame);
  EXPECT_FALSE(rt::instance_exists<game::oJumpscare>()) << "no strike before frame 360";
  h->run(1);
  EXPECT_TRUE(rt::instance_exists<game::oJumpscare>());
  EXPECT_EQ(global::Jumpscare, anim::JollockVimsy);
  EXPECT_FALSE(ref) << "the death ends the held items, the wheel with them";
}

TEST_F(DeathRoll, AHeldBeartrapBlocksTheStrike) {
  start();
  oShopItem_KingsPrize* w = buy_prize(KingsPrize::JollockVimsy);
  ASSERT_NE(w, nullptr);
  rt::instance_create_depth<oShopItem_Beartrap>(0, 0, 0);
  rt::Ref<oShopItem_KingsPrize> ref(w);
  run_to(w, game::kWheelLeaveFrame);
  ASSERT_TRUE(vimsy()->WillKill);
  // The id is kept by value because the blocked animatronic is replaced by a new instance;
  // comparing ids shows that it isn't the same one with its flag reset.
  const rt::InstanceId armed = vimsy()->id();
  h->run(1);
  EXPECT_FALSE(rt::instance_exists<game::oJumpscare>());
  EXPECT_EQ(rt::instance_number<oShopItem_Beartrap>(), 0) << "the trap is used up";
  ASSERT_NE(vimsy(), nullptr);
  EXPECT_NE(vimsy()->id(), armed) << "the blocked one starts over";
  EXPECT_FALSE(vimsy()->WillKill) << "and never strikes again tonight";
  EXPECT_TRUE(ref) << "the wheel goes on rising";
  // Gives the wheel time to finish rising and remove itself, then checks that no late strike came.
  h->run(30);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(rt::instance_exists<game::oJumpscare>());
}

}  // namespace
