// The 3D drawing kit: vertex layout and order of the box sides and signs, the plan turn and prop corners,
// the two projections (and the office pointer's use of the ray), and on the GPU the one orientation
// contract: a marker drawn at a world point lands where world_to_screen says, for the office's view, a
// mirrored view and the monitor's flat view. Then boxes, repeat, depth writes, the kit's shaders and
// sprites lying flat at their depth.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/block_script.h"
#include "rooms/game_boot.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/vertex.h"
#include "runtime/gfx_fixture.h"
#include "runtime/math.h"
#include "runtime/input.h"
#include "runtime/platform.h"
#include "runtime/reflect.h"

using gfxtest::hooks;
using gfxtest::Pixels;

namespace {

constexpr int kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF;

// The office's view: the eye at the guard's seat, looking at a point 128 ahead (turned by h degrees).
struct View {
  rt::Matrix view, proj;
};
View office_view(double h = 0, double aspect = 16.0 / 9.0) {
  const double ex = 320, ey = 192, ez = 256;
  double tx = ex - std::sin(h * rt::kPi / 180) * 128, ty = ey - std::cos(h * rt::kPi / 180) * 128;
  return {rt::matrix_build_lookat(ex, ey, ez, tx, ty, ez, 0, 0, -1),
          rt::matrix_build_projection_perspective_fov(64, aspect, 1, 32000)};
}
View monitor_view() {
  return {rt::matrix_build_lookat(960, 180, -10, 960, 180, 0, 0, 1, 0),
          rt::matrix_build_projection_ortho(640, 360, 1, 10000000)};
}

// Boots the game with the kit registered; the painter's events run the test's code.
class Kit : public ::testing::Test {
 protected:
  virtual bool want_gl() const { return false; }
  void SetUp() override {
    rt::register_type<gfxtest::oGfxPainter>();
    rt::register_type<gfxtest::oGfxPlain>();
    game::register_block_script();
    hooks() = gfxtest::Hooks{};
    rt::Harness::Options o;
    o.gl = want_gl();
    o.room = "Init";  // the first room entered again holds the game there, off the warning screen
    harness = std::make_unique<rt::Harness>(game::boot(), o);
    ASSERT_TRUE(harness->boot()) << harness->error();
    game::block_script_init();
    if (want_gl()) {
      ASSERT_TRUE(rt::gfx::using_gl());
    }
    rt::instance_create_depth<gfxtest::oGfxPainter>(0, 0, 1000);
    rt::gfx::clear_recorded_submits();
  }
  void TearDown() override {
    rt::gfx::record_submits(false);
    rt::gfx::clear_recorded_submits();
    harness.reset();
    hooks() = gfxtest::Hooks{};
  }
  // One frame whose draw event sets the view and runs fn.
  Pixels frame(const View& v, std::function<void()> fn) {
    hooks().draw = [&] {
      rt::matrix_set(rt::matrix_view, v.view);
      rt::matrix_set(rt::matrix_projection, v.proj);
      fn();
    };
    harness->run(1);
    hooks().draw = nullptr;
    return gfxtest::read_surface(rt::application_surface());
  }
  std::unique_ptr<rt::Harness> harness;
};

class KitGl : public Kit {
 protected:
  bool want_gl() const override { return true; }
};

// A solid texture (a sprite frame) of one colour, or of a function of the pixel.
rt::Texture texture(rt::Harness& h, const std::string& name, int w, int hh,
                    const std::function<uint32_t(int, int)>& f) {
  int s = gfxtest::make_sprite(h.save_dir(), name, {gfxtest::image(w, hh, f)});
  return rt::sprite_get_texture(s, 0);
}
rt::Texture solid(rt::Harness& h, const std::string& name, int colour) {
  return texture(h, name, 4, 4, [colour](int, int) { return rt::gfx::rgba(colour); });
}

// A quad facing the camera of half-size s around (x, y, z), in one colour.
void marker(const View& v, double x, double y, double z, double s, int colour) {
  const rt::Matrix& m = v.view;
  double sx = m[0], sy = m[4], sz = m[8], ux = m[1], uy = m[5], uz = m[9];
  auto corner = [&](int buf, double a, double b) {
    rt::vertex_position_3d(buf, x + (a * sx + b * ux) * s, y + (a * sy + b * uy) * s,
                           z + (a * sz + b * uz) * s);
    rt::vertex_colour(buf, colour, 1);
  };
  int buf = rt::vertex_create_buffer();
  rt::vertex_begin(buf, global::VertexFormat);
  corner(buf, -1, -1), corner(buf, 1, -1), corner(buf, 1, 1);
  corner(buf, -1, -1), corner(buf, 1, 1), corner(buf, -1, 1);
  rt::vertex_end(buf);
  rt::vertex_submit(buf, rt::pr_trianglelist, rt::kNoTexture);
  rt::vertex_delete_buffer(buf);
}

// The centre of the pixels of a colour, in pixel coordinates (a pixel's centre is at +0.5).
bool centroid(const Pixels& p, int colour, double& cx, double& cy) {
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      if (p.colour(x, y) == colour) sx += x + 0.5, sy += y + 0.5, ++n;
  if (n == 0) return false;
  cx = sx / n;
  cy = sy / n;
  return true;
}

}  // namespace

