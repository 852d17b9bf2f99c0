// The HUD's rules at the edges of their values (the clock, the phase line, the meters, the tokens count)
// and the office view's behaviour over real frames, headless: the turn with the pointer, the switch to the
// monitor's flat view and back, the tokens box, the fade-in, the rematch timer, the rabbit mask's flip
// counter, the stare's static and the clean-up at the end of the night.
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

#include "foundation/sound_helpers.h"

#include "named_ids.h"
#include "office/view/office_view_fixture.h"
#include "roster/animatronic_table.h"
#include "roster/monitor_costs/vexhop.h"
#include "runtime/gfx/matrix.h"
#include "runtime/reflect.h"

namespace {

using viewtest::OfficeTest;

// The timer counts minutes from midnight. Fractions are floored and the result wraps over a day of
// 1440 minutes: -0.5 floors to -1, which is minute 1439 or 11:59 PM, and 1501 wraps to 61, or 1:01
// AM.
TEST(OfficeHud, ClockTexts) {
  struct Case {
    double timer;
    const char* text;
  };
  const Case cases[] = {
      {0, "12:00 AM"},        {0.99, "12:00 AM"}, {59.99, "12:59 AM"},  {60, "1:00 AM"},
      {359.99, "5:59 AM"},    {360, "6:00 AM"},   {719.99, "11:59 AM"}, {720, "12:00 PM"},
      {-0.5, "11:59 PM"},     {-30, "11:30 PM"},  {-720, "12:00 PM"},   {-1440, "12:00 AM"},
      {1440 + 61, "1:01 AM"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::clock_text(c.timer), c.text) << "timer " << c.timer;
  // Two of these modes show the phase, the second argument. The others ignore it and show the
  // clock: 100 minutes is 1:40 AM.
  EXPECT_EQ(game::time_line(game::boss_mode::kPlatformer, 2, 100), "Phase 2");
  EXPECT_EQ(game::time_line(game::boss_mode::kSalvage, 2, 100), "Phase 2");
  EXPECT_EQ(game::time_line(game::boss_mode::kNone, 2, 100), "1:40 AM");
  EXPECT_EQ(game::time_line(game::boss_mode::kFinalStage, 2, 0), "12:00 AM");
  // The last two arguments count only on a custom night with a nonzero second one. Night 6 ignores
  // them, Custom with 0 ignores the 10, and 75.5 seconds reads as 1 minute 15.50.
  EXPECT_EQ(game::night_text(game::NightValue(3), 0, 0), "Night 3");
  EXPECT_EQ(game::night_text(game::NightValue(6), 2, 10), "Night 6");
  EXPECT_EQ(game::night_text(game::NightValue::Custom(), 0, 10), "Custom");
  EXPECT_EQ(game::night_text(game::NightValue::Custom(), 2, 75.5), "1:15.50") << "a boss rematch's time";
}

TEST(OfficeHud, MeterWidths) {
  struct Bar {
    const char* what;
    game::MeterBar got;
    int frame;
    double x;
    int width;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // Bars are at most 120 wide and move in steps of 6. Power and cold round up, so any charge or
  // frost shows (power 0.1 gives 6; -3 degrees is 9, drawn as 12), while heat rounds down: 31.9
  // times 3 is 95.7, drawn as 90. The cold bar hangs from its right end, 631, so at width 12 its x
  // is 619.
  const Bar bars[] = {
      {"power 100", game::power_bar(100), 0, 49, 120},
      {"power 101", game::power_bar(101), 0, 49, 120},
      {"overcharge at 101", game::overcharge_bar(101), 4, 49, 6},
      {"no overcharge at 100", game::overcharge_bar(100), 4, 49, 0},
      {"overcharge at 250", game::overcharge_bar(250), 4, 49, 120},
      {"power 0.1", game::power_bar(0.1), 0, 49, 6},
      {"power 50", game::power_bar(50), 0, 49, 60},
      {"power 0", game::power_bar(0), 0, 49, 0},
      {"power out", game::power_bar(-999), 0, 49, 0},
      {"usage 5", game::usage_bar(5), 4, 184, 30},
      {"usage 0", game::usage_bar(0), 4, 184, 0},
      {"temperature -3", game::temperature_bar(-3), 5, 619, 12},
      {"temperature -0.5", game::temperature_bar(-0.5), 5, 625, 6},
      {"temperature -100", game::temperature_bar(-100), 5, 511, 120},
      {"temperature 0", game::temperature_bar(0), 5, 511, 0},
      {"temperature 5", game::temperature_bar(5), 5, 511, 12},
      {"temperature 8", game::temperature_bar(8), 0, 511, 24},
      {"temperature 16", game::temperature_bar(16), 1, 511, 48},
      {"temperature 31.9", game::temperature_bar(31.9), 2, 511, 90},
      {"temperature 39.9", game::temperature_bar(39.9), 3, 511, 114},
      {"temperature 40", game::temperature_bar(40), 4, 511, 120},
  };
  for (const Bar& b : bars) {
    EXPECT_EQ(b.got.width, b.width) << b.what;
    // An empty bar is held to its width alone; the frame and x in the zero-width rows are not
    // compared.
    if (b.width > 0) {
      EXPECT_EQ(b.got.frame, b.frame) << b.what;
      EXPECT_EQ(b.got.x, b.x) << b.what;
    }
  }
  // The drain-free bar blinks in its last five seconds only.
  EXPECT_TRUE(game::drain_free_bar_shown(60, 0.25));
  EXPECT_TRUE(game::drain_free_bar_shown(inf, 0.25));
  // With 4 left the second argument decides: shown at 0, hidden at 0.25, shown again at 0.5. With
  // nothing left the bar is hidden even at 0, where it would otherwise be lit.
  EXPECT_TRUE(game::drain_free_bar_shown(4, 0));
  EXPECT_FALSE(game::drain_free_bar_shown(4, 0.25));
  EXPECT_TRUE(game::drain_free_bar_shown(4, 0.5));
  EXPECT_FALSE(game::drain_free_bar_shown(0, 0));
  // The count is cut toward zero, unlike the clock, which floors: -2.5 tokens read -2, not -3.
  EXPECT_EQ(game::tokens_text(11.25), "11");
  EXPECT_EQ(game::tokens_text(-2.5), "-2");
  EXPECT_EQ(game::tokens_text(0), "0");
}

// Values that only --set or the console can give: the meters and the count stay defined.
TEST(OfficeHud, TheUsageMeterAndTheTokenCountStayDefinedAtValuesSetByHand) {
  const double inf = std::numeric_limits<double>::infinity();
  // The limit has to act before the multiplication by 6. A wrapped product would change sign:
  // 357913942 would give an empty bar instead of a full one, and its negative a full bar instead
  // of an empty one.
  struct Usage {
    int usage, width;
  } usages[] = {
      {INT_MAX, 120}, {357913942, 120} /* 6 times it overflows an int */, {INT_MIN, 0}, {-357913942, 0}};
  for (const Usage& u : usages) EXPECT_EQ(game::usage_bar(u.usage).width, u.width) << u.usage;
  // Converting a double outside the 64-bit range, or NaN, to an integer is undefined in C++, so
  // such counts are pinned to the range's ends and NaN reads 0. 9.2e18 still fits and prints in
  // full.
  struct Tokens {
    double tokens;
    const char* text;
  } tokens[] = {{1e300, "9223372036854775807"},
                {-1e300, "-9223372036854775808"},
                {inf, "9223372036854775807"},
                {std::nan(""), "0"},
                {9.2e18, "9200000000000000000"}};
  for (const Tokens& t : tokens) EXPECT_EQ(game::tokens_text(t.tokens), t.text) << t.tokens;
}

TEST(OfficeHud, TurnIsClampedAndHeldAheadWithTheMonitorUp) {
  // Three pixels from the centre make a degree: 470 is 150 past 320, so 50 degrees. The edge would
  // come to about 107 and is cut to 90.
  EXPECT_EQ(game::view_turn(320, 640, false), 0);
  EXPECT_EQ(game::view_turn(470, 640, false), 50);
  EXPECT_EQ(game::view_turn(640, 640, false), 90);
  EXPECT_EQ(game::view_turn(0, 640, false), -90);
  EXPECT_EQ(game::view_turn(640, 640, true), 0);
  // The slide counts as complete from 0.995, so the switch of views need not wait for an exact 1.
  EXPECT_FALSE(game::monitor_slide_complete(0.994));
  EXPECT_TRUE(game::monitor_slide_complete(0.995));
}

TEST_F(OfficeTest, ThePointerTurnsTheViewAndTheMonitorHoldsItAhead) {
  start();
  h->run(300);
  EXPECT_NEAR(cam()->CameraRotation, 90, 1e-6) << "straight ahead";
  EXPECT_NEAR(cam()->CameraZTo, 256, 1e-3) << "the look up at night start has eased down to eye height";
  settle(640, 180);
  EXPECT_NEAR(cam()->CameraRotation, 180, 0.01) << "the right edge turns the view 90 degrees to the right";
  // The look-at point lies 128 units from the eye. Turned right it is at a smaller x, because
  // world x falls toward the right when facing the front wall.
  EXPECT_NEAR(cam()->CameraXTo, cam()->x - 128, 0.01);
  settle(0, 180);
  EXPECT_NEAR(cam()->CameraRotation, 0, 0.01) << "and the left edge 90 degrees the other way";
  // The stored matrices are the view's: the forward axis points at the look-at point.
  const rt::Matrix& v = cam()->ViewMat;
  // Elements 2 and 6 are the x and y parts of the forward axis. Turned fully left, the view looks
  // along positive x, hence 1 and 0.
  EXPECT_NEAR(v[2], 1, 1e-3);
  EXPECT_NEAR(v[6], 0, 1e-3);
  EXPECT_EQ(cam()->ProjMat[15], 0) << "a perspective projection";
  h->tap(viewtest::monitor_key());
  h->run(300);
  EXPECT_NEAR(cam()->CameraRotation, 90, 0.01) << "with the monitor up the view faces ahead";
  EXPECT_EQ(cam()->ProjMat[15], 0) << "the stored projection stays the office's, not the monitor's flat one";
}

// Left and right levels of a sound placed ahead of the guard, in the next tenth of a second.
std::pair<double, double> heard_ahead() {
  // Anything still playing would be mixed into the measured levels.
  rt::audio_stop_all();
  game::simple_sound(rt::audio_get_index("sndTestTone"), 0, -200, false);
  std::vector<float> out = rt::audio::render_offline(4800);
  double l = 0, r = 0;
  // Samples are interleaved, left then right. The sums are not divided by the length, so the
  // levels compare only with others taken over the same span.
  for (size_t i = 0; i + 1 < out.size(); i += 2) {
    l += double(out[i]) * out[i];
    r += double(out[i + 1]) * out[i + 1];
  }
  return {std::sqrt(l), std::sqrt(r)};
}

TEST_F(OfficeTest, TheHearingTurnsAQuarterAsFarAsTheView) {
  start();
  h->run(300);
  auto [l, r] = heard_ahead();
  // Silence would pass the balance check below with 0 on both sides, so some sound must be heard
  // first.
  ASSERT_GT(l + r, 0.01);
  EXPECT_NEAR(l, r, 1e-3 * (l + r)) << "facing ahead, a sound ahead is heard in the middle";
  settle(640, 180);
  std::tie(l, r) = heard_ahead();
  EXPECT_GT(l, 1.2 * r) << "turned to the right, it is heard on the left";
  double turned_right = l / r;
  settle(470, 180);  // half as far
  std::tie(l, r) = heard_ahead();
  EXPECT_GT(l, r);
  EXPECT_LT(l / r, turned_right);
}

TEST_F(OfficeTest, TheMonitorViewTakesOverOnceTheSlideIsComplete) {
  start();
  h->run(5);
  h->tap(viewtest::monitor_key());
  int frames_to_fade = 0;
  std::vector<double> alphas;
  for (int k = 0; k < 60; ++k) {
    h->run(1);
    alphas.push_back(cam()->CamAlpha);
    // Alpha does not come back to 1 within the loop, so this count is also the index of the first
    // faded frame. With 24, alphas[24] is 0.9 and alphas[33] is 0, well inside the 60 recorded.
    if (cam()->CamAlpha == 1) ++frames_to_fade;
  }
  // The slide takes about 24 frames; then the office layer fades out in 10.
  EXPECT_GE(frames_to_fade, 22);
  EXPECT_LE(frames_to_fade, 27);
  for (int k = 0; k < 10; ++k)
    EXPECT_NEAR(alphas[static_cast<size_t>(frames_to_fade + k)], 0.9 - 0.1 * k, 1e-9) << "fade frame " << k;
  EXPECT_EQ(alphas.back(), 0);
  EXPECT_FALSE(global::GoGreen) << "no green highlights over the camera feed";
  h->tap(viewtest::monitor_key());
  h->run(2);
  EXPECT_EQ(global::CamUp, 0);
  EXPECT_EQ(cam()->CamAlpha, 1) << "lowering restores the office view at once";
  EXPECT_TRUE(global::GoGreen);
}

TEST_F(OfficeTest, TokensBoxKicksSpringsBackAndDodgesThePointer) {
  start();
  h->run(70);
  EXPECT_EQ(cam()->EntranceAlpha, 0) << "the fade-in lasts a second";
  global::Tokens = 3;
  h->run(1);
  EXPECT_EQ(cam()->TokenBoxValue, 3);
  EXPECT_NEAR(cam()->TokenBoxOffset, 2.4, 1e-9) << "a kick of 3 downward, eased by the spring";
  // Positive offsets are downward, so the lowest point is the largest value. It must pass 2.4,
  // because the box is still moving down after its first frame.
  double lowest = 0;
  for (int k = 0; k < 120; ++k) {
    h->run(1);
    lowest = std::max(lowest, cam()->TokenBoxOffset);
  }
  EXPECT_GT(lowest, 2.4);
  EXPECT_NEAR(cam()->TokenBoxOffset, 0, 0.05) << "and springs back to its place";
  // A big change kicks by 4 at most.
  global::Tokens = 40;
  h->run(1);
  // The count jumps by 37, but the kick is cut to 4, of which 0.8 is left after one frame: 3.2.
  // The earlier kick of 3 left 2.4 in the same way.
  EXPECT_NEAR(cam()->TokenBoxSpeed, 3.2, 0.05) << "a kick of 4 at most";
  h->run(200);
  // The pointer over the box slides it up out of the way, but not while the monitor is up.
  settle(600, 40, 60);
  EXPECT_NEAR(cam()->TokenBoxOffset, -24, 0.01);
  EXPECT_EQ(cam()->TokenBoxSpeed, 0);
  // The mouse stays over the box, so the raised monitor alone brings the box back.
  h->tap(viewtest::monitor_key());
  h->run(200);
  EXPECT_NEAR(cam()->TokenBoxOffset, 0, 0.5);
}

TEST_F(OfficeTest, RematchTimerRunsWhileShown) {
  // These values go in through the prepare step because it runs before Office is entered, and the
  // timer already holds the saved time when start returns.
  start([] {
    global::Night = game::NightValue::Custom();
    global::Route = game::route::kMoney;
    global::SavedBossTime = 75.5;
  });
  EXPECT_EQ(cam()->BossTimer, 75.5);
  h->run(60);
  // Sixty frames add one second.
  EXPECT_NEAR(cam()->BossTimer, 76.5, 1e-9);
  // An ordinary night's timer stands still.
  start([] { global::Night = game::NightValue(2); });
  double t = cam()->BossTimer;
  h->run(60);
  EXPECT_EQ(cam()->BossTimer, t);
}

TEST_F(OfficeTest, StareFadesOutAndStopsItsStatic) {
  start();
  h->run(2);
  int stat = rt::audio_get_index("sfxStareStatic");
  ASSERT_GE(stat, 0);
  rt::audio_play_sound(stat, 10, true);
  // The counter drops by one a frame: after two frames it is 1 and the static plays on, after four
  // it is below zero and the static is cut. It then runs down to -180 and stays there.
  cam()->StareFrames = 3;
  h->run(2);
  EXPECT_TRUE(rt::audio_is_playing(stat)) << "the stare's flicker keeps its static";
  h->run(2);
  EXPECT_FALSE(rt::audio_is_playing(stat)) << "the fade-out stops it";
  EXPECT_LT(cam()->StareFrames, 0);
  h->run(200);
  EXPECT_EQ(cam()->StareFrames, -180);
}

TEST_F(OfficeTest, EachRaisingOfTheMonitorCountsOneRabbitFlip) {
  start();
  auto* vex = rt::instance_first<game::oVexhop>();  // placed with the roster
  ASSERT_NE(vex, nullptr);
  vex->FlipsLeft = 11;
  // The counter moves only while this level is above 0.
  global::AILevels[anim::Vexhop] = 5;
  h->run(2);
  auto flips = [&] { return vex->FlipsLeft; };
  auto raise_and_lower = [&] {
    rt::audio::clear_trace();
    h->tap(viewtest::monitor_key());
    h->run(30);
    // The list is taken before the second tap, so sounds of the lowering stay out of it. The 30
    // frames before it give the slide, about 24 frames long, time to finish.
    std::vector<std::string> heard = started_sounds();
    h->tap(viewtest::monitor_key());
    h->run(3);
    return heard;
  };
  std::vector<std::string> heard = raise_and_lower();
  EXPECT_EQ(flips(), 10) << "one flip per raising, not per frame";
  EXPECT_NE(std::find(heard.begin(), heard.end(), "voc_Vexhop_LaughAppear"), heard.end());
  EXPECT_NE(std::find(heard.begin(), heard.end(), "sfxVexhopBlip"), heard.end());
  heard = raise_and_lower();
  // The appearing laugh belongs to the flip from 11 to 10 alone; later flips give just the blip,
  // and the one that reaches 0 brings the end laugh.
  EXPECT_EQ(flips(), 9);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "voc_Vexhop_LaughAppear"), 0);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "sfxVexhopBlip"), 1);
  vex->FlipsLeft = 1;
  heard = raise_and_lower();
  EXPECT_EQ(flips(), 0);
  EXPECT_NE(std::find(heard.begin(), heard.end(), "voc_Vexhop_LaughEnd"), heard.end());
  // At AI 0 the counter stands still.
  global::AILevels[anim::Vexhop] = 0;
  raise_and_lower();
  EXPECT_EQ(flips(), 0);
}

