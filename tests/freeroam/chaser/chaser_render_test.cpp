// The chase on the GPU (SDL's offscreen driver): a chaser down a corridor in the escape's dark row, the
// catch's jumpscare half way in and once grey, and the prototype's enemy with its cone. With
// NG_KEEP_SCREENSHOTS=DIR the frames are saved to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "chaser_rig.h"
#include "foundation/compositing.h"
#include "foundation/palettes.h"
#include "freeroam/location_globals.h"
#include "freeroam/prototype/minigame_enemy.h"
#include "runtime/gfx/frame.h"
#include "runtime/gfx/surface.h"
#include "screen_reader.h"

namespace {

using namespace chasertest;

class ChaserRender : public ChaserRig {
 protected:
  ChaserRender() : ChaserRig(true) {}
  bool drawing() const { return rt::surface_exists(global::UISurface); }
  void open_camera(double x, double y, double heading, int row) {
    place_camera(x, y, heading);
    camera->TransitionFrames = 0;
    camera->TransitionPercent = 0;
    camera->CurrentPalette = row;
  }
  // A corridor 64 wide running east from x 960 to 1600 at y 1000.
  void corridor() {
    for (int k = 0; k < 20; ++k) {
      wall(976 + 32 * k, 952);
      wall(976 + 32 * k, 1048);
    }
  }
  static bool in_row(int colour, int row) {
    const game::PaletteRow& r = game::kPalettes[static_cast<size_t>(row)];
    return std::any_of(r.begin(), r.end(), [&](int c) {
      return std::abs(testkit::red(colour) - testkit::red(c)) < 4 &&
             std::abs(testkit::green(colour) - testkit::green(c)) < 4 &&
             std::abs(testkit::blue(colour) - testkit::blue(c)) < 4;
    });
  }
};

TEST_F(ChaserRender, AChaserDownTheCorridorStandsInTheMiddleOfTheViewInTheDarkRow) {
  corridor();
  open_camera(1000, 1000, 180, 14);  // looking east along the corridor
  oMazeEnemy* e = chaser(1260, 1000, 9);  // no point of its group: it stands
  h.run(3);
  if (!drawing()) GTEST_SKIP() << "no GPU";
  const testkit::Screen with = testkit::grab("chaser_corridor_row14.png");
  rt::instance_destroy(e);
  h.run(1);
  const testkit::Screen without = testkit::grab("chaser_corridor_empty.png");
  int changed_middle = 0, changed_sides = 0;
  for (int y = 60; y < 300; y += 2)
    for (int x = 0; x < 640; x += 2) {
      const bool differs = with.colour(x, y) != without.colour(x, y);
      (x > 260 && x < 380 ? changed_middle : changed_sides) += differs;
    }
  EXPECT_GT(changed_middle, 400) << "the board stands ahead, in the middle of the view";
  EXPECT_LT(changed_sides, changed_middle / 10) << "and nowhere else";
  int off_row = 0;
  for (int y = 60; y < 300; y += 2)
    for (int x = 260; x < 380; x += 2) off_row += !in_row(with.colour(x, y), 14) && with.colour(x, y) != 0;
  EXPECT_LT(off_row, 60) << "its picture is in the row's colours";
}

TEST_F(ChaserRender, TheJumpscareCoversTheScreenAndTurnsItGreyOnceTheJawsHaveShut) {
  open_camera(1000, 1000, 180, 0);
  rt::instance_create_depth<oMinigameJumpscare>(0, 0, 0);
  h.run(70);
  if (!drawing()) GTEST_SKIP() << "no GPU";
  const testkit::Screen early = testkit::grab("jumpscare_frame70.png");
  // At frame 70 the jaws are still off the screen (they show from frame 78): the body and head fill
  // the middle, in the location's colours.
  EXPECT_GT(early.colours(200, 100, 440, 260), 2) << "the endoskeleton in the middle";
  EXPECT_GT(early.count(200, 100, 440, 260, [&](int c) { return c != 0 && in_row(c, 0); }), 240 * 160 / 2);
  h.run(30);
  const testkit::Screen late = testkit::grab("jumpscare_frame100.png");
  const int grey = game::kPaletteRows - 1;
  EXPECT_EQ(late.count(0, 0, 640, 360, [&](int c) { return !in_row(c, grey); }), 0) << "all grey";
  EXPECT_LE(late.colours(0, 0, 640, 360), 4);
}

TEST_F(ChaserRender, ThePrototypesEnemyIsRedWithItsConeAhead) {
  h.goto_room("MinigamePrototype");
  h.run(2);
  auto* e = rt::instance_first<game::oMinigameEnemy>();
  ASSERT_NE(e, nullptr);
  e->wanderx = e->x - 100;  // it looks west
  e->wandery = e->y;
  e->state = 0;
  h.run(1);
  if (!rt::gfx::using_gl()) GTEST_SKIP() << "no GPU";
  const testkit::Screen s = testkit::grab("prototype_cone.png");
  const int ex = static_cast<int>(e->x), ey = static_cast<int>(e->y);
  const int inside = s.colour(ex - 120, ey), behind = s.colour(ex + 60, ey), beside = s.colour(ex - 120, ey - 60);
  EXPECT_NE(inside, behind) << "the cone is drawn ahead of it";
  EXPECT_EQ(behind, beside) << "22.5 degrees either side: 60 up at 120 ahead is outside the drawn cone";
  EXPECT_GT(s.count(ex - 6, ey - 6, ex + 6, ey + 6, [](int c) { return testkit::red(c) > 150 && testkit::green(c) < 100; }),
            20)
      << "the enemy tinted red";
}

}  // namespace