// ---- without a GPU ----

TEST_F(Kit, BoxSidesHaveTheVertexOrderCornersAndTextureCoordinates) {
  rt::gfx::record_submits(true);
  // p1 = (x - w, y - h), p2 = (x + w, y - h), p3 = (x - w, y + h), p4 = (x + w, y + h) for (100, 50), w 10,
  // h 20.
  game::draw_3d_square(90, 30, 110, 30, 90, 70, 110, 70, 64, 0, 2, 3, 11, 12, 13, 14);
  const auto& subs = rt::gfx::recorded_submits();
  ASSERT_EQ(subs.size(), 4u);
  struct Side {
    rt::Texture tex;
    double ax, ay, bx, by, u_end;
  };
  const Side sides[4] = {
      {11, 110, 30, 90, 30, 2}, {12, 110, 70, 110, 30, 3}, {13, 110, 70, 90, 70, 2}, {14, 90, 30, 90, 70, 3}};
  for (int k = 0; k < 4; ++k) {
    const Side& s = sides[k];
    const auto& r = subs[static_cast<size_t>(k)];
    EXPECT_EQ(r.kind, rt::pr_trianglelist);
    EXPECT_EQ(r.tex, s.tex) << "side " << k + 1;
    ASSERT_EQ(r.vertices.size(), 6u);
    // (a, top, 0, 0), (b, bottom, u, 1), (a, bottom, 0, 1), (a, top, 0, 0), (b, bottom, u, 1), (b, top, u, 0)
    const double want[6][5] = {{s.ax, s.ay, 64, 0, 0},      {s.bx, s.by, 0, s.u_end, 1},
                               {s.ax, s.ay, 0, 0, 1},       {s.ax, s.ay, 64, 0, 0},
                               {s.bx, s.by, 0, s.u_end, 1}, {s.bx, s.by, 64, s.u_end, 0}};
    for (int i = 0; i < 6; ++i) {
      const auto& v = r.vertices[static_cast<size_t>(i)];
      EXPECT_DOUBLE_EQ(v.x, want[i][0]) << "side " << k + 1 << " vertex " << i;
      EXPECT_DOUBLE_EQ(v.y, want[i][1]) << "side " << k + 1 << " vertex " << i;
      EXPECT_DOUBLE_EQ(v.z, want[i][2]) << "side " << k + 1 << " vertex " << i;
      EXPECT_DOUBLE_EQ(v.u, want[i][3]) << "side " << k + 1 << " vertex " << i;
      EXPECT_DOUBLE_EQ(v.v, want[i][4]) << "side " << k + 1 << " vertex " << i;
      EXPECT_EQ(v.colour, kWhite);
      EXPECT_EQ(v.alpha, 1);
    }
  }
  rt::gfx::clear_recorded_submits();
  game::draw_3d_square(90, 30, 110, 30, 90, 70, 110, 70, 64, 0, 1, 1, 21, rt::kNoTexture, rt::kNoTexture,
                       rt::kNoTexture);
  ASSERT_EQ(subs.size(), 1u) << "only the -y side";
  EXPECT_EQ(subs[0].tex, 21);
  EXPECT_DOUBLE_EQ(subs[0].vertices[0].x, 110);
  rt::gfx::clear_recorded_submits();
  game::draw_3d_square(90, 30, 110, 30, 90, 70, 110, 70, 64, 0, 1, 1, rt::kNoTexture, rt::kNoTexture,
                       rt::kNoTexture, rt::kNoTexture);
  EXPECT_TRUE(subs.empty());

  game::draw_3d_sign(0, 0, 10, 0, 5, 1, 7, 4, 9);
  ASSERT_EQ(subs.size(), 1u);
  EXPECT_EQ(subs[0].tex, 7);
  EXPECT_DOUBLE_EQ(subs[0].vertices[1].u, 4);
  EXPECT_DOUBLE_EQ(subs[0].vertices[1].v, 1) << "v runs 0 to 1 whatever the repeat";
  EXPECT_DOUBLE_EQ(subs[0].vertices[5].x, 10);
  EXPECT_DOUBLE_EQ(subs[0].vertices[5].z, 5);
}

