// Surfaces as targets and textures, the target stack and its cameras, blend modes, colour-write masks,
// the application surface and the GUI layer; and the same surface state without a GPU.
#include <functional>

#include "gfx_fixture.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/text.h"
#include "runtime/platform.h"
#include "runtime/room.h"

using namespace gfxtest;

namespace {
// Colours are packed with red in the low byte and blue in the high one, so the checks below read
// red with & 255 and blue with >> 16.
constexpr int kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF;
}  // namespace

// Passes a red 32x16 surface through a blue 64x64 one to the world. Since b is put down at (100,
// 100), a pixel (x, y) of b is checked at (100 + x, 100 + y): the right bottom corner of the first
// copy, (41, 35) in b, is world (141, 135).
TEST_F(DrawTest, SurfaceDrawnIntoAnotherAndOntoTheWorld) {
  int a = rt::surface_create(32, 16);
  int b = rt::surface_create(64, 64);
  draw_frame([&] {
    // A failed ASSERT here leaves just the lambda, not the test, so the pixel checks below still
    // run and fail as well.
    ASSERT_TRUE(rt::surface_set_target(a));
    rt::draw_clear(kRed);
    rt::surface_reset_target();
    ASSERT_TRUE(rt::surface_set_target(b));
    rt::draw_clear(kBlue);
    rt::draw_surface(a, 10, 20);
    // The width is 32 x 0.5 = 16 and the negative scale runs it leftwards from 63, covering
    // columns 47 to 62 of b, which are world 147 to 162. Column 163 is therefore blue again.
    rt::draw_surface_ext(a, 63, 0, -0.5, 1, 0, kWhite, 1);  // mirrored, half width, ending at x 47
    rt::surface_reset_target();
    rt::draw_surface(b, 100, 100);
    rt::draw_surface_stretched(a, 300, 10, 8, 4);
    // The part starts at (30, 14) in a 32x16 surface, so 2 columns and 2 rows remain of the 10x10
    // asked for, landing on 400 to 401 by 10 to 11.
    rt::draw_surface_part(a, 30, 14, 10, 10, 400, 10);  // only 2x2 of it exists
  });
  Pixels p = app();
  EXPECT_EQ(p.colour(100, 100), kBlue);
  EXPECT_EQ(p.colour(110, 120), kRed);
  EXPECT_EQ(p.colour(141, 135), kRed);
  EXPECT_EQ(p.colour(142, 135), kBlue);
  EXPECT_EQ(p.colour(110, 136), kBlue);
  EXPECT_EQ(p.colour(147, 100), kRed);
  EXPECT_EQ(p.colour(162, 100), kRed);
  EXPECT_EQ(p.colour(163, 116), kBlue);
  EXPECT_EQ(p.colour(307, 13), kRed);
  EXPECT_EQ(p.colour(308, 13), 0);
  EXPECT_EQ(p.colour(401, 11), kRed);
  EXPECT_EQ(p.colour(402, 11), 0);
}

// Nests two surface targets inside the world target and records the current target after each
// step, so both the order of release and the camera that comes back with each target are checked.
TEST_F(DrawTest, TargetStackRestoresTargetsAndCameras) {
  // A room whose view starts at (100, 50): world (150, 80) is application-surface pixel (50, 30).
  rt::RoomDef def;
  def.name = "GfxViewRoom";
  def.view = rt::RoomView{true, 100, 50, 640, 360};
  rt::rooms::define(def);
  harness->goto_room("GfxViewRoom");
  // The painter is assigned again after the room change, so the member refers to an instance
  // created in the new room.
  painter = rt::instance_create_depth<oGfxPainter>(0, 0, 0);
  int a = rt::surface_create(16, 16), b = rt::surface_create(16, 16);
  std::vector<int> seen;
  draw_frame([&] {
    seen.push_back(rt::surface_get_target());
    rt::surface_set_target(a);
    rt::draw_clear(0);
    seen.push_back(rt::surface_get_target());
    rt::surface_set_target(b);
    rt::draw_set_colour(kRed);
    // With the room's view still applied, (2, 2) would map to (-98, -48) and miss the 16x16
    // surface. The pixel read back from b shows that a surface target has its own camera starting
    // at (0, 0).
    rt::draw_rectangle(2, 2, 2, 2, false);  // in b's own pixels
    seen.push_back(rt::surface_get_target());
    rt::surface_reset_target();
    seen.push_back(rt::surface_get_target());
    rt::surface_reset_target();
    seen.push_back(rt::surface_get_target());
    // The stack is already down to the world here. The extra reset must report false and leave the
    // target as it was, which the next recorded value confirms.
    EXPECT_FALSE(rt::surface_reset_target());  // the world target is not the caller's to release
    seen.push_back(rt::surface_get_target());
    // Drawn in room coordinates: 150 - 100 = 50 and 80 - 50 = 30, the pixel checked on the
    // application surface.
    rt::draw_rectangle(150, 80, 150, 80, false);
  });
  int world = rt::application_surface();
  EXPECT_EQ(seen, (std::vector<int>{world, a, b, a, world, world}));
  EXPECT_EQ(app().colour(50, 30), kRed) << "the room's camera is back after the stack";
  EXPECT_EQ(read_surface(b).colour(2, 2), kRed);
  // Post-draw and GUI draw target the screen.
  int post = -2, gui = -2;
  // Both variables start at -2, which is neither the screen's -1 nor a surface's id, so a hook
  // that did not run cannot pass for a correct target.
  hooks().post_draw = [&] { post = rt::surface_get_target(); };
  hooks().gui = [&] { gui = rt::surface_get_target(); };
  harness->run(1);
  EXPECT_EQ(post, -1);
  EXPECT_EQ(gui, -1);
}

