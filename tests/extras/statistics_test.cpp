// The statistics page: the General page's rows from records fixtures (record holders and their ties, the
// merged bear sides, the overheat row, the guards, the completion counts and the total with its trophy),
// the bar pages' rows and their order, the endings table's columns, and the window in the extras room
// (tabs that rebuild, the scroll, close, the slide and the surface freed).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "extras/pages/statistics_page.h"
#include "extras_support.h"
#include "foundation/animatronic_ids.h"
#include "foundation/input_slots.h"
#include "foundation/minigame_ids.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "game_binary.h"
#include "roster/descriptions.h"
#include "run/upgrade_ids.h"
#include "run/upgrades.h"
#include "runtime/files.h"
#include "runtime/gfx/surface.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/world.h"

namespace {

using extras_test::ExtrasRoom;
using game::StatsPage;
using game::StatsRow;
namespace anim = game::anim;

// Checks the statistics page on two levels. Most tests set the global records, call
// game::build_stats() and compare the rows, height and largest count it returns, with no window
// open; general() and rows_of() are short ways to those rows. The later tests open the page
// through the hub and follow its tabs, scroll, closing and surface, and the last one runs the game
// binary and reads its dump. Records are global and outlive a build, so loops over several
// fixtures call initialize_save_data() before each one. Building the General page can itself grant
// the hundred percent trophy, so the order of builds and checks matters.
constexpr int kStatisticsTile = 4;
// Tab i is clicked at x 30 + 101 * i + 50.5, so tab 1 at 181.5; the input script of the harness
// test below clicks the same tab at 181, 15.
constexpr double kTabY = 15, kTabX0 = 30, kTabW = 101;

// Takes the name from the loaded descriptions, so expected texts follow the roster's data instead
// of repeating it.
std::string name(int id) {
  return global::Descriptions[static_cast<size_t>(id)][0];
}

// Sets the flag directly in the records; nothing else that could come with winning a trophy takes
// place.
void earn(game::Trophy t) {
  global::UnlockedTrophies[static_cast<size_t>(t)] = true;
}

// The General page's value of the row with this label ("" when there is none).
std::string general(const std::string& label) {
  for (const StatsRow& r : game::build_stats(StatsPage::General).rows)
    if (r.Cells.size() == 2 && r.Cells[0] == label) return r.Cells[1];
  // An empty string differs from the "---" of a row without a holder, so a misspelt label fails
  // instead of passing as an empty record.
  return "";
}

// Each call is a new build, so rows fetched earlier do not change with the records and must be
// fetched again.
std::vector<StatsRow> rows_of(StatsPage page) {
  return game::build_stats(page).rows;
}

class Statistics : public ExtrasRoom {
 protected:
  static game::oExtras_Statistics* page() { return rt::instance_first<game::oExtras_Statistics>(); }
  // Ends with the General page shown and the window at rest. Callers wrap it in
  // ASSERT_NO_FATAL_FAILURE, since a failed assertion leaves only this function.
  void open() {
    enter();
    click_tile(kStatisticsTile);
    ASSERT_NE(page(), nullptr);
    run(60);
  }
  void click_tab(int i) { click(kTabX0 + kTabW * i + kTabW / 2, kTabY); }
};

// One row of the table below: records changes a fresh save, label picks the General row to read,
// and expected gives its text. The text comes from a function so that it can look up names from
// the game's tables.
struct GeneralCase {
  const char* what;
  std::function<void()> records;
  const char* label;
  std::function<std::string()> expected;
};

TEST_F(Statistics, TheGeneralRowsReadTheRecordsAsEachFixtureExpects) {
  // Some of the texts come from sums. A fresh file's fastest completion, 277:46:39, is 999999
  // seconds. Its total is 2 of 11 minigames at a weight of 10, which is 1.81 and is written as 1%.
  // A best run of 1234.5 seconds is 20 minutes and 34.5 seconds, shown without the half.
  // Challenges count once however often they were beaten, so the values 2 and 1 make 2/20.
  const GeneralCase cases[] = {
      {"fresh file", [] {}, "Deadliest Animatronic", [] { return std::string("---"); }},
      {"fresh file", [] {}, "Favorite Animatronic", [] { return std::string("---"); }},
      {"fresh file", [] {}, "Favorite Minigame", [] { return std::string("---"); }},
      {"fresh file", [] {}, "Favorite Upgrade", [] { return std::string("---"); }},
      {"fresh file", [] {}, "Favorite Guard", [] { return std::string("---"); }},
      {"fresh file", [] {}, "Fastest Completion", [] { return std::string("277:46:39"); }},
      {"fresh file", [] {}, "Biggest Paycheck", [] { return std::string("$0.00"); }},
      {"fresh file", [] {}, "Hi-Score: Zuravuvazed", [] { return std::string("6:00.00"); }},
      {"fresh file", [] {}, "Hi-Score: Air Adventure", [] { return std::string("0"); }},
      {"fresh file", [] {}, "Minigames Unlocked", [] { return std::string("2/11 (18%)"); }},
      {"fresh file", [] {}, "Endings Seen", [] { return std::string("0/4 (0%)"); }},
      {"fresh file", [] {}, "Total Completion", [] { return std::string("1%"); }},
      {"a tie at the top", [] { global::DeathRecord[anim::Tobbin] = global::DeathRecord[anim::Coilwick] = 3; },
       "Deadliest Animatronic", [] { return std::string("---"); }},
      {"one more death breaks the tie",
       [] {
         global::DeathRecord[anim::Tobbin] = 3;
         // A single leader is enough for a name; with equal counts at the top the row shows "---"
         // instead of picking one.
         global::DeathRecord[anim::Coilwick] = 4;
       },
       "Deadliest Animatronic", [] { return name(anim::Coilwick) + " - 4 Deaths"; }},
      {"a single death", [] { global::DeathRecord[anim::Vimsy] = 1; }, "Deadliest Animatronic",
       [] { return name(anim::Vimsy) + " - 1 Death"; }},
      {"most deaths by overheating",
       [] {
         // Deaths by overheating are recorded under this ID, and the row names the cause instead
         // of a character.
         global::DeathRecord[anim::Phantoms] = 5;
         global::DeathRecord[anim::Tobbin] = 4;
       },
       "Deadliest Animatronic", [] { return std::string("Overheat - 5 Deaths"); }},
      {"the bear's two sides together",
       [] {
         // Neither side alone beats Tobbin's 4, but 2 + 3 = 5 does, and the sum is written under
         // this side's name.
         global::DeathRecord[anim::JollockTobbin] = 2;
         global::DeathRecord[anim::Pippit] = 3;
         global::DeathRecord[anim::Tobbin] = 4;
       },
       "Deadliest Animatronic", [] { return name(anim::JollockTobbin) + " - 5 Deaths"; }},
      {"every death counted", [] { global::DeathRecord[anim::Pippit] = 3, global::DeathRecord[anim::Tobbin] = 4; },
       "Deaths", [] { return std::string("7"); }},
      {"one completed run", [] { global::ClearedEndings[1][0] = 1; }, "Favorite Guard",
       [] { return name(anim::TavikBrannel) + " - 1 Run Completed"; }},
      {"runs on two difficulties", [] { global::ClearedEndings[0][2] = global::ClearedEndings[2][1] = 1; },
       "Favorite Guard", [] { return std::string("---"); }},
      {"runs on two difficulties", [] { global::ClearedEndings[0][2] = global::ClearedEndings[2][1] = 1; },
       "Playthroughs Completed", [] { return std::string("2"); }},
      {"a favourite animatronic", [] { global::SalvageRecord[anim::Snerkle] = 1; }, "Favorite Animatronic",
       [] { return name(anim::Snerkle) + " - Salvaged 1 Time"; }},
      {"a favourite minigame", [] { global::TokensPerMinigame[game::minigame::HarePairs] = 12; },
       "Favorite Minigame", [] { return std::string("Hare Pairs - 12 Tokens Earned"); }},
      {"a favourite upgrade", [] { global::UpgradeRecord[3] = 2; }, "Favorite Upgrade",
       [] { return game::get_upgrades(3).Name + " - Purchased 2 Times"; }},
      {"a best run", [] { global::RunSpeedBest = 1234.5, global::RunEarningsBest = 12.5; }, "Fastest Completion",
       [] { return std::string("20:34"); }},
      {"a best run", [] { global::RunEarningsBest = 12.5; }, "Biggest Paycheck", [] { return std::string("$12.50"); }},
      {"a locked game's score", [] {}, "Hi-Score: ???", [] { return std::string("---"); }},
      {"three endings seen",
       [] {
         // Up to three endings are counted out of 4; the fifth is not hinted at yet.
         earn(game::Trophy::SlackerEnding);
         earn(game::Trophy::EvilEnding);
         earn(game::Trophy::GoodEnding);
       },
       "Endings Seen", [] { return std::string("3/4 (75%)"); }},
      {"four endings seen",
       [] {
         // With the fourth ending the count turns to 5, so the share is 4/5 = 80% and not 100%.
         for (auto t : {game::Trophy::SlackerEnding, game::Trophy::EvilEnding, game::Trophy::GoodEnding,
                        game::Trophy::MoneyEnding})
           earn(t);
       },
       "Endings Seen", [] { return std::string("4/5 (80%)"); }},
      {"five endings seen",
       [] {
         for (auto t : {game::Trophy::SlackerEnding, game::Trophy::EvilEnding, game::Trophy::GoodEnding,
                        game::Trophy::MoneyEnding, game::Trophy::UltimateEnding})
           earn(t);
       },
       "Endings Seen", [] { return std::string("5/5 (100%)"); }},
      {"challenges beaten", [] { global::ClearedChallenges[0] = 2, global::ClearedChallenges[19] = 1; },
       "Custom Night Challenges Beaten", [] { return std::string("2/20 (10%)"); }},
  };
  for (const GeneralCase& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.label);
    // Undoes the previous case; without it the deaths and trophies set there would add to this
    // one's.
    game::initialize_save_data();
    c.records();
    EXPECT_EQ(general(c.label), c.expected());
  }
}