TEST_F(Kit, VertexFormatAndBuffers) {
  int fmt = global::VertexFormat;
  EXPECT_GE(fmt, 0);
  EXPECT_EQ(harness->global("VertexFormat").number(), fmt);
  EXPECT_EQ(harness->global("WallColor").number(), 16777215);
  game::block_script_init();
  EXPECT_EQ(global::VertexFormat, fmt) << "the same layout is the same format";
  int buf = rt::vertex_create_buffer();
  rt::vertex_begin(buf, fmt);
  game::vertex_set_point(buf, 1, 2, 3, 0.25, 0.75);
  game::vertex_set_point(buf, 4, 5, 6, 1, 0);
  rt::vertex_end(buf);
  EXPECT_EQ(rt::vertex_get_number(buf), 2);
  rt::gfx::record_submits(true);
  rt::vertex_submit(buf, rt::pr_linelist, rt::kNoTexture);
  rt::vertex_delete_buffer(buf);
  EXPECT_FALSE(rt::vertex_buffer_exists(buf));
  const auto& r = rt::gfx::recorded_submits().at(0);
  EXPECT_DOUBLE_EQ(r.vertices[0].u, 0.25);
  EXPECT_DOUBLE_EQ(r.vertices[0].v, 0.75);
  EXPECT_DOUBLE_EQ(r.vertices[1].z, 6);
  EXPECT_EQ(r.vertices[1].colour, kWhite);
  // Hundreds of buffers a frame reuse their slots.
  int first = rt::vertex_create_buffer();
  rt::vertex_delete_buffer(first);
  EXPECT_EQ(rt::vertex_create_buffer(), first);
}

TEST_F(Kit, PlanTurnAndPropCorners) {
  struct Turn {
    double x, y, angle, rx, ry;
  };
  // A positive angle turns counter-clockwise on the y-down plan.
  const Turn turns[] = {
      {10, 0, 0, 10, 0}, {10, 0, 90, 0, -10}, {10, 0, 180, -10, 0}, {0, 10, 90, 10, 0}, {3, 4, -90, -4, 3}};
  for (const Turn& t : turns) {
    EXPECT_NEAR(game::rot_x(t.x, t.y, t.angle), t.rx, 1e-9) << t.angle;
    EXPECT_NEAR(game::rot_y(t.x, t.y, t.angle), t.ry, 1e-9) << t.angle;
  }
  auto* prop = rt::instance_create_depth<gfxtest::oGfxPlain>(10, 20, 30);
  EXPECT_EQ(game::fx(*prop, 0.5, 0), 10) << "10.5 rounds to the even 10";
  EXPECT_EQ(game::fx(*prop, 1.5, 0), 12);
  EXPECT_EQ(game::fy(*prop, 0, -2.5), 18);
  EXPECT_EQ(game::fz(*prop, 2.5), 32);
  EXPECT_EQ(game::fz(*prop, 3.5), 34);
  prop->image_angle = 90;
  EXPECT_EQ(game::fx(*prop, 8, 0), 10);
  EXPECT_EQ(game::fy(*prop, 8, 0), 12) << "the offset (8, 0) turned by 90";
  EXPECT_EQ(game::fx(*prop, 0, 8), 18);
  EXPECT_EQ(game::fy(*prop, 0, 8), 20);
}

