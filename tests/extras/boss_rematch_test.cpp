// The boss rematch page and its custom picker in the extras room: the lists a rematch carries into the
// night's opening, how the choices follow a change of boss, the best scores, and the picker's quota and
// order; and the random lists over many seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "extras/rematch/boss_rematch.h"
#include "extras/rematch/rematch_lists.h"
#include "extras_support.h"
#include "foundation/animatronic_ids.h"
#include "foundation/input_slots.h"
#include "foundation/run_ids.h"
#include "foundation/run_predicates.h"
#include "foundation/save_data.h"
#include "frontend/customnight/custom_night_guard_select.h"
#include "roster/animatronic_table.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace {

using extras_test::ExtrasRoom;
using game::oExtras_Bosses;
using game::oExtras_Bosses_AnimatronicSelector;
namespace anim = game::anim;

// Drives the rematch page with clicks at fixed screen positions and reads what it leaves in the
// global run state. open() enters the extras room, clicks the tile and waits for the panel; boss,
// difficulty and mode are then chosen, and starting leads either to the NightOpening room or to
// the custom picker. The picker is a second instance beside the page, with its own quota and
// confirm button, and while it is open the page is inactive. The list tests at the end call the
// list functions directly and need no room.
constexpr int kRematchTile = 7;
// The values serve both as the button's row in choose_boss and as the index in BossSelected and
// BossHiScores.
enum Boss { kSalvage = 0, kNightmares = 1, kFinal = 2 };

class BossRematch : public ExtrasRoom {
 protected:
  void open() {
    // Done before the room is entered. A test that needs a locked animatronic has to lock it again
    // after open().
    global::UnlockedAnimatronics.assign(global::UnlockedAnimatronics.size(), true);
    enter();
    click_tile(kRematchTile);
    // The buttons reach the positions used below only once the panel has slid in.
    run(40);
    // A fatal assertion leaves this helper only; the calling test carries on.
    ASSERT_NE(page(), nullptr);
  }
  // Looked up afresh on each call, so the result turns null once the page has gone, where a kept
  // pointer would dangle.
  static oExtras_Bosses* page() { return rt::instance_first<oExtras_Bosses>(); }
  static oExtras_Bosses_AnimatronicSelector* picker() {
    return rt::instance_first<oExtras_Bosses_AnimatronicSelector>();
  }
  // The panel's buttons where they stand once it is open.
  void choose_boss(int i) { click(110, 52 + 48 * i); }
  void choose_difficulty(int i) { click(39, 185 + 22 * i); }
  // The three modes sit side by side at x 39, 110 and 181; mode 2 is Custom.
  void choose_mode(int m) { click(m == 0 ? 39 : m == 1 ? 110 : 181, 321); }
  void start() { click(110, 345); }
  // The boss comes first because changing it can clear a difficulty already chosen.
  void rematch(int boss, int difficulty, int mode) {
    choose_boss(boss);
    choose_difficulty(difficulty);
    choose_mode(mode);
    start();
  }
  // The picker's button of grid place k, once it is open.
  void pick(size_t k) {
    // Ten buttons of 48 pixels to a row, clicked in the middle: place 23 is column 3 of row 2, at
    // (80 + 24 + 144, 60 + 24 + 96) = (248, 180).
    click(80 + 24 + 48.0 * static_cast<double>(k % 10), 60 + 24 + 48.0 * static_cast<double>(k / 10));
  }
  // An ID that is not in the order gives order.size(), one place past the last button.
  static size_t place_of(int id) {
    const auto& order = game::rematch_display_order();
    return static_cast<size_t>(std::find(order.begin(), order.end(), id) - order.begin());
  }
};

