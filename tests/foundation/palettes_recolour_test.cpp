// Palettes on real pixels: the recolour shader maps the four base colours onto a row and leaves every
// other texel alone (alpha kept), the screen recolourer's greys reach the UI surface too because the
// shader stays set after GUI begin, the key-green pass whitens only key green, and the palette test
// object swaps its one colour.
#include "compositing_support.h"

#include "foundation/palettes.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"

using namespace composetest;
using game::kBaseColours;
using game::kPalettes;
using game::rgb;

namespace {

constexpr int kPureRed = 0x0000FF;

// Columns of 4 pixels: the four base colours, pure red, a near-miss of the first base colour (3 steps
// of green away), key green, and a half-transparent second base colour.
rt::gfx::Image test_card() {
  const int near_miss = kBaseColours[0] - (3 << 8);
  const uint32_t cols[8] = {rt::gfx::rgba(kBaseColours[0]), rt::gfx::rgba(kBaseColours[1]),
                            rt::gfx::rgba(kBaseColours[2]), rt::gfx::rgba(kBaseColours[3]),
                            rt::gfx::rgba(kPureRed),        rt::gfx::rgba(near_miss),
                            rt::gfx::rgba(game::kKeyGreen), rt::gfx::rgba(kBaseColours[1], 128)};
  return image(32, 4, [&](int x, int) { return cols[x / 4]; });
}

int shader(const char* name) {
  return rt::shader_find(name);
}

}  // namespace

TEST(PaletteTable, NumbersAreTheGamesColourOrderAndTheObjectsCopiesHoldTheirRows) {
  EXPECT_EQ(rgb(0xE0F8D0), 13695200);
  EXPECT_EQ(kBaseColours, (game::PaletteRow{13695200, 7389320, 5662772, 3354368}));
  EXPECT_EQ(kPalettes[2], kBaseColours) << "row 2 maps the base colours onto themselves";
  // Row 12 is row 8 the other way round (darkest to lightest).
  EXPECT_EQ(kPalettes[12],
            (game::PaletteRow{kPalettes[8][3], kPalettes[8][2], kPalettes[8][1], kPalettes[8][0]}));
  auto copy = game::palette_copy(16, {19});
  ASSERT_EQ(copy.size(), 17u);
  EXPECT_EQ(copy[16], (std::vector<int>{0xFFFFFF, 0xACACAC, 0x505050, 0}));
  EXPECT_EQ(copy[5], std::vector<int>(kPalettes[5].begin(), kPalettes[5].end()));
}

TEST_F(ComposeTest, RecolourMapsTheBaseColoursToARowAndLeavesOtherTexelsAlone) {
  int card = make_sprite(dir, "sCard", test_card());
  for (int row : {0, 2, 12, 19}) {
    int surf = rt::surface_create(32, 4);
    painter(0)->world = [&] {
      rt::surface_set_target(surf);
      rt::draw_clear_alpha(0, 0);
      game::set_recolour(kPalettes[static_cast<size_t>(row)]);
      EXPECT_EQ(rt::shader_current(), shader("shRecolor"));
      rt::draw_sprite(card, 0, 0, 0);
      rt::shader_reset();
      rt::surface_reset_target();
    };
    frame();
    rt::instance_destroy_all<oHookPainter>();
    Pixels p = read_surface(surf);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(p.colour(k * 4 + 1, 1), kPalettes[static_cast<size_t>(row)][static_cast<size_t>(k)])
          << "row " << row << ", base colour " << k;
    EXPECT_EQ(p.colour(17, 1), kPureRed) << "row " << row;
    EXPECT_EQ(p.colour(21, 1), kBaseColours[0] - (3 << 8)) << "a near miss is not a base colour";
    EXPECT_EQ(p.colour(25, 1), game::kKeyGreen) << "row " << row;
    EXPECT_EQ(p.alpha(13, 1), 255);
    EXPECT_NEAR(p.alpha(29, 1), 128, 1) << "the texel's alpha is kept";
    rt::surface_free(surf);
  }
}

TEST_F(ComposeTest, TheScreenRecolorerTurnsTheWholeComposedScreenGrey) {
  // The world holds the base colours and red; a painter adds a base-colour overlay to the UI surface.
  painter(10)->world = [] {
    rt::draw_clear(kPureRed);
    for (int k = 0; k < 4; ++k) fill(kBaseColours[static_cast<size_t>(k)], k * 100, 0, k * 100 + 99, 99);
  };
  painter(-10)->overlay = [] { fill(kBaseColours[3], 500, 200, 599, 299); };
  int during_draw = -2;
  painter(0)->world = [&] { during_draw = rt::shader_current(); };
  make<game::oScreenDrawer>(0);
  game::oScreenRecolorer* r = make<game::oScreenRecolorer>(0);
  EXPECT_EQ(r->CurrentPalette, 16);
  ASSERT_EQ(r->Palettes.size(), 17u);
  frame();
  Screen s = read_screen();
  const int greys[4] = {0xFFFFFF, 0xACACAC, 0x505050, 0x000000};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(s.colour(k * 100 + 50, 50), greys[k]) << "base colour " << k;
  EXPECT_EQ(s.colour(320, 200), kPureRed) << "another colour is untouched";
  EXPECT_EQ(s.colour(550, 250), 0x000000) << "the UI surface's overlay is recoloured too";
  // The shader stays set after GUI begin, and the next frame's pre-draw takes it off before the world.
  EXPECT_EQ(rt::shader_current(), shader("shRecolor"));
  frame();
  EXPECT_EQ(during_draw, -1);
  EXPECT_EQ(read_surface(rt::application_surface()).colour(50, 50), kBaseColours[0])
      << "the world itself is drawn without recolouring";
}

TEST_F(ComposeTest, GreenToWhitePaintsOnlyKeyGreenWhite) {
  int card = make_sprite(dir, "sCard", test_card());
  painter(0)->world = [&] {
    rt::draw_clear(0x404040);
    rt::shader_set(shader("shGreenToWhite"));
    rt::draw_sprite(card, 0, 0, 0);
    rt::shader_reset();
  };
  frame();
  Pixels p = read_surface(rt::application_surface());
  EXPECT_EQ(p.colour(25, 1), 0xFFFFFF) << "key green";
  for (int x : {1, 5, 9, 13, 17, 21, 29}) EXPECT_EQ(p.colour(x, 1), 0x404040) << "column at " << x;
}

TEST_F(ComposeTest, ThePaletteTestObjectSwapsItsOneColour) {
  int card = make_sprite(dir, "sCard", test_card());
  game::oPalleteSwapTest* t = make<game::oPalleteSwapTest>(0);
  EXPECT_EQ(t->sprite_index, rt::sprite_find("sPaletteSwapTest")) << "a sprite of its own when placed bare";
  t->sprite_index = card;
  frame();
  Pixels p = read_surface(rt::application_surface());
  EXPECT_EQ(p.colour(5, 1), rgb(0xFCA18B));
  for (int k : {0, 2, 3}) EXPECT_EQ(p.colour(k * 4 + 1, 1), kBaseColours[static_cast<size_t>(k)]) << k;
  EXPECT_EQ(p.colour(17, 1), kPureRed);
  EXPECT_EQ(rt::shader_current(), -1) << "the default shader is back after its draw";
}
