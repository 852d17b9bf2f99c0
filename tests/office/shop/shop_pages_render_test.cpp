// The vent map, the shop page and the games page rendered through a real GL context in the office view's
// flat view of the raised monitor. With NG_KEEP_SCREENSHOTS=DIR the frames are also saved there as PNG
// files.
#include "foundation/palettes.h"
#include "foundation/ui_functions.h"
#include "runtime/gfx/sprite_registry.h"
#include "named_ids.h"
#include "office/shop/shop_screen.h"
#include "roster/animatronic_table.h"

namespace shoptest {
namespace {

bool yellow(int c) {
  return red(c) > 200 && green(c) > 160 && blue(c) < 120;
}

using PagesRender = RenderTest;

TEST_F(PagesRender, TheVentMapShowsTheLureACrawlerAndAWire) {
  begin([] { global::Night = 3; });
  global::AILevels[anim::BB] = 5;
  auto* bb = rt::instance_first<oBB>();
  ASSERT_NE(bb, nullptr);
  bb->VentX = 0;
  bb->VentY = -1;
  auto* wire = rt::instance_create_depth<oSalvage_VentCrawler>(0, 0, 0);
  wire->Path = {{-2, -2}, {-2, -1}, {-2, 0}, {-1, 0}};
  wire->VentX = -1;
  wire->VentY = 0;
  open_fully(game::monitor_system::kVents);
  click({400, 244});
  ASSERT_EQ(global::AudioLureX, 1);
  // Into the sixth of the second that shows BB.
  game::oVentButton* clock = cell(0, 0);
  ASSERT_TRUE(h->run_until([&] { return std::lround(clock->Timer * 60) == 4; }, 60));
  Screen s = grab("vents_map.png");

  // The lure's speaker on its cell, on no other.
  EXPECT_GT(s.count(370, 214, 430, 274, yellow), 40);
  EXPECT_EQ(s.count(290, 214, 350, 274, yellow), 0);
  // BB's mark over the far middle cell, in its owner's colour.
  int mark = game::animatronic_colour(14);
  EXPECT_GT(s.count(305, 69, 335, 99,
                    [&](int c) {
                      return std::abs(red(c) - red(mark)) < 24 && std::abs(green(c) - green(mark)) < 24 &&
                             std::abs(blue(c) - blue(mark)) < 24;
                    }),
            60);
  // The wire: its grey cable across the cell it passes straight through, and its head a cell on.
  auto cable = [](int c) {
    return red(c) > 80 && red(c) < 200 && std::abs(red(c) - blue(c)) < 30 && green(c) > 80;
  };
  EXPECT_GT(s.count(155, 60, 165, 110, cable), 20) << "straight down through (-2, -1)";
  EXPECT_GT(s.count(228, 154, 252, 174, [](int c) { return red(c) > 200 && green(c) < 90; }), 10)
      << "its red eye";
  // Another sixth of the second: no mark.
  h->run_until([&] { return std::lround(clock->Timer * 60) == 24; }, 60);
  Screen later = grab("vents_map_empty_sixth.png");
  EXPECT_LT(later.count(305, 69, 335, 99,
                        [&](int c) {
                          return std::abs(red(c) - red(mark)) < 24 && std::abs(green(c) - green(mark)) < 24 &&
                                 std::abs(blue(c) - blue(mark)) < 24;
                        }),
            10);
}

TEST_F(PagesRender, TheShopPageShowsTwelveRowsAndTheHoveredRowsTexts) {
  begin([] { global::Night = 3; });
  open_fully(game::monitor_system::kShop);
  game::oCamButtonShopItem* battery = row("Battery Pack");
  monitortest::Spot on = row_spot(*battery);
  h->mouse(on.x, on.y);
  h->run(20);  // the static settles
  Screen s = grab("shop_page_hover.png");

  for (game::oCamButtonShopItem* r : game::shop_rows()) {
    SCOPED_TRACE(r->Text);
    double x = mx(*r), y = my_base(r->BaseY);
    // The white window with its icons, and the black price tag with light digits under it.
    EXPECT_GT(s.count(static_cast<int>(x) + 2, static_cast<int>(y) + 2, static_cast<int>(x) + 46,
                      static_cast<int>(y) + 46,
                      [](int c) { return red(c) > 200 && green(c) > 200 && blue(c) > 200; }),
              100);
    EXPECT_GT(s.count(static_cast<int>(x) + 2, static_cast<int>(y) + 8, static_cast<int>(x) + 40,
                      static_cast<int>(y) + 40, [](int c) { return red(c) + green(c) + blue(c) < 600; }),
              60)
        << "its icons";
    EXPECT_GT(s.count(static_cast<int>(x), static_cast<int>(y) + 49, static_cast<int>(x) + 24,
                      static_cast<int>(y) + 64, black),
              300);
    EXPECT_GT(s.count(static_cast<int>(x) + 38, static_cast<int>(y) + 50, static_cast<int>(x) + 48,
                      static_cast<int>(y) + 62, [](int c) { return c == 0xFFFFFF; }),
              8)
        << "its units digit";
  }
  // The hovered row's name, description, price and stock in black under the rows.
  EXPECT_GT(s.count(9, 183, 120, 197, black), 60) << "the name";
  EXPECT_GT(s.count(9, 206, 220, 220, black), 100) << "the description";
  EXPECT_GT(s.count(9, 283, 140, 297, black), 80) << "the price";
  EXPECT_GT(s.count(156, 283, 260, 297, black), 60) << "the stock";

  // Off every row the texts go.
  h->mouse(600, 300);
  h->run(2);
  Screen idle = grab("shop_page.png");
  EXPECT_EQ(idle.count(9, 183, 300, 297, black), 0);
}

// A row's pile draws each icon from its outlined picture, made ahead; it paints what the icon stamped
// in white on its four diagonals and then drawn over them paints, on a dark window and on a light one.
TEST_F(PagesRender, AnOutlinedIconPaintsWhatTheIconStampedInWhiteOnItsDiagonalsPaints) {
  begin();
  const int icons = rt::sprite_find("sShopItemIcons");
  const int outlined = rt::sprite_find("sShopItemIconsOutlined");
  ASSERT_GE(icons, 0);
  ASSERT_GE(outlined, 0);
  const int frames = rt::sprite_get_number(icons);
  ASSERT_EQ(rt::sprite_get_number(outlined), frames);
  for (int back : {0x202830, 0xC0C8D0}) {
    auto paint = [&](bool stamped) {
      const int surf = rt::surface_create(40 * frames, 40);
      rt::surface_set_target(surf);
      rt::draw_clear(back);
      for (int f = 0; f < frames; ++f) {
        if (stamped) {
          game::draw_outline(rt::c_white, icons, f, 40 * f + 4, 4);
          rt::draw_sprite(icons, f, 40 * f + 4, 4);
        } else {
          rt::draw_sprite(outlined, f, 40 * f + 4, 4);
        }
      }
      rt::surface_reset_target();
      int w = 0, h = 0;
      std::vector<uint32_t> px = rt::gfx::surface_read(surf, w, h);
      rt::surface_free(surf);
      return px;
    };
    const std::vector<uint32_t> want = paint(true), got = paint(false);
    ASSERT_EQ(want.size(), got.size());
    int off = 0, whites = 0;
    for (size_t i = 0; i < want.size(); ++i) {
      whites += (want[i] & 0xFFFFFF) == 0xFFFFFF;
      for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>((want[i] >> shift) & 255) - static_cast<int>((got[i] >> shift) & 255)) >
            1) {
          ++off;
          break;
        }
    }
    EXPECT_GT(whites, 50 * frames) << "the outlines show";
    EXPECT_EQ(off, 0) << std::hex << back;
  }
}

