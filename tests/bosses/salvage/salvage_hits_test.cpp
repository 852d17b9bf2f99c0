// The salvage boss's hit points: zaps, death coins, the siphon's healing, the phases they bring with their
// clips, summons and shop cut, his blocked and unblocked strikes, the tangles of a power-out and the
// defeat, after which nothing of the fight acts any more.
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/salvage/salvage_support.h"
#include "bosses/salvage/salvage_table.h"
#include "foundation/animatronic_ids.h"
#include "foundation/save_data.h"
#include "frontend/custom_night_ids.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "office/screens/jumpscare.h"
#include "office/shop/items/death_coin_picker.h"
#include "office/shop/items/passive_items.h"
#include "office/shop/shop_catalogue.h"
#include "roster/animatronic_table.h"
#include "runtime/audio/audio.h"
#include "runtime/world.h"

namespace salvagetest {
namespace {

namespace anim = game::anim;

using game::oSalvage;

// A siphon running at camera 3, in the phase given.
void siphon_at_three(SalvageFight& t, int phase) {
  // The phase comes first, then he is placed at camera 3 with no cooldown left, so that the forced
  // move starts the siphon within one frame.
  t.enter_phase(phase);
  oSalvage* b = t.boss();
  b->CurrentCam = b->TargetCam = 3;
  b->SiphonCooldown = 0;
  t.move_now();
  t.h->run(1);
  // A failed assertion here leaves only this helper; the calling test goes on.
  ASSERT_EQ(b->SiphonCam, 3);
  ASSERT_TRUE(b->Powerout);
}

TEST_F(SalvageFight, AZapOnNormalInPhaseTwoEndsASiphonOrCatchesHimInADeadEnd) {
  // On Normal the multiplier of phase 2 is 0.9. A zap on a siphon costs 5 * 0.9 + 1 = 5.5 and one
  // in a dead end 2 * 0.9 + 1 = 2.8, so the last point is not scaled.
  struct Case {
    bool siphon;
    double hp_off;
  } cases[] = {{true, 5 * 0.9 + 1}, {false, 2 * 0.9 + 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.siphon ? "siphon" : "dead end");
    start();
    oSalvage* b = boss();
    if (c.siphon) {
      siphon_at_three(*this, 2);
    } else {
      enter_phase(2);
      // Camera 7 is the dead end, and no siphon runs in this case.
      b->CurrentCam = b->TargetCam = 7;
    }
    // Even the larger loss leaves 73.5, above the 60 where phase 3 begins, so the zap cannot
    // change the phase by itself.
    b->HP = 79;
    // Read just before the zap, so only what the zap pays is counted.
    const double tokens = global::Tokens;
    b->when_zapped();
    EXPECT_NEAR(79 - b->HP, c.hp_off, 1e-9);
    EXPECT_EQ(b->SiphonCam, 0);
    EXPECT_FALSE(b->Powerout);
    EXPECT_TRUE(b->BreakerWarnings.empty());
    EXPECT_EQ(b->SiphonCooldown, 300);
    EXPECT_EQ(b->MoveTimer, 0) << "he moves on at once";
    EXPECT_GT(global::Tokens, tokens) << "the repel reward";
    if (c.siphon) {
      EXPECT_EQ(b->PoweroutTimer, 0) << "the lights flicker back";
    } else {
      EXPECT_TRUE(b->TargetCam == 4 || b->TargetCam == 5) << "a zap in a dead end sends him to a door";
    }
    EXPECT_EQ(b->Phase, 2);
  }
}

TEST_F(SalvageFight, ADeathCoinTakesExactlyOnePhaseAndHisDeathCoinLinesComeInTurn) {
  start([] { global::Difficulty = 3; });
  // There are four coins but three lines, so the last line is expected twice.
  const char* lines[] = {"voc_Salvage_Deathcoin1", "voc_Salvage_Deathcoin2", "voc_Salvage_Deathcoin3",
                         "voc_Salvage_Deathcoin3"};
  for (int coin = 0; coin < 4; ++coin) {
    SCOPED_TRACE(coin);
    // The first coin takes him from phase 1 to 2, the fourth from phase 4 to 5.
    const int phase = coin + 2;
    const double hp = boss()->HP;
    game::death_coin::eliminate(anim::Salvage);
    EXPECT_DOUBLE_EQ(hp - boss()->HP, 20) << "whatever the phase's multiplier";
    EXPECT_EQ(boss()->Phase, phase);
    // The flag that picks the coin's line has to be down again after use, or a later phase change
    // would take a coin line too.
    EXPECT_FALSE(boss()->SayDeathcoinLine);
    EXPECT_EQ(queued(),
              (std::vector<std::string>{lines[coin], "sfxPhonePickup",
                                        "voc_Brevin_SalvagePhase" + std::to_string(phase), "sfxPhonePickup"}))
        << "the coin's line replaces his phase clip, the caller still speaks";
    // The flags run parallel to the queue: his own line has reverb, while the caller's clip and
    // the phone sounds around it have none.
    EXPECT_EQ(phone()->ReverbQueue, (std::vector<bool>{true, false, false, false}));
  }
}

TEST_F(SalvageFight, EachPhaseSetsItsMultiplierClockAndCallAndSkippedPhasesLeaveNoTrace) {
  // The multiplier scales the damage he takes, so it falls with both difficulty and phase: the
  // same hit costs him 0.975 of its size in the first row and 0.25 in the last.
  struct Case {
    int difficulty, phase;
    double rate;
  } cases[] = {{0, 2, 0.975}, {1, 2, 0.9},  {2, 2, 0.825}, {3, 2, 0.75}, {0, 3, 0.95}, {1, 3, 0.8},
               {2, 3, 0.65},  {3, 3, 0.5},  {0, 4, 0.85},  {1, 4, 0.7},  {2, 4, 0.55}, {3, 4, 0.4},
               {0, 5, 0.7},   {1, 5, 0.55}, {2, 5, 0.4},   {3, 5, 0.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << ", phase " << c.phase);
    start([&] { global::Difficulty = c.difficulty; });
    enter_phase(c.phase);
    EXPECT_NEAR(boss()->HPDrainRate, c.rate, 1e-9);
    EXPECT_EQ(global::BossPhase, c.phase);
    // The clock is set by phase, not by time played: phase 3 puts it at 2 * 60 = 120 and the green
    // target at 200 - 40 = 160.
    EXPECT_DOUBLE_EQ(global::Timer, (c.phase - 1) * 60.0);
    EXPECT_EQ(boss()->TargetGreen, 200 - 20 * (c.phase - 1));
    EXPECT_EQ(queued().front(), "voc_Salvage_Phase" + std::to_string(c.phase));
  }
  // One hit from phase 1 to phase 4: phase 4's block alone runs, with its two summons on Normal.
  start([] { global::AllTimeSalvages = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}; });
  // Dividing by 1.15, Normal's multiplier in phase 1, makes the loss exactly 61. He drops from 100
  // to 39, just under the 40 where phase 4 begins.
  boss()->lose_hp(61 / 1.15);
  EXPECT_EQ(boss()->Phase, 4);
  EXPECT_FALSE(boss()->Running) << "phase 2's rush never came";
  EXPECT_DOUBLE_EQ(boss()->DanglerSummonTimer, 5);
  // The start takes ids 0 to 4 from the queue and phase 4 takes 5 and 6. Had phases 2 and 3 run on
  // the way, they would have used up those ids first.
  EXPECT_EQ(banners(), (std::vector<std::vector<int>>{{0, 1, 2, 3, 4}, {5, 6}}));
  EXPECT_EQ(queued().front(), "voc_Salvage_Phase4");
}

TEST_F(SalvageFight, ASiphonHealsHimPastHisPhaseAndPastAHundredWithoutUndoingThePhase) {
  start();
  siphon_at_three(*this, 2);
  oSalvage* b = boss();
  // This already lies in phase 1's range while he is in phase 2, and is close enough to 100 for
  // the healing to cross it.
  b->HP = 99.5;
  // The siphon heals half a point a second, so 120 frames add 1 and bring 99.5 to 100.5.
  h->run(120);
  EXPECT_NEAR(b->HP, 100.5, 1e-6);
  EXPECT_EQ(b->Phase, 2) << "phases only rise";
  EXPECT_EQ(global::BossPhase, 2);
}

TEST_F(SalvageFight, SummonsRaiseTheQueueInOrderAndRepeatTheLastFaceOnceItIsUsedUp) {
  // The start asks for five faces and phase 2 for three. With six salvaged, the first banner takes
  // 5 to 9, leaving only 10 to fill all three places of the second.
  struct Case {
    std::vector<int> salvaged;
    std::vector<std::vector<int>> banners;  // at the start, then on entering phase 2 (three on Normal)
  } cases[] = {
      {{5, 6, 7, 8, 9, 10}, {{5, 6, 7, 8, 9}, {10, 10, 10}}},
      {{7}, {{7, 7, 7, 7, 7}, {7, 7, 7}}},
      {{}, {}},  // nothing to summon: no banner at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.salvaged.size() << " salvaged");
    start([&] { global::AllTimeSalvages = c.salvaged; });
    enter_phase(2);
    EXPECT_EQ(banners(), c.banners);
    for (int id = 0; id < anim::kRosterCount; ++id) {
      const bool summoned = std::find(c.salvaged.begin(), c.salvaged.end(), id) != c.salvaged.end();
      // Summoning the same id again does not add to its level: 7 alone is called eight times and
      // still ends at 11.
      EXPECT_EQ(global::AILevels[id], summoned ? 11 : 0) << id;
    }
  }
}

TEST_F(SalvageFight, TheSummonLevelGrowsWithDifficultyAndNeverLowersALevel) {
  struct Case {
    int difficulty, level;
  } cases[] = {{0, 8}, {1, 11}, {2, 13}, {3, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    start([&] {
      global::Difficulty = c.difficulty;
      // With two ids in the queue, the five summons of the start reach both of them.
      global::AllTimeSalvages = {2, 9};
    });
    EXPECT_EQ(global::AILevels[2], c.level);
    EXPECT_EQ(global::AILevels[9], c.level);
    // 19 is above every summon level in the table, so a summon that simply wrote its level would
    // lower it.
    global::AILevels[9] = 19;
    // Puts the queue back to its beginning, so the two summons below go to 2 and then 9 again.
    boss()->CurrentCharacter = 0;
    boss()->activate_characters(2, false);
    EXPECT_EQ(global::AILevels[9], 19) << "a higher level stays";
    // The one banner is that of the fight's start.
    EXPECT_EQ(banners().size(), 1u) << "a summon without show makes no banner";
  }
}

TEST_F(SalvageFight, ThePhoneOpensOnlyTheFirstAttemptWithTheCallerAngryOnceTheMaskIsTaken) {
  // boss_phase is the value left by an earlier attempt. At 0 the phone rings and the mask picks
  // the first clip; at any higher value in the table the call is empty.
  struct Case {
    int boss_phase;
    bool mask;
    std::vector<std::string> call;
  } cases[] = {{0,
                false,
                {"sfxPhoneRing", "sfxPhonePickup", "voc_Brevin_SalvagePhase1Part1",
                 "voc_Brevin_SalvagePhase1Part2", "sfxPhonePickup"}},
               {0,
                true,
                {"sfxPhoneRing", "sfxPhonePickup", "voc_Brevin_SalvagePhase1Part1_Pissed",
                 "voc_Brevin_SalvagePhase1Part2", "sfxPhonePickup"}},
               {1, false, {}},
               {3, true, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "boss phase " << c.boss_phase << (c.mask ? ", mask" : ""));
    start([&] {
      // Set inside the setup function so that it is in place before the fight reads it.
      global::BossPhase = c.boss_phase;
      // The list can still be empty here, and writing to index 0 needs it to have entries.
      if (global::SalvagedMasks.empty()) global::SalvagedMasks.assign(4, false);
      global::SalvagedMasks[0] = c.mask;
    });
    EXPECT_EQ(count<oZeduzAdi_Salvage>(), 1);
    // The whole queue is compared, so on a repeated attempt not even the ring may be left in it.
    EXPECT_EQ(queued(), c.call);
    EXPECT_EQ(global::BossPhase, 1) << "the fight starts over at phase 1";
    EXPECT_EQ(boss()->Phase, 1);
    EXPECT_DOUBLE_EQ(boss()->HP, 100);
  }
}

TEST_F(SalvageFight, OnANumberedNightTheScrapsAreLeftOutOfTheQueueAndOnACustomOneKept) {
  // The four ids at the front, 20, 33, 35 and 34, are the scraps. Placed there, they would fill
  // most of the first banner if they were not left out.
  const std::vector<int> salvaged = {20, 33, 35, 34, 0, 1, 2, 3, 16, 5};
  for (bool custom : {false, true}) {
    SCOPED_TRACE(custom ? "custom" : "numbered");
    start([&] {
      global::Difficulty = 2;
      global::AllTimeSalvages = salvaged;
      if (custom) global::Night = game::NightValue::Custom();
    });
    // Leaving out the scraps must keep the order of the others. The first banner is then the first
    // five of what remains.
    const std::vector<int> queue = custom ? salvaged : std::vector<int>{0, 1, 2, 3, 16, 5};
    const std::vector<int> first =
        custom ? std::vector<int>{20, 33, 35, 34, 0} : std::vector<int>{0, 1, 2, 3, 16};
    EXPECT_EQ(boss()->SummonQueue, queue);
    EXPECT_EQ(banners().front(), first);
    EXPECT_EQ(boss()->AI, 15);
    // The share is taken of 20: 15 / 20 = 0.75.
    EXPECT_DOUBLE_EQ(boss()->AIPercent, 0.75);
  }
}

TEST_F(SalvageFight, PhaseFiveCutsTheShopAndSendsTheClawForHeldItems) {
  for (bool holding : {false, true}) {
    SCOPED_TRACE(holding ? "an item held" : "no item");
    start();
    // The item's object existing is what counts as holding it; nothing has to be bought.
    if (holding) rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
    // More than two rows must be there beforehand, as the cut leaves at most two kinds and would
    // otherwise not be seen.
    ASSERT_GT(rt::instances_of<game::oCamButtonShopItem>().size(), 2u);
    enter_phase(5);
    std::vector<std::string> left;
    for (auto* b : rt::instances_of<game::oCamButtonShopItem>()) left.push_back(b->Text);
    for (const std::string& text : left)
      EXPECT_TRUE(text == game::shop_item::kPickles || text == game::shop_item::kLumber) << text;
    // The claw comes only when there is something to take.
    EXPECT_EQ(count<oBossSalvage_ItemGrabber>(), holding ? 1 : 0);
    EXPECT_DOUBLE_EQ(boss()->MoveSpeed, 2);
    EXPECT_DOUBLE_EQ(boss()->SummonSpeed, 1.5);
    EXPECT_EQ(boss()->WireSummonAmount, 2);
  }
}

TEST_F(SalvageFight, TheFightStartsWithoutTheClocksInTheShop) {
  start();
  // Rows are told apart by their Text, compared with the catalogue's names.
  std::vector<std::string> rows;
  for (auto* b : rt::instances_of<game::oCamButtonShopItem>()) rows.push_back(b->Text);
  ASSERT_NE(std::find(rows.begin(), rows.end(), game::shop_item::kPickles), rows.end())
      << "the shop was stocked";
  EXPECT_EQ(std::find(rows.begin(), rows.end(), game::shop_item::kDistortionClock), rows.end());
  EXPECT_EQ(std::find(rows.begin(), rows.end(), game::shop_item::kRewindClock), rows.end());
}

TEST_F(SalvageFight, ABlockedStrikeClearsTheThreatsButKeepsTheSiphon) {
  for (bool by_cheat : {false, true}) {
    SCOPED_TRACE(by_cheat ? "immunity cheat" : "beartrap");
    start();
    // The siphon must be running before the strike, since its survival is what is tested.
    siphon_at_three(*this, 2);
    if (by_cheat)
      global::Cheats[static_cast<size_t>(game::Cheat::JumpscareImmunity)] = true;
    else
      rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
    // One of each threat is placed by hand, so the strike has all three kinds to clear.
    rt::instance_create_depth<oSalvageHead>(0, 0, 0);
    rt::instance_create_depth<oSalvage_Dangler>(0, 0, 0);
    rt::instance_create_depth<oSalvage_VentCrawler>(0, 0, 0);
    oSalvage* b = boss();
    b->salvage_jumpscare(-1);
    EXPECT_EQ(count<game::oJumpscare>(), 0);
    // In the cheat case no trap was made, so this count matters only for the beartrap.
    EXPECT_EQ(count<game::oShopItem_Beartrap>(), 0) << "the trap is used up";
    EXPECT_EQ(count<oSalvageHead>() + count<oSalvage_Dangler>() + count<oSalvage_VentCrawler>(), 0);
    EXPECT_EQ(b->TargetCam, 1);
    EXPECT_TRUE(b->Running);
    EXPECT_EQ(b->SiphonCam, 3);
    EXPECT_TRUE(b->Powerout);
    // He runs off, the siphon still drains, and the shock on camera 3 still ends it.
    const double power = global::Power;
    h->run(90);
    EXPECT_NE(b->CurrentCam, 3);
    EXPECT_LT(global::Power, power - 0.9);
    EXPECT_EQ(b->SiphonCam, 3) << "no new siphon starts while the old one runs";
    // 70 lies inside phase 2, so its multiplier of 0.9 still applies and the loss can be worked
    // out.
    b->HP = 70;
    b->when_zapped();
    // 5 * 0.9 + 1 is the siphon's price, not the 2.8 of a dead end. The zap goes by the siphon
    // still running, although he himself has left camera 3.
    EXPECT_NEAR(70 - b->HP, 5.5, 1e-9);
    EXPECT_FALSE(b->Powerout);
  }
}

TEST_F(SalvageFight, AnUnblockedStrikeIsHisJumpscareWithTheHeadOfHisPhase) {
  start();
  // Phase 3 makes the expected head image differ from that of a fresh fight.
  enter_phase(3);
  boss()->salvage_jumpscare(1);
  ASSERT_EQ(count<game::oJumpscare>(), 1);
  EXPECT_EQ(global::Jumpscare, anim::Salvage);
  EXPECT_EQ(rt::instance_first<game::oJumpscare>()->HeadImage, 3);
  EXPECT_EQ(rt::instance_first<game::oJumpscare>()->Side, 1);
  EXPECT_EQ(boss(), nullptr) << "the night's animatronics went with the strike";
}

TEST_F(SalvageFight, WithThePowerOutTanglesFollowOneAnotherUntilAStrikeGetsThrough) {
  start();
  // Each trap blocks one strike, so three tangles are survived and the fourth gets through.
  for (int n = 0; n < 3; ++n) rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  global::Power = 0;
  // Each tangle strikes once its strands are in and plays on to its end; the beartraps take three strikes.
  std::vector<long> begun, ended;
  rt::InstanceId current = rt::noone;
  // The frame limit ends the loop if tangles stop coming, and the count check after it then fails.
  while (begun.size() < 4 && h->frame() < 1200) {
    h->run(1);
    const oSalvage_Jumpscarer* tangle = rt::instance_first<oSalvage_Jumpscarer>();
    // Tangles are told apart by id, so a new one is noticed even if it replaces the old one within
    // a single frame. Both lists then get that same frame.
    const rt::InstanceId now = tangle ? tangle->id() : rt::noone;
    if (now != current) {
      if (current != rt::noone) ended.push_back(h->frame());
      if (now != rt::noone) begun.push_back(h->frame());
      current = now;
    }
    ASSERT_EQ(count<game::oJumpscare>(), 0) << "a beartrap was still held";
  }
  // Must hold before the loop below, which reads both lists by index. A fourth beginning also
  // means that three have ended.
  ASSERT_EQ(begun.size(), 4u);
  for (size_t i = 1; i < begun.size(); ++i) {
    EXPECT_GE(begun[i] - begun[i - 1], 120) << "each tangle plays to its end";
    // ended[i - 1] is the end of the tangle that began at begun[i - 1], so this measures the gap
    // between two neighbours.
    EXPECT_LE(begun[i] - ended[i - 1], 3) << "the next tangle follows at once";
  }
  // The wait is shorter than the 120 frames a tangle lasts, because the strike comes partway
  // through it, not at its end.
  ASSERT_TRUE(h->run_until([] { return rt::instance_exists<game::oJumpscare>(); }, 95));
  EXPECT_EQ(global::Jumpscare, anim::Salvage);
  // With power, no tangle comes.
  start();
  // A fresh fight has its power back, and 200 frames are longer than the gap seen between tangles.
  EXPECT_FALSE(h->run_until([] { return rt::instance_exists<oSalvage_Jumpscarer>(); }, 200));
}

TEST_F(SalvageFight, NegativeTokensAtTheDefeatBringTheCollectorWhomNoBeartrapStops) {
  for (bool trap : {false, true}) {
    SCOPED_TRACE(trap ? "beartrap held" : "no beartrap");
    start();
    if (trap) rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
    global::Tokens = -4;
    // Locked first, so that finding it unlocked afterwards proves the strike did it.
    global::UnlockedAnimatronics[anim::Gillick] = false;
    // Far more than his 100 points, so he is beaten in one call.
    boss()->lose_hp(200);
    EXPECT_EQ(global::Jumpscare, anim::Gillick);
    // A held beartrap makes no difference here, unlike with the boss's own strike.
    EXPECT_EQ(count<game::oJumpscare>(), 1);
    EXPECT_TRUE(global::UnlockedAnimatronics[anim::Gillick]) << "the collector's gallery slot";
    EXPECT_EQ(count<oSalvageCloser_Window>(), 0) << "the fight is lost to the strike";
  }
}

TEST_F(SalvageFight, TheDefeatClearsTheOfficeAndOpensTheClosingWindow) {
  start();
  rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  // A held item and a threat are put in place so that the clearing has something to remove.
  rt::instance_create_depth<oSalvageHead>(0, 0, 0);
  boss()->lose_hp(200);
  EXPECT_EQ(boss(), nullptr);
  EXPECT_EQ(count<game::oAnimatronicParent>(), 0);
  EXPECT_EQ(count<game::oShopItem>(), 0);
  EXPECT_EQ(count<oZeduzAdi_Salvage>(), 0);
  EXPECT_EQ(count<oSalvageHead>(), 0);
  EXPECT_EQ(count<oSalvageCloser_Window>(), 1);
  EXPECT_EQ(count<game::oJumpscare>(), 0);
  // One past the last of the five phases. The clock follows the same step as before: (6 - 1) * 60
  // = 300.
  EXPECT_EQ(global::BossPhase, 6);
  EXPECT_DOUBLE_EQ(global::Timer, 300);
  EXPECT_EQ(rt::instance_first<game::oCamera>()->TintColor, rt::c_white);
}

// Once he is beaten nothing of the fight acts: the rest of his own step, a threat that still holds him,
// a tangle that was running.
TEST_F(SalvageFight, OnceBeatenTheFightActsNoMore) {
  // Beaten by his own move: the rest of that step would start a tangle (the power is out) and the garble.
  start();
  oSalvage* b = boss();
  // Written directly, not through lose_hp(), so that the defeat is first noticed inside his own
  // move.
  b->HP = 0;
  global::Power = 0;
  move_now();
  h->run(1);
  EXPECT_EQ(boss(), nullptr);
  EXPECT_EQ(count<oSalvageCloser_Window>(), 1);
  EXPECT_EQ(count<oSalvage_Jumpscarer>(), 0);
  EXPECT_FALSE(rt::audio_is_playing(rt::audio_get_index("sfxSalvageGarble")));

  // A threat that calls him in the frame he was beaten: no strike, no hit, no reward.
  start();
  b = boss();
  // No frame runs between this and the calls below, which use the same pointer as a threat acting
  // in that frame would.
  b->lose_hp(200);
  // Read after the defeat, so tokens paid for the defeat itself do not count against the check.
  const double tokens = global::Tokens;
  b->salvage_jumpscare(1);
  b->when_zapped();
  b->lose_hp(10);
  EXPECT_EQ(count<game::oJumpscare>(), 0);
  EXPECT_EQ(global::Tokens, tokens);
  EXPECT_LE(b->HP, 0);

  // A tangle already running when he falls ends without its strike.
  start();
  rt::instance_create_depth<oSalvage_Jumpscarer>(0, 0, 0);
  rt::instance_create_depth<oSalvage_Tangler>(0, 0, 0);
  // Ten frames let the tangle get under way without reaching its strike.
  h->run(10);
  boss()->lose_hp(200);
  // The tangle is allowed to wind down by itself, so its objects are checked only after 60 frames.
  h->run(60);
  EXPECT_EQ(count<oSalvage_Jumpscarer>() + count<oSalvage_Tangler>(), 0);
  EXPECT_EQ(count<game::oJumpscare>(), 0);
}

TEST_F(SalvageFight, EveryClipHisTablesNameIsASoundOfTheGame) {
  start();
  std::vector<std::string> clips;
  // Row 6 belongs to the defeat, after the five phases of the fight.
  for (int phase = 1; phase <= 6; ++phase) {
    const game::salvage::PhaseRow& row = game::salvage::phase_row(phase);
    clips.insert(clips.end(), row.call.begin(), row.call.end());
    clips.insert(clips.end(), row.call_masked.begin(), row.call_masked.end());
    // A row may have no clip of his own, and an empty name would fail the lookup below.
    if (!row.boss_clip.empty()) clips.push_back(row.boss_clip);
  }
  for (const char* key : {"Deathcoin", "ZappedSiphon", "ZappedDeadEnd"}) {
    const std::vector<std::string>& lines = game::salvage::voice_lines(key);
    // Without this, a key with no lines would add nothing to the list and pass unnoticed.
    EXPECT_FALSE(lines.empty()) << key;
    clips.insert(clips.end(), lines.begin(), lines.end());
  }
  // A negative index means that no sound has this name.
  for (const std::string& clip : clips) EXPECT_GE(rt::audio_get_index(clip), 0) << clip;
}

}  // namespace
}  // namespace salvagetest
