// The runtime's 3D: matrix builders in the 16-number layout, vertex buffers and their primitive kinds,
// depth tests on the application surface (which has a depth buffer) and on surfaces with and without one.
#include <cmath>

#include "gfx_fixture.h"
#include "runtime/gfx/matrix.h"
#include "runtime/gfx/vertex.h"

using namespace gfxtest;

namespace {

constexpr int kRed = 0x0000FF, kBlue = 0xFF0000;

std::array<double, 3> apply(const rt::Matrix& m, double x, double y, double z) {
  return rt::matrix_transform_vertex(m, x, y, z);
}

void expect_near(const std::array<double, 3>& a, const std::array<double, 3>& b, const char* what) {
  for (int k = 0; k < 3; ++k)
    EXPECT_NEAR(a[static_cast<size_t>(k)], b[static_cast<size_t>(k)], 1e-9) << what << " [" << k << "]";
}

int fill(int kind, const std::vector<std::array<double, 2>>& points, int colour) {
  int buf = rt::vertex_create_buffer();
  rt::vertex_begin(buf, 0);
  for (const auto& p : points) {
    rt::vertex_position(buf, p[0], p[1]);
    rt::vertex_colour(buf, colour, 1);
  }
  rt::vertex_end(buf);
  (void)kind;
  return buf;
}

}  // namespace

TEST(GfxMatrix, LayoutAndBuilders) {
  // A look-at: sideways axis in 0, 4, 8, vertical in 1, 5, 9, forward in 2, 6, 10, the eye's negated
  // projections in 12, 13, 14.
  rt::Matrix v = rt::matrix_build_lookat(10, 20, 30, 10, 20 - 5, 30, 0, 0, -1);
  expect_near(apply(v, 10, 20, 30), {0, 0, 0}, "the eye is the origin");
  expect_near(apply(v, 10, 10, 30), {0, 0, 10}, "forward distances are positive");
  expect_near(apply(v, 11, 20, 30), {-1, 0, 0}, "+x lies to the view's left");
  expect_near(apply(v, 10, 20, 31), {0, -1, 0}, "+z against the vertical axis, which points down the screen");
  EXPECT_DOUBLE_EQ(v[15], 1);

  rt::Matrix p = rt::matrix_build_projection_perspective_fov(90, 2, 1, 100);
  EXPECT_NEAR(p[0], 0.5, 1e-12);
  EXPECT_NEAR(p[5], -1, 1e-12);
  EXPECT_EQ(p[11], 1);
  EXPECT_EQ(p[15], 0) << "perspective";
  EXPECT_NEAR(rt::matrix_build_projection_perspective_fov(90, -2, 1, 100)[0], -0.5, 1e-12) << "mirrored";
  rt::Matrix o = rt::matrix_build_projection_ortho(640, 360, 1, 1000);
  EXPECT_NEAR(o[0], 2.0 / 640, 1e-12);
  EXPECT_NEAR(o[5], -2.0 / 360, 1e-12);
  EXPECT_EQ(o[15], 1) << "orthographic";

  // Scale, then turn, then move; a turn about z goes as image_angle does on a y-down screen.
  rt::Matrix b = rt::matrix_build(100, 200, 300, 0, 0, 90, 2, 3, 4);
  expect_near(apply(b, 1, 0, 0), {100, 198, 300}, "x scaled by 2 and turned toward -y");
  expect_near(apply(b, 0, 0, 1), {100, 200, 304}, "z scaled by 4");
  expect_near(apply(rt::matrix_build(0, 0, 0, 90, 0, 0, 1, 1, 1), 0, 1, 0), {0, 0, -1},
              "about x, +y toward -z");
  expect_near(apply(rt::matrix_build(0, 0, 0, 0, 90, 0, 1, 1, 1), 0, 0, 1), {-1, 0, 0},
              "about y, +z toward -x");
  // matrix_multiply(a, b) applies a first.
  rt::Matrix move = rt::matrix_build(5, 0, 0, 0, 0, 0, 1, 1, 1),
             scale = rt::matrix_build(0, 0, 0, 0, 0, 0, 2, 2, 2);
  expect_near(apply(rt::matrix_multiply(move, scale), 1, 0, 0), {12, 0, 0}, "move, then scale");
  expect_near(apply(rt::matrix_multiply(scale, move), 1, 0, 0), {7, 0, 0}, "scale, then move");
  expect_near(apply(rt::matrix_multiply(b, rt::matrix_identity()), 1, 2, 3), apply(b, 1, 2, 3), "identity");
  // An up vector along the view still gives a view.
  rt::Matrix straight = rt::matrix_build_lookat(0, 0, 10, 0, 0, 0, 0, 0, 1);
  expect_near(apply(straight, 0, 0, 0), {0, 0, 10}, "looking down");
}

TEST_F(NullDrawTest, MatricesSetAndReadBack) {
  rt::Matrix v = rt::matrix_build_lookat(1, 2, 3, 4, 5, 6, 0, 0, -1);
  rt::Matrix w = rt::matrix_build(7, 8, 9, 0, 0, 0, 1, 1, 1);
  rt::matrix_set(rt::matrix_view, v);
  rt::matrix_set(rt::matrix_world, w);
  EXPECT_EQ(rt::matrix_get(rt::matrix_view), v);
  EXPECT_EQ(rt::matrix_get(rt::matrix_world), w);
  rt::matrix_set(rt::matrix_world, rt::matrix_identity());
  // Each frame's world phase starts from the room's 2D camera.
  harness->run(1);
  rt::Matrix seen{};
  draw_frame([&] { seen = rt::matrix_get(rt::matrix_view); });
  EXPECT_NE(seen, v);
  EXPECT_EQ(rt::matrix_transform_vertex(seen, 320, 180, 0)[0], 0) << "centred on the view";
}

