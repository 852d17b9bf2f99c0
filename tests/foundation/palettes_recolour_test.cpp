// Palettes on real pixels: the recolour shader maps the four base colours onto a row and leaves every
// other texel alone (alpha kept), the screen recolourer's greys reach the UI surface too because the
// shader stays set after GUI begin, the key-green pass whitens only key green, and the palette test
// object swaps its one colour.
#include "compositing_support.h"

#include <cmath>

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

// The office's darkness and its key-green highlights in one pass give the pixels of the two passes, and
// the one pass is refused where it would not.
TEST_F(ComposeTest, DarknessWithHighlightsInOnePassMatchesTheTwoPasses) {
  int card = make_sprite(dir, "sCard", test_card());
  // A darkness like the flashlight's: clear at the centre, darker outwards, black at the rim.
  rt::gfx::Image dark_img = image(1280, 720, [](int x, int y) {
    double dx = (x - 640) / 640.0, dy = (y - 360) / 360.0;
    int a = static_cast<int>(std::min(1.0, std::sqrt(dx * dx + dy * dy) * 3) * 255);
    return rt::gfx::rgba(0, a);
  });
  int dark = gfxtest::make_sprite(dir, "sDarkTest", {dark_img}, 640, 360);
  int plain = rt::shader_register("shComposeTestPlain", "", gfxtest::kPlainFragment);
  auto world = [&](bool opaque) {
    return [&, opaque] {
      rt::draw_clear_alpha(0x404040, opaque ? 1 : 0);
      for (int k = 0; k < 6; ++k)
        rt::draw_sprite_ext(card, 0, 40 + k * 96, 30 + k * 50, 3, 8, 0, 0xFFFFFF, 1);
    };
  };
  struct Pose {
    double x, y, scale, alpha;
  };
  for (Pose pose : {Pose{320, 180, 1, 1}, Pose{100, 300, 1.5, 0.8}, Pose{600, 20, 1, 0.5}}) {
    Pixels got[2];
    bool combined = false;
    for (int k = 0; k < 2; ++k) {
      oHookPainter* p = painter(0);
      p->world = world(true);
      p->overlay = [&, k] {
        rt::surface_reset_target();
        game::initialize_ui_surface();
        if (k == 0) {
          combined = game::draw_darkness_with_highlights(dark, 0, pose.x, pose.y, pose.scale, pose.alpha);
        } else {
          rt::shader_set(plain);  // the darkness drawn whole, as the one pass draws it
          rt::draw_sprite_ext(dark, 0, pose.x, pose.y, pose.scale, pose.scale, 0, 0xFFFFFF, pose.alpha);
          rt::shader_set(shader("shGreenToWhite"));
          rt::draw_surface(rt::application_surface(), 0, 0);
          rt::shader_reset();
        }
      };
      frame();
      got[k] = read_surface(global::UISurface);
      rt::instance_destroy(p);
    }
    ASSERT_TRUE(combined) << "a darkness covering the picture over an opaque world: one pass";
    ASSERT_EQ(got[0].px.size(), got[1].px.size());
    int differ = 0, white = 0;
    for (size_t i = 0; i < got[0].px.size(); ++i) {
      differ += got[0].px[i] != got[1].px[i];
      white += (got[1].px[i] & 0xFFFFFF) == 0xFFFFFF;
    }
    EXPECT_GT(white, 0) << "the highlights show";
    EXPECT_EQ(differ, 0) << "darkness at (" << pose.x << ", " << pose.y << ") scale " << pose.scale;
  }
  // Refused: a darkness that leaves part of the picture uncovered, a world that is not opaque.
  struct Refusal {
    const char* what;
    bool opaque;
    Pose pose;
  };
  for (Refusal r :
       {Refusal{"uncovered", true, {0, 0, 0.25, 1}}, Refusal{"see-through world", false, {320, 180, 1, 1}}}) {
    oHookPainter* p = painter(0);
    p->world = world(r.opaque);
    bool combined = true;
    p->overlay = [&] {
      combined = game::draw_darkness_with_highlights(dark, 0, r.pose.x, r.pose.y, r.pose.scale, r.pose.alpha);
    };
    frame();
    EXPECT_FALSE(combined) << r.what;
    rt::instance_destroy(p);
  }
}
