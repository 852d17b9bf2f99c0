// The props painted on the walls: the clock's hands by the whole game minute, the fan's frames while it
// runs, the poster; and the circling test quad of the 3D kit.
#include "office/props/props_fixture.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"

namespace propstest {
namespace {

TEST_F(PropsTest, TheClockHandsTurnOncePerWholeGameMinute) {
  start();
  auto* clock = rt::instance_first<game::oOfficeClock>();
  ASSERT_NE(clock, nullptr);
  game::oOfficeSprite* minute = clock->MinuteHand.get();
  game::oOfficeSprite* hour = clock->HourHand.get();
  ASSERT_TRUE(minute && hour);
  struct Case {
    double timer, minute_angle, hour_angle;
  } cases[] = {
      {90, 540, 45},     // 1:30 AM: half a turn of the minute hand
      {90.98, 540, 45},  // the same whole minute
      {0, 0, 0},        {0.5, 0, 0}, {15, 90, 7.5}, {359.9, 2154, 179.5},  // 5:59 AM
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timer);
    global::Timer = c.timer;  // the controller's step adds a frame before the clock reads it
    h->run(1);
    EXPECT_EQ(minute->image_angle, c.minute_angle);
    EXPECT_EQ(hour->image_angle, c.hour_angle);
  }
  for (game::oOfficeSprite* hand : {minute, hour}) {
    EXPECT_EQ(hand->x, clock->x);
    EXPECT_EQ(hand->y, clock->y);
    EXPECT_EQ(hand->sprite_index, game::sSearchesUpTobbinClockForgetsTheL);
    EXPECT_EQ(rt::World::get().layer(hand->layer)->name, game::kLayerInFrontOfWall);
  }
  EXPECT_EQ(minute->image_index, 2);
  EXPECT_EQ(hour->image_index, 3);
  EXPECT_EQ(clock->image_index, 0);
  EXPECT_EQ(clock->DrawDepth, 0);
  // A moved clock takes its hands along.
  clock->x += 10;
  h->run(1);
  EXPECT_EQ(minute->x, clock->x);
}

TEST_F(PropsTest, TheFanSpinsThroughTwoFramesTwoStepsEachWhileItRuns) {
  start();
  auto* fan = rt::instance_first<game::oOfficeFan>();
  ASSERT_NE(fan, nullptr);
  std::vector<int> frames;
  for (int k = 0; k < 4; ++k) {
    h->run(1);
    frames.push_back(static_cast<int>(fan->image_index));
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 0})) << "still while the fan is off";
  EXPECT_EQ(fan->Frame, 2) << "its counter runs all the same";
  global::Fan = 1;
  frames.clear();
  for (int k = 0; k < 8; ++k) {
    h->run(1);
    frames.push_back(static_cast<int>(fan->image_index));
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 1, 2, 2, 1, 1, 2, 2}));
  global::Fan = 0;
  h->run(1);
  EXPECT_EQ(fan->image_index, 0);
}

TEST_F(PropsTest, ThePosterHangsOnTheFrontWallUnderTheNose) {
  start();
  auto* poster = rt::instance_first<game::oOfficeFoxPoster>();
  ASSERT_NE(poster, nullptr);
  poster->image_index = 3;
  h->run(1);
  EXPECT_EQ(poster->image_index, 0);
  // The nose honk's zone lies on the poster.
  EXPECT_LE(rt::bbox_left(*poster), 1216);
  EXPECT_GE(rt::bbox_right(*poster), 1226);
  EXPECT_LE(rt::bbox_top(*poster), 750);
  EXPECT_GE(rt::bbox_bottom(*poster), 756);
}

TEST_F(PropsTest, WallPropsStayOffTheStripsTwoWallsShare) {
  // A prop reaching into the margin of a neighbouring wall would be painted a second time on that wall.
  start();
  h->run(1);  // the clock gives its hands their picture
  const double m = game::kWallMargin;
  const std::pair<double, double> shared[] = {{game::kWallFrontX - m, game::kWallFrontX + m},
                                              {game::kWallRightX - m, game::kWallRightX + m}};
  int checked = 0;
  for (rt::Instance* i : rt::instances_of<game::oOfficeSprite>()) {
    const rt::SpriteInfo* info = rt::sprite_info(i->sprite_index);
    // Animatronics' body parts stand where their rigs put them; only the props are held to the walls.
    if (info == nullptr || info->owner >= 0) continue;
    ++checked;
    const double l = rt::bbox_left(*i), r = rt::bbox_right(*i);
    for (auto [lo, hi] : shared) EXPECT_FALSE(l < hi && r > lo) << i->object_name() << " at " << i->x;
  }
  EXPECT_GE(checked, 8) << "doors and their leaves, the clock and its hands, the fan, the poster";
}

TEST_F(PropsTest, TheTestQuadCirclesTheEyeFacingIt) {
  start();
  auto* quad = rt::instance_create_depth<game::oOffice3DObject>(0, 0, 0);
  h->run(1);  // its first draw takes it onto its circle
  const rt::Texture wood = rt::sprite_get_texture(game::sMazeTex_Wood, 0);
  const double half = rt::sprite_get_width(game::sMazeTex_Wood) / 4.0;
  for (int k = 0; k < 3; ++k) {
    const double a = quad->image_angle, qx = quad->x, qy = quad->y;
    record_frame();
    std::vector<rt::gfx::SubmitRecord> s = submits_of(wood);
    ASSERT_EQ(s.size(), 1u);
    const auto& v = s[0].vertices;
    ASSERT_EQ(v.size(), 6u);
    // One upright quad, half the sprite's width wide, from 384 down to 128, across the line to the eye.
    EXPECT_NEAR(std::hypot(v[5].x - v[0].x, v[5].y - v[0].y), 2 * half, 1e-3);
    EXPECT_NEAR((v[0].x + v[5].x) / 2, qx, 1e-3);
    EXPECT_NEAR((v[0].y + v[5].y) / 2, qy, 1e-3);
    EXPECT_EQ(v[0].z, 384);
    EXPECT_EQ(v[1].z, 128);
    EXPECT_NEAR((v[5].x - v[0].x) * (qx - cam()->x) + (v[5].y - v[0].y) * (qy - cam()->y), 0, 1e-2);
    EXPECT_EQ(quad->image_angle, a + 1);
    EXPECT_NEAR(quad->x, cam()->x + 128 * std::sin((a + 1) * M_PI / 180), 1e-9);
    EXPECT_NEAR(quad->y, cam()->y - 128 * std::cos((a + 1) * M_PI / 180), 1e-9);
  }
}

}  // namespace
}  // namespace propstest