TEST_F(BossRematch, AFinalBossRematchOnEasyWithTheDefaultListEntersTheNightWithItsFourteen) {
  open();
  // Cheats and upgrades from an earlier run must not reach the rematch, so both get contents here
  // for the start to clear.
  global::Cheats.assign(10, true);
  global::Upgrades = {3, 4};
  rematch(kFinal, game::difficulty::kEasy, 0);
  run(1);
  EXPECT_EQ(h->room(), "NightOpening");
  const std::vector<int> expected = {
      anim::Coilwick, anim::Sinnet,    anim::Junkabelle, anim::MoltenTobbin, anim::Tobbin,
      anim::Zibbet,   anim::Vimsy,     anim::Skarvo,     anim::Dazuvodezo,   anim::WitheredSkarvo,
      anim::BB,       anim::ToyZibbet, anim::Pippit,     anim::Grislow};
  EXPECT_EQ(global::AllTimeSalvages, expected);
  EXPECT_TRUE(global::Night.is_custom());
  EXPECT_EQ(global::Route, game::route::kUltimate);
  EXPECT_EQ(global::Difficulty, game::difficulty::kEasy);
  EXPECT_EQ(global::ChallengeTitle, "None");
  EXPECT_FALSE(global::Challenge.has_value());
  // Cheats keeps its ten slots, switched off, whereas Upgrades is emptied.
  EXPECT_EQ(global::Cheats, std::vector<bool>(10, false));
  EXPECT_TRUE(global::Upgrades.empty());
  // all_of also holds for an empty list, so the size check after it is what proves that there is a
  // zero for the whole roster.
  EXPECT_TRUE(std::all_of(global::AILevels.begin(), global::AILevels.end(), [](int l) { return l == 0; }));
  EXPECT_EQ(global::AILevels.size(), static_cast<size_t>(anim::kRosterCount));
}

TEST_F(BossRematch, TheSalvageBossLeavesOutTheScrapFourAndOnLunaticCarriesTheNightmareGrumwald) {
  open();
  rematch(kSalvage, game::difficulty::kLunatic, 0);
  run(1);
  EXPECT_EQ(h->room(), "NightOpening");
  EXPECT_EQ(global::Route, game::route::kEvil);
  // This is the final boss's list for the same difficulty without its first four entries: 26 - 4 =
  // 22. Tobbin, fifth in the full list, therefore comes first.
  EXPECT_EQ(global::AllTimeSalvages.size(), 22u);
  EXPECT_EQ(global::AllTimeSalvages.front(), anim::Tobbin);
  EXPECT_NE(
      std::find(global::AllTimeSalvages.begin(), global::AllTimeSalvages.end(), anim::NightmareGrumwald),
      global::AllTimeSalvages.end());
  for (int scrap : {anim::Coilwick, anim::Sinnet, anim::Junkabelle, anim::MoltenTobbin})
    EXPECT_EQ(std::count(global::AllTimeSalvages.begin(), global::AllTimeSalvages.end(), scrap), 0);
}

TEST_F(BossRematch, TheNightmaresAndEndlessCarryNoList) {
  open();
  // A leftover list makes the check for an empty one mean something: the start has to clear it,
  // not just leave it alone.
  global::AllTimeSalvages = {1, 2, 3};
  rematch(kNightmares, game::difficulty::kPeaceful, 2);  // the mode row is hidden: Custom is not chosen
  run(1);
  EXPECT_EQ(h->room(), "NightOpening");
  EXPECT_EQ(global::Route, game::route::kGood);
  EXPECT_EQ(global::Difficulty, game::difficulty::kPeaceful);
  EXPECT_TRUE(global::AllTimeSalvages.empty());
}

TEST_F(BossRematch, CustomOpensThePickerCountingDownFromTheQuota) {
  open();
  rematch(kSalvage, game::difficulty::kEasy, 2);
  ASSERT_NE(picker(), nullptr);
  EXPECT_EQ(h->room(), "Extras");
  // The page stays in the room while the picker is open, which is how its choices survive; it
  // becomes active again when the picker closes.
  EXPECT_FALSE(page()->Active);
  EXPECT_EQ(picker()->AnimatronicQuota, 10);
  EXPECT_EQ(picker()->picks_left(), 10);
  // The globals of the rematch are set whether or not the picks are confirmed.
  EXPECT_EQ(global::Route, game::route::kEvil);
  EXPECT_TRUE(global::Night.is_custom());
}