TEST_F(Kit, WorldToScreenEdgeCases) {
  View o = office_view();
  auto ahead = game::world_to_screen(320, 0, 256, o.view, o.proj);
  EXPECT_NEAR(ahead[0], 320, 1e-9);
  EXPECT_NEAR(ahead[1], 180, 1e-9);
  auto flat = game::world_to_screen(400, 192, 300, o.view, o.proj);  // beside the eye: no forward distance
  EXPECT_EQ(flat, (std::array<double, 2>{-1, -1}));
  auto front = game::world_to_screen(360, 92, 276, o.view, o.proj);
  auto behind = game::world_to_screen(360, 292, 276, o.view, o.proj);  // the same offset behind the eye
  EXPECT_NEAR(front[0] + behind[0], 640, 1e-9) << "mirrored through the centre";
  EXPECT_NEAR(front[1] + behind[1], 360, 1e-9);
  EXPECT_LT(front[0], 320) << "+x shows on the left";
  EXPECT_LT(front[1], 180) << "+z shows up";
  View m = monitor_view();
  auto mon = game::world_to_screen(700, 50, 0, m.view, m.proj);
  EXPECT_NEAR(mon[0], 60, 1e-9) << "the monitor view shows the area from x 640 at GUI scale";
  EXPECT_NEAR(mon[1], 50, 1e-9);
}

TEST_F(Kit, ScreenToWorldRays) {
  int w = rt::window_width(), h = rt::window_height();
  View o = office_view(30);
  auto centre = game::screen_to_world(w / 2.0, h / 2.0, o.view, o.proj);
  EXPECT_NEAR(centre[0], o.view[2], 1e-9);
  EXPECT_NEAR(centre[1], o.view[6], 1e-9);
  EXPECT_NEAR(centre[2], o.view[10], 1e-9);
  EXPECT_NEAR(centre[3], 320, 1e-9) << "from the eye";
  EXPECT_NEAR(centre[4], 192, 1e-9);
  EXPECT_NEAR(centre[5], 256, 1e-9);
  auto corner = game::screen_to_world(0, 0, o.view, o.proj);
  EXPECT_GT(std::hypot(corner[0], corner[1], corner[2]), 1);
  View m = monitor_view();
  auto flat = game::screen_to_world(w, h / 2.0, m.view, m.proj);
  EXPECT_NEAR(flat[0], 0, 1e-9);
  EXPECT_NEAR(flat[2], 1, 1e-9) << "an orthographic ray looks along the view";
  EXPECT_NEAR(flat[3], 1280, 1e-9) << "and starts beside the eye";
  EXPECT_NEAR(flat[4], 180, 1e-9);
}

namespace {

// The office pointer's use of the ray: march from the eye through the box (side walls at x 32 and 608,
// front at y -96, back at y 480) and map the wall hit into the flat plan, later walls winning.
std::array<double, 2> office_pointer(double sx, double sy, const View& v) {
  const double ex = 320, ey = 192;
  auto r = game::screen_to_world(sx, sy, v.view, v.proj);
  double x = r[3], y = r[4], z = r[5];
  for (int step = 0; step < 1025 && x > 32 + 1 && x < 608 - 1 && y > -96 + 1 && y < 480 - 1; ++step) {
    x += r[0];
    y += r[1];
    z -= r[2];
  }
  x = rt::round_even(x), y = rt::round_even(y);
  double hgt = rt::round_even(z);
  std::array<double, 2> flat{1344, 704};
  if (std::fabs(x - 608) <= 2) flat = {832 - (y - ey), 704 - (hgt - 256)};
  if (std::fabs(y + 96) <= 2) flat = {1344 - (x - ex), 704 - (hgt - 256)};
  if (std::fabs(x - 32) <= 2) flat = {1856 + (y - ey), 704 - (hgt - 256)};
  if (std::fabs(y - 480) <= 2) flat = {1344 - (x - ex), 1216 - (hgt - 256)};
  return flat;
}

}  // namespace

TEST_F(KitGl, OfficePointerCasesThroughTheOfficeMatrices) {
  double w = rt::window_width(), h = rt::window_height();
  View o = office_view();
  EXPECT_EQ(office_pointer(w / 2, h / 2, o), (std::array<double, 2>{1344, 704})) << "the window centre";
  auto low = office_pointer(w / 2, h * 0.8, o);
  EXPECT_GT(low[1], 704) << "the lower half of the window points toward the floor line";
  EXPECT_LT(low[1], 960);
  auto high = office_pointer(w / 2, h * 0.2, o);
  EXPECT_LT(high[1], 704);
  auto right = office_pointer(w * 0.7, h / 2, o);
  EXPECT_GT(right[0], 1344) << "toward the player's right on the front wall";
  // The ray through the corner of the front and right walls: RIGHT wins.
  double sx = w * (0.5 + o.proj[0] / 2);  // one unit sideways per unit forward
  auto corner = office_pointer(sx, h / 2, o);
  EXPECT_NEAR(corner[0], 1856 + (-96 - 192), 2) << "the right wall's mapping, not the front's (1344 + 288)";
  EXPECT_EQ(corner[1], 704);
}

