// The salvage boss's dangling wire: its grab and release by the mouse with the monitor down, its timeout,
// its place around the guard and its quad in the office view, and the tutorial bubble's angle rules.
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/salvage/salvage_support.h"
#include "foundation/block_script.h"
#include "foundation/save_data.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "runtime/assets.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/vertex.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace salvagetest {
namespace {

namespace dangler = game::dangler;
using game::oCamera;

// Hangs wires round the guard at chosen angles, steps the fight a few frames and reads back where
// a wire hangs, whether the mouse holds it, what a release or a timeout leads to and which quad it
// submits. hang() makes a wire in its resting state and grab() takes its end with the button left
// down, so a grabbing test calls them in that order after start() and releases the button itself.
// The bubble's angle rules are tried first as plain functions, then through a wire's TutorialSize.
const rt::SpriteRef sBossSalvage_OfficeWire{"sBossSalvage_OfficeWire"};

class SalvageDangler : public SalvageFight {
 public:
  oCamera* guard() { return rt::instance_first<oCamera>(); }
  // A wire at angle a, already hanging at rest, with all the time in the world.
  oSalvage_Dangler* hang(double a) {
    auto* w = rt::instance_create_depth<oSalvage_Dangler>(0, 0, 0);
    w->image_angle = a;
    // Frame and Timer are both in seconds, and the wire times out once Frame passes Timer. 1000
    // keeps that away from a test until it sets a Timer of its own.
    w->Timer = 1000;
    w->Frame = 0.5;
    w->Height = 256;
    h->run(2);
    return w;
  }
  // Where its end is on the screen now.
  std::array<double, 2> end_of(const oSalvage_Dangler& w) {
    return game::world_to_screen(w.x, w.y, w.Height, guard()->ViewMat, guard()->ProjMat);
  }
  // Grabs its end with the mouse, once the view (which turns with the mouse) has settled on it.
  void grab(oSalvage_Dangler* w) {
    h->mouse(320, 180);  // facing the front, where the tests hang their wires
    h->run(60);
    std::array<double, 2> e{};
    // Turning toward the end shifts the end on the screen, so one aim is not enough: each round
    // aims at its present place and gives the view 20 frames to turn.
    for (int k = 0; k < 6; ++k) {
      e = end_of(*w);
      h->mouse(e[0], e[1]);
      h->run(20);
    }
    e = end_of(*w);
    // 30 px both ways is about 42.4 px from the end, so this also tries a grab well off its
    // centre.
    h->mouse(e[0] + 30, e[1] + 30);  // within 48 px
    h->button_down();
    h->run(1);
  }
};

TEST_F(SalvageDangler, ItHangsAtItsAngleRoundTheGuardAndIsGrabbedOnlyWithTheMonitorDown) {
  start();
  struct Case {
    // The offset is 128 units along (sin a, -cos a): at 30 degrees, 128 * 0.5 = 64 and -128 *
    // 0.866 = -110.85.
    double a, dx, dy;  // from the guard
  } cases[] = {{-90, -128, 0}, {0, 0, -128}, {90, 128, 0}, {30, 64, -110.85}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    oSalvage_Dangler* w = hang(c.a);
    EXPECT_NEAR(w->x - guard()->x, c.dx, 0.01);
    EXPECT_NEAR(w->y - guard()->y, c.dy, 0.01);
    rt::instance_destroy(w);
  }
  oSalvage_Dangler* w = hang(0);
  global::CamUp = 1;
  grab(w);
  EXPECT_EQ(w->Grabbed, dangler::kFree) << "not through the raised monitor";
  // The button goes up and a frame passes, so the second grab is a fresh press.
  h->button_up();
  h->run(1);
  global::CamUp = 0;
  grab(w);
  EXPECT_EQ(w->Grabbed, dangler::kHeld);
  // Held, its end follows the mouse: dragged down, it comes down.
  h->mouse(320, 340);
  h->run(40);
  // The pointer is 160 px below row 180, and at 0.4 units a pixel that lowers the end by 64, from
  // 256 to 192.
  EXPECT_NEAR(w->Height, (180 - 340) * 0.4 + 256, 0.5);
  EXPECT_EQ(w->Image, 4);
}

TEST_F(SalvageDangler, LetGoAt240OrHigherItSpringsBackAndLowerItIsShotAwayForOneHPWithoutAPhaseCheck) {
  struct Case {
    double height;
    int grabbed;
  } cases[] = {{300, dangler::kFree}, {240, dangler::kFree}, {239.5, dangler::kShot}, {120, dangler::kShot}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    start();
    game::oSalvage* b = boss();
    b->HP = 80.5;  // one hit from the next phase
    oSalvage_Dangler* w = hang(0);
    grab(w);
    ASSERT_EQ(w->Grabbed, dangler::kHeld);
    // Set after the last held frame and just before the button goes up, so the release is judged
    // on this height and not on the one the mouse gave.
    w->Height = c.height;
    h->button_up();
    h->run(1);
    EXPECT_EQ(w->Grabbed, c.grabbed);
    if (c.grabbed == dangler::kFree) {
      h->run(90);
      EXPECT_NEAR(w->Height, 256, 17) << "back at rest, bobbing";
      EXPECT_DOUBLE_EQ(b->HP, 80.5);
      continue;
    }
    // The shot wire is destroyed, so it is looked up by id; reading through w could touch a freed
    // instance.
    const rt::InstanceId id = w->id();
    ASSERT_TRUE(h->run_until([&] { return !rt::World::get().find_by_id(id); }, 120));
    EXPECT_NEAR(80.5 - b->HP, b->HPDrainRate, 1e-9);
    EXPECT_EQ(b->Phase, 1) << "no phase check";
  }
}

TEST_F(SalvageDangler, HeldAtItsTimeoutItIsTornAwayAndTheTangleComesAQuarterSecondLater) {
  start();
  oSalvage_Dangler* w = hang(0);
  grab(w);
  ASSERT_EQ(w->Grabbed, dangler::kHeld);
  // Frame grows by 1/60 a step: after two steps it is half a step short of Timer, after three half
  // a step past. The half keeps rounding from deciding which step it is.
  w->Timer = w->Frame + 2.5 / 60;  // out in the third step from now
  h->run(4);
  EXPECT_EQ(w->Grabbed, dangler::kTimedOut);
  h->button_up();
  h->run(1);
  EXPECT_EQ(w->Grabbed, dangler::kTimedOut) << "a later release does nothing";
  EXPECT_EQ(count<oSalvage_Jumpscarer>(), 0);
  const double late = w->Frame - w->Timer;
  ASSERT_TRUE(h->run_until([] { return count<oSalvage_Jumpscarer>() > 0; }, 30));
  // Counted from Timer, not from the release: the tangle is due in the first step or so past 0.25
  // seconds, between 0.25 and 0.2833.
  EXPECT_NEAR(w->Frame - w->Timer, 0.25 + 1.0 / 60, 1.0 / 60) << "started at " << late;
  EXPECT_GT(w->Height, 330) << "out of reach";
}

TEST_F(SalvageDangler, EachFrameItIsOneQuadOf32UnitsThroughTheTransparencyShader) {
  start();
  struct Case {
    double a;
  } cases[] = {{0}, {-90}, {45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    oSalvage_Dangler* w = hang(c.a);
    rt::gfx::record_submits(true);
    rt::gfx::clear_recorded_submits();
    h->run(1);
    const rt::Texture wire_texture = rt::sprite_get_texture(sBossSalvage_OfficeWire, 0);
    std::vector<rt::gfx::SubmitRecord> mine;
    for (const rt::gfx::SubmitRecord& r : rt::gfx::recorded_submits())
      if (r.tex == wire_texture) mine.push_back(r);
    // Switched off before the first ASSERT, since a failed one leaves the test at once and would
    // leave recording on.
    rt::gfx::record_submits(false);
    ASSERT_EQ(mine.size(), 1u) << "one buffer a frame";
    const rt::gfx::SubmitRecord& q = mine[0];
    EXPECT_EQ(q.kind, rt::pr_trianglelist);
    EXPECT_EQ(q.shader, static_cast<int>(game::TransparencyShader));
    ASSERT_EQ(q.vertices.size(), 6u);
    // The quad's width runs along (cos a, sin a), at right angles to the line from the guard, so
    // its flat side faces him. At 45 degrees each edge is 11.31 units off in both x and y.
    const double ex = 16 * rt::dcos(c.a), ey = 16 * rt::dsin(c.a);
    // The texture is a strip of six pictures, each 1/6 wide. A vertex beyond the picture's middle,
    // u0 + 1/12, belongs to the right edge.
    const double u0 = w->Image / 6.0;
    for (const rt::gfx::BufferVertex& v : q.vertices) {
      const bool right = v.u > u0 + 1.0 / 12;
      EXPECT_NEAR(v.x, w->x + (right ? ex : -ex), 1e-3);
      EXPECT_NEAR(v.y, w->y + (right ? ey : -ey), 1e-3);
      EXPECT_NEAR(v.u, right ? u0 + 1.0 / 6 : u0, 1e-6);
      const bool top = v.v < 0.5;
      // The quad is 256 units tall and reaches 16 below Height: at rest, from 496 down to 240.
      EXPECT_NEAR(v.z, top ? w->Height + 240 : w->Height - 16, 1e-3);
    }
    rt::instance_destroy(w);
  }
}

TEST(SalvageDanglerBubble, ShownWithin120DegreesOnOneSideOfTheViewAndGrowingWithin45) {
  struct Case {
    double rotation, a;
    double view;
    bool shown;
  } cases[] = {
      {90, 0, 0, true},    {90, -30, 30, true},   {90, -120, 120, true}, {90, -125, 125, false},
      {90, 60, -60, true}, {170, 90, -170, true}, {10, -90, 170, false}, {0, 0, 90, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "view " << c.rotation << ", wire " << c.a);
    // The angle is 90 - a - rotation, wrapped to a half turn either way: view 90 and wire -30 give
    // 30. The limit of 120 holds on the positive side; -170 is still shown.
    const double view = game::dangler_view_angle(c.rotation, c.a);
    EXPECT_NEAR(view, c.view, 1e-9);
    EXPECT_EQ(game::dangler_bubble_shown(view), c.shown);
  }
  EXPECT_DOUBLE_EQ(game::dangler_view_angle(0, -90), 180) << "the half turn counts as the far side";
}

TEST_F(SalvageDangler, TheBubbleGrowsTowardTheViewAndShrinksAwayFromItAndOnlyForTheFirstWire) {
  start();
  h->run(60);
  const double view = guard()->CameraRotation;
  struct Case {
    double off;  // the wire's angle from the view
    bool tutorial;
    double start, after;  // TutorialSize
  } cases[] = {
      {0, true, 0, 0.2}, {30, true, 0, 0.2}, {80, true, 1, 0.8}, {150, true, 1, 1}, {0, false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.off);
    // Solves the view angle for the wire, so that it comes out as off: with the view at 90, an off
    // of 30 hangs the wire at -30. The 60 frames before let the view settle first.
    oSalvage_Dangler* w = hang(90 - (view + c.off));
    w->Tutorialize = c.tutorial;
    w->TutorialSize = c.start;
    h->run(1);
    EXPECT_NEAR(w->TutorialSize, c.after, 0.01);
    rt::instance_destroy(w);
  }
}

}  // namespace
}  // namespace salvagetest