TEST_F(DrawTest, UnreleasedTargetsAreResetAtTheEndOfThePhase) {
  int a = rt::surface_create(8, 8);
  // The target is set without a matching reset, leaving the frame to clean up the stack by itself.
  draw_frame([&] { rt::surface_set_target(a); });
  int during_gui = -2;
  hooks().gui = [&] {
    during_gui = rt::surface_get_target();
    rt::draw_set_colour(kRed);
    // If a were still the target, this pixel would go into the 8x8 surface and the screen would
    // not show red at (0, 0).
    rt::draw_rectangle(0, 0, 0, 0, false);
  };
  harness->run(1);
  EXPECT_EQ(during_gui, -1);
  EXPECT_EQ(read_screen().colour(0, 0), kRed);
}

TEST_F(DrawTest, ColourWriteMaskKeepsAlpha) {
  int s = rt::surface_create(16, 16);
  draw_frame([&] {
    rt::surface_set_target(s);
    rt::draw_clear_alpha(0, 0);
    rt::draw_set_colour(kWhite);
    rt::draw_circle(8, 8, 4, false);
    // With alpha writing off, the blue rectangle replaces the colour of the whole surface but
    // keeps the alpha already there: 255 inside the circle and 0 outside it.
    rt::gpu_set_colourwriteenable(true, true, true, false);
    rt::draw_set_colour(kBlue);
    rt::draw_rectangle(0, 0, 15, 15, false);
    // The mask is draw state that outlasts the rectangle, so it is put back before anything else
    // is drawn.
    rt::gpu_set_colourwriteenable(true, true, true, true);
    rt::surface_reset_target();
  });
  Pixels p = read_surface(s);
  EXPECT_EQ(p.colour(8, 8), kBlue);
  EXPECT_EQ(p.alpha(8, 8), 255);
  EXPECT_EQ(p.colour(0, 0), kBlue);
  EXPECT_EQ(p.alpha(0, 0), 0);
  // Drawn onto the world, only the circle shows.
  draw_frame([&] { rt::draw_surface(s, 0, 0); });
  EXPECT_EQ(app().colour(8, 8), kBlue);
  EXPECT_EQ(app().colour(0, 0), 0);
}