// ---- on the GPU ----

TEST_F(KitGl, MarkersLandWhereWorldToScreenSays) {
  struct Case {
    const char* what;
    View v;
    std::vector<std::array<double, 3>> points;
  };
  const Case cases[] = {
      {"office",
       office_view(),
       {{320, -8, 256}, {400, -8, 256}, {240, -8, 300}, {350, 40, 200}, {200, -90, 330}}},
      {"office turned", office_view(35), {{250, 60, 256}, {200, 80, 230}, {300, 0, 290}}},
      {"mirrored",
       office_view(0, -16.0 / 9.0),
       {{320, -8, 256}, {400, -8, 256}, {240, -8, 300}, {350, 40, 200}}},
  };
  for (const Case& c : cases) {
    for (const auto& p : c.points) {
      Pixels px = frame(c.v, [&] { marker(c.v, p[0], p[1], p[2], 3, kRed); });
      auto want = game::world_to_screen(p[0], p[1], p[2], c.v.view, c.v.proj);
      double cx = 0, cy = 0;
      ASSERT_TRUE(centroid(px, kRed, cx, cy))
          << c.what << ": nothing drawn for " << p[0] << "," << p[1] << "," << p[2];
      EXPECT_NEAR(cx, want[0], 0.75) << c.what << " point " << p[0] << "," << p[1] << "," << p[2];
      EXPECT_NEAR(cy, want[1], 0.75) << c.what << " point " << p[0] << "," << p[1] << "," << p[2];
    }
  }
  // The picture's sense: +x on the left and +z up in the office view, +x on the right when mirrored.
  auto at = [&](const View& v, double x, double z) {
    double cx = 0, cy = 0;
    centroid(frame(v, [&] { marker(v, x, -8, z, 3, kRed); }), kRed, cx, cy);
    return std::array<double, 2>{cx, cy};
  };
  EXPECT_LT(at(office_view(), 420, 256)[0], 300);
  EXPECT_LT(at(office_view(), 320, 330)[1], 160);
  EXPECT_GT(at(office_view(0, -16.0 / 9.0), 420, 256)[0], 340);
  // The monitor's flat view: a 2D rectangle at depth 100 lands at its GUI position.
  View m = monitor_view();
  Pixels px = frame(m, [] {
    rt::gpu_set_depth(100);
    rt::draw_set_colour(kGreen);
    rt::draw_rectangle(700, 50, 703, 53, false);
    rt::gpu_reset_depth();
  });
  double cx = 0, cy = 0;
  ASSERT_TRUE(centroid(px, kGreen, cx, cy));
  auto want = game::world_to_screen(702, 52, 100, m.view, m.proj);
  EXPECT_NEAR(cx, want[0], 1e-9);
  EXPECT_NEAR(cy, want[1], 1e-9);
}

TEST_F(KitGl, TheBoxSeenFromInside) {
  rt::Texture front = solid(*harness, "front", kRed), left = solid(*harness, "left", kGreen);
  rt::Texture back = solid(*harness, "back", kWhite), right = solid(*harness, "right", kBlue);
  View o = office_view();
  // The office box: centre (320, 192), half sizes 288; floor 0, ceiling 512.
  Pixels p = frame(o, [&] {
    rt::gpu_set_ztestenable(true);
    rt::gpu_set_zwriteenable(true);
    game::draw_3d_square(32, -96, 608, -96, 32, 480, 608, 480, 512, 0, 1, 1, front, left, back, right);
    rt::gpu_set_ztestenable(false);
    rt::gpu_set_zwriteenable(false);
  });
  EXPECT_EQ(p.colour(320, 180), kRed) << "the -y side ahead";
  EXPECT_EQ(p.colour(2, 180), kGreen) << "the +x side on the left";
  EXPECT_EQ(p.colour(637, 180), kBlue) << "the -x side on the right";
  EXPECT_EQ(p.count(kWhite), 0) << "the back is behind the eye";
  Pixels turned = frame(office_view(180), [&] {
    game::draw_3d_square(32, -96, 608, -96, 32, 480, 608, 480, 512, 0, 1, 1, front, left, back, right);
  });
  EXPECT_EQ(turned.colour(320, 180), kWhite);
}