TEST_F(Statistics, TheGeneralPageHasThirtyFourRowsInItsOrderWithTheLockedGamesHidden) {
  const game::StatsBuild b = game::build_stats(StatsPage::General);
  ASSERT_EQ(b.rows.size(), 34u);
  // 484 is 34 rows of 14 plus 8, the same sum that gives 120 for the 8 rows of the endings table.
  EXPECT_EQ(b.text_height, 484);
  EXPECT_EQ(b.rows[0].Cells[0], "Playtime");
  EXPECT_EQ(b.rows[4].Cells[0], std::string(202, '-'));
  // The line across the page has a second cell too, a blank, so it has two cells like the label
  // and value rows.
  EXPECT_EQ(b.rows[4].Cells[1], " ");
  EXPECT_EQ(b.rows[14].Cells[0], "Hi-Score: Zuravuvazed");
  EXPECT_EQ(b.rows[15].Cells[0], "Hi-Score: Air Adventure");
  // The eleven score rows run from 14 to 24, one for each minigame; only the first two games are
  // open on a fresh file, which leaves nine hidden names.
  for (int row = 16; row <= 24; ++row) EXPECT_EQ(b.rows[static_cast<size_t>(row)].Cells[0], "Hi-Score: ???");
  EXPECT_EQ(b.rows[33].Cells[0], "Total Completion");
}

