// The random slots: the pools by location, the priorities, the draw (salvaged animatronics left out,
// slots beyond the pool destroyed, the same seed giving the same slots, the ranking in the debug
// output), and which slots the trading tiers put in place, also when one is bought mid-visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "foundation/save_data.h"
#include "freeroam/interaction/random_slot.h"
#include "interaction_rig.h"
#include "roster/descriptions.h"
#include "run/upgrade_ids.h"
#include "runtime/log.h"
#include "runtime/math.h"

namespace {

using namespace interactiontest;
using game::oInteraction_AnimatronicRandom;
using game::Upgrade;

// Checks the chain from a location number to its pool, to the ranked list, and to the slots that
// receive IDs and are shown or hidden. The fixture resets the global run state that the draw and
// the tiers read, so each test sets only the salvages, locks or upgrades it is about. Slots have
// to exist before a draw, because the draw fills instances already in the room. A frame has to run
// afterwards before a slot's position, or the removal of a surplus slot, can be checked.
class RandomSlots : public InteractionRig {
 protected:
  void SetUp() override {
    InteractionRig::SetUp();
    global::Upgrades.clear();
    global::AllTimeSalvages.clear();
    // The list is indexed by animatronic ID, so it has to reach past the highest ID a test uses.
    // With every entry true the locked bonus is off until a test clears one.
    global::UnlockedAnimatronics.assign(70, true);
  }
  // Slots placed by the room at (100 + 40 i, 200), holding the placeholder animatronic 0.
  std::vector<oInteraction_AnimatronicRandom*> slots(int n) {
    std::vector<oInteraction_AnimatronicRandom*> out;
    for (int i = 0; i < n; ++i) out.push_back(rt::instance_create_depth<oInteraction_AnimatronicRandom>(100 + 40 * i, 200, 0));
    return out;
  }
  static std::vector<int> ids_of(const std::vector<oInteraction_AnimatronicRandom*>& s) {
    std::vector<int> out;
    // A slot that no longer exists is reported as -1. Two missing slots would therefore show up as
    // a repeated ID in the uniqueness check.
    for (auto* slot : s) out.push_back(rt::instance_exists(slot) ? slot->AnimatronicID : -1);
    return out;
  }
  static int upgrade(Upgrade u) { return static_cast<int>(u); }
};

const std::vector<int> kFirst = {41, 40, 42, 43, 44, 45, 46};

TEST_F(RandomSlots, EachLocationsPoolIsItsOwnRowAfterThoseBeforeIt) {
  std::vector<int> second = kFirst;
  for (int id : {10, 11, 12, 13, 4, 5}) second.push_back(id);
  EXPECT_EQ(game::random_pool(1), kFirst);
  EXPECT_EQ(game::random_pool(2), second);
  // The pool accumulates: 7 IDs for location 1, 13 for location 2 and 31 by location 5, whose row
  // comes last.
  const std::vector<int> fifth = game::random_pool(5);
  ASSERT_EQ(fifth.size(), 31u);
  EXPECT_EQ(std::vector<int>(fifth.end() - 6, fifth.end()), (std::vector<int>{21, 22, 23, 24, 36, 38}));
  EXPECT_EQ(std::set<int>(fifth.begin(), fifth.end()).size(), fifth.size()) << "no ID twice";
}

TEST_F(RandomSlots, PriorityIsTheRollPlusTheFirstLocationsBonusPlusTheLockedBonusByPosition) {
  struct Case {
    int id, position, roll;
    bool unlocked;
    int priority;
  };
  // The locked bonus is 3 at position 0, 2 at position 1 and 1 at position 5. ID 41 at position 0
  // with a roll of 3 gives 3 + 1 + 3 = 7; ID 46, unlocked with a roll of 0, keeps only the first
  // location's 1.
  const Case cases[] = {
      {10, 0, 0, false, 3}, {10, 1, 2, false, 4}, {10, 5, 1, false, 2}, {10, 0, 0, true, 0},
      {41, 0, 3, false, 7}, {46, 4, 0, true, 1},  {40, 1, 1, false, 4}, {5, 9, 3, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " at " << c.position);
    global::UnlockedAnimatronics[static_cast<size_t>(c.id)] = c.unlocked;
    EXPECT_EQ(game::random_priority(c.id, c.position, c.roll), c.priority);
  }
}

TEST_F(RandomSlots, TheDrawFillsSlotsInRoomOrderWithIdKeyAndHeightAndDestroysThoseBeyondThePool) {
  global::AllTimeSalvages = {40, 41, 42, 43, 44};  // two of location 1's seven are left
  const auto s = slots(4);
  rt::clear_logs();
  game::randomize_animatronics(1);
  // The surplus slots are numbered too, and can still be read here because no frame has run since
  // the draw.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s[static_cast<size_t>(i)]->ID, i);
  ASSERT_TRUE(rt::instance_exists(s[0]));
  ASSERT_TRUE(rt::instance_exists(s[1]));
  // Compared as a set, since the rolls decide which of the two IDs ranks first.
  EXPECT_EQ((std::set<int>{s[0]->AnimatronicID, s[1]->AnimatronicID}), (std::set<int>{45, 46}));
  for (auto* slot : {s[0], s[1]}) {
    EXPECT_EQ(slot->Text, game::display_name(slot->AnimatronicID));
    EXPECT_EQ(slot->Height, game::get_animatronic_height(slot->AnimatronicID));
  }
  const rt::InstanceId beyond[] = {s[2]->id(), s[3]->id()};  // marked, gone at the frame's end
  h.run(1);
  EXPECT_FALSE(rt::instance_exists(beyond[0]));
  EXPECT_FALSE(rt::instance_exists(beyond[1]));
  int lines = 0;
  for (const std::string& l : rt::debug_lines()) lines += l.rfind("Random animatronics:", 0) == 0;
  EXPECT_EQ(lines, 1) << "the ranking is written once";
}

TEST_F(RandomSlots, AnAnimatronicSalvagedThisRunNeverComesBackAndTheSameSeedGivesTheSameSlots) {
  // Location 2's 13 IDs less these three leave 10, enough for six slots, so none is destroyed for
  // lack of an ID.
  global::AllTimeSalvages = {41, 10, 13};
  std::set<std::vector<int>> draws;
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    std::vector<int> again;
    for (int round = 0; round < 2; ++round) {
      const auto s = slots(6);
      // Seeded after the slots are created and right before the draw, so both rounds start it from
      // the same generator state.
      rt::rng::seed(seed);
      game::randomize_animatronics(2);
      const std::vector<int> ids = ids_of(s);
      for (int id : ids) EXPECT_TRUE(id != 41 && id != 10 && id != 13) << id;
      EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << "each slot a different one";
      if (round == 0) again = ids;
      else EXPECT_EQ(ids, again) << "seed " << seed;
      draws.insert(ids);
      // Clears this round's slots so that the next draw has only its own six to fill.
      rt::instance_destroy_all<oInteraction_AnimatronicRandom>();
    }
  }
  EXPECT_GT(draws.size(), 1u) << "other seeds draw other slots";
}

