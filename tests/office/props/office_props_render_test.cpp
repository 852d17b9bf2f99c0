// The props on real pixels (GL on the offscreen driver): a closed door's leaves fill the whole doorway of
// the wall picture, the clock's minute hand turns clockwise on the wall, the TV's screen shows animatronic
// 44's countdown rounded up, and a switched-on TV shows its channel on the box in the guard's view.
#include "office/props/props_fixture.h"

#include "foundation/fonts.h"
#include "named_ids.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"

namespace propstest {
namespace {

// The wall picture's pixel of a flat point (the wall surfaces are put on the box unflipped).
int wall_brightness(const Pixels& p, double wall_left, double fx, double fy) {
  return p.brightness(static_cast<int>(fx - wall_left), static_cast<int>(fy - game::kWallTopY));
}

TEST_F(PropsGlTest, AClosedDoorFillsItsDoorwayFromTopToBottom) {
  start();
  h->run(12);
  const double left_wall = game::kWallLeftX - game::kWallMargin;
  game::oDoor* d = door(0);
  global::Doors[0] = 1;
  h->run(12);
  ASSERT_EQ(d->y, d->BaseY);
  const Pixels shut = read(global::SurfaceL);
  ASSERT_GT(shut.w, 0);
  // Every point of the doorway shows the door's own picture: the upper leaf down to where the leaves
  // meet, the lower one from there to the floor.
  const double meet = d->BaseY + 256, left = d->x - 108;
  int points = 0;
  for (double fy = 544; fy < 960; fy += 8)
    for (double fx = 740; fx < 930; fx += 19) {
      const bool upper = fy < meet;
      const rt::gfx::Image* leaf = rt::sprite_frame_pixels(game::sOfficeDoor, upper ? 0 : 1);
      ASSERT_NE(leaf, nullptr);
      const uint32_t want =
          leaf->at(static_cast<int>(fx - left), static_cast<int>(fy - (upper ? d->BaseY : meet)));
      const int sx = static_cast<int>(fx - left_wall), sy = static_cast<int>(fy - game::kWallTopY);
      int gap = 0;
      for (int c = 0; c < 3; ++c)
        gap += std::abs(static_cast<int>((want >> (8 * c)) & 255) -
                        static_cast<int>((shut.at(sx, sy) >> (8 * c)) & 255));
      EXPECT_LT(gap, 24) << "at " << fx << ", " << fy;
      ++points;
    }
  EXPECT_GT(points, 500);
  // Open, the doorway shows the hallway instead.
  global::Doors[0] = 0;
  h->run(12);
  const Pixels open = read(global::SurfaceL);
  int differing = 0;
  for (double fy = 560; fy < 950; fy += 30)
    differing +=
        std::abs(open.brightness(static_cast<int>(832 - left_wall), static_cast<int>(fy - game::kWallTopY)) -
                 shut.brightness(static_cast<int>(832 - left_wall), static_cast<int>(fy - game::kWallTopY))) >
        30;
  EXPECT_GT(differing, 8);
}

TEST_F(PropsGlTest, TheMinuteHandTurnsClockwiseOnTheWall) {
  start();
  auto* clock = rt::instance_first<game::oOfficeClock>();
  const double front_wall = game::kWallFrontX - game::kWallMargin;
  struct Case {
    double timer;
    double dx, dy;  // where the hand points, in flat units from the centre
  } cases[] = {{15, 14, 0}, {45, -14, 0}, {75, 14, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timer);
    global::Timer = c.timer;
    h->run(2);
    const Pixels p = read(global::SurfaceF);
    EXPECT_LT(wall_brightness(p, front_wall, clock->x + c.dx, clock->y + c.dy), 200) << "on the hand";
    EXPECT_GT(wall_brightness(p, front_wall, clock->x - c.dx, clock->y - c.dy), 500)
        << "on the face opposite";
  }
}

class TVGlTest : public PropsGlTest {
 protected:
  // The screen's rows that hold the countdown, painted as the TV paints them with the given text.
  Pixels reference(const std::string& text) {
    const int s = rt::surface_create(128, 128);
    rt::surface_set_target(s);
    rt::draw_clear_alpha(rt::c_black, 0);
    rt::draw_set_alpha(1);
    rt::draw_sprite(game::sTVCandy, 0, 10, 12);
    rt::draw_set_font(global::FontHanddrawn);
    rt::draw_set_colour(rt::c_white);
    rt::draw_set_halign(rt::fa_left);
    rt::draw_set_valign(rt::fa_top);
    rt::draw_text(18, 43, text);
    rt::draw_sprite(game::sTitleTex_TVAlt, 0, 0, 0);
    rt::surface_reset_target();
    Pixels p = read(s);
    rt::surface_free(s);
    return p;
  }
  static int difference(const Pixels& a, const Pixels& b) {
    int d = 0;
    for (int y = 40; y < 58; ++y)
      for (int x = 14; x < 80; ++x) d += std::abs(a.brightness(x, y) - b.brightness(x, y)) > 60;
    return d;
  }
};

TEST_F(TVGlTest, WithAnimatronic44OnTheSwitchedOffScreenShowsItsCountdownRoundedUp) {
  start();
  auto* candy = rt::instance_first<oCandy>();
  ASSERT_NE(candy, nullptr) << "the room places the roster's objects";
  // Level 2 caps the countdown at 84 seconds, so the set time stands and runs down by a frame each.
  global::AILevels[anim::Zidav] = 2;
  candy->WaitTime = 75.2;
  h->run(2);
  ASSERT_TRUE(game::oOffice_TV::countdown_shown());
  const Pixels screen = read(tv()->TVSurf);
  EXPECT_EQ(difference(screen, reference("1:16")), 0);
  EXPECT_GE(difference(screen, reference("1:15")), 3);
  EXPECT_GE(difference(screen, reference("1:17")), 3);
  EXPECT_GE(difference(screen, reference("1:06")), 3);
  // Without a level the dark screen is back; switched on, the channel wins.
  global::AILevels[anim::Zidav] = 0;
  h->run(1);
  EXPECT_GT(difference(read(tv()->TVSurf), reference("1:16")), 40);
}

TEST_F(TVGlTest, ASwitchedOnTVShowsItsChannelInTheGuardsView) {
  start();
  game::oOffice_TV* t = tv();
  hold_pointer(2080, 600);
  h->mouse(639, 180);
  h->run(120);
  auto centre_of_screen = [&] {
    std::array<double, 3> a = t->corner(game::kLeftUpperFront), b = t->corner(game::kRightLowerFront);
    return game::world_to_screen((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2, cam()->ViewMat,
                                 cam()->ProjMat);
  };
  auto screen_colour = [&] {
    const Pixels p = read(rt::application_surface());
    const std::array<double, 2> c = centre_of_screen();
    double r = 0, g = 0, b = 0;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) {
        const int x = static_cast<int>(c[0] * p.w / 640) + dx, y = static_cast<int>(c[1] * p.h / 360) + dy;
        r += p.red(x, y), g += p.green(x, y), b += p.blue(x, y);
      }
    return std::array<double, 3>{r / 49, g / 49, b / 49};
  };
  const std::array<double, 2> c = centre_of_screen();
  ASSERT_GT(c[0], 0);
  ASSERT_LT(c[0], 640);
  const std::array<double, 3> dark = screen_colour();
  h->click(rt::mouse_gui_x(), rt::mouse_gui_y());
  h->run(40);  // switched on and swung back to rest
  ASSERT_TRUE(t->TVOn);
  t->CurrentAnimation = 11;  // the pizza advert: red and yellow
  h->run(2);
  const std::array<double, 3> lit = screen_colour();
  EXPECT_GT(lit[0] + lit[1] + lit[2], dark[0] + dark[1] + dark[2] + 150);
  EXPECT_GT(lit[0], lit[2] + 60) << "a warm picture";
}

}  // namespace
}  // namespace propstest