TEST_F(OfficeTest, LeavingTheNightFreesTheViewsSurfacesAndTheMuffler) {
  start();
  h->run(3);
  // The surface ids are kept in locals because leaving the room resets globals, as MinigameSurface
  // shows by ending at -1, and the old ids are needed to ask whether the surfaces are gone.
  int ui = global::UISurface;
  ASSERT_TRUE(rt::surface_exists(ui));
  // The minigame screen and the bus effect are put in place by hand, so that the clean-up has both
  // to remove without a minigame or the mask being played.
  global::MinigameSurface = rt::surface_create(160, 144);
  int game_screen = global::MinigameSurface;
  rt::audio_bus_set_effect(rt::audio_bus_main, 0, cam()->Muffler);
  int wall = global::SurfaceF;
  ASSERT_TRUE(rt::surface_exists(wall));
  h->goto_room("Init");
  EXPECT_FALSE(rt::surface_exists(ui));
  EXPECT_FALSE(rt::surface_exists(game_screen));
  EXPECT_FALSE(rt::surface_exists(wall)) << "the box frees its wall surfaces";
  EXPECT_EQ(global::MinigameSurface, -1);
  EXPECT_FALSE(rt::audio_bus_get_effect(rt::audio_bus_main, 0)) << "the mask's muffler is gone";
}

}  // namespace