TEST_F(KitGl, SurfacesShowUprightAndUnmirroredOnTheFrontWall) {
  // Render targets are addressed top row first: a wall surface painted with the 2D calls shows its top
  // at the ceiling and its left on the left, with no mirroring by the painter.
  int wall = rt::surface_create(64, 64);
  Pixels p = frame(office_view(), [&] {
    rt::surface_set_target(wall);
    rt::draw_clear(kBlue);
    rt::draw_set_colour(kRed);
    rt::draw_rectangle(0, 0, 63, 31, false);  // top half red
    rt::draw_set_colour(kGreen);
    rt::draw_rectangle(0, 0, 15, 63, false);  // left quarter green
    rt::surface_reset_target();
    rt::Texture t = rt::surface_get_texture(wall);
    game::draw_3d_square(32, -96, 608, -96, 32, 480, 608, 480, 512, 0, 1, 1, t, rt::kNoTexture,
                         rt::kNoTexture, rt::kNoTexture);
  });
  EXPECT_EQ(p.colour(400, 100), kRed) << "upper part of the wall";
  EXPECT_EQ(p.colour(400, 260), kBlue) << "lower part of the wall";
  EXPECT_EQ(p.colour(60, 180), kGreen) << "the surface's left on the screen's left";
  EXPECT_EQ(p.colour(580, 100), kRed) << "and no green on the right";
  rt::surface_free(wall);
}

TEST_F(KitGl, RepeatedTextureOnABox) {
  // The front wall: left half red, right half blue, repeated three times; the other walls green.
  rt::Texture halves =
      texture(*harness, "halves", 8, 8, [](int x, int) { return rt::gfx::rgba(x < 4 ? kRed : kBlue); });
  rt::Texture green = solid(*harness, "green", kGreen);
  Pixels p = frame(office_view(), [&] {
    rt::gpu_set_texrepeat(true);
    game::draw_3d_square(32, -96, 608, -96, 32, 480, 608, 480, 512, 0, 3, 5, halves, green, green, green);
    rt::gpu_set_texrepeat(false);
  });
  std::vector<int> runs;
  for (int x = 0; x < 640; ++x)
    if (runs.empty() || p.colour(x, 180) != runs.back()) runs.push_back(p.colour(x, 180));
  EXPECT_EQ(runs, (std::vector<int>{kGreen, kRed, kBlue, kRed, kBlue, kRed, kBlue, kGreen}));
  // v never repeats: up the middle of the front wall the colour stays one from ceiling to floor.
  int top = -1, bottom = -1;
  for (int y = 0; y < 360; ++y)
    if (p.colour(330, y) == kRed || p.colour(330, y) == kBlue) {
      if (top < 0) top = y;
      bottom = y;
    }
  ASSERT_GE(top, 0);
  for (int y = top; y <= bottom; ++y) EXPECT_EQ(p.colour(330, y), p.colour(330, top)) << y;
}

TEST_F(KitGl, DepthWriteOffLeavesLaterGeometryVisible) {
  View o = office_view();
  auto scene = [&](bool write) {
    return frame(o, [&] {
      rt::gpu_set_ztestenable(true);
      rt::gpu_set_zwriteenable(write);
      marker(o, 320, 92, 256, 10, kRed);  // near
      rt::gpu_set_zwriteenable(true);
      marker(o, 320, -8, 256, 30, kBlue);  // far, drawn later
      rt::gpu_set_ztestenable(false);
      rt::gpu_set_zwriteenable(false);
    });
  };
  EXPECT_EQ(scene(true).colour(320, 180), kRed) << "the near quad's depth hides the far one";
  EXPECT_EQ(scene(false).colour(320, 180), kBlue) << "with depth writes off the far quad shows";
}

