// The office pointer: the flat point of a point on each wall plane (corners, tolerance), and over real
// frames the mouse mapped through the guard's view: the window centre, the lower and right halves, the
// side wall after a turn, the pointer at rest before the first draw, the 3D meaning kept with the monitor
// up, a resting pointer that follows the walls when they move; and the nose honk, which only a click on the nose with the monitor down sounds.
#include <algorithm>
#include <array>
#include <vector>

#include "runtime/gfx/matrix.h"
#include "runtime/math.h"

#include "office/view/office_view_fixture.h"

namespace {

using viewtest::OfficeTest;

TEST(OfficePointer, FlatPointOfEachWall) {
  struct Case {
    const char* what;
    double x, y, h;
    double fx, fy;
  };
  // The eye stands at plan (320, 192).
  const Case cases[] = {
      {"front, straight ahead", 320, -96, 256, 1344, 704},
      {"front, left of the eye and high", 420, -97, 300, 1244, 660},
      {"left wall", 608, 100, 200, 924, 760},
      {"right wall", 32, 300, 300, 1964, 660},
      {"back wall, mirrored", 400, 480, 256, 1264, 1216},
      {"front and right corner: the right wall wins", 32, -96, 256, 1568, 704},
      {"left and front corner: the front wins", 608, -96, 256, 1056, 704},
      {"back and left corner: the back wins", 608, 480, 256, 1056, 1216},
      {"on no wall", 300, 100, 256, 1344, 704},
      {"2 units off the left plane still counts", 610, 192, 256, 832, 704},
      {"3 units off counts no more", 611, 192, 256, 1344, 704},
  };
  for (const Case& c : cases) {
    std::array<double, 2> p = game::wall_point(c.x, c.y, c.h, 320, 192);
    EXPECT_EQ(p[0], c.fx) << c.what;
    EXPECT_EQ(p[1], c.fy) << c.what;
  }
  EXPECT_TRUE(game::ApproximateEqual(10, 12, 2));
  EXPECT_TRUE(game::ApproximateEqual(12, 10, 2));
  EXPECT_FALSE(game::ApproximateEqual(10, 12.5, 2));
}

TEST_F(OfficeTest, TheMouseMapsOntoTheWallUnderIt) {
  start();
  // Before the office view's first draw the pointer rests at the front centre.
  EXPECT_FALSE(cam()->ViewStored);
  h->run(1);
  EXPECT_EQ(pointer()->x, 1344);
  EXPECT_EQ(pointer()->y, 704);
  h->run(300);
  ASSERT_TRUE(cam()->ViewStored);
  EXPECT_EQ(pointer()->x, 1344) << "the window centre, looking straight at the front wall";
  EXPECT_EQ(pointer()->y, 704);
  settle(320, 300, 5);
  EXPECT_GT(pointer()->y, 704) << "the lower half of the window is lower on the wall";
  EXPECT_LT(pointer()->y, 960);
  EXPECT_EQ(pointer()->x, 1344);
  settle(320, 40, 5);
  EXPECT_LT(pointer()->y, 704);
  // The right half of the window: the view turns that way and the pointer lies right of the centre.
  settle(400, 180, 5);
  EXPECT_GT(pointer()->x, 1344);
  settle(560, 180);
  EXPECT_GT(pointer()->x, 1568) << "far enough right, the pointer is on the right wall";
  EXPECT_NEAR(pointer()->y, 704, 1);
  settle(80, 180);
  EXPECT_LT(pointer()->x, 1120) << "and far left on the left wall";
  EXPECT_GT(pointer()->x, 544);
}

TEST_F(OfficeTest, APointerAtRestFollowsTheWallsWhenTheyMove) {
  start();
  settle(400, 250);
  auto* calc = rt::instance_first<game::o3DMouseCalculator>();
  ASSERT_NE(calc, nullptr);
  const std::array<double, 5> rest = {calc->x, calc->y, calc->depth, pointer()->x, pointer()->y};
  // The mouse and the view stay put; only the walls go far off, so the march meets none and stops at once.
  std::vector<game::oWall*> walls;
  rt::with<game::oWall>([&](game::oWall* w) { walls.push_back(w); });
  ASSERT_FALSE(walls.empty());
  for (game::oWall* w : walls) w->x += 100000;
  h->run(1);
  const std::array<double, 5> bare = {calc->x, calc->y, calc->depth, pointer()->x, pointer()->y};
  EXPECT_NE(bare, rest) << "the point of a march through walls that have gone";
  for (game::oWall* w : walls) w->x -= 100000;
  h->run(1);
  const std::array<double, 5> back = {calc->x, calc->y, calc->depth, pointer()->x, pointer()->y};
  EXPECT_EQ(back, rest) << "the walls back where they stood, the pointer is where it rested";
}

TEST_F(OfficeTest, WithTheMonitorUpThePointerKeepsItsOfficeMeaning) {
  start();
  h->run(200);
  raise_monitor();
  h->run(200);
  ASSERT_EQ(cam()->CamAlpha, 0);
  settle(320, 180, 3);
  EXPECT_EQ(pointer()->x, 1344) << "the office view of the last draw, not the monitor's flat camera";
  EXPECT_EQ(pointer()->y, 704);
  settle(320, 300, 3);
  EXPECT_GT(pointer()->y, 704);
}

TEST_F(OfficeTest, ClickingTheNoseHonksOnlyWithTheMonitorDown) {
  start();
  h->run(200);
  // Aim at the nose: the pointer turns the view, so look for the pointer position at which the nose
  // shows under the pointer once the view has come to rest there.
  const double nose_x = 1221, nose_y = 753;
  const std::array<double, 3> nose = front_wall_point(nose_x, nose_y);
  auto at_rest = [&](double gx) {
    double turn = game::view_turn(gx, 640, false);
    rt::Matrix v = rt::matrix_build_lookat(320, 192, 256, 320 - rt::dsin(turn) * 128,
                                           192 - rt::dcos(turn) * 128, 256, 0, 0, -1);
    return game::world_to_screen(nose[0], nose[1], nose[2], v, cam()->ProjMat);
  };
  double lo = 0, hi = 320;
  for (int k = 0; k < 40; ++k) {
    double mid = (lo + hi) / 2;
    (at_rest(mid)[0] > mid ? lo : hi) = mid;
  }
  settle(lo, at_rest(lo)[1], 300);
  ASSERT_GE(pointer()->x, 1216);
  ASSERT_LE(pointer()->x, 1226);
  ASSERT_GE(pointer()->y, 750);
  ASSERT_LE(pointer()->y, 756);
  auto honks = [] {
    std::vector<std::string> s = started_sounds();
    return std::count(s.begin(), s.end(), "sfxNoseHonk");
  };
  rt::audio::clear_trace();
  h->button_down();
  h->run(1);
  h->button_up();
  h->run(20);
  EXPECT_EQ(honks(), 1) << "one honk per click";
  // Just beside the nose: nothing.
  std::array<double, 3> beside = front_wall_point(1250, nose_y);
  settle(on_screen(beside[0], beside[1], beside[2])[0], on_screen(beside[0], beside[1], beside[2])[1], 2);
  ASSERT_GT(pointer()->x, 1226);
  rt::audio::clear_trace();
  h->button_down();
  h->run(1);
  h->button_up();
  h->run(2);
  EXPECT_EQ(honks(), 0);
  // With the monitor up the view faces ahead, so the nose can be aimed at once; a click honks no more.
  raise_monitor();
  h->run(300);
  std::array<double, 2> s = on_screen(nose[0], nose[1], nose[2]);
  settle(s[0], s[1], 3);
  ASSERT_NEAR(pointer()->x, nose_x, 5);
  ASSERT_NEAR(pointer()->y, nose_y, 3);
  rt::audio::clear_trace();
  h->button_down();
  h->run(1);
  h->button_up();
  h->run(2);
  EXPECT_EQ(honks(), 0);
}

}  // namespace
