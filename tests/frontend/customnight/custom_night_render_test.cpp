// The challenge list drawn through a real GL context: a locked row shows the padlock and no title, a
// cleared row its cleared sticker, and a better grade a second sticker beside it.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/animatronic_ids.h"
#include "foundation/save_data.h"
#include "frontend/customnight/custom_night_menu.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/frame.h"
#include "runtime/harness.h"
#include "runtime/world.h"
#include "screen_reader.h"

namespace {

namespace anim = game::anim;
using testkit::blue;
using testkit::green;
using testkit::red;

bool black(int c) {
  return red(c) < 40 && green(c) < 40 && blue(c) < 40;
}
// The stickers' grounds: blue for a clear, green without the death coin, purple without any shop item,
// and the padlock's gold.
bool clear_blue(int c) {
  return blue(c) > 150 && red(c) < 70 && green(c) < 120;
}
bool coin_green(int c) {
  return green(c) > 100 && red(c) < 70 && blue(c) < 100;
}
bool bag_purple(int c) {
  return red(c) > 100 && blue(c) > 130 && green(c) < 80;
}
bool padlock_gold(int c) {
  return red(c) > 200 && green(c) > 160 && blue(c) < 110;
}

TEST(RenderedChallengeList, RowsShowTheirLockOrTitleAndTheStickersOfTheirGrade) {
  const std::string dir = rt::make_temp_dir("ng-cnrender-");
  {
    rt::Harness::Options o;
    o.gl = true;
    o.save_dir = dir;
    auto h = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(h->boot()) << h->error();
    ASSERT_TRUE(rt::gfx::using_gl()) << "no GL context on the offscreen driver";
    for (int id = 0; id < 47; ++id)
      global::UnlockedAnimatronics[static_cast<size_t>(id)] = id != anim::Zibbet;
    global::ClearedChallenges[1] = 1;  // Window Watchers: cleared
    global::ClearedChallenges[2] = 2;  // Era of '87: without the death coin
    global::ClearedChallenges[3] = 3;  // Ladies' Night: without any shop item either
    h->goto_room("CustomNightMenu");
    h->run(1);
    rt::instance_first<game::oCustomNightMenu>()->ChallengesOpen = true;
    h->mouse(100, 100);
    h->run(35);  // past the fade from black
    const testkit::Screen s = testkit::grab("custom_night_challenges.png");
    // Row i from y 32 + 24 i; its right edge at 624: the cleared sticker from 603, the grade's from 595.
    const auto row_top = [](int i) { return 32 + 24 * i; };
    struct Case {
      int row;
      bool title, padlock, blue, green, purple;
    };
    for (Case c : {Case{0, false, true, false, false, false}, Case{1, true, false, true, false, false},
                   Case{2, true, false, true, true, false}, Case{3, true, false, true, false, true},
                   Case{5, true, false, false, false, false}}) {
      const int y0 = row_top(c.row) + 3, y1 = row_top(c.row) + 19;
      EXPECT_EQ(s.count(500, y0, 560, y1, black) > 0, c.title) << "row " << c.row;
      EXPECT_EQ(s.count(483, y0, 499, y1, padlock_gold) > 0, c.padlock) << "row " << c.row;
      EXPECT_EQ(s.count(595, y0, 619, y1, clear_blue) > 0, c.blue) << "row " << c.row;
      EXPECT_EQ(s.count(595, y0, 619, y1, coin_green) > 0, c.green) << "row " << c.row;
      EXPECT_EQ(s.count(595, y0, 619, y1, bag_purple) > 0, c.purple) << "row " << c.row;
    }
  }
  rt::remove_tree(dir);
}

}  // namespace