TEST_F(KitGl, TransparencyShadersLeaveHolesAndFade) {
  // A red texture with a clear hole in its middle.
  rt::Texture holed = texture(*harness, "holed", 8, 8, [](int x, int y) {
    return x >= 2 && x < 6 && y >= 2 && y < 6 ? 0u : rt::gfx::rgba(kRed);
  });
  View o = office_view();
  auto scene = [&](bool with_shader) {
    return frame(o, [&] {
      rt::gpu_set_ztestenable(true);
      rt::gpu_set_zwriteenable(true);
      if (with_shader) rt::shader_set(game::TransparencyShader);
      game::draw_3d_sign(360, 92, 280, 92, 296, 216, holed, 1, 1);  // near, the hole in front of the centre
      rt::shader_reset();
      marker(o, 320, -8, 256, 40, kBlue);  // far, drawn later
      rt::gpu_set_ztestenable(false);
      rt::gpu_set_zwriteenable(false);
    });
  };
  EXPECT_EQ(scene(true).colour(320, 180), kBlue) << "clear texels leave no depth";
  EXPECT_EQ(scene(false).colour(320, 180), 0) << "the default shader writes depth for clear texels";
  ASSERT_TRUE(rt::shader_is_compiled(game::TransparencyShaderAlpha));
  Pixels half = frame(o, [&] {
    rt::shader_set(game::TransparencyShaderAlpha);
    rt::shader_set_uniform_f(rt::shader_get_uniform(game::TransparencyShaderAlpha, "Alpha_Value"), 0.5);
    game::draw_3d_sign(360, 92, 280, 92, 296, 216, holed, 1, 1);
    rt::shader_reset();
  });
  EXPECT_NEAR(half.colour(240, 180) & 255, 128, 2);
  EXPECT_EQ(half.colour(320, 180), 0);
}

TEST_F(KitGl, BillboardsFaceTheCameraAndSpritesLieFlatAtTheirDepth) {
  auto frame_of = [](int c) { return gfxtest::image(8, 8, [c](int, int) { return rt::gfx::rgba(c); }); };
  int spr = gfxtest::make_sprite(harness->save_dir(), "board", {frame_of(kGreen)}, 4, 4);
  View o = office_view(20);
  Pixels p = frame(o, [&] {
    game::draw_billboard(spr, 0, 300, 20, 270, 2, 2);
    EXPECT_EQ(rt::shader_current(), -1) << "the default shader is back";
    EXPECT_EQ(rt::matrix_get(rt::matrix_world), rt::matrix_identity());
  });
  double cx = 0, cy = 0;
  ASSERT_TRUE(centroid(p, kGreen, cx, cy));
  auto want = game::world_to_screen(300, 20, 270, o.view, o.proj);
  EXPECT_NEAR(cx, want[0], 0.75);
  EXPECT_NEAR(cy, want[1], 0.75);
  // Facing the camera: as wide as it is high on the screen.
  int w = 0, h = 0;
  for (int x = 0; x < 640; ++x) w += p.colour(x, static_cast<int>(cy)) == kGreen;
  for (int y = 0; y < 360; ++y) h += p.colour(static_cast<int>(cx), y) == kGreen;
  EXPECT_NEAR(w, h, 1);
  EXPECT_GT(w, 10);

  // An instance's default drawing under a 3D view: its sprite lies flat in the plane z = its depth.
  View down{rt::matrix_build_lookat(200, 150, 600, 200, 150, 0, 0, -1, 0),
            rt::matrix_build_projection_perspective_fov(60, 16.0 / 9.0, 1, 32000)};
  int red = gfxtest::make_sprite(harness->save_dir(), "tile", {frame_of(kRed)});
  auto* near = rt::instance_create_depth<gfxtest::oGfxPlain>(150, 120, 300);
  near->sprite_index = red;
  near->image_xscale = near->image_yscale = 4;
  p = frame(down, [] {});
  ASSERT_TRUE(centroid(p, kRed, cx, cy));
  want = game::world_to_screen(150 + 16, 120 + 16, 300, down.view, down.proj);
  EXPECT_NEAR(cx, want[0], 0.75);
  EXPECT_NEAR(cy, want[1], 0.75);
  int at_300 = p.count(kRed);
  near->depth = 0;
  p = frame(down, [] {});
  EXPECT_LT(p.count(kRed) * 3, at_300) << "twice as far away, a quarter of the size";
  ASSERT_TRUE(centroid(p, kRed, cx, cy));
  want = game::world_to_screen(166, 136, 0, down.view, down.proj);
  EXPECT_NEAR(cx, want[0], 0.75);
  EXPECT_NEAR(cy, want[1], 0.75);
}