// Each mode gets a pixel of its own, so the results can be read back together after one frame.
// Three surfaces are used because the outcome also depends on what lies beneath: opaque grey,
// fully transparent, or white.
TEST_F(DrawTest, BlendModes) {
  int opaque = rt::surface_create(4, 4), clear = rt::surface_create(4, 4), mixed = rt::surface_create(4, 4);
  draw_frame([&] {
    rt::surface_set_target(opaque);
    rt::draw_clear(0x404040);
    rt::draw_set_colour(kWhite);
    rt::draw_set_alpha(0.5);
    // Each channel becomes 255 x 0.5 + 64 x 0.5 = 159.5, about 0xA0. Alpha has to stay 255;
    // weighting the source alpha by itself would give 0.5 x 0.5 + 0.5 = 0.75, about 191.
    rt::draw_rectangle(0, 0, 0, 0, false);  // normal: colour mixes, the surface stays opaque
    rt::draw_set_alpha(1);
    rt::gpu_set_blendmode(rt::bm_add);
    rt::draw_set_colour(0x404040);
    // 0x40 + 0x40 = 0x80 in each channel.
    rt::draw_rectangle(1, 0, 1, 0, false);
    rt::gpu_set_blendmode(rt::bm_subtract);
    rt::draw_set_colour(0x000040);
    // Just the red channel is taken away: 0x40 - 0x40 = 0, leaving 0x404000. Alpha must not be
    // subtracted along with it.
    rt::draw_rectangle(2, 0, 2, 0, false);
    rt::gpu_set_blendmode(rt::bm_max);
    rt::draw_set_colour(0x800000);
    // The larger value wins per channel: blue is max(0x80, 0x40) = 0x80, while green and red keep
    // 0x40.
    rt::draw_rectangle(3, 0, 3, 0, false);
    rt::gpu_set_blendmode(rt::bm_normal);
    rt::surface_reset_target();

    rt::surface_set_target(clear);
    rt::draw_clear_alpha(0, 0);
    rt::draw_set_alpha(0.5);
    // The alpha expected is 0.5 x 255, about 128. Multiplying the source alpha by itself would
    // leave about 64, making the surface too faint when drawn later.
    rt::draw_rectangle(0, 0, 0, 0, false);  // normal on a transparent surface: coverage becomes alpha
    rt::draw_set_alpha(1);
    rt::surface_reset_target();

    rt::surface_set_target(mixed);
    rt::draw_clear_alpha(kWhite, 1);
    // The source is multiplied by the destination colour and the old destination is dropped, so
    // 0x80 over white (a factor of 1) stays 128.
    rt::gpu_set_blendmode_ext(rt::bm_dest_colour, rt::bm_zero);  // multiply
    rt::draw_set_colour(0x808080);
    rt::draw_rectangle(0, 0, 0, 0, false);
    rt::gpu_set_blendmode(rt::bm_normal);
    rt::surface_reset_target();
  });
  Pixels p = read_surface(opaque);
  EXPECT_NEAR(p.colour(0, 0) & 255, 0xA0, 1);
  EXPECT_EQ(p.alpha(0, 0), 255);
  EXPECT_EQ(p.colour(1, 0), 0x808080);
  EXPECT_EQ(p.colour(2, 0), 0x404000);
  EXPECT_EQ(p.alpha(2, 0), 255);
  EXPECT_EQ(p.colour(3, 0), 0x804040);
  Pixels c = read_surface(clear);
  EXPECT_NEAR(c.alpha(0, 0), 128, 1);
  EXPECT_NEAR(read_surface(mixed).colour(0, 0) & 255, 128, 1);
}

TEST_F(DrawTest, ApplicationSurfaceAutoDrawAndTheGuiLayer) {
  hooks().draw = [] {
    rt::draw_set_colour(kRed);
    rt::draw_rectangle(0, 0, 9, 9, false);
  };
  hooks().gui = [] {
    rt::draw_set_colour(kBlue);
    rt::draw_rectangle(630, 350, 639, 359, false);
  };
  harness->run(1);
  Pixels s = read_screen();
  EXPECT_EQ(s.colour(0, 0), kRed);  // the world image, scaled to the 1280x720 window
  EXPECT_EQ(s.colour(19, 19), kRed);
  EXPECT_EQ(s.colour(20, 20), 0);
  EXPECT_EQ(s.colour(1260, 700), kBlue);  // GUI (630, 350) at twice the size
  EXPECT_EQ(s.colour(1279, 719), kBlue);
  EXPECT_EQ(s.colour(1259, 699), 0);

  // The draw and GUI hooks stay installed for the next frame. The world is still rendered into the
  // application surface, as the last check shows, but is no longer put on the screen.
  rt::World::get().app_surface_auto_draw = false;
  harness->run(1);
  s = read_screen();
  EXPECT_EQ(s.colour(0, 0), 0) << "the world reaches the screen only when it is drawn";
  EXPECT_EQ(s.colour(1279, 719), kBlue);
  EXPECT_EQ(app().colour(0, 0), kRed);
}

