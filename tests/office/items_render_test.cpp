// The held-item row rendered over the shop page through a real GL context: three items in their slots,
// the hovered one outlined (the cupcake with its value), the used share of a timed item, the shop row
// under the pointer with its texts. With NG_KEEP_SCREENSHOTS=DIR the frames are saved there as PNG files.
#include "foundation/compositing.h"
#include "office/shop_items/golden_cupcake.h"
#include "office/shop_items/passive_items.h"
#include "shop_screen.h"

namespace shoptest {
namespace {

// A timed item switched on, half its hour used.
class oShopItem_HalfUsed : public game::oShopItem {
  NG_OBJECT(oShopItem_HalfUsed, game::oShopItem)
  double Timer = 30;
  void on_post_draw() override {
    game::set_target_to_ui();
    move_in_row();
    draw_icon(switched_outline());
    draw_used_share(Timer);
    rt::surface_reset_target();
  }
};

using ItemsRender = RenderTest;

TEST_F(ItemsRender, TheShopPageWithARowUnderThePointerAndThreeItemsInTheRowOneHovered) {
  begin([] { global::Night = 3; });
  rt::register_type<oShopItem_HalfUsed>();
  open_fully(game::monitor_system::kShop);
  rt::instance_create_depth<game::oShopItem_Beartrap>(0, 0, 0);
  auto* cake = rt::instance_create_depth<game::oShopItem_GoldenCupcake>(0, 0, 0);
  cake->Value = cake->OriginalValue = 15;
  auto* timed = rt::instance_create_depth<oShopItem_HalfUsed>(0, 0, 0);
  timed->Active = true;
  game::oCamButtonShopItem* beartrap = row("Beartrap");
  monitortest::Spot on = row_spot(*beartrap);
  h->mouse(on.x, on.y);
  h->run(40);  // the items have dropped into the row, the static has settled
  Screen s = grab("items_row_shop_hover.png");

  // The row's texts under the rows.
  EXPECT_GT(s.count(9, 183, 100, 197, black), 40) << "Beartrap";
  EXPECT_GT(s.count(9, 206, 280, 234, black), 150) << "its description";
  EXPECT_GT(s.count(9, 283, 140, 297, black), 80) << "Price: 25 Tokens";
  EXPECT_GT(s.count(156, 283, 260, 297, black), 60) << "Remaining: 1";
  // Three icons at the top in slots 88, 120 and 152; nobody hovered: no white outline on the first two.
  EXPECT_GT(s.count(88, 2, 120, 34, [](int c) { return red(c) + green(c) + blue(c) < 700; }), 100);
  EXPECT_GT(s.count(120, 2, 152, 34, [](int c) { return red(c) > 180 && green(c) > 120 && blue(c) < 90; }),
            60)
      << "the golden cupcake";
  // The active timed item: outlined all the time, its upper half black.
  EXPECT_GT(s.count(151, 1, 185, 35, white), 20);
  EXPECT_GT(s.count(160, 4, 176, 17, black), 100) << "the used half";

  // The pointer on the cupcake: its outline and its value tag.
  h->mouse(cake->x + 16, cake->y + 16);
  h->run(2);
  Screen hovered = grab("items_row_cupcake_hover.png");
  EXPECT_GT(hovered.count(119, 1, 153, 35, white), 20) << "the white outline";
  EXPECT_GT(hovered.count(140, 19, 250, 34, black), 60) << "VALUE: 15 Tokens";
  EXPECT_EQ(hovered.count(9, 183, 300, 297, black), 0) << "off the shop's rows, no row texts";
}

}  // namespace
}  // namespace shoptest
