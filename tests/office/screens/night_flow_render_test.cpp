// The title card and the results rendered through a real GL context: what is on the screen at the
// moments a player sees them. With NG_KEEP_SCREENSHOTS=DIR the frames are also saved there as PNG files.
#include <cstdlib>

#include <cmath>

#include "foundation/save_data.h"
#include "office/night/night_state.h"
#include "office/screens/night_clear.h"
#include "office/screens/night_flow_support.h"
#include "office/screens/night_opening.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/surface.h"
#include "screen_reader.h"

namespace nightflow {
namespace {

// Rendering every frame up to a moment costs seconds on a software renderer, so each test puts the
// screen's state where the headless tests show it is at that moment and renders from there.

// The card as it stands at Frame 219: the title settled (its rest height a third of a pixel below the
// floor), the tip in place.
void settle_card(game::oNightOpening* c) {
  const double rest = 163 + 5.0 / 14;
  c->y = rest;
  c->YSpeed = 5.0 / 14;
  c->PositionY.fill(rest);
  c->Frame = 219;
  c->TipOffset = 0;
}

// The results as they stand at a time in seconds from 7.5 on: the lines slid up frame by frame since
// their starts, the card and the rising layer in place, the pop-ups gone.
void results_at(game::oNightClear* r, double seconds) {
  const double starts[4] = {4.7, 5.6, 6.5, 7.4};
  r->Frame = seconds;
  r->Alpha = 2;
  r->FadeoutAlpha = std::max(0.0, (seconds - 10.5) * 0.5);
  for (int k = 0; k < 4; ++k) r->LineOffsets[k] = 180 * std::pow(0.8, std::round((seconds - starts[k]) * 60));
  rt::instance_destroy_all<game::oScorePopup>();
}

using testkit::blue;
using testkit::grab;
using testkit::green;
using testkit::red;
using testkit::Screen;

bool whitish(int c) {
  return red(c) > 225 && green(c) > 225 && blue(c) > 200;
}
bool near(int c, int want, int tolerance = 6) {
  return std::abs(red(c) - red(want)) <= tolerance && std::abs(green(c) - green(want)) <= tolerance &&
         std::abs(blue(c) - blue(want)) <= tolerance;
}

TEST(NightFlowRender, TheCardAtFrame250ShowsTheSettledTitleTheSubtitleAndTheTip) {
  auto h = enter("NightOpening", {{"Night", "1"}, {"FunValue", "[0, 179]"}, {"TipNum", "0"}}, true);
  ASSERT_TRUE(rt::gfx::using_gl());
  settle_card(rt::instance_first<game::oNightOpening>());
  h->run(1);  // frame 250
  Screen s = grab("night_opening_250.png");
  ASSERT_GT(s.w, 0);
  // The night's picture is fully shown: a night-blue sky, no black left.
  int sky = s.colour(300, 60);
  EXPECT_GT(blue(sky), red(sky));
  EXPECT_GT(blue(sky), 40);
  // "Night 1" rests on the floor at the left, white letters from x 16.
  EXPECT_GT(s.count(16, 163, 300, 200, whitish), 400);
  EXPECT_EQ(s.count(0, 163, 14, 200, whitish), 0);
  EXPECT_EQ(s.count(16, 120, 300, 158, whitish), 0);  // nothing left above: every letter has landed
  // The subtitle below it, the tip at the bottom right.
  EXPECT_GT(s.count(16, 206, 160, 216, whitish), 40);
  EXPECT_GT(s.count(330, 330, 624, 345, whitish), 150);
  EXPECT_EQ(s.count(625, 300, 640, 360, whitish), 0);  // right-aligned at 624

  rt::instance_first<game::oNightOpening>()->Frame = 299;
  h->run(1);  // frame 330: faded to black
  s = grab("night_opening_330.png");
  EXPECT_EQ(s.count(0, 0, 640, 360, [](int c) { return c != 0; }), 0);
}

TEST(NightFlowRender, TheFinalNightsCardIsRedWithItsOwnSubtitle) {
  auto h = enter("NightOpening", {{"Night", "6"}, {"Route", "4"}}, true);
  settle_card(rt::instance_first<game::oNightOpening>());
  h->run(1);
  Screen s = grab("night_opening_final.png");
  int sky = s.colour(300, 60);
  EXPECT_GT(red(sky), 2 * blue(sky));
  // "Survive." only: nothing after its eighth letter.
  EXPECT_GT(s.count(16, 206, 70, 216, whitish), 20);
  EXPECT_EQ(s.count(80, 206, 200, 216, whitish), 0);
  EXPECT_GT(s.count(16, 163, 200, 200, whitish), 300);  // "Night F"
}

// A stand-in for the last office frame that win_night keeps: wall, desk and a lit monitor.
int frozen_office() {
  int surf = rt::surface_create(640, 360);
  rt::surface_set_target(surf);
  rt::draw_clear(0x405060);
  rt::draw_set_colour(0x203040);
  rt::draw_rectangle(0, 250, 640, 360, false);
  rt::draw_set_colour(0x80C0A0);
  rt::draw_rectangle(420, 120, 560, 230, false);
  rt::draw_set_colour(0xFFFFFF);
  rt::surface_reset_target();
  int sprite = rt::sprite_create_from_surface(surf, 0, 0, 640, 360, false, false, 0, 0);
  rt::surface_free(surf);
  return sprite;
}

TEST(NightFlowRender, TheResultsAtEightSecondsOverTheFrozenOffice) {
  // Brightness 0: the office's darkness over the frozen picture is clear, so the picture shows as it is.
  auto h = enter(
      "Init",
      {{"Night", "2"}, {"Power", "37.456"}, {"Tokens", "12"}, {"Deaths", "[0, 1]"}, {"Brightness", "0"}},
      true);
  ASSERT_TRUE(rt::gfx::using_gl());
  global::Freezeframe = frozen_office();
  h->goto_room("NightClear");
  results_at(rt::instance_first<game::oNightClear>(), 8);
  h->run(1);
  Screen s = grab("night_clear_8s.png");
  ASSERT_GT(s.w, 0);
  // The office shows where nothing lies over it.
  EXPECT_TRUE(near(s.colour(40, 30), 0x405060)) << std::hex << s.colour(40, 30);
  EXPECT_TRUE(near(s.colour(600, 200), 0x405060)) << std::hex << s.colour(600, 200);
  // "6 AM" in big light letters on a darker band.
  EXPECT_GT(s.count(200, 70, 440, 170, whitish), 1500);
  int band = s.colour(30, 120);
  EXPECT_LT(red(band) + green(band) + blue(band), red(0x405060) + green(0x405060) + blue(0x405060));
  // The four result lines in white on their panel, labels from x 200 and values up to x 400.
  EXPECT_GT(s.count(200, 226, 400, 306, whitish), 400);
  EXPECT_EQ(s.count(401, 226, 420, 306, whitish), 0);
  for (int row : {230, 250, 270, 290}) EXPECT_GT(s.count(200, row, 400, row + 12, whitish), 50) << row;
  // The pop-ups are long gone.
  EXPECT_EQ(s.count(40, 300, 140, 360, whitish), 0);

  results_at(rt::instance_first<game::oNightClear>(), 13);
  h->run(1);
  s = grab("night_clear_13s.png");
  EXPECT_EQ(s.count(0, 0, 640, 360, [](int c) { return c != 0; }), 0);
}

TEST(NightFlowRender, WithoutAFreezeFrameTheResultsShowOnBlack) {
  auto h = enter("NightClear", {{"Night", "1"}, {"Power", "50"}}, true);
  results_at(rt::instance_first<game::oNightClear>(), 8);
  h->run(1);
  Screen s = grab("night_clear_no_picture.png");
  EXPECT_EQ(s.colour(40, 30), 0);
  EXPECT_GT(s.count(200, 226, 400, 306, whitish), 400);
}

TEST(NightFlowRender, ThePopupsRiseAndFallBesideThePowerAndTheTokens) {
  auto h = enter("NightClear", {{"Night", "1"}, {"Power", "37.456"}, {"Tokens", "12"}}, true);
  // Frame 40 of their lives: near their places and at full size, still solid.
  for (game::oScorePopup* p : rt::instances_of<game::oScorePopup>()) {
    p->Frame = 39;
    p->YOffset = p->TargetOffset;
    p->Size = 1;
  }
  h->run(1);
  Screen s = grab("night_clear_popups.png");
  // "+$3.75" near (89, 347 - 32), "+$1.20" near (576, 13 + 32), both drawn in white.
  EXPECT_GT(s.count(50, 300, 130, 330, whitish), 20);
  EXPECT_GT(s.count(536, 30, 616, 60, whitish), 20);
  EXPECT_EQ(s.count(50, 340, 130, 360, whitish), 0);
}

}  // namespace
}  // namespace nightflow