// The 640x360 GUI fits 1280x1000 at the smaller of 1280 / 640 = 2 and 1000 / 360 = 2.78. Twice 360
// is 720 rows, which leaves (1000 - 720) / 2 = 140 above and below, so the image fills rows 140 to
// 859.
TEST_F(DrawTest, GuiLayerIsLetterboxedInAWindowOfAnotherShape) {
  rt::platform::window_set_size(1280, 1000);
  hooks().gui = [] {
    rt::draw_set_colour(kBlue);
    rt::draw_rectangle(0, 0, 639, 359, false);
  };
  harness->run(1);
  Pixels s = read_screen();
  // The rows checked below hold for this exact size, so the test stops here if the window did not
  // take it.
  ASSERT_EQ(s.w, 1280);
  ASSERT_EQ(s.h, 1000);
  EXPECT_EQ(s.colour(640, 139), 0);  // bars above and below
  EXPECT_EQ(s.colour(640, 140), kBlue);
  EXPECT_EQ(s.colour(640, 859), kBlue);
  EXPECT_EQ(s.colour(640, 860), 0);
}

TEST_F(DrawTest, SurfaceCopyReplacesPixelsAndGetpixelReadsThem) {
  int src = rt::surface_create(8, 8), dst = rt::surface_create(8, 8);
  draw_frame([&] {
    rt::surface_set_target(src);
    rt::draw_clear_alpha(kRed, 0.5);
    rt::surface_reset_target();
    rt::surface_set_target(dst);
    rt::draw_clear(kBlue);
    rt::surface_reset_target();
    // The copy replaces pixels instead of blending: dst must end up pure red with alpha near 128,
    // where blending would have mixed in blue.
    rt::surface_copy_part(dst, 6, 6, src, 0, 0, 4, 4);  // clipped to 2x2
  });
  EXPECT_EQ(rt::surface_getpixel(dst, 7, 7), kRed);
  EXPECT_NEAR(static_cast<int>(rt::surface_getpixel_ext(dst, 7, 7) >> 24), 128, 1);
  EXPECT_EQ(rt::surface_getpixel(dst, 5, 5), kBlue);
  EXPECT_EQ(rt::surface_getpixel_ext(dst, 5, 5) >> 24, 255u);
  EXPECT_EQ(rt::surface_getpixel(dst, 8, 8), 0);  // outside
}

// The id stops existing at once, but the storage has to last until the target is released.
// Otherwise the clear would have nowhere to go, or would turn the world red at (0, 0).
TEST_F(DrawTest, FreeingTheTargetTakesEffectWhenItIsReleased) {
  int s = rt::surface_create(8, 8);
  draw_frame([&] {
    rt::surface_set_target(s);
    rt::surface_free(s);
    EXPECT_FALSE(rt::surface_exists(s));
    rt::draw_clear(kRed);  // still drawing into it, not into the world
    rt::surface_reset_target();
  });
  EXPECT_FALSE(rt::surface_exists(s));
  EXPECT_EQ(app().colour(0, 0), 0);
}

// The texture coordinate runs from 0 to 2 over 16 pixels, so one copy is 8 pixels wide and a texel
// 2. Repeating gives red on 0 to 3, blue on 4 to 7, then the same again from 8.
TEST_F(DrawTest, SurfaceTextureOnPrimitivesRepeatsWhenAsked) {
  int s = rt::surface_create(4, 4);
  auto draw = [&](bool repeat) {
    draw_frame([&] {
      rt::surface_set_target(s);
      rt::draw_clear(kBlue);
      rt::draw_set_colour(kRed);
      rt::draw_rectangle(0, 0, 1, 3, false);  // left half red
      rt::surface_reset_target();
      rt::gpu_set_texrepeat(repeat);
      rt::draw_primitive_begin_texture(rt::pr_trianglestrip, rt::surface_get_texture(s));
      // Strip order zigzags: top left, top right, bottom left, bottom right. Going round the edge
      // instead would not form the rectangle.
      rt::draw_vertex_texture(0, 0, 0, 0);
      rt::draw_vertex_texture(16, 0, 2, 0);
      rt::draw_vertex_texture(0, 4, 0, 1);
      rt::draw_vertex_texture(16, 4, 2, 1);
      rt::draw_primitive_end();
      rt::gpu_set_texrepeat(false);
    });
    return app();
  };
  Pixels r = draw(true);
  EXPECT_EQ(r.colour(1, 1), kRed);
  EXPECT_EQ(r.colour(5, 1), kBlue);
  EXPECT_EQ(r.colour(9, 1), kRed);  // the second copy
  EXPECT_EQ(r.colour(13, 1), kBlue);
  // Pixel 9 has a coordinate of about 9.5 / 8 = 1.19, past the edge, so clamping takes the last
  // texel, which is blue.
  Pixels c = draw(false);
  EXPECT_EQ(c.colour(9, 1), kBlue);  // clamped to the right edge
}