TEST_F(RandomSlots, TheRankedListFallsByPriorityAndLockedOnesAlwaysGetTheirBonus) {
  // Location 2's own six are locked, location 1's seven unlocked: a locked one ranks at least 1 (a roll of
  // 0 at a late position) and an unlocked one at most 4 (a roll of 3 and the first location's +1).
  for (int id : {10, 11, 12, 13, 4, 5}) global::UnlockedAnimatronics[static_cast<size_t>(id)] = false;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    rt::rng::seed(seed);
    const auto ranked = game::rank_random_animatronics(2);
    ASSERT_EQ(ranked.size(), 13u);
    // Equal priorities may stand next to each other; only a rise down the list fails.
    for (size_t i = 1; i < ranked.size(); ++i) EXPECT_GE(ranked[i - 1].priority, ranked[i].priority);
    for (const auto& r : ranked) {
      const bool first = std::find(kFirst.begin(), kFirst.end(), r.id) != kFirst.end();
      EXPECT_GE(r.priority, 1) << r.id;
      // 6 is a roll of 3 plus the largest locked bonus, 3.
      EXPECT_LE(r.priority, first ? 4 : 6) << r.id;
    }
  }
}

TEST_F(RandomSlots, TheTradingTiersPutOneTwoOrEverySlotInPlaceAndNoneWithoutATier) {
  struct Case {
    const char* what;
    std::vector<int> owned;
    std::vector<bool> in_place;
  };
  const Case cases[] = {
      {"no tier", {}, {false, false, false, false}},
      {"the first tier", {upgrade(Upgrade::BackdoorTrading)}, {true, false, false, false}},
      {"the second tier", {upgrade(Upgrade::BackdoorTradingPlus)}, {true, true, false, false}},
      {"the third tier", {upgrade(Upgrade::BackdoorTradingPlusPlus)}, {true, true, true, true}},
      {"another upgrade", {upgrade(Upgrade::CamRadar)}, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    global::Upgrades = c.owned;
    const auto s = slots(4);
    // Nothing is salvaged and location 3's pool holds more than four IDs, so all four slots
    // survive and their pointers stay valid after the frame.
    game::randomize_animatronics(3);
    h.run(1);
    for (size_t i = 0; i < s.size(); ++i) {
      SCOPED_TRACE(i);
      // Both coordinates must match the room's own position, since a hidden slot is moved away and
      // not destroyed.
      const bool placed = s[i]->x == s[i]->OriginalX && s[i]->y == s[i]->OriginalY;
      EXPECT_EQ(placed, c.in_place[i]);
      if (!c.in_place[i]) {
        EXPECT_EQ(s[i]->x, game::kHiddenSlotX);
        EXPECT_EQ(s[i]->y, game::kHiddenSlotY);
      }
    }
    rt::instance_destroy_all<oInteraction_AnimatronicRandom>();
  }
}

TEST_F(RandomSlots, ATierBoughtMidVisitShowsItsSlotAtOnce) {
  const auto s = slots(2);
  game::randomize_animatronics(1);
  h.run(5);
  EXPECT_EQ(s[0]->x, game::kHiddenSlotX);
  // No new draw follows, so the slot can only appear if its place is worked out again from the
  // owned upgrades during the frame.
  global::Upgrades.push_back(upgrade(Upgrade::BackdoorTrading));
  h.run(1);
  EXPECT_EQ(s[0]->x, s[0]->OriginalX);
  EXPECT_EQ(s[0]->x, 100);
  // The first tier covers one slot, so the second stays hidden.
  EXPECT_EQ(s[1]->x, game::kHiddenSlotX);
}

}  // namespace
