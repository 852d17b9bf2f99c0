// The trophies page: its 47 records against the trophy list, the counts and the title strip, the rows and
// the wheel, the forbidden row packed from the left, the hover text by what is earned and unlocked, the
// "new" badges cleared by hovering, and the first frames in which back does nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "extras/pages/trophies_page.h"
#include "extras_support.h"
#include "foundation/animatronic_ids.h"
#include "foundation/input_slots.h"
#include "foundation/minigame_ids.h"
#include "foundation/save_data.h"
#include "foundation/trophies.h"
#include "foundation/trophy_ids.h"
#include "runtime/input.h"
#include "runtime/world.h"

namespace {

using extras_test::ExtrasRoom;
using game::Trophy;
namespace anim = game::anim;

// Drives the page in two ways: some tests walk through the hub, click its tile and steer with
// pointer, wheel and back button, while others create a bare page and read its records and texts.
// The tests that need particular records write them into the global save arrays before the page
// exists, then compare counts, offsets and badges with them. Frame counts matter, because input
// takes effect when a frame runs and the page grows over its first frames.
constexpr int kTrophiesTile = 3;

// Sets the save record alone; the matching badge in TrophyNotifs is left as it is.
void earn(Trophy t) {
  global::UnlockedTrophies[static_cast<size_t>(t)] = true;
}
int id(Trophy t) {
  return static_cast<int>(t);
}

class TrophiesPage : public ExtrasRoom {
 protected:
  static game::oExtras_Trophies* page() { return rt::instance_first<game::oExtras_Trophies>(); }
  // The 40 frames let the page finish growing and carry it past the opening frames in which back
  // is ignored. A failed ASSERT returns from this helper alone, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE to stop before page() is dereferenced as null.
  void open() {
    enter();
    click_tile(kTrophiesTile);
    ASSERT_NE(page(), nullptr);
    run(40);
  }
  // Puts the pointer on the middle of the tile in grid cell (column, row) as the grid stands now.
  void hover(int column, int row) {
    // Cells are 56 apart and 24 reaches a tile's middle. With YOffset 56, cell (1, 0) is at (320,
    // 40); once scrolled to YOffset 0, cell (0, 6) is at (264, 320).
    h->mouse(240 + 56 * column + 24, 56 * row - 40 + page()->YOffset + 24);
    run(1);
  }
  // A page made straight from the records as they stand, for its texts.
  static game::oExtras_Trophies* made() { return rt::instance_create_depth<game::oExtras_Trophies>(0, 0, 0); }
};

TEST_F(TrophiesPage, EveryRecordHasADescriptionAndAFaceOfTheRoster) {
  auto* p = made();
  // Fatal on a mismatch, since the lines below index the list by trophy id.
  ASSERT_EQ(p->Trophies.size(), static_cast<size_t>(game::kTrophyCount));
  EXPECT_EQ(p->Trophies[0].Desc, "Beat the game on Easy difficulty.");
  EXPECT_EQ(p->Trophies[0].Icon, anim::JorvelPennock);
  EXPECT_EQ(p->Trophies[id(Trophy::DeathcoinOnJollockVimsy)].Icon, anim::JollockVimsy);
  EXPECT_EQ(p->Trophies[id(Trophy::LunaticWithoutDying)].Desc, "Beat a run on Lunatic difficulty without dying once.");
  EXPECT_EQ(p->Trophies[id(Trophy::LunaticWithoutDying)].Icon, anim::NightmareSkarvo);
  for (const game::TrophyDisplay& t : p->Trophies) {
    EXPECT_FALSE(t.Desc.empty());
    EXPECT_GE(t.Icon, 0);
    EXPECT_LT(t.Icon, anim::kCount);
  }
}

TEST_F(TrophiesPage, TheTierLabelsFollowTheTrophyBands) {
  // Two trophies from each of the five tiers. The label carries its leading space because the
  // hover text appends it straight to the title.
  const struct {
    Trophy t;
    const char* label;
  } cases[] = {{Trophy::BeatEasy, " (BRONZE)"},       {Trophy::SalvageAGuest, " (BRONZE)"},
               {Trophy::BeatNormal, " (SILVER)"},     {Trophy::AllOfAvovosStories, " (SILVER)"},
               {Trophy::BeatHard, " (GOLD)"},         {Trophy::DieToEveryKiller, " (GOLD)"},
               {Trophy::BeatLunatic, " (PLATINUM)"},  {Trophy::EveryEndingOnLunatic, " (PLATINUM)"},
               {Trophy::HundredPercent, " (FORBIDDEN)"}, {Trophy::LunaticWithoutDying, " (FORBIDDEN)"}};
  for (const auto& c : cases) EXPECT_EQ(game::trophy_tier_label(id(c.t)), c.label) << id(c.t);
}

struct HoverCase {
  const char* what;
  std::function<void()> records;
  Trophy trophy;
  bool title_shown, desc_shown;
};

TEST_F(TrophiesPage, TheHoverTextShowsTitleAndDescriptionByWhatIsEarnedAndUnlocked) {
  const HoverCase cases[] = {
      {"not earned, shown only once earned", [] {}, Trophy::SalvageAGuest, false, false},
      {"not earned, always shown", [] {}, Trophy::BeatEasy, false, true},
      {"its minigame locked", [] {}, Trophy::ChompingCombo, false, false},
      {"its minigame unlocked", [] { global::UnlockedMinigames[game::minigame::ChompingWithVimsy] = true; },
       Trophy::ChompingCombo, false, true},
      {"the trophy before it not earned", [] {}, Trophy::EveryChallengeWithoutDeathcoin, false, false},
      {"the trophy before it earned", [] { earn(Trophy::EveryChallenge); }, Trophy::EveryChallengeWithoutDeathcoin,
       false, true},
      {"one of its two unlocks", [] { global::UnlockedAnimatronics[anim::KasimoDobbler] = true; },
       Trophy::EveryEndingOnLunatic, false, false},
      {"both its unlocks",
       [] {
         // Both records are needed; the case above sets the first one alone and the description
         // stays hidden.
         global::UnlockedAnimatronics[anim::KasimoDobbler] = true;
         global::UnlockedAnimatronics[anim::PsychoFoeGrumwald] = true;
       },
       Trophy::EveryEndingOnLunatic, false, true},
      {"earned", [] { earn(Trophy::SalvageAGuest); }, Trophy::SalvageAGuest, true, true},
  };
  for (const HoverCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Resets the save so that unlocks from the previous case can't reveal this one's text.
    game::initialize_save_data();
    c.records();
    auto* p = made();
    const int t = id(c.trophy);
    const std::string title = c.title_shown ? game::get_trophy_name(t) : "???";
    const std::string desc = c.desc_shown ? p->Trophies[static_cast<size_t>(t)].Desc : "???";
    // The tier label shows even when title and description are both hidden.
    EXPECT_EQ(p->hover_text(t), title + game::trophy_tier_label(t) + "\n\n" + desc);
    rt::instance_destroy(p);
    run(1);
  }
}

TEST_F(TrophiesPage, WithoutAForbiddenTrophyTheGridHasSixRowsAndTheWheelDoesNothing) {
  earn(Trophy::BeatEasy);
  earn(Trophy::BeatNormal);
  ASSERT_NO_FATAL_FAILURE(open());
  EXPECT_EQ(page()->TrophiesNum, 2);
  EXPECT_EQ(page()->ForbiddenTrophiesNum, 0);
  EXPECT_EQ(page()->count_text(), "Trophies: 2/42");
  EXPECT_EQ(page()->rows(), 6);
  rt::input::wheel(-1);
  run(1);
  // 56 is the resting offset; with six rows there is nothing to scroll to.
  EXPECT_EQ(page()->YOffset, 56);
}

TEST_F(TrophiesPage, EarnedForbiddenTrophiesFillTheSeventhRowFromItsLeftEnd) {
  earn(Trophy::BeatMaxmode);
  earn(Trophy::LunaticWithoutDying);
  ASSERT_NO_FATAL_FAILURE(open());
  // Forbidden trophies are counted apart: the two earned here appear as (+2) and leave the 0/42
  // alone.
  EXPECT_EQ(page()->count_text(), "Trophies: 0/42 (+2)");
  EXPECT_EQ(page()->rows(), 7);
  h->mouse(400, 200);
  rt::input::wheel(-1);
  run(1);
  EXPECT_EQ(page()->YOffset, 0) << "one notch brings the row into view";
  rt::input::wheel(-1);
  run(1);
  EXPECT_EQ(page()->YOffset, 0) << "and no further";
  const auto hovered_title = [&](int column) {
    hover(column, 6);
    // Returns a copy, so notifs below is a snapshot that must be assigned again after each hover.
    return global::ExtrasNotifs.TrophyNotifs;
  };
  auto notifs = hovered_title(0);
  EXPECT_FALSE(notifs[id(Trophy::BeatMaxmode)]);
  EXPECT_TRUE(notifs[id(Trophy::LunaticWithoutDying)]);
  notifs = hovered_title(1);
  // Column 1 holds the second earned forbidden trophy, not the second forbidden record, so
  // unearned ones leave no gap.
  EXPECT_FALSE(notifs[id(Trophy::LunaticWithoutDying)]);
  EXPECT_TRUE(notifs[id(Trophy::HundredPercent)]) << "a forbidden trophy not earned has no cell";
  rt::input::wheel(1);
  run(1);
  EXPECT_EQ(page()->YOffset, 56);
}

TEST_F(TrophiesPage, HoveringClearsTheBadgeEarnedOrNot) {
  earn(Trophy::QuickZuravuvazed);
  ASSERT_NO_FATAL_FAILURE(open());
  // A reference, so the checks below see each hover's change without fetching it again.
  auto& notifs = global::ExtrasNotifs.TrophyNotifs;
  EXPECT_TRUE(notifs[id(Trophy::QuickZuravuvazed)]);
  hover(1, 0);
  EXPECT_FALSE(notifs[id(Trophy::QuickZuravuvazed)]);
  EXPECT_TRUE(notifs[id(Trophy::AirAdventureScore)]);
  hover(2, 0);  // not earned yet: it shows no badge once it is
  EXPECT_FALSE(notifs[id(Trophy::AirAdventureScore)]);
  // While closing the tiles take no hover.
  tap_slot(game::slot::Back);
  hover(3, 0);
  EXPECT_TRUE(notifs[id(Trophy::ChompingCombo)]);
}

TEST_F(TrophiesPage, BackDoesNothingInTheFirstThreeFramesAndClosesOnTheFourth) {
  ASSERT_NO_FATAL_FAILURE(enter());
  click_tile(kTrophiesTile);
  ASSERT_NE(page(), nullptr);
  // Frames the page has drawn so far, from how far it has grown.
  const int drawn = static_cast<int>(std::lround(std::log(1 - page()->TileSize) / std::log(0.8)));
  // Each frame leaves 0.8 of the remaining growth: a TileSize of 0 gives 0 frames, and 0.2 gives
  // 1. More than one would leave too few early frames to test.
  ASSERT_LE(drawn, 1);
  // Counts on each tap taking one frame. With drawn at 1, the loop taps on frames 2 and 3, and the
  // tap after it falls on frame 4.
  for (int frame = drawn + 1; frame <= 3; ++frame) {
    tap_slot(game::slot::Back);
    EXPECT_TRUE(page()->Active) << "frame " << frame;
  }
  EXPECT_EQ(starts_of("sfxBump"), 0u);
  tap_slot(game::slot::Back);
  EXPECT_FALSE(page()->Active);
  // The hub takes over at once, while the closing page still exists for some frames.
  EXPECT_TRUE(hub()->Active);
  EXPECT_EQ(starts_of("sfxBump"), 1u);
  ASSERT_TRUE(h->run_until([] { return page() == nullptr; }, 30));
}

}  // namespace