TEST_F(Statistics, EndingsWeighHalfTheTotalAndTheFifthJoinsTheCountOnceFourAreSeen) {
  // The expected sum has no term for characters or challenges, so a fresh file must score 0 in
  // both.
  const double minigames = 2.0 / 11 * 10;  // games 0 and 1 are open from the start
  const struct {
    std::vector<game::Trophy> endings;
    // Out of 50: three endings give 3/4 * 50 = 37.5, four give 4/5 * 50 = 40 and five give 50. The
    // fourth therefore adds only 2.5, because the divisor grows with it.
    double share;
  } cases[] = {{{}, 0},
               {{game::Trophy::SlackerEnding, game::Trophy::EvilEnding, game::Trophy::GoodEnding}, 37.5},
               {{game::Trophy::SlackerEnding, game::Trophy::EvilEnding, game::Trophy::GoodEnding,
                 game::Trophy::MoneyEnding},
                40},
               {{game::Trophy::SlackerEnding, game::Trophy::EvilEnding, game::Trophy::GoodEnding,
                 game::Trophy::MoneyEnding, game::Trophy::UltimateEnding},
                50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.endings.size());
    game::initialize_save_data();
    for (auto t : c.endings) earn(t);
    // The ending trophies are regular trophies too, a tenth of the 42 each.
    const double trophies = static_cast<double>(c.endings.size()) / 42 * 10;
    // Compares the unfloored total: with four endings 40 + 1.818 + 0.952, about 42.77. Only the
    // text on the General page drops the fraction.
    EXPECT_NEAR(game::total_completion(), c.share + minigames + trophies, 1e-9);
  }
}

