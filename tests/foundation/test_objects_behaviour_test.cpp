// The test and debug objects played through the frame loop (the shader test's bounce and colour modes,
// the null object, the walking test player, the event tracker, a room that places them all), and the
// retro kit and its compositor on real pixels.
#include "compositing_support.h"

#include <cmath>
#include <numbers>

#include "foundation/palettes.h"
#include "foundation/test_objects.h"
#include "roster/animatronic_table.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/log.h"
#include "runtime/platform.h"
#include "runtime/room.h"

using namespace composetest;

namespace {

// The start index is a log size taken earlier by the caller. It is clamped to the current size, so
// a log cleared in between gives an empty result instead of an iterator past the end.
std::vector<std::string> debug_since(size_t from) {
  const auto& all = rt::debug_lines();
  return std::vector<std::string>(all.begin() + static_cast<long>(std::min(from, all.size())), all.end());
}

}  // namespace

// The expected offsets follow 10 * sin(45° per frame) over the odd divisor of the current quarter.
// The third sample is sin 90° in the second quarter, 10 / 3; the sixth is sin 225° in the third,
// -7.07 / 5.
TEST_F(HeadlessComposeTest, TheShaderTestBouncesOnceAndAgainOnConfirm) {
  auto* t = make<game::oShaderTest>(0, 100, 200);
  EXPECT_EQ(t->BaseY, 200);
  EXPECT_EQ(t->sprite_index, rt::sprite_find("sShaderTest"));
  // The height is divided by 1, 3, 5... for each successive quarter wave.
  const double s45 = std::sqrt(0.5) * 10;
  const double expected[] = {0, s45, 10.0 / 3, s45 / 3, 0, -s45 / 5, -10.0 / 7, -s45 / 7, 0, s45 / 9};
  for (double e : expected) {
    frame();
    EXPECT_NEAR(t->y - 200, e, 1e-9) << "bounce frame " << t->BounceFrame;
  }
  // With the ten frames of the loop these make 21. Twenty steps of 45 reach 900, and the extra
  // frame shows that the counter stops there. 900° is two and a half turns, where the sine is
  // zero, so y is back at its base.
  harness->run(11);
  EXPECT_EQ(t->BounceFrame, 900) << "at rest after 20 steps";
  EXPECT_NEAR(t->y, 200, 1e-9);
  frame();
  EXPECT_NEAR(t->y, 200, 1e-9);

  harness->tap(rt::vk::space);  // the Confirm slot
  frame();
  // The press puts the counter back to 0 without moving the object yet. As in the first run, the
  // next frame shows the height for 0° and the one after it the height for 45°, hence two more
  // frames before the check.
  EXPECT_EQ(t->BounceFrame, 0);
  frame();
  frame();
  EXPECT_NEAR(t->y - 200, s45, 1e-9) << "the bounce starts over";
}

TEST_F(HeadlessComposeTest, TheShaderTestSetsTheColourModeFromShift) {
  EXPECT_EQ(global::ColorMode, 0) << "play never changes it";
  make<game::oShaderTest>(0, 100, 200);
  frame();
  EXPECT_EQ(global::ColorMode, 1);
  // Shift is read as a held key and not as a toggle: mode 2 lasts while it is down, and the first
  // frame after the release is back at 1.
  harness->press(rt::vk::shift);
  frame();
  EXPECT_EQ(global::ColorMode, 2);
  harness->release(rt::vk::shift);
  frame();
  EXPECT_EQ(global::ColorMode, 1);
  // Comparing addresses is enough to prove that both calls name the same type, since each returns
  // a reference to a type descriptor.
  EXPECT_EQ(&game::animatronic_fallback_type(), &game::oShaderTest::static_type())
      << "the lookup's object for an ID without one of its own";
}