TEST_F(PagesRender, TheGamesPageShowsItsListTheIdleScreenAndTheDefaultText) {
  begin([] {
    global::Night = 3;
    global::SalvagedMinigames = {false, false, true, false, false};
  });
  open_fully(game::monitor_system::kGames);
  h->mouse(600, 340);
  h->run(2);
  Screen s = grab("games_page.png");
  // Three rows of black text 13 px apart.
  for (int n = 0; n < 3; ++n) EXPECT_GT(s.count(8, 47 + 13 * n, 150, 59 + 13 * n, black), 30) << n;
  EXPECT_EQ(s.count(8, 47 + 13 * 3 + 2, 150, 59 + 13 * 3, black), 0) << "no fourth row";
  // The idle screen fills the window in the handheld's colours.
  int pale = game::kBaseColours[0];
  EXPECT_GT(s.count(320, 45, 630, 320, [&](int c) { return c == pale; }), 40000);
  // The default text and the empty scores.
  EXPECT_GT(s.count(9, 198, 250, 212, black), 100);
  EXPECT_GT(s.count(9, 283, 120, 297, black), 50);

  // A game running: its row on a black bar in light letters, its screen in the window over a black edge.
  click(game_spot(*game_rows()[1]));
  h->run(2);
  Screen playing = grab("games_page_playing.png");
  EXPECT_GT(playing.count(6, 63, 288, 76, black), 2000);
  EXPECT_GT(playing.count(8, 63, 120, 76, [](int c) { return red(c) > 200 && green(c) > 200; }), 20);
  EXPECT_EQ(playing.colour(312, 36), 0) << "the backdrop one pixel outside the window";
  // Air Adventure's screen: a sky whose far clouds, cloud columns and hills are in the light green, which
  // the idle screen shows little of.
  auto light = [](int c) { return c == game::kBaseColours[1]; };
  EXPECT_GT(playing.count(320, 45, 630, 320, light), 15000);
  EXPECT_LT(s.count(320, 45, 630, 320, light), 15000);
}

}  // namespace
}  // namespace shoptest