TEST_F(BossRematch, APickersQuotaIsTheLengthOfTheDefaultList) {
  struct Case {
    int boss, difficulty, quota;
  };
  const Case cases[] = {{kSalvage, 0, 10}, {kSalvage, 3, 22}, {kFinal, 0, 14}, {kFinal, 3, 26}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "boss " << c.boss << ", difficulty " << c.difficulty);
    open();
    rematch(c.boss, c.difficulty, 2);
    ASSERT_NE(picker(), nullptr);
    EXPECT_EQ(picker()->AnimatronicQuota, c.quota);
    // The second argument is the number of entries dropped from the front: 4 for the salvage boss,
    // 0 for the final boss. Hence 14 - 4 = 10 and 26 - 4 = 22.
    EXPECT_EQ(static_cast<int>(game::default_rematch_list(c.difficulty, c.boss == kSalvage ? 4 : 0).size()),
              c.quota);
  }
}

TEST_F(BossRematch, PicksInAnyOrderComeOutInDisplayOrderOnceTheQuotaIsMet) {
  open();
  rematch(kSalvage, game::difficulty::kEasy, 2);
  run(40);
  ASSERT_NE(picker(), nullptr);
  // Ten picks, the last grid places first.
  const auto& order = game::rematch_display_order();
  std::vector<size_t> places;
  // With 47 places these are 46, 43, 40 and so on down to 19. They are clicked against the display
  // order, and place 0 stays free for the checks that follow.
  for (size_t k = 0; k < 10; ++k) places.push_back(order.size() - 1 - 3 * k);
  for (size_t k : places) pick(k);
  EXPECT_EQ(picker()->picks_left(), 0);
  // With none left only picked buttons respond; unpicking one frees the others again.
  pick(0);
  EXPECT_FALSE(picker()->SelectedAnimatronics[0]);
  pick(places[0]);
  EXPECT_EQ(picker()->picks_left(), 1);
  pick(0);
  EXPECT_EQ(picker()->picks_left(), 0);
  std::vector<int> expected;
  // Place 0 replaced place 46, so the walk in display order yields place 0, then 19, 22 and so on
  // up to 43.
  for (size_t k = 0; k < order.size(); ++k)
    if (k == 0 || (std::find(places.begin(), places.end(), k) != places.end() && k != places[0]))
      expected.push_back(order[k]);
  click(74 + 4 + 48, 30 + 274 + 11);  // Confirm
  run(1);
  EXPECT_EQ(h->room(), "NightOpening");
  EXPECT_EQ(global::AllTimeSalvages, expected);
}

TEST_F(BossRematch, ALockedAnimatronicCannotBePickedAndConfirmWaitsForTheQuota) {
  open();
  // Locked after open(), which unlocks everything, and before the picker is created.
  global::UnlockedAnimatronics[anim::Tobbin] = false;
  rematch(kSalvage, game::difficulty::kEasy, 2);
  run(40);
  pick(place_of(anim::Tobbin));
  EXPECT_EQ(picker()->picks_left(), 10);
  pick(place_of(anim::Zibbet));
  EXPECT_EQ(picker()->picks_left(), 9);
  // Nine picks are still owed, so confirming must not leave the room.
  tap_slot(game::slot::Confirm);
  EXPECT_EQ(h->room(), "Extras");
}