TEST_F(DrawTest, LostSurfacesStopExistingAndTheWorldGoesOn) {
  int s = rt::surface_create(20, 10);
  rt::gfx::lose_surfaces();
  EXPECT_FALSE(rt::surface_exists(s));
  EXPECT_EQ(rt::surface_get_width(s), 0);
  EXPECT_FALSE(rt::surface_set_target(s));
  EXPECT_TRUE(rt::surface_exists(rt::application_surface()));
  int again = rt::surface_create(20, 10);
  // A new surface of the same size must get another id, so that an old id kept by the game does
  // not come to name it.
  EXPECT_NE(again, s);
  draw_frame([&] {
    rt::draw_set_colour(kRed);
    rt::draw_rectangle(0, 0, 0, 0, false);
  });
  EXPECT_EQ(app().colour(0, 0), kRed);
}

// The same bookkeeping without a GPU.
TEST_F(NullDrawTest, SurfacesKeepTheirStateWithoutAGpu) {
  EXPECT_FALSE(rt::gfx::using_gl());
  int app = rt::application_surface();
  EXPECT_TRUE(rt::surface_exists(app));
  EXPECT_EQ(rt::surface_get_width(app), 640);
  EXPECT_EQ(rt::surface_get_height(app), 360);
  int s = rt::surface_create(100, 50);
  EXPECT_TRUE(rt::surface_exists(s));
  EXPECT_EQ(rt::surface_get_width(s), 100);
  EXPECT_EQ(rt::surface_get_height(s), 50);
  EXPECT_TRUE(rt::surface_resize(s, 30, 40));
  EXPECT_EQ(rt::surface_get_width(s), 30);
  // A refused resize reports false: the application surface cannot be resized this way, and a zero
  // width is not clamped here, unlike in surface_create below.
  EXPECT_FALSE(rt::surface_resize(app, 10, 10));
  EXPECT_FALSE(rt::surface_resize(s, 0, 10));
  std::vector<int> targets;
  draw_frame([&] {
    targets.push_back(rt::surface_get_target());
    EXPECT_TRUE(rt::surface_set_target(s));
    targets.push_back(rt::surface_get_target());
    rt::draw_clear(kRed);
    rt::draw_sprite(0, 0, 0, 0);
    rt::draw_text(0, 0, "headless");
    EXPECT_TRUE(rt::surface_reset_target());
    targets.push_back(rt::surface_get_target());
  });
  EXPECT_EQ(targets, (std::vector<int>{app, s, app}));
  // The clear to red left nothing to read: without a GPU there are no pixels, and reading gives 0.
  EXPECT_EQ(rt::surface_getpixel(s, 1, 1), 0);
  EXPECT_TRUE(rt::texture_exists(rt::surface_get_texture(s)));
  // The texture reports the width after the resize, 30, not the 100 the surface was created with.
  EXPECT_EQ(rt::texture_get_width(rt::surface_get_texture(s)), 30);
  int t = rt::surface_create(8, 8);
  rt::gfx::lose_surfaces();
  EXPECT_FALSE(rt::surface_exists(s));
  EXPECT_FALSE(rt::surface_exists(t));
  EXPECT_FALSE(rt::texture_exists(rt::surface_get_texture(s)));
  EXPECT_TRUE(rt::surface_exists(app));
  rt::surface_free(app);
  EXPECT_TRUE(rt::surface_exists(app)) << "the application surface cannot be freed";
  int u = rt::surface_create(9000, -3);  // a bad size is clamped, not a crash
  EXPECT_EQ(rt::surface_get_width(u), 8192);
  EXPECT_EQ(rt::surface_get_height(u), 1);
  rt::surface_free(u);
  EXPECT_FALSE(rt::surface_exists(u));
  harness->run(2);
  EXPECT_FALSE(rt::gfx::save_screenshot(harness->save_dir() + "/none.png"));
}