TEST_F(HeadlessComposeTest, TheNullObjectIsGoneAfterItsFirstStepAndTheTrackerPrintsTheFrameOrder) {
  make<game::oNOTHING>(0);
  // Still counted straight after creation: it removes itself in the frame loop, not while being
  // created.
  EXPECT_EQ(rt::instance_number<game::oNOTHING>(), 1);
  make<game::oEventTracker>(0);
  // Taken after both objects exist, so anything logged during their creation stays out of the
  // comparison.
  size_t from = rt::debug_lines().size();
  harness->run(2);
  EXPECT_EQ(rt::instance_number<game::oNOTHING>(), 0);
  EXPECT_EQ(debug_since(from),
            (std::vector<std::string>{"STEP", "DRAW", "POST-DRAW", "STEP", "DRAW", "POST-DRAW"}));
}

// Walking covers 4 pixels a frame and turning 5 degrees a frame, so W for two frames gives 8 and
// Left for three gives 15. Screen y grows downwards while angles grow counter-clockwise, which is
// why dy carries a minus sign in the combined case.
TEST_F(HeadlessComposeTest, TheTestPlayerTurnsAndWalksAlongItsAngle) {
  struct Case {
    std::vector<int> keys;
    int frames;
    double dx, dy, angle;
  } cases[] = {
      {{'W'}, 2, 8, 0, 0},
      {{'S'}, 1, -4, 0, 0},
      {{'A'}, 1, 0, -4, 0},  // toward angle + 90: up the screen
      {{'D'}, 1, 0, 4, 0},
      {{rt::vk::left}, 3, 0, 0, 15},
      {{rt::vk::right}, 2, 0, 0, -10},
      // It turns first, then walks along the new angle.
      {{rt::vk::left, 'W'},
       1,
       4 * std::cos(5 * std::numbers::pi / 180),
       -4 * std::sin(5 * std::numbers::pi / 180),
       5},
  };
  for (const Case& c : cases) {
    // A new player per case starts from (100, 100) at angle 0, so the offsets never add up across
    // cases.
    auto* p = make<game::oPlayerTest>(0, 100, 100);
    EXPECT_EQ(p->sprite_index, rt::sprite_find("sPlayerTest"));
    for (int k : c.keys) harness->press(k);
    harness->run(c.frames);
    for (int k : c.keys) harness->release(k);
    // One more frame with the keys up shows that movement ends with the key: W held for two frames
    // must still give 8 here, not 12.
    frame();
    EXPECT_NEAR(p->x - 100, c.dx, 1e-9) << c.keys[0];
    EXPECT_NEAR(p->y - 100, c.dy, 1e-9) << c.keys[0];
    EXPECT_NEAR(p->image_angle, c.angle, 1e-9) << c.keys[0];
    rt::instance_destroy(p);
  }
}

TEST_F(HeadlessComposeTest, ARoomThatPlacesEveryTestObjectRuns) {
  rt::RoomDef room;
  room.name = "ComposeTestRoom";
  room.defined = true;
  room.layers.push_back(rt::RoomLayer{0, "Instances", 0, true});
  // The order matters further down, where index 1 is used to reach oScreenRecolorer.
  for (const char* type : {"oScreenDrawer", "oScreenRecolorer", "oPalleteSwapTest", "oShaderTest", "oNOTHING",
                           "oPlayerTest", "oTestDrawer", "oEventTracker"}) {
    rt::PlacedInstance p;
    p.type = type;
    p.x = 320;
    p.y = 180;
    p.layer = "Instances";
    room.instances.push_back(p);
  }
  // Sets a field on the placed instance itself. The later check for 3 proves that the object's own
  // setup does not overwrite a value given by the room.
  room.instances[1].fields["CurrentPalette"] = rt::Value(3.0);
  rt::rooms::define(room);
  // Cleared just before the room starts, so the scan below sees what entering and running this
  // room logs and nothing older.
  rt::clear_logs();
  harness->goto_room("ComposeTestRoom");
  harness->run(3);
  for (const std::string& line : rt::debug_lines()) {
    EXPECT_EQ(line.find("unknown"), std::string::npos) << line;
    EXPECT_EQ(line.find("does not exist"), std::string::npos) << line;
  }
  EXPECT_EQ(rt::instance_number<game::oNOTHING>(), 0);
  EXPECT_EQ(rt::instance_first<game::oShaderTest>()->BaseY, 180);
  EXPECT_EQ(rt::instance_first<game::oScreenRecolorer>()->CurrentPalette, 3) << "the room's value stands";
  EXPECT_TRUE(rt::surface_exists(global::UISurface));
  EXPECT_EQ(rt::surface_get_target(), -1);
  // oTestDrawer makes the window 800 by 800, so the size is put back before another test runs.
  rt::platform::window_set_size(1280, 720);
}