TEST_F(BossRematch, TheBackKeyClosesOnlyThePickerAndTheChoicesStay) {
  open();
  rematch(kFinal, game::difficulty::kHard, 2);
  run(40);
  tap_slot(game::slot::Back);
  // The picker turns inactive at once but remains for some frames while it leaves; it is expected
  // to be gone only after the longer wait further down.
  EXPECT_FALSE(picker()->Active);
  EXPECT_TRUE(page()->Active);
  EXPECT_NE(page(), nullptr);
  // Two frames after the picker closes, the panel is still mostly out. Back has no effect then, so
  // two quick presses do not close both the picker and the page.
  run(2);
  // The panel is not half back in yet: the page stays.
  tap_slot(game::slot::Back);
  EXPECT_TRUE(page()->Active);
  run(30);
  EXPECT_EQ(picker(), nullptr);
  // The choices are fields of the page, which was inactive but not destroyed, so they read as they
  // were made.
  EXPECT_EQ(page()->BossSelected, kFinal);
  EXPECT_EQ(page()->DifficultySelected, game::difficulty::kHard);
  EXPECT_EQ(page()->AnimatronicSelected, 2);
  tap_slot(game::slot::Back);
  EXPECT_FALSE(page()->Active);
}

TEST_F(BossRematch, TheGuardChooserDropsIntoTheCornerWithThePanelAndGoesWithThePage) {
  open();
  auto* chooser = rt::instance_first<game::oCustomNightGuardSelect>();
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->x, 592);
  EXPECT_NEAR(chooser->y, -16 + 64 * page()->TileSize, 1e-9);
  // y above 47 means TileSize above 63 / 64, so the chooser has come down almost the full 64
  // pixels.
  EXPECT_GT(chooser->y, 47);
  // A greater depth is drawn earlier, which puts the chooser behind the page.
  EXPECT_EQ(chooser->depth, page()->depth + 3);
  tap_slot(game::slot::Back);
  // The page slides out before it ends, so the wait is for its end, with 60 frames as the limit.
  // By that time the chooser must be gone as well.
  ASSERT_TRUE(h->run_until([] { return page() == nullptr; }, 60));
  EXPECT_EQ(rt::instance_first<game::oCustomNightGuardSelect>(), nullptr);
}

TEST_F(BossRematch, AnotherBossClearsOnlyAFifthChoice) {
  open();
  choose_boss(kNightmares);
  choose_difficulty(game::difficulty::kPeaceful);
  ASSERT_EQ(page()->DifficultySelected, game::difficulty::kPeaceful);
  choose_boss(kFinal);
  // -1 means that no difficulty is chosen. Peaceful is the fifth row, and it is dropped even
  // though the new boss may offer five rows itself.
  EXPECT_EQ(page()->DifficultySelected, -1);
  choose_difficulty(game::difficulty::kHard);
  choose_mode(1);
  choose_boss(kSalvage);
  EXPECT_EQ(page()->DifficultySelected, game::difficulty::kHard);
  EXPECT_EQ(page()->AnimatronicSelected, 1);
  EXPECT_EQ(page()->BossSelected, kSalvage);
  // The salvage boss has no fifth row: a click where it would be changes nothing.
  choose_difficulty(game::difficulty::kPeaceful);
  EXPECT_EQ(page()->DifficultySelected, game::difficulty::kHard);
}

TEST_F(BossRematch, BestScoresReadAsTimesOrNumbersAndADashForNone) {
  // Rows are bosses and columns difficulties. 83.456 seconds reads 1:23.45, as hundredths are cut,
  // not rounded; the final boss's scores are plain numbers, and 0 reads as a dash.
  global::BossHiScores = {{65.5, 0, 0, 0, 0}, {0, 83.456, 0, 0, 0}, {0, 0, 1234, 0, 17}};
  struct Case {
    int boss, difficulty;
    const char* text;
  };
  const Case cases[] = {{kSalvage, 0, "1:05.50"}, {kSalvage, 1, "-"}, {kNightmares, 1, "1:23.45"},
                        {kFinal, 2, "1234"},      {kFinal, 4, "17"},  {kFinal, 0, "-"}};
  for (const Case& c : cases) EXPECT_EQ(game::rematch_best_score(c.boss, c.difficulty), c.text);
}

