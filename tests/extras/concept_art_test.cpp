// The concept-art page in the extras room: what unlocks each piece, the opening selection, previous
// and next wrapping over locked pieces with the list following, the list's clicks, the "new" badges
// reaching the records file, the viewing mode's switch and its zoom and pan, and the way out.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "extras/conceptart/concept_art_gallery.h"
#include "extras_support.h"
#include "foundation/animatronic_ids.h"
#include "foundation/input_slots.h"
#include "foundation/run_ids.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/input.h"
#include "runtime/world.h"

namespace {

using extras_test::ExtrasRoom;
using game::oExtras_ConceptArtGallery;
namespace anim = game::anim;
namespace slot = game::slot;

// Opens the concept-art page through its tile in the extras room and works it with clicks, keys
// and wheel turns, setting fields directly where that reaches a state faster. Records are written
// before the page is opened, and a test that changes them closes the page and opens a new one. The
// page instance holds the selection, the list's scroll, the panel's position and the image's size
// and offsets, so tests advance frames and read it back through page(). Badges are asked for by
// entry number and reach the records file on a save.
constexpr int kConceptTile = 1;
// Entry 0 is blank and the pieces are 1 to 90, so the page's array has 91 entries.
constexpr int kLast = 90;
// On screen once the panel is in: the list's rows from (6, 30), 14 pixels each; the image area.
constexpr double kRowX = 100, kListTop = 30, kRow = 14, kImageX = 430, kImageY = 180;

void unlock(std::initializer_list<int> ids) {
  // Adds to what is unlocked and clears nothing, so a test that needs exact records has to reset
  // the array first.
  for (int id : ids) global::UnlockedAnimatronics[static_cast<size_t>(id)] = true;
}

class ConceptArt : public ExtrasRoom {
 protected:
  static oExtras_ConceptArtGallery* page() { return rt::instance_first<oExtras_ConceptArtGallery>(); }
  // Enters the room, opens the page and lets the panel slide fully in.
  void open(long settle = 40) {
    enter();
    click_tile(kConceptTile);
    ASSERT_NE(page(), nullptr);
    // One frame is enough for tests that only read entries; clicks need the default forty, because
    // their positions assume a panel at rest.
    run(settle);
  }
  void close_page() {
    // Destroyed directly, without the closing slide. The frame after it lets the page go before
    // another is opened.
    if (page()) rt::instance_destroy(page());
    run(1);
  }
  // The middle of row n's band on screen, the list scrolled as it is now.
  double row_y(int n) { return kListTop + (n - 1) * kRow - page()->OptionsOffset + kRow / 2; }
  int unlocked_count() {
    int n = 0;
    for (const auto& e : page()->ConceptArt) n += e.Unlocked;
    return n;
  }
};

TEST_F(ConceptArt, EachRuleUnlocksItsPieceAndNothingLess) {
  struct Case {
    const char* what;
    int entry;
    std::function<void()> records;
    bool unlocked;
  };
  const auto trophy = [] {
    global::UnlockedTrophies[static_cast<size_t>(game::Trophy::EveryChallenge)] = true;
  };
  // Returns a function to be run later, when the case comes up. It captures by value because the
  // parameters no longer exist by then.
  const auto cleared = [](int difficulty, int route) {
    return [=] { global::ClearedEndings[static_cast<size_t>(difficulty)][static_cast<size_t>(route)] = 1; };
  };
  const auto every_animatronic = [] {
    for (int id = 0; id < anim::kCount; ++id) global::UnlockedAnimatronics[static_cast<size_t>(id)] = true;
  };
  using game::difficulty::kHard;
  using game::difficulty::kLunatic;
  using game::route::kEvil;
  using game::route::kGood;
  // Rules are paired with near misses, such as a list lacking one ID or the right route on a lower
  // difficulty, so a rule that is too lax fails as surely as one that is too strict.
  const Case cases[] = {
      {"an always unlocked piece in a fresh file", 1, [] {}, true},
      {"one ID", 6, [] { unlock({anim::GoldenTobbin}); }, true},
      {"one ID missing", 6, [] {}, false},
      {"a list of IDs", 7,
       [] {
         unlock({anim::Endoskeleton, anim::ToyVimsy, anim::Skrindle});
       },
       true},
      {"a list with one ID missing", 7,
       [] {
         unlock({anim::Endoskeleton, anim::ToyVimsy});
       },
       false},
      {"a guard and the salvage boss", 16,
       [] {
         unlock({anim::OdalieQuenby, anim::Salvage});
       },
       true},
      {"the toy box crew but one", 63,
       [] {
         unlock({anim::Hexlark, anim::Coffee, anim::Pixbrat, anim::Zidav, anim::Rufflin, anim::Gnawley});
       },
       false},
      {"the evil route cleared on Lunatic", 30, cleared(kLunatic, kEvil), true},
      {"the evil route cleared on Hard only", 30, cleared(kHard, kEvil), false},
      {"the good route cleared on Lunatic", 30, cleared(kLunatic, kGood), false},
      {"every animatronic but no clear", 30, every_animatronic, false},
      {"the three IDs of the last cover without the trophy", 68,
       [] {
         unlock({anim::ToyVimsy, anim::Pippit, anim::Quillon});
       },
       false},
      {"the trophy without the IDs", 68, trophy, false},
      {"the three IDs and the trophy", 68,
       [&] {
         unlock({anim::ToyVimsy, anim::Pippit, anim::Quillon});
         trophy();
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The records are global and outlast a case, so the three kinds are cleared; otherwise the
    // trophy of one case would unlock a piece in another.
    std::fill(global::UnlockedAnimatronics.begin(), global::UnlockedAnimatronics.end(), false);
    std::fill(global::UnlockedTrophies.begin(), global::UnlockedTrophies.end(), false);
    for (auto& row : global::ClearedEndings) std::fill(row.begin(), row.end(), 0);
    c.records();
    open(1);
    // Fatal, because the next line indexes the array.
    ASSERT_EQ(page()->ConceptArt.size(), 91u);
    EXPECT_EQ(page()->ConceptArt[static_cast<size_t>(c.entry)].Unlocked, c.unlocked);
    close_page();
  }
}

TEST_F(ConceptArt, AFreshFileShowsTheTwentyFourOpenPiecesAndEverythingOpensAllNinety) {
  open(1);
  EXPECT_EQ(unlocked_count(), 24);
  EXPECT_FALSE(page()->ConceptArt[0].Unlocked) << "the blank entry is never unlocked";
  close_page();
  // Opening everything takes three kinds of record: the IDs, the trophy and the evil route cleared
  // on Lunatic. The blank entry stays locked even so, which makes 90 and not 91.
  for (int id = 0; id < anim::kCount; ++id) global::UnlockedAnimatronics[static_cast<size_t>(id)] = true;
  global::UnlockedTrophies[static_cast<size_t>(game::Trophy::EveryChallenge)] = true;
  global::ClearedEndings[game::difficulty::kLunatic][game::route::kEvil] = 1;
  open(1);
  EXPECT_EQ(unlocked_count(), 90);
  for (int i = 1; i <= kLast; ++i)
    EXPECT_TRUE(rt::sprite_exists(page()->ConceptArt[static_cast<size_t>(i)].Image)) << "entry " << i;
}

TEST_F(ConceptArt, OpensOnTheBlankEntryAndStepsOverLockedPiecesBothWays) {
  struct Case {
    int from, slot, to;
    double offset;  // where the list follows to
  };
  // The list moves just far enough. A row above the window becomes its top row, (8 - 1) * 14 = 98;
  // one below becomes the last of the ten shown, 22 * 14 - 140 = 168; a visible one moves nothing.
  // The greatest offset is 90 * 14 - 140 = 1120.
  const Case cases[] = {
      {0, slot::Right, 1, 0},       {0, slot::Left, kLast, 1120}, {kLast, slot::Right, 1, 0},
      {1, slot::Left, kLast, 1120}, {5, slot::Right, 8, 98},      {8, slot::Left, 5, 0},
      {22, slot::Right, 69, 952},   {69, slot::Left, 22, 168},    {82, slot::Right, 88, 1120},
  };
  open();
  EXPECT_EQ(page()->Selected, 0);
  EXPECT_TRUE(page()->ConceptArt[0].Description.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " by slot " << c.slot);
    page()->Selected = c.from;
    // Left starts with the list at its top and Right with it at its end, so the target lies
    // outside the window except for rows 5 and 88.
    page()->OptionsOffset = c.slot == slot::Left ? 0 : 1120;
    tap_slot(c.slot);
    EXPECT_EQ(page()->Selected, c.to);
    EXPECT_TRUE(page()->ConceptArt[static_cast<size_t>(page()->Selected)].Unlocked);
    EXPECT_EQ(page()->OptionsOffset, c.offset);
    run(2);
  }
}

TEST_F(ConceptArt, OnlyVisibleUnlockedRowsTakeClicks) {
  open();
  // Sounds are counted against this figure, since opening the page may have played some already.
  const size_t bumps = starts_of("sfxBump");
  click(kRowX, row_y(7));  // locked in a fresh file
  EXPECT_EQ(page()->Selected, 0);
  EXPECT_EQ(starts_of("sfxBump"), bumps) << "a locked row is silent";
  click(kRowX, row_y(11));  // its top at 140: below the window, over the description
  EXPECT_EQ(page()->Selected, 0);
  click(kRowX, row_y(3));
  EXPECT_EQ(page()->Selected, 3);
  EXPECT_EQ(starts_of("sfxBump"), bumps + 1);
  // The selected row again: the same image shrinks away and grows in anew.
  run(30);
  // Reselecting hands this size to the outgoing image and starts the new one from 0, and both move
  // a fifth of their way in the same frame: from a grown size of 1 they read 0.8 and 0.2.
  const double grown = page()->ImageSize;
  click(kRowX, row_y(3));
  EXPECT_EQ(starts_of("sfxBump"), bumps + 2);
  EXPECT_DOUBLE_EQ(page()->ImageSize, 1.0 / 5) << "grown by its first step from 0";
  EXPECT_DOUBLE_EQ(page()->PreviousImageSize, grown * 4 / 5);
  // Scrolled by a row, row 11 is inside the window.
  page()->OptionsOffset = kRow;
  // The click now falls at 30 + 140 - 14 + 7 = 163, within the window that ends at 170.
  click(kRowX, row_y(11));
  EXPECT_EQ(page()->Selected, 11);
}

TEST_F(ConceptArt, ASelectedPieceLosesItsBadgeInTheNextRecordsSave) {
  open();
  ASSERT_TRUE(oExtras_ConceptArtGallery::badge(3));
  click(kRowX, row_y(3));
  EXPECT_FALSE(oExtras_ConceptArtGallery::badge(3));
  EXPECT_TRUE(oExtras_ConceptArtGallery::badge(2));
  // Selecting changes the badge in memory; the file is read only after this save, which must
  // succeed first.
  ASSERT_TRUE(game::save_permanent_data());
  std::ifstream in(dir + "/" + game::records_file_name(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  // The text is cut at the first NUL, because the JSON parser would reject bytes after the
  // document. Without a NUL the erase starts at the end and removes nothing.
  s.erase(s.find('\0') == std::string::npos ? s.size() : s.find('\0'));
  const auto notifs = nlohmann::json::parse(s)["_ExtrasNotifs"]["ConceptArtNotifs"];
  EXPECT_FALSE(notifs[3].get<bool>());
  EXPECT_TRUE(notifs[2].get<bool>());
}

TEST_F(ConceptArt, TheViewingModeOpensOnlyWithThePanelMoreThanHalfInAndAnyClickLeavesIt) {
  open();
  run(3);  // no click waits to be released
  // The panel is fully in at 0 and fully out at -220, so -110 is halfway; -111 and -109 test
  // either side of it.
  page()->x = -111;
  click(kImageX, kImageY);
  EXPECT_FALSE(page()->ViewMode);
  run(3);
  page()->x = -109;
  click(kImageX, kImageY);
  EXPECT_TRUE(page()->ViewMode);
  run(40);
  EXPECT_NEAR(page()->x, -220, 0.1) << "the panel leaves";
  EXPECT_NEAR(page()->ImageX, 320, 0.1);
  click(kImageX, kImageY);  // a click on the image itself
  EXPECT_FALSE(page()->ViewMode);
  run(60);
  EXPECT_NEAR(page()->x, 0, 0.1);
  EXPECT_NEAR(page()->ImageX, 430, 0.1);
}

TEST_F(ConceptArt, BackFromTheViewingModeClosesThePageAtOnce) {
  open();
  click(kImageX, kImageY);
  ASSERT_TRUE(page()->ViewMode);
  // Long enough for the panel to have left, so Back has nothing to slide out and the page can end
  // within the tap.
  run(30);
  tap_slot(slot::Back);
  EXPECT_EQ(page(), nullptr) << "the panel was already out";
  EXPECT_TRUE(hub()->Active);
}

TEST_F(ConceptArt, AClickOnTheImageWhileClosingDoesNotHoldThePageOpen) {
  open();
  // The page is expected to be destroyed, so it is followed by ID. Searching by type could find
  // another page if the click had opened one.
  const rt::InstanceId closing = page()->id();
  tap_slot(slot::Back);
  // In the image area with the panel still more than half in, between the tiles of the hub, which
  // takes input again.
  click(312, 260);
  run(10);
  EXPECT_EQ(rt::World::get().find_by_id(closing), nullptr) << "the closing page went";
}

// The image's point under the pointer, in the image's own pixels.
struct Anchor {
  double u, v;
};
Anchor anchor(const oExtras_ConceptArtGallery& p, double mx, double my) {
  // The shown scale is the fitted size plus the wheel's zoom. A pointer 40 pixels right of the
  // image's position at scale 0.5 is over a point 80 image pixels from it.
  const double s = p.ImageSize + p.ImageOffsetSize;
  return {(mx - (p.ImageX + p.ImageOffsetX)) / s, (my - (kImageY + p.ImageOffsetY)) / s};
}

TEST_F(ConceptArt, TheWheelZoomsALargePieceAroundThePointerUpToItsOwnSizeAndASmallOneNotAtAll) {
  struct Case {
    const char* what;
    int entry;  // 1: 400 x 300; 8: 800 x 600; 42: 600 x 800
    int turns;
    double shown;
  };
  // A piece is fitted into 404 x 344 pixels: the floor plan to min(0.573, 0.505) = 0.505, the tall
  // one to 0.43. A wheel turn adds 0.125, so two bring the plan to 0.755 and twelve would pass 1,
  // where it stops.
  const double plan = std::min(344.0 / 600, 404.0 / 800), tall = std::min(344.0 / 800, 404.0 / 600);
  const Case cases[] = {
      {"a piece that fits at its own size", 1, 3, 1.0},
      {"two steps into the floor plan", 8, 2, plan + 0.25},
      {"the floor plan stops at its own size", 8, 12, 1.0},
      {"a tall piece, one step", 42, 1, tall + 0.125},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Called directly because entry 42 is locked in a fresh file and its row would take no click.
    page()->switch_page(c.entry);
    run(60);  // grown in
    click(kImageX, kImageY);
    ASSERT_TRUE(page()->ViewMode);
    run(60);  // in the middle of the screen
    // Away from the middle of the screen, so that zooming around the image's own position would
    // shift the point under the pointer and fail.
    const double mx = 400, my = 150;
    h->mouse(mx, my);
    run(1);
    const Anchor before = anchor(*page(), mx, my);
    for (int i = 0; i < c.turns; ++i) {
      rt::input::wheel(1);
      run(1);
    }
    run(1);  // the last turn clamped by the image's draw
    EXPECT_NEAR(page()->ImageSize + page()->ImageOffsetSize, c.shown, 1e-3);
    const Anchor after = anchor(*page(), mx, my);
    EXPECT_NEAR(after.u, before.u, 0.5);
    EXPECT_NEAR(after.v, before.v, 0.5);
    click(kImageX, kImageY);
    run(80);
    EXPECT_NEAR(page()->ImageOffsetSize, 0, 1e-3) << "zoom eases back once the mode is left";
    EXPECT_NEAR(page()->ImageOffsetX, 0, 0.1);
  }
}

TEST_F(ConceptArt, TheRightButtonPansTheImageByThePointersMovement) {
  open();
  page()->switch_page(8);
  run(60);
  click(kImageX, kImageY);
  run(60);
  h->mouse(300, 200);
  h->button_down(rt::mb::right);
  // This frame records where the drag begins. The later moves add up frame by frame: 40 + 10 = 50
  // across and -30 - 10 = -40 down.
  run(1);
  h->mouse(340, 170);
  run(1);
  h->mouse(350, 160);
  run(1);
  h->button_up(rt::mb::right);
  run(1);
  EXPECT_NEAR(page()->ImageOffsetX, 50, 1e-9);
  EXPECT_NEAR(page()->ImageOffsetY, -40, 1e-9);
  // A move of -250 across with the button up must add nothing to the offset.
  h->mouse(100, 100);
  run(1);
  EXPECT_NEAR(page()->ImageOffsetX, 50, 1e-9) << "no pan once the button is up";
}

TEST_F(ConceptArt, WhileViewingTheWheelNeverScrollsTheList) {
  open();
  h->mouse(100, 100);
  rt::input::wheel(-1);
  run(2);
  EXPECT_EQ(page()->OptionsOffset, kRow) << "over the list the wheel scrolls it";
  click(kImageX, kImageY);
  run(40);
  // The same pointer position and wheel turn that moved the list before; the viewing mode is the
  // one difference, so an unchanged offset is due to it.
  h->mouse(100, 100);
  rt::input::wheel(-1);
  run(2);
  EXPECT_EQ(page()->OptionsOffset, kRow);
}

}  // namespace