// ---- the retro kit on pixels ----

namespace {

// A horizontal grey ramp, one level per pixel column.
rt::gfx::Image ramp(int w, int h) {
  // Multiplying by 0x010101 copies the level into all three channels: x = 40 gives 0x282828. This
  // holds up to x = 255; a wider ramp would carry into the next byte.
  return image(w, h, [](int x, int) { return rt::gfx::rgba(x * 0x010101); });
}

int dither_texture() {
  return rt::sprite_get_texture(rt::sprite_find("spr_DitherPattern"), 0);
}

}  // namespace

TEST_F(ComposeTest, TheColourDepthShaderKeepsItsLevelsOnItsPixelGrid) {
  int src = make_sprite(dir, "sRamp", ramp(256, 8));
  for (bool wide : {false, true}) {
    painter(0)->world = [&] {
      rt::draw_clear(0);
      game::RFX_init(4, dither_texture(), 0, 0, wide);
      game::RFX_set_coldepth(2);
      game::RFX_draw_sprite(src, 0, 0, 0);
    };
    frame();
    // The hook captures the loop variable by reference, so its painter has to go before this pass
    // ends. It would otherwise draw again in the second pass through a dead reference.
    rt::instance_destroy_all<oHookPainter>();
    EXPECT_EQ(global::RFXPixelScale, (std::array<double, 2>{wide ? 8.0 : 4.0, 4}));
    EXPECT_EQ(rt::shader_current(), -1) << "reset after the draw";
    Pixels p = read_surface(rt::application_surface());
    int cell = wide ? 8 : 4;
    for (int x = 0; x < 256; ++x) {
      int c = p.colour(x, 1);
      EXPECT_TRUE(c == 0 || c == 0xFFFFFF) << "two levels a channel, got " << std::hex << c << " at " << x;
      // x - x % cell is the first column of the effect pixel holding x. For x = 13 that is column
      // 12 with 4-pixel cells and column 8 with the 8-pixel wide ones.
      EXPECT_EQ(c, p.colour(x - x % cell, 1)) << "one colour per effect pixel, at " << x;
    }
    // Near the ends of the ramp the grey is too close to black or white for the dither to tip it
    // over, so these columns have a fixed result.
    EXPECT_EQ(p.colour(2, 1), 0);
    EXPECT_EQ(p.colour(250, 1), 0xFFFFFF);
  }
}

TEST_F(ComposeTest, ADisabledKitDrawsSpritesNotAtAllAndSurfacesPlainly) {
  int src = make_sprite(dir, "sRamp", ramp(64, 4));
  int surf = rt::surface_create(64, 4);
  painter(0)->world = [&] {
    rt::draw_clear(0x0000FF);
    rt::surface_set_target(surf);
    rt::draw_sprite(src, 0, 0, 0);
    rt::surface_reset_target();
    game::RFX_init(1, dither_texture(), 0);
    game::RFX_set_coldepth(2);
    // Switched off after the setup calls, so the flag alone decides what the two draws below do.
    global::RFXenabled = false;
    game::RFX_draw_sprite(src, 0, 0, 10);
    game::RFX_draw_surface(surf, 0, 20);
  };
  frame();
  Pixels p = read_surface(rt::application_surface());
  // Row 11 lies inside the 4 rows the sprite would cover from y 10. Had it been drawn, column 40
  // would be 0x282828 instead of the red background.
  EXPECT_EQ(p.colour(40, 11), 0x0000FF) << "no sprite";
  for (int x = 0; x < 64; ++x) EXPECT_EQ(p.colour(x, 21), x * 0x010101) << "the surface as it is";
}

