// The upgrade menu on the screen through a real GL context (SDL's offscreen driver), over the test
// location in palette row 1: the list panel with its highlighted row and icons, the Yes/No box raised
// above the description box, and a list of only Reroll and Back without icons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/compositing.h"
#include "foundation/input_slots.h"
#include "foundation/palettes.h"
#include "foundation/save_data.h"
#include "freeroam/maze_rig.h"
#include "freeroam/shop/interaction_shop.h"
#include "freeroam/shop/shop_menu.h"
#include "runtime/gfx/surface.h"
#include "screen_reader.h"

namespace {

using game::oInteraction_Shop;
using game::oShopMenu;
using namespace mazetest;

constexpr int kRow = 1;

bool near(int colour, int want) {
  return std::abs(testkit::red(colour) - testkit::red(want)) < 6 &&
         std::abs(testkit::green(colour) - testkit::green(want)) < 6 &&
         std::abs(testkit::blue(colour) - testkit::blue(want)) < 6;
}

class ShopMenuRender : public MazeRigGl {
 protected:
  void SetUp() override {
    MazeRigGl::SetUp();
    global::Upgrades.clear();
    global::RunEarnings = 100;
    h.goto_room("MazeCameraTest");
    h.run(1);
    camera = rt::instance_first<oCamera3DMaze>();
    ASSERT_NE(camera, nullptr);
    camera->CurrentPalette = kRow;
  }
  void TearDown() override { global::Upgrades.clear(); }
  bool drawing() const { return rt::surface_exists(global::UISurface); }
  void press(int slot) {
    h.tap(game::input_binding(slot));
    h.run(2);
  }
  const game::PaletteRow& row = game::kPalettes[kRow];
  // Pixels of the row's shade in a rectangle of GUI space.
  int shade(const testkit::Screen& s, int x0, int y0, int x1, int y1, int which) const {
    const int want = row[static_cast<size_t>(which)];
    return s.count(x0, y0, x1, y1, [&](int c) { return near(c, want); });
  }
};

TEST_F(ShopMenuRender, TheMenuWithTheYesNoBoxUpShowsInTheLocationsRow) {
  rt::instance_create_depth<oInteraction_Shop>(0, 0, 0);
  rt::instance_create_depth<oShopMenu>(0, 0, 0);
  h.run(60);
  press(game::slot::Confirm);
  h.run(60);
  if (!drawing()) GTEST_SKIP() << "no GPU";
  ASSERT_TRUE(rt::instance_first<oShopMenu>()->WaitForConfirm);
  const testkit::Screen s = testkit::grab("shop_menu_yes_no.png");
  // The highlighted first row sits on the fourth line, y 108, its name in the lightest shade.
  EXPECT_GT(shade(s, 40, 108, 300, 136, 0), 30) << "the highlighted name";
  EXPECT_GT(shade(s, 300, 140, 368, 168, 2), 20) << "the next row's price in the third shade";
  EXPECT_GT(shade(s, 6, 110, 36, 138, 1), 100) << "the first row's icon";
  // The Yes/No box at (448, 68): a light page with dark words and the hand.
  EXPECT_GT(shade(s, 452, 72, 572, 160, 0), 3000) << "the box's page";
  EXPECT_GT(shade(s, 496, 84, 560, 140, 3), 40) << "Yes and No";
  // The description box across the bottom, with the question in the darkest shade.
  EXPECT_GT(shade(s, 4, 236, 636, 356, 0), 20000);
  EXPECT_GT(shade(s, 16, 248, 560, 280, 3), 100) << "the question";
  EXPECT_LT(s.count(0, 0, 640, 360, [](int c) { return near(c, game::base_shade::kLight); }), 50)
      << "no base colour is left unmapped";
}

TEST_F(ShopMenuRender, OnlyRerollAndBackShowNoIcons) {
  auto* k = rt::instance_create_depth<oInteraction_Shop>(0, 0, 0);
  k->ShopInventory = {{"Reroll", "Reset the shop's inventory.", 3, -1}, {"Back", "", 0, -1}};
  rt::instance_create_depth<oShopMenu>(0, 0, 0);
  h.run(90);
  if (!drawing()) GTEST_SKIP() << "no GPU";
  const testkit::Screen s = testkit::grab("shop_menu_reroll_and_back.png");
  EXPECT_EQ(shade(s, 0, 100, 36, 180, 1), 0) << "no icon in the icon column";
  EXPECT_GT(shade(s, 16, 108, 120, 136, 0), 20) << "Reroll highlighted";
  EXPECT_GT(shade(s, 300, 108, 368, 136, 0), 10) << "Reroll's price";
  EXPECT_EQ(shade(s, 200, 140, 360, 168, 0) + shade(s, 200, 140, 360, 168, 2), 0) << "no price on Back";
}

}  // namespace