TEST_F(NullDrawTest, VertexBuffersByPrimitiveKind) {
  rt::gfx::record_submits(true);
  rt::gfx::clear_recorded_submits();
  int buf = fill(rt::pr_trianglestrip, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, kRed);
  EXPECT_EQ(rt::vertex_get_number(buf), 4);
  rt::vertex_submit(buf, rt::pr_trianglestrip, rt::kNoTexture);
  rt::vertex_colour(buf, kBlue, 1);  // changes the last vertex
  rt::vertex_submit(buf, rt::pr_trianglefan, 5);
  rt::vertex_delete_buffer(buf);
  rt::vertex_submit(buf, rt::pr_trianglelist, rt::kNoTexture);  // deleted: nothing, no crash
  const auto& subs = rt::gfx::recorded_submits();
  ASSERT_EQ(subs.size(), 2u);
  EXPECT_EQ(subs[0].kind, rt::pr_trianglestrip);
  EXPECT_EQ(subs[0].vertices.size(), 4u);
  EXPECT_EQ(subs[0].vertices[3].colour, kRed);
  EXPECT_EQ(subs[1].tex, 5);
  EXPECT_EQ(subs[1].vertices[3].colour, kBlue);
  EXPECT_DOUBLE_EQ(subs[1].vertices[3].x, 1);
  EXPECT_DOUBLE_EQ(subs[1].vertices[0].z, 0);
  int fresh = rt::vertex_create_buffer();
  rt::vertex_begin(fresh, 0);
  rt::vertex_texcoord(fresh, 1, 1);  // before any position: reported, ignored
  EXPECT_EQ(rt::vertex_get_number(fresh), 0);
  rt::vertex_delete_buffer(fresh);
  rt::gfx::record_submits(false);
}

TEST_F(DrawTest, PrimitiveKindsOnPixels) {
  draw_frame([] {
    rt::matrix_set(rt::matrix_world, rt::matrix_identity());
    // A strip and a fan covering 10x10 squares, a line strip along a row.
    int strip = fill(rt::pr_trianglestrip, {{0, 0}, {10, 0}, {0, 10}, {10, 10}}, kRed);
    rt::vertex_submit(strip, rt::pr_trianglestrip, rt::kNoTexture);
    rt::vertex_delete_buffer(strip);
    int fan = fill(rt::pr_trianglefan, {{20, 0}, {30, 0}, {30, 10}, {20, 10}}, kBlue);
    rt::vertex_submit(fan, rt::pr_trianglefan, rt::kNoTexture);
    rt::vertex_delete_buffer(fan);
    int list =
        fill(rt::pr_trianglelist, {{40, 0}, {50, 0}, {50, 10}, {45, 5}}, kRed);  // the 4th is left over
    rt::vertex_submit(list, rt::pr_trianglelist, rt::kNoTexture);
    rt::vertex_delete_buffer(list);
  });
  Pixels p = app();
  int triangle = p.count(kRed) - 100;  // half of a 10x10 square, give or take its diagonal
  EXPECT_GE(triangle, 45);
  EXPECT_LE(triangle, 55);
  EXPECT_EQ(p.colour(48, 2), kRed);
  EXPECT_EQ(p.count(kBlue), 100);
  EXPECT_EQ(p.colour(49, 1), kRed);
  EXPECT_EQ(p.colour(41, 8), 0);
}

TEST_F(DrawTest, DepthTestOnTheWorldAndOnSurfacesWithADepthBuffer) {
  // A perspective camera looking along -y; a near red quad drawn after a far blue one still covers it
  // where depth testing is on and the target has a depth buffer.
  rt::Matrix view = rt::matrix_build_lookat(0, 0, 0, 0, -1, 0, 0, 0, -1);
  rt::Matrix proj = rt::matrix_build_projection_perspective_fov(60, 16.0 / 9.0, 1, 1000);
  auto quad = [](double y, double s, int colour) {
    int buf = rt::vertex_create_buffer();
    rt::vertex_begin(buf, 0);
    for (auto [a, b] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}}) {
      rt::vertex_position_3d(buf, a * s, y, b * s);
      rt::vertex_colour(buf, colour, 1);
    }
    rt::vertex_end(buf);
    rt::vertex_submit(buf, rt::pr_trianglelist, rt::kNoTexture);
    rt::vertex_delete_buffer(buf);
  };
  auto scene = [&](bool ztest) {
    rt::gpu_set_ztestenable(ztest);
    rt::gpu_set_zwriteenable(ztest);
    rt::matrix_set(rt::matrix_view, view);
    rt::matrix_set(rt::matrix_projection, proj);
    quad(-10, 1, kRed);     // near, drawn first
    quad(-100, 50, kBlue);  // far and big, drawn later
    rt::gpu_set_ztestenable(false);
    rt::gpu_set_zwriteenable(false);
  };
  draw_frame([&] { scene(true); });
  EXPECT_EQ(app().colour(320, 180), kRed);
  draw_frame([&] { scene(false); });
  EXPECT_EQ(app().colour(320, 180), kBlue) << "without the test the later quad covers";

  rt::surface_depth_disable(false);
  int deep = rt::surface_create(64, 36);
  rt::surface_depth_disable(true);
  int flat = rt::surface_create(64, 36);
  EXPECT_TRUE(rt::surface_get_depth_disable());
  draw_frame([&] {
    for (int s : {deep, flat}) {
      rt::surface_set_target(s);
      rt::draw_clear(0);
      scene(true);
      rt::surface_reset_target();
    }
  });
  EXPECT_EQ(read_surface(deep).colour(32, 18), kRed);
  EXPECT_EQ(read_surface(flat).colour(32, 18), kBlue) << "a 2D surface has no depth to test against";
}