TEST_F(Statistics, EverythingCompleteIsExactlyAHundredAndGrantsTheTrophyWhenTheGeneralPageIsBuilt) {
  std::fill(global::UnlockedAnimatronics.begin(), global::UnlockedAnimatronics.end(), true);
  std::fill(global::UnlockedMinigames.begin(), global::UnlockedMinigames.end(), true);
  // Stops before the hundred percent trophy: the total has to reach 100 without it, or it could
  // never be earned.
  for (int t = 0; t < static_cast<int>(game::Trophy::HundredPercent); ++t) global::UnlockedTrophies[static_cast<size_t>(t)] = true;
  // Fills the 20 entries that the challenge count is taken over.
  std::fill(global::ClearedChallenges.begin(), global::ClearedChallenges.begin() + 20, 1);
  EXPECT_EQ(game::total_completion(), 100);
  // Computing the total has no side effect; the grant belongs to the build of the General page.
  EXPECT_FALSE(global::UnlockedTrophies[static_cast<size_t>(game::Trophy::HundredPercent)]);
  game::build_stats(StatsPage::Deaths);
  EXPECT_FALSE(global::UnlockedTrophies[static_cast<size_t>(game::Trophy::HundredPercent)])
      << "only the General page grants it";
  // This call builds the General page, so it has to come after the two checks that the trophy is
  // still locked.
  EXPECT_EQ(general("Total Completion"), "100%");
  EXPECT_TRUE(global::UnlockedTrophies[static_cast<size_t>(game::Trophy::HundredPercent)]);

  // One challenge short: 99.5, floored, and no trophy.
  game::initialize_save_data();
  std::fill(global::UnlockedAnimatronics.begin(), global::UnlockedAnimatronics.end(), true);
  std::fill(global::UnlockedMinigames.begin(), global::UnlockedMinigames.end(), true);
  for (int t = 0; t < static_cast<int>(game::Trophy::HundredPercent); ++t) global::UnlockedTrophies[static_cast<size_t>(t)] = true;
  // One challenge of 20 is worth 0.5, since the challenges weigh 10 in the total. The text is
  // floored to 99%, where rounding would claim 100%.
  std::fill(global::ClearedChallenges.begin(), global::ClearedChallenges.begin() + 19, 1);
  EXPECT_EQ(general("Total Completion"), "99%");
  EXPECT_FALSE(global::UnlockedTrophies[static_cast<size_t>(game::Trophy::HundredPercent)]);
}

TEST_F(Statistics, TheDeathsPageListsFortySixRowsShownFirstByCountWithOverheatLastAmongEqualCounts) {
  global::DeathRecord[anim::Phantoms] = 5;
  global::DeathRecord[anim::Coilwick] = 5;
  global::DeathRecord[anim::Tobbin] = 2;
  global::DeathRecord[anim::JollockTobbin] = 1;
  // The largest single record, yet it gets no row: it is added to the other side's 1, which makes
  // the 7 expected as the largest value.
  global::DeathRecord[anim::Pippit] = 6;
  // Gives one row that is shown without a death, to stand between the counted rows and the hidden
  // ones.
  global::UnlockedAnimatronics[anim::Skarvo] = true;
  const game::StatsBuild b = game::build_stats(StatsPage::Deaths);
  ASSERT_EQ(b.rows.size(), 46u);
  EXPECT_EQ(b.text_height, 46 * 48);
  EXPECT_EQ(b.max_value, 7);
  // The IDs of the first n rows in their order; n must not exceed the row count, which is asserted
  // above.
  const auto ids = [&](size_t n) {
    std::vector<int> out;
    for (size_t i = 0; i < n; ++i) out.push_back(b.rows[i].CharID);
    return out;
  };
  // The bear's sides together (7), then 5 and 5 with the overheat row (56) after, then 2, then the shown
  // row without deaths (unlocked), then the hidden ones by ID.
  EXPECT_EQ(ids(6), (std::vector<int>{anim::JollockTobbin, anim::Coilwick, anim::ZeduzAdis, anim::Tobbin,
                                      anim::Skarvo, anim::Zibbet}));
  // Row 4 is the unlocked character with no deaths, and row 5 is the first locked one, where the
  // hidden part of the list begins.
  EXPECT_FALSE(b.rows[4].Hide);
  EXPECT_TRUE(b.rows[5].Hide);
  EXPECT_EQ(b.rows[0].Count, 7);
  for (const StatsRow& r : b.rows) {
    EXPECT_NE(r.CharID, anim::Pippit) << "the puppet side has no row of its own";
    EXPECT_NE(r.CharID, anim::Phantoms) << "the heat's row stands under 56";
    EXPECT_NE(r.CharID, anim::JJ) << "a character that never kills";
  }
}