// A clear that would change nothing is left out; one after anything drawn or copied in still clears.
TEST_F(DrawTest, AClearAfterADrawOrACopyStillClears) {
  // Each case changes surf between two identical clears to blue. If the second were skipped
  // because it matches the first, the change would still be visible at (1, 1).
  struct Case {
    const char* between;
    std::function<void(int surf, int other)> fn;
  };
  const Case cases[] = {
      {"a rectangle", [](int, int) { rt::draw_rectangle(0, 0, 3, 3, false); }},
      {"a copy", [](int surf, int other) { rt::surface_copy(surf, 0, 0, other); }},
      {"a clear to white", [](int, int) { rt::draw_clear(kWhite); }},
      {"a clear to transparent blue", [](int, int) { rt::draw_clear_alpha(kBlue, 0); }},
  };
  for (const Case& c : cases) {
    int surf = rt::surface_create(4, 4), other = rt::surface_create(4, 4);
    draw_frame([&] {
      rt::surface_set_target(other);
      rt::draw_clear(kRed);
      rt::surface_reset_target();
      rt::surface_set_target(surf);
      rt::draw_clear(kBlue);
      rt::draw_set_colour(kRed);
      // This runs while surf is the target, so the copy case writes into the surface being drawn
      // to, and the rectangle case draws in the red set just above.
      c.fn(surf, other);
      rt::draw_clear(kBlue);
      rt::draw_set_colour(kWhite);
      rt::surface_reset_target();
    });
    Pixels p = read_surface(surf);
    EXPECT_EQ(p.colour(1, 1), kBlue) << c.between;
    // Needed for the transparent blue case: its colour already equals the expected blue, so alpha
    // alone tells whether the last clear happened.
    EXPECT_EQ(p.alpha(1, 1), 255) << c.between;
    rt::surface_free(surf);
    rt::surface_free(other);
  }
}

// An opaque surface is put down without blending; one whose alpha fell below 1 must still be blended.
TEST_F(DrawTest, ASurfaceIsDrawnBlendedUnlessEveryPixelIsOpaque) {
  // Each case starts from an opaque black surf and a blue draw colour, and its result is drawn
  // over red. Half-transparent blue gives 255 x 0.5 in both channels, 0x80007F; put down without
  // blending it would be plain 0xFF0000.
  struct Case {
    const char* made;
    std::function<void(int surf, int half)> fn;
    int expected;  // at (1, 1) when drawn over red
  };
  const Case cases[] = {
      {"cleared opaque, then a half-transparent rectangle",
       [](int, int) {
         // Normal blending over opaque black gives half blue but keeps alpha at 1, so no red shows
         // through: 0x800000.
         rt::draw_set_alpha(0.5);
         rt::draw_rectangle(0, 0, 3, 3, false);
         rt::draw_set_alpha(1);
       },
       0x800000},
      {"cleared opaque, then alpha overwritten",
       [](int, int) {
         // One and zero write the source as it is, alpha included, so these pixels become full
         // blue with alpha 0.5 although the surface was cleared opaque.
         rt::gpu_set_blendmode_ext(rt::bm_one, rt::bm_zero);
         rt::draw_set_alpha(0.5);
         rt::draw_rectangle(0, 0, 3, 3, false);
         rt::draw_set_alpha(1);
         rt::gpu_set_blendmode(rt::bm_normal);
       },
       0x80007F},
      {"cleared opaque, then a half-transparent surface copied in",
       [](int surf, int half) { rt::surface_copy_part(surf, 0, 0, half, 0, 0, 2, 2); }, 0x80007F},
      {"cleared half-transparent", [](int, int) { rt::draw_clear_alpha(kBlue, 0.5); }, 0x80007F},
  };
  for (const Case& c : cases) {
    int surf = rt::surface_create(4, 4), half = rt::surface_create(4, 4), onto = rt::surface_create(4, 4);
    draw_frame([&] {
      rt::surface_set_target(half);
      rt::draw_clear_alpha(kBlue, 0.5);
      rt::surface_reset_target();
      rt::surface_set_target(surf);
      rt::draw_clear(0);
      rt::draw_set_colour(kBlue);
      // The copy case changes just the top left 2x2 of the 4x4 surface, so a partly opaque surface
      // must be blended too; the pixel checked, (1, 1), lies inside that corner.
      c.fn(surf, half);
      rt::draw_set_colour(kWhite);
      rt::surface_reset_target();
      rt::surface_set_target(onto);
      rt::draw_clear(kRed);
      rt::draw_surface(surf, 0, 0);
      rt::surface_reset_target();
    });
    Pixels p = read_surface(onto);
    // Red and blue are compared separately with a tolerance of 2, because halving 255 may round
    // either way at each blending step.
    EXPECT_NEAR(p.colour(1, 1) & 255, c.expected & 255, 2) << c.made;
    EXPECT_NEAR((p.colour(1, 1) >> 16) & 255, (c.expected >> 16) & 255, 2) << c.made;
    for (int s : {surf, half, onto}) rt::surface_free(s);
  }
}
