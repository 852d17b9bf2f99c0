// The pickle jars: placed side by side on the front wall, painted among the wall sprites by their draw
// depth, and a click through the office pointer with the monitor down spins one jar a dying full turn
// and makes it hop back onto its resting height; a click with the monitor up does nothing.
#include <algorithm>

#include "office/props/pickles.h"
#include "office/view/office_view_fixture.h"

namespace {

using game::oPickles;
using viewtest::OfficeTest;

class PicklesTest : public OfficeTest {
 protected:
  // Turns the view so that the flat point lies under the pointer once the view has come to rest.
  void aim_at(double fx, double fy) {
    const std::array<double, 3> spot = front_wall_point(fx, fy);
    auto at_rest = [&](double gx) {
      double turn = game::view_turn(gx, 640, false);
      rt::Matrix v = rt::matrix_build_lookat(320, 192, 256, 320 - rt::dsin(turn) * 128,
                                             192 - rt::dcos(turn) * 128, 256, 0, 0, -1);
      return game::world_to_screen(spot[0], spot[1], spot[2], v, cam()->ProjMat);
    };
    double lo = 0, hi = 640;
    for (int k = 0; k < 40; ++k) {
      double mid = (lo + hi) / 2;
      (at_rest(mid)[0] > mid ? lo : hi) = mid;
    }
    settle(lo, at_rest(lo)[1], 300);
  }
  void click() {
    h->button_down();
    h->run(1);
    h->button_up();
  }
  static int taunts() {
    std::vector<std::string> s = started_sounds();
    return static_cast<int>(std::count(s.begin(), s.end(), "sfxTaunt"));
  }
};

TEST_F(PicklesTest, JarsStandInARowAmongTheWallSprites) {
  start();
  oPickles* a = game::place_pickles();
  oPickles* b = game::place_pickles();
  oPickles* c = game::place_pickles();
  EXPECT_EQ(a->x, 1150);
  EXPECT_EQ(b->x, 1198);
  EXPECT_EQ(c->x, 1246);
  for (oPickles* j : {a, b, c}) {
    EXPECT_EQ(j->y, 750);
    EXPECT_EQ(j->OriginalY, 750);
    EXPECT_EQ(j->sprite_index, game::sPickles);
    EXPECT_EQ(j->DrawDepth, 10);
  }
  // The wall painter takes them by their draw depth: over a sprite at 5, under one at 20.
  auto* under = part(game::kLayerOnWall, 1150, 750, game::sPickles, 5);
  auto* over = part(game::kLayerOnWall, 1150, 750, game::sPickles, 20);
  std::vector<rt::Instance*> order = game::layer_instances(game::kLayerOnWall, true);
  auto place = [&](rt::Instance* i) { return std::find(order.begin(), order.end(), i) - order.begin(); };
  EXPECT_LT(place(under), place(a));
  EXPECT_LT(place(c), place(over));
  // At rest a jar stays put: no spin, no drift off its height.
  h->run(120);
  EXPECT_EQ(a->image_angle, 0);
  EXPECT_NEAR(a->y, 750, 0.5);
}

TEST_F(PicklesTest, AClickSpinsAndHopsOnlyTheJarUnderThePointer) {
  start();
  h->run(200);
  oPickles* first = game::place_pickles();
  oPickles* second = game::place_pickles();
  aim_at(first->x, first->y);
  ASSERT_NEAR(pointer()->x, first->x, 8);
  ASSERT_NEAR(pointer()->y, first->y, 8);
  rt::audio::clear_trace();
  click();
  EXPECT_EQ(taunts(), 1);
  EXPECT_EQ(std::abs(first->image_angle), 360) << "a full turn on the click's frame";
  EXPECT_LT(first->y, 750) << "it leaves the wall's resting line at once";
  EXPECT_EQ(second->image_angle, 0);
  EXPECT_NEAR(second->y, 750, 0.5);

  // The turn dies away by 0.85 a frame while the jar rises and falls back.
  double turn = first->image_angle, highest = first->y;
  for (int f = 0; f < 40; ++f) {
    h->run(1);
    EXPECT_NEAR(first->image_angle, turn * 0.85, 1e-9);
    turn = first->image_angle;
    highest = std::min(highest, first->y);
  }
  EXPECT_LT(highest, 750 - 40) << "a hop of about 49 units";
  EXPECT_GT(highest, 750 - 55);
  h->run(60);
  EXPECT_NEAR(first->y, 750, 0.5);
  EXPECT_LT(std::abs(first->image_angle), 0.01);
  EXPECT_EQ(second->image_angle, 0) << "the other jar never moved";

  // The second jar spins on its own, the first one is left alone.
  aim_at(second->x, second->y);
  rt::audio::clear_trace();
  click();
  EXPECT_EQ(taunts(), 1);
  EXPECT_EQ(std::abs(second->image_angle), 360);
  EXPECT_LT(std::abs(first->image_angle), 0.01);
  // Both directions turn up over a few clicks (the sign is random).
  bool left = false, right = false;
  for (int k = 0; k < 12 && !(left && right); ++k) {
    h->run(30);
    click();
    (second->image_angle > 0 ? left : right) = true;
  }
  EXPECT_TRUE(left && right);
}

TEST_F(PicklesTest, AClickWithTheMonitorUpDoesNothing) {
  start();
  h->run(200);
  oPickles* jar = game::place_pickles();
  raise_monitor();
  h->run(300);
  const std::array<double, 3> spot = front_wall_point(jar->x, jar->y);
  std::array<double, 2> s = on_screen(spot[0], spot[1], spot[2]);
  settle(s[0], s[1], 3);
  ASSERT_NEAR(pointer()->x, jar->x, 8) << "the pointer still lies on the jar";
  ASSERT_NEAR(pointer()->y, jar->y, 8);
  rt::audio::clear_trace();
  click();
  h->run(5);
  EXPECT_EQ(taunts(), 0);
  EXPECT_EQ(jar->image_angle, 0);
  EXPECT_NEAR(jar->y, 750, 0.5);
}

}  // namespace