TEST_F(Statistics, TheBarPagesHideUnplayedRowsByTheirOwnRules) {
  const struct {
    StatsPage page;
    size_t rows;
    double height;
  } shapes[] = {{StatsPage::Salvages, 41, 41 * 48}, {StatsPage::Minigames, 11, 11 * 32}, {StatsPage::Upgrades, 42, 42 * 32}};
  for (const auto& s : shapes) {
    const game::StatsBuild b = game::build_stats(s.page);
    EXPECT_EQ(b.rows.size(), s.rows);
    EXPECT_EQ(b.text_height, s.height);
    // A bar's length is its count's share of this value, so 1 keeps the share defined when nothing
    // is recorded.
    EXPECT_EQ(b.max_value, 1) << "at least 1 with every count 0";
  }
  // Salvages: the starting six have no row; a locked one without salvages is hidden, an unlocked one not.
  global::UnlockedAnimatronics[anim::Snerkle] = true;
  global::SalvageRecord[anim::Mossby] = 2;
  auto salvages = rows_of(StatsPage::Salvages);
  // Count comes first and visibility second: 2 salvages, then an unlocked character with 0, then
  // the hidden rows.
  EXPECT_EQ(salvages[0].CharID, anim::Mossby);
  EXPECT_EQ(salvages[1].CharID, anim::Snerkle);
  EXPECT_FALSE(salvages[1].Hide);
  EXPECT_TRUE(salvages[2].Hide);
  for (const StatsRow& r : salvages)
    for (int start : {anim::Tobbin, anim::Zibbet, anim::Vimsy, anim::Skarvo, anim::Dazuvodezo, anim::BB})
      EXPECT_NE(r.CharID, start);
  // Minigames: the two open games are shown without tokens, a locked one with tokens too.
  global::TokensPerMinigame[game::minigame::CupcakeClicker] = 4;
  auto games = rows_of(StatsPage::Minigames);
  // The game is still locked, but its 4 tokens put it first and show its name; the two open games
  // follow, and row 3 is the first hidden one.
  EXPECT_EQ(games[0].CharID, game::minigame::CupcakeClicker);
  EXPECT_EQ(games[0].Name, "Cupcake Clicker");
  EXPECT_FALSE(games[1].Hide);
  EXPECT_FALSE(games[2].Hide);
  EXPECT_TRUE(games[3].Hide);
  // Upgrades: one never bought is hidden whatever the unlocks.
  std::fill(global::UnlockedAnimatronics.begin(), global::UnlockedAnimatronics.end(), true);
  // With everyone unlocked, only a purchase can show an upgrade, so exactly one row is left
  // visible.
  global::UpgradeRecord[7] = 3;
  auto upgrades = rows_of(StatsPage::Upgrades);
  EXPECT_EQ(upgrades[0].CharID, 7);
  EXPECT_EQ(upgrades[0].Name, game::get_upgrades(7).Name);
  EXPECT_TRUE(std::all_of(upgrades.begin() + 1, upgrades.end(), [](const StatsRow& r) { return r.Hide; }));
}

TEST_F(Statistics, TheEndingsTableNamesLunaticOnlyOnceItIsUnlocked) {
  // The first index is the difficulty and the second the ending. Difficulty 3 lands in row 5,
  // because Easy, index 0, stands in row 2.
  global::ClearedEndings[3][0] = 2;
  auto rows = rows_of(StatsPage::Endings);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(game::build_stats(StatsPage::Endings).text_height, 120);
  EXPECT_EQ(rows[0].Cells, (std::vector<std::string>{"", "Slacker", "Money", "Good", "Evil", "Ultimate", "Total"}));
  EXPECT_EQ(rows[2].Cells[0], "Easy");
  EXPECT_EQ(rows[5].Cells[0], "");
  // The count is shown even while the name of its difficulty is still blank, and it enters the
  // totals.
  EXPECT_EQ(rows[5].Cells[1], "2");
  EXPECT_EQ(rows[7].Cells, (std::vector<std::string>{"Total", "2", "0", "0", "0", "0", "2"}));
  // This character's unlock is what reveals the difficulty's name; the clears recorded above were
  // not enough.
  global::UnlockedAnimatronics[anim::OdalieQuenby] = true;
  EXPECT_EQ(rows_of(StatsPage::Endings)[5].Cells[0], "Lunatic");
}