TEST_F(ComposeTest, TheTestDrawerShowsTheScreenThroughPaletteRowElevenAndTunesItsSpread) {
  // Palette frame 11, darkest first: #000000, #020202, #050505, #111111.
  int world_colour = 0xFFFFFF;
  // The colour is captured by reference, so assigning world_colour later changes what the next
  // frame clears to.
  painter(0)->world = [&] { rt::draw_clear(world_colour); };
  auto* d = make<game::oTestDrawer>(-100);
  EXPECT_FALSE(rt::World::get().app_surface_auto_draw);
  frame();
  EXPECT_EQ(rt::platform::window_get_width(), 800);
  EXPECT_EQ(rt::platform::window_get_height(), 800);
  frame();  // drawn in the new window shape: the GUI picture is letterboxed around the middle
  Pixels s;
  s.px = rt::gfx::screen_read(s.w, s.h);
  ASSERT_EQ(s.w, 800);
  EXPECT_EQ(s.colour(400, 400), 0x111111) << "white is the row's lightest";
  world_colour = 0;
  frame();
  s.px = rt::gfx::screen_read(s.w, s.h);
  EXPECT_EQ(s.colour(400, 400), 0x000000);

  size_t from = rt::debug_lines().size();
  harness->press('W');  // the Up slot
  harness->run(3);
  harness->release('W');
  // W is released and S pressed with no frame between them, so the spread goes from 3 straight to
  // 2. The last frame has no key down and prints 2 again, which makes five lines for five frames.
  harness->press('S');  // the Down slot
  frame();
  harness->release('S');
  frame();
  EXPECT_EQ(d->Spread, 2);
  std::vector<std::string> printed;
  // Keeps the lines made up of digits and minus signs, so other log output in these frames does
  // not disturb the comparison.
  for (const std::string& line : debug_since(from))
    if (line.find_first_not_of("-0123456789") == std::string::npos) printed.push_back(line);
  EXPECT_EQ(printed, (std::vector<std::string>{"1", "2", "3", "2", "2"}));
  rt::platform::window_set_size(1280, 720);
}

TEST_F(ComposeTest, TheShaderTestDrawsItselfThroughItsShader) {
  int white = make_sprite(dir, "sWhite", image(8, 8, [](int, int) { return rt::gfx::rgba(0xFFFFFF); }));
  int black = make_sprite(dir, "sBlack", image(8, 8, [](int, int) { return rt::gfx::rgba(0); }));
  // The sprite is replaced after creation with a solid one, so the colour going into the shader is
  // known exactly.
  make<game::oShaderTest>(0, 300, 300)->sprite_index = white;
  make<game::oShaderTest>(0, 400, 300)->sprite_index = black;
  // Depth 100 is drawn before depth 0, so this clear lands under the two objects although its
  // painter is created last.
  painter(100)->world = [] { rt::draw_clear(0x808080); };
  frame();
  Pixels p = read_surface(rt::application_surface());
  int lit = p.colour(304, 304 - 1), dark = p.colour(404, 304 - 1);
  // The mask picks out the red channel, the lowest byte of these colours.
  EXPECT_LT(lit & 0xFF, 16) << "white comes out nearly black";
  EXPECT_GT(dark & 0xFF, 240) << "black comes out red";
  EXPECT_EQ(p.colour(200, 300), 0x808080);
  // The text leaves its mark under (16, 16).
  int marked = 0;
  for (int y = 16; y < 40; ++y)
    for (int x = 16; x < 272; ++x) marked += p.colour(x, y) != 0x808080;
  EXPECT_GT(marked, 50);
  EXPECT_EQ(rt::shader_current(), -1);
}