TEST(RematchLists, RandomListsDrawDifficultyPlusOneFromEachPoolWithOneBackdoorAtMost) {
  const auto& pools = game::rematch_pools();
  const auto& backdoors = game::rematch_backdoors();
  ASSERT_EQ(pools.size(), 4u);
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    rt::rng::seed(seed);
    // The seed also sets the case: seed 5 gives difficulty 1 with four entries dropped, seed 6
    // difficulty 2 with none.
    const int difficulty = static_cast<int>(seed % 4);
    const int drops = seed % 2 ? 4 : 0;
    const std::vector<int> list = game::random_rematch_list(difficulty, drops);
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    EXPECT_EQ(list.size(), game::default_rematch_list(difficulty, drops).size());
    EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size()) << "an ID twice";
    const auto& base = game::rematch_random_base();
    // The fixed entries lead the list, less the dropped ones, and the pools' picks follow in pool
    // order. The offsets computed below depend on this, so a mismatch ends the test.
    ASSERT_TRUE(std::equal(base.begin() + drops, base.end(), list.begin()));
    // Declared outside the loop over the pools, so that a backdoor taken by one pool is noticed
    // when another takes it too.
    std::set<int> backdoors_used;
    for (size_t p = 0; p < pools.size(); ++p) {
      int fixed = 0, backdoor = 0;
      // With a base of ten, four dropped and difficulty 3, pool 2 starts at 10 - 4 + 2 * 4 = 14
      // and covers 14 to 17.
      const size_t from = base.size() - static_cast<size_t>(drops) + p * static_cast<size_t>(difficulty + 1);
      for (size_t k = from; k < from + static_cast<size_t>(difficulty + 1); ++k) {
        const int id = list[k];
        if (std::count(pools[p].begin(), pools[p].end(), id)) {
          ++fixed;
        } else {
          // Whatever is not from the pool itself has to be a backdoor; the pool is tried first, so
          // an ID found in both would count as the pool's own.
          ASSERT_TRUE(std::count(backdoors.begin(), backdoors.end(), id)) << id << " is from no pool";
          ++backdoor;
          EXPECT_TRUE(backdoors_used.insert(id).second) << "two pools shared a backdoor";
        }
      }
      EXPECT_LE(backdoor, 1);
      EXPECT_EQ(fixed + backdoor, difficulty + 1);
    }
  }
}

TEST(RematchLists, ChooseFromArrayDrawsWithoutRepetitionAndLeavesTheArray) {
  const std::vector<int> array = {5, 6, 7, 8};
  // 0 draws nothing, and 9 asks for more than the array holds and gets its four elements, not an
  // error or repeats.
  for (int n : {0, 2, 4, 9}) {
    const std::vector<int> drawn = game::choose_from_array(array, n);
    EXPECT_EQ(drawn.size(), static_cast<size_t>(std::min(n, 4)));
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size());
  }
  EXPECT_EQ(array, (std::vector<int>{5, 6, 7, 8}));
}

TEST(RematchLists, ThePickersGridFollowsTheMenusLocationOrder) {
  // The IDs 0 to 46 appear once each, but not in numeric order: 16 follows 3. A grid place is
  // therefore not an ID, and place_of() has to translate.
  const std::vector<int> expected = {0,  1,  2,  3,  16, 14, 10, 11, 12, 13, 4,  5,  20, 6,  7,  8,
                                     9,  15, 18, 33, 17, 19, 30, 32, 31, 37, 35, 21, 22, 23, 24, 36,
                                     38, 34, 25, 26, 27, 28, 29, 39, 40, 41, 42, 43, 44, 45, 46};
  EXPECT_EQ(game::rematch_display_order(), expected);
}

}  // namespace