TEST_F(Statistics, CompletionWritesTheShareFloored) {
  EXPECT_EQ(game::completion(3, 4), "3/4 (75%)");
  // 2/11 is 18.18%, and the text keeps only the whole part.
  EXPECT_EQ(game::completion(2, 11), "2/11 (18%)");
  EXPECT_EQ(game::completion(47, 47), "47/47 (100%)");
  EXPECT_EQ(game::completion(0, 20), "0/20 (0%)");
}

TEST_F(Statistics, ATabClickRebuildsItsPageEvenWhenShownAndScrollsBackToTheTop) {
  global::DeathRecord[anim::Tobbin] = 3;
  ASSERT_NO_FATAL_FAILURE(open());
  // 34 rows mean that the page opens on General, with no tab clicked.
  EXPECT_EQ(page()->StatsArray.size(), 34u);
  EXPECT_NEAR(page()->WindowOffset, 0, 0.5) << "slid into place";
  click_tab(1);
  EXPECT_EQ(page()->StatsMenu, 1);
  EXPECT_EQ(page()->StatsArray.size(), 46u);
  EXPECT_EQ(page()->TextHeight, 2208);
  EXPECT_EQ(page()->MaxValue, 3);
  EXPECT_EQ(starts_of("sfxClick"), 2u) << "the tile's and the tab's";
  h->mouse(300, 200);
  // One notch for each frame, and each scrolls by 14, so three make 42.
  for (int i = 0; i < 3; ++i) {
    rt::input::wheel(-1);
    run(1);
  }
  EXPECT_EQ(page()->MenuScroll, 42);
  // The record changes while its page is shown, so the new first row can only come from a rebuild
  // by the second click.
  global::DeathRecord[anim::Vimsy] = 9;
  click_tab(1);
  EXPECT_EQ(page()->MenuScroll, 0);
  EXPECT_EQ(page()->StatsArray[0].CharID, anim::Vimsy) << "rebuilt from the records";
  EXPECT_EQ(page()->MaxValue, 9);
  // The scroll stops at the content's end.
  h->mouse(300, 200);
  // 400 notches would scroll 5600, far past the end, so the limit decides where it stops.
  for (int i = 0; i < 400; ++i) {
    rt::input::wheel(-1);
    run(1);
  }
  // The limit is the content's height less the 324 visible at once: 2208 - 324 = 1884.
  EXPECT_EQ(page()->MenuScroll, 2208 - 324);
  EXPECT_EQ(rt::debug_lines().back(), "1884") << "the scroll's debug line";
}

TEST_F(Statistics, ClosingSlidesTheWindowOffTheBottomThenFreesItsSurface) {
  ASSERT_NO_FATAL_FAILURE(open());
  // The ID is kept because the page that holds it is gone by the last check.
  const int surf = page()->StatSurf;
  EXPECT_TRUE(rt::surface_exists(surf));
  tap_slot(game::slot::Back);
  EXPECT_FALSE(page()->Active);
  EXPECT_TRUE(hub()->Active);
  EXPECT_EQ(starts_of("sfxBump"), 1u);
  run(1);
  // The close test runs while the window slides away: another press bumps again (before the hub has
  // grown enough to take the key itself).
  tap_slot(game::slot::Back);
  ASSERT_NE(page(), nullptr);
  // Still in the room: the second press reached the closing page and not the hub.
  EXPECT_EQ(h->room(), "Extras");
  EXPECT_EQ(starts_of("sfxBump"), 2u);
  // The offset is near 0 at rest, so a value over 100 shows the window well on its way out.
  EXPECT_GT(page()->WindowOffset, 100);
  ASSERT_TRUE(h->run_until([] { return page() == nullptr; }, 40));
  EXPECT_FALSE(rt::surface_exists(surf));
}

