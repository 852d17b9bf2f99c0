// The statistics, trophies and minigames pages drawn through GL on the offscreen driver: the statistics'
// pale content over the screen behind it with the General rows written in it, the Deaths bars as long as
// their counts, a hovered trophy outlined in white with its text in the panel, and a game running in the
// minigames page's screen with its help text below the list.
#include <gtest/gtest.h>

#include <memory>

#include "extras/hub/extras_hub.h"
#include "extras/pages/minigames_page.h"
#include "extras/pages/statistics_page.h"
#include "extras/pages/trophies_page.h"
#include "foundation/animatronic_ids.h"
#include "foundation/save_data.h"
#include "foundation/trophy_ids.h"
#include "gl_harness.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/frame.h"
#include "runtime/harness.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace {

using testkit::blue;
using testkit::green;
using testkit::red;
namespace anim = game::anim;

bool dark(int c) {
  return red(c) < 60 && green(c) < 60 && blue(c) < 60;
}
bool pale(int c) {
  return red(c) > 200 && green(c) > 200 && blue(c) > 200;
}
bool white(int c) {
  return red(c) > 245 && green(c) > 245 && blue(c) > 245;
}

class RecordsPagesPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = rt::make_temp_dir("ng-records-gl-");
    ASSERT_NO_FATAL_FAILURE(testkit::boot_gl_game(h, dir));
  }
  void TearDown() override {
    h.reset();
    rt::remove_tree(dir);
  }
  // Enters the extras room and opens the page of tile i, letting it come fully in.
  void open(int tile) {
    h->goto_room("Extras");
    h->run(40);
    rt::instance_first<game::oExtras>()->open_page(tile);
    h->run(60);
  }
  std::string dir;
  std::unique_ptr<rt::Harness> h;
};

TEST_F(RecordsPagesPicture, TheGeneralPageWritesItsRowsOnAPaleCopyOfTheScreenBehind) {
  open(4);
  h->mouse(630, 350);
  h->run(1);
  const testkit::Screen s = testkit::grab("statistics_general.png");
  // The content area (6, 30) to (618, 354): mostly pale, with the rows' letters dark in it.
  const int area = 612 * 324;
  EXPECT_GT(s.count(6, 30, 618, 354, pale), area / 2);
  EXPECT_GT(s.count(6, 31, 200, 45, dark), 20) << "the first row's label";
  EXPECT_GT(s.count(500, 31, 606, 45, dark), 10) << "the play time, right-aligned";
  EXPECT_EQ(s.count(200, 31, 480, 45, dark), 0) << "nothing between label and value";
  // Row 4 is the line across the page.
  EXPECT_GT(s.count(6, 87, 618, 101, dark), 400);
  // The play time is written again as it changes.
  global::Playtime = 2 * 3600 + 5;
  h->run(1);
  const testkit::Screen later = testkit::grab("statistics_general_later.png");
  int changed = 0;
  for (int y = 31; y < 45; ++y)
    for (int x = 500; x < 606; ++x) changed += s.colour(x, y) != later.colour(x, y);
  EXPECT_GT(changed, 20) << "2:00:05 in place of the first seconds";
  EXPECT_EQ(later.count(450, 31, 530, 45, dark), 0) << "right-aligned, still short";
}

TEST_F(RecordsPagesPicture, TheDeathsBarsRunAsLongAsTheirCountsAgainstTheLargest) {
  global::DeathRecord[anim::Tobbin] = 4;
  global::DeathRecord[anim::Vimsy] = 2;
  open(4);
  rt::instance_first<game::oExtras_Statistics>()->get_stats(1);
  h->mouse(630, 350);
  h->run(2);
  const testkit::Screen s = testkit::grab("statistics_deaths.png");
  // Row 0 (4 deaths): a full bar from x 54 to the content's right edge, y 51 to 75; row 1 (2 deaths): to
  // 54 + 282, y 99 to 123; row 2 none.
  EXPECT_GT(s.count(60, 55, 610, 72, dark), 540 * 16);
  EXPECT_GT(s.count(60, 103, 330, 120, dark), 260 * 16);
  EXPECT_EQ(s.count(345, 103, 610, 120, dark), 0);
  EXPECT_EQ(s.count(60, 151, 610, 168, dark), 0);
  // The face of the row's character stands left of its bar.
  EXPECT_GT(s.colours(6, 30, 54, 78), 3);
}

TEST_F(RecordsPagesPicture, AHoveredTrophyIsOutlinedInWhiteAndItsTextFillsThePanel) {
  global::UnlockedTrophies[static_cast<size_t>(game::Trophy::BeatEasy)] = true;
  open(3);
  h->mouse(20, 340);
  h->run(1);
  const testkit::Screen before = testkit::grab("trophies.png");
  h->mouse(240 + 24, 16 + 24);
  h->run(1);
  const testkit::Screen hovered = testkit::grab("trophies_hovered.png");
  EXPECT_GT(hovered.count(14, 30, 220, 100, dark), before.count(14, 30, 220, 100, dark) + 100)
      << "the title and description in the panel";
  // The white rim: left of the tile's left edge and above its top.
  EXPECT_GT(hovered.count(232, 10, 240, 70, white), before.count(232, 10, 240, 70, white) + 20);
}

TEST_F(RecordsPagesPicture, ARunningGameFillsTheScreenAndItsHelpStandsBelowTheList) {
  open(2);
  h->mouse(630, 350);
  h->run(1);
  const testkit::Screen idle = testkit::grab("minigames_idle.png");
  auto* page = rt::instance_first<game::oExtras_Minigames>();
  ASSERT_NE(page, nullptr);
  page->start_game(1);
  h->run(30);
  const testkit::Screen running = testkit::grab("minigames_running.png");
  int changed = 0;
  for (int y = 40; y < 320; y += 4)
    for (int x = 274; x < 586; x += 4) changed += idle.colour(x, y) != running.colour(x, y);
  EXPECT_GT(changed, 400) << "the game's picture in place of the idle one";
  EXPECT_GT(running.count(10, 190, 200, 330, dark), idle.count(10, 190, 200, 330, dark) + 200)
      << "the help text is longer than the call to pick a game";
  EXPECT_GT(running.count(10, 335, 200, 350, dark), 20) << "the all-time high score";
  EXPECT_GT(running.count(6, 44, 213, 58, dark), 14 * 150) << "the running game's row is black";
}

}  // namespace
