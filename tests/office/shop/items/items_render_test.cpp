// The held-item row rendered over the shop page through a real GL context: three items in their slots,
// the hovered one outlined (the cupcake with its value), the used share of a timed item, the shop row
// under the pointer with its texts. With NG_KEEP_SCREENSHOTS=DIR the frames are saved there as PNG files.
#include "foundation/compositing.h"
#include "office/shop/items/golden_cupcake.h"
#include "office/shop/items/passive_items.h"
#include "office/shop/items/snowcone.h"
#include "office/shop/shop_screen.h"

namespace shoptest {
namespace {

using ItemsRender = RenderTest;

TEST_F(ItemsRender, TheShopPageWithARowUnderThePointerAndThreeItemsInTheRowOneHovered) {
  begin([] { global::Night = 3; });
  open_fully(game::monitor_system::kShop);
  rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  auto* cake = rt::instance_create_depth<game::oShopItem_GoldenCupcake>(0, 0, 0);
  cake->Value = cake->OriginalValue = 15;
  auto* cone = rt::instance_create_depth<game::oShopItem_Snowcone>(0, 0, 0);
  game::oCamButtonShopItem* beartrap = row("Beartrap");
  monitortest::Spot on = row_spot(*beartrap);
  h->mouse(on.x, on.y);
  h->run(40);  // the items have dropped into the row, the static has settled
  // The row stands over the monitor's white title field, so an outline shows as white gained against the
  // same frame without it.
  const Screen waiting = grab("items_row_waiting.png");
  auto whites = [](const Screen& sc, int slot_x) { return sc.count(slot_x - 1, 1, slot_x + 33, 35, white); };

  // The snowcone switched on, half its hour used.
  cone->Active = true;
  cone->Timer = 30;
  h->run(1);
  Screen s = grab("items_row_shop_hover.png");

  // The row's texts under the rows.
  EXPECT_GT(s.count(9, 183, 100, 197, black), 40) << "Beartrap";
  EXPECT_GT(s.count(9, 206, 280, 234, black), 150) << "its description";
  EXPECT_GT(s.count(9, 283, 140, 297, black), 80) << "Price: 25 Tokens";
  EXPECT_GT(s.count(156, 283, 260, 297, black), 60) << "Remaining: 1";
  // Three icons at the top in slots 88, 120 and 152.
  EXPECT_GT(s.count(88, 2, 120, 34, [](int c) { return red(c) + green(c) + blue(c) < 700; }), 100);
  EXPECT_GT(s.count(120, 2, 152, 34, [](int c) { return red(c) > 180 && green(c) > 120 && blue(c) < 90; }),
            60)
      << "the golden cupcake";
  // Nobody hovered: the waiting ones keep their look; the active snowcone is outlined all the time and
  // its upper half is black.
  EXPECT_EQ(whites(s, 88), whites(waiting, 88));
  EXPECT_EQ(whites(s, 120), whites(waiting, 120));
  EXPECT_GT(whites(s, 152) - whites(waiting, 152), 20) << "the active item's outline";
  EXPECT_GT(s.count(160, 4, 176, 17, black), 100) << "the used half";

  // The pointer on the cupcake: its outline and its value tag.
  h->mouse(cake->x + 16, cake->y + 16);
  h->run(2);
  Screen hovered = grab("items_row_cupcake_hover.png");
  // (Its left half: the value tag covers the right.)
  auto left_whites = [](const Screen& sc) { return sc.count(119, 1, 136, 35, white); };
  EXPECT_GT(left_whites(hovered) - left_whites(s), 10) << "the hovered item's outline";
  EXPECT_GT(hovered.count(140, 19, 250, 34, black), 60) << "VALUE: 15 Tokens";
  EXPECT_EQ(hovered.count(9, 183, 300, 297, black), 0) << "off the shop's rows, no row texts";
}

}  // namespace
}  // namespace shoptest