TEST_F(Statistics, OpeningThePageGrantsTheHundredPercentTrophyWithoutSaving) {
  std::fill(global::UnlockedAnimatronics.begin(), global::UnlockedAnimatronics.end(), true);
  std::fill(global::UnlockedMinigames.begin(), global::UnlockedMinigames.end(), true);
  for (int t = 0; t < static_cast<int>(game::Trophy::HundredPercent); ++t) global::UnlockedTrophies[static_cast<size_t>(t)] = true;
  // Any count above 0 is a beaten challenge; 3 gives the same total as 1.
  std::fill(global::ClearedChallenges.begin(), global::ClearedChallenges.begin() + 20, 3);
  ASSERT_NO_FATAL_FAILURE(enter());
  const std::string records = dir + "/" + game::records_file_name();
  // Read after the room is entered, so the comparison covers only what opening the page does.
  const auto before = rt::files::read_file(records);
  ASSERT_TRUE(before.has_value());
  click_tile(kStatisticsTile);
  // The page opens on General, and building that page sets the flag in memory; the file must stay
  // as it was.
  EXPECT_TRUE(global::UnlockedTrophies[static_cast<size_t>(game::Trophy::HundredPercent)]);
  EXPECT_EQ(rt::files::read_file(records), before) << "the trophy waits for the next save";
}

// The harness: the game binary's Deaths tab and its scroll, seen through the dump and the debug lines.
TEST(StatisticsHarness, TheDeathsTabHoldsFortySixRowsAndASecondClickScrollsBackToTheTop) {
  const std::string dir = rt::make_temp_dir("ng-stats-");
  const std::string script = dir + "/input.txt";
  // The number before each command is its frame: the hub's tile at 45, the Deaths tab at 110 once
  // the page has slid in, three wheel notches from 116 to 120, and the same tab again at 125, five
  // frames before the run ends.
  ASSERT_TRUE(rt::files::write_file_atomic(
      script,
      "45 click left 320 268\n110 click left 181 15\n115 mouse 300 200\n116 wheel down\n118 wheel down\n"
      "120 wheel down\n125 click left 181 15\n"));
  std::vector<int> deaths(70, 0);
  deaths[anim::Tobbin] = 2;
  deaths[anim::Vimsy] = 5;
  // The same count as Vimsy's, to show that overheating takes the second place in a tie.
  deaths[anim::Phantoms] = 5;
  // dump() without an indent writes no spaces, so the array stays a single word on the command
  // line.
  const auto [code, out] = gametest::run_game(
      "--headless --frames 130 --room Extras --save-dir " + dir + " --input " + script + " --set DeathRecord=" +
      nlohmann::json(deaths).dump() + " --dump debug,oExtras_Statistics.StatsArray,oExtras_Statistics.TextHeight");
  // Removed before the first check of the result, so a failed run leaves no folder behind; the
  // output is already held in out.
  rt::remove_tree(dir);
  ASSERT_EQ(code, 0) << out;
  // The game may print other text first, so parsing starts at the last place where a dump opens
  // with its "debug" key. If there is none, substr() throws and the test fails.
  const auto j = nlohmann::json::parse(out.substr(out.rfind("{\"debug\"")));
  const auto& rows = j["oExtras_Statistics.StatsArray"];
  ASSERT_EQ(rows.size(), 46u);
  EXPECT_EQ(j["oExtras_Statistics.TextHeight"], 2208);
  EXPECT_EQ(rows[0]["CharID"], anim::Vimsy);
  EXPECT_EQ(rows[0]["Kills"], 5);
  EXPECT_EQ(rows[1]["CharID"], anim::ZeduzAdis) << "overheat after an equal count";
  EXPECT_EQ(rows[2]["CharID"], anim::Tobbin);
  // Three characters have deaths, so row 3 is the first without any, and it is locked.
  EXPECT_TRUE(rows[3]["Hide"]);
  // The scroll's debug lines: 42 after three notches, 0 after the second click on the tab.
  std::vector<std::string> lines = j["debug"];
  const auto at42 = std::find(lines.begin(), lines.end(), "42");
  ASSERT_NE(at42, lines.end());
  // The last debug line comes from the second tab click; together with the 42 found above it shows
  // a scroll that was really moved and then reset.
  EXPECT_EQ(lines.back(), "0");
}

}  // namespace
