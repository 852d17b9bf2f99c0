// The garlands: the strip built segment by segment (vertex order, heights, texture halves), as the room
// dresses its two garlands and as the buffers submitted in a frame show them; the hanging variant's
// taller strip and scrolling pattern.
#include "office/props/props_fixture.h"
#include "runtime/gfx/sprite_registry.h"

namespace propstest {
namespace {

using game::GarlandVertex;

TEST(GarlandStrip, EachHalfUnitOfScaleIsASegmentOfSixVerticesInTheStripsOrder) {
  struct Case {
    // The segment count is twice the scale, rounded up: 4.5 gives 9, and 0.25 still gives one
    // whole segment, while 0 gives no vertices at all.
    double n;
    size_t segments;
  } cases[] = {{3, 6}, {4.5, 9}, {1, 2}, {0.5, 1}, {0.25, 1}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(game::garland_vertices(0, 0, 300, 0, c.n, 448, 88, 16, 0).size(), 6 * c.segments);
  }
  // Segment k of three units runs from k/6 to (k + 1)/6 of the way, top corners at the sagging line.
  const std::vector<GarlandVertex> v = game::garland_vertices(100, 50, 400, 50, 3, 448, 88, 16, 0);
  for (size_t k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const double r1 = k / 6.0, r2 = (k + 1) / 6.0;
    // The sag is half a sine wave, zero at both ends and deepest in the middle: at r = 0.5 the top
    // is at 448 - 88 = 360. The bottom edge follows 16 below the top throughout.
    const double t1 = 448 - std::sin(r1 * M_PI) * 88, t2 = 448 - std::sin(r2 * M_PI) * 88;
    // Even segments use the left half of the texture and odd ones the right half, so the whole
    // picture repeats once per unit of scale.
    const double x1 = 100 + 300 * r1, x2 = 100 + 300 * r2, u1 = (k % 2) / 2.0, u2 = u1 + 0.5;
    // Two triangles share the diagonal from the segment's top start to its bottom end; v is 0 on
    // the top edge and 1 on the bottom one.
    const GarlandVertex expect[6] = {{x1, 50, t1, u1, 0}, {x2, 50, t2 - 16, u2, 1}, {x1, 50, t1 - 16, u1, 1},
                                     {x1, 50, t1, u1, 0}, {x2, 50, t2 - 16, u2, 1}, {x2, 50, t2, u2, 0}};
    for (int i = 0; i < 6; ++i) {
      const GarlandVertex& g = v[k * 6 + static_cast<size_t>(i)];
      EXPECT_NEAR(g.x, expect[i].x, 1e-9);
      EXPECT_NEAR(g.y, expect[i].y, 1e-9);
      EXPECT_NEAR(g.z, expect[i].z, 1e-9);
      EXPECT_EQ(g.u, expect[i].u);
      EXPECT_EQ(g.v, expect[i].v);
    }
  }
}

// With a valley of 0 the sine term vanishes, leaving just two heights, 300 and 300 - 32 = 268. The
// last argument shifts the texture and must not affect the shape.
TEST(GarlandStrip, WithoutAValleyItIsAStraightStripAtItsHeight) {
  for (const GarlandVertex& g : game::garland_vertices(0, 0, 0, 200, 2, 300, 0, 32, 0.25))
    EXPECT_TRUE(g.z == 300 || g.z == 268) << g.z;
}

TEST_F(PropsTest, TheRoomHangsTwoStarLinesThatSagFromUnderTheCeiling) {
  start();
  std::vector<game::oTitle_HangingDecor_Office*> garlands =
      rt::instances_of<game::oTitle_HangingDecor_Office>();
  ASSERT_EQ(garlands.size(), 2u);
  const rt::Texture stars = rt::sprite_get_texture(game::sTitleTex_StarLine, 0);
  record_frame();
  std::vector<rt::gfx::SubmitRecord> s = submits_of(stars);
  ASSERT_EQ(s.size(), 2u) << "one buffer each";
  for (size_t k = 0; k < 2; ++k) {
    const game::oTitle_HangingDecor_Office& g = *garlands[k];
    EXPECT_EQ(g.Height, 448);
    EXPECT_EQ(g.ValleyHeight, 88);
    EXPECT_EQ(g.Sprite, game::sTitleTex_StarLine);
    EXPECT_FALSE(g.FacePlayer);
    const auto& v = s[k].vertices;
    EXPECT_EQ(s[k].kind, rt::pr_trianglelist);
    ASSERT_EQ(v.size(), 6 * static_cast<size_t>(2 * g.image_xscale));
    // Ends 64 under the ceiling, the middle of the strip's top at 360, all inside the box.
    double top_min = 1e9, top_max = -1e9, x_min = 1e9, x_max = -1e9;
    for (const auto& p : v) {
      // Only vertices with v = 0 lie on the top edge; the bottom ones would drag the minimum down
      // by the strip's thickness.
      if (p.v == 0) top_min = std::min(top_min, p.z), top_max = std::max(top_max, p.z);
      x_min = std::min(x_min, p.x);
      x_max = std::max(x_max, p.x);
      EXPECT_GT(p.y, game::kPlaneFront);
    }
    EXPECT_NEAR(top_max, 448, 1e-3);
    EXPECT_GT(top_min, 360 - 1e-3);
    // The lowest vertex reaches 360 only if a segment boundary falls in the middle. With an odd
    // count it stays a little higher, for nine segments at 448 - 88 * sin(80 degrees), about
    // 361.3.
    EXPECT_LT(top_min, 362);
    EXPECT_NEAR(x_max - x_min, rt::sprite_get_width(g.sprite_index) * g.image_xscale, 1e-3);
    EXPECT_GE(x_min, game::kPlaneRight);
    EXPECT_LE(x_max, game::kPlaneLeft);
  }
}

TEST_F(PropsTest, AGarlandWithoutAValleyIsDrawnStraight) {
  start();
  auto* g = rt::instances_of<game::oTitle_HangingDecor_Office>()[0];
  g->ValleyHeight = 0;
  // Three units of scale make six segments and so the 36 vertices expected below.
  g->image_xscale = 3;
  g->image_angle = 90;  // along the plan's -y
  record_frame();
  std::vector<rt::gfx::SubmitRecord> s = submits_of(rt::sprite_get_texture(game::sTitleTex_StarLine, 0));
  ASSERT_EQ(s.size(), 2u);
  const auto& v = s[0].vertices;
  ASSERT_EQ(v.size(), 36u);
  for (const auto& p : v) {
    EXPECT_EQ(p.z, p.v == 0 ? 448 : 432);
    EXPECT_NEAR(p.x, g->x, 1e-3);
  }
  // The strip is centred on its instance, so at a scale of 3 its first end lies one and a half
  // sprite widths away, on the +y side, and the rest runs toward -y.
  EXPECT_NEAR(v.front().y, g->y + rt::sprite_get_width(g->sprite_index) * 1.5, 1e-3);
}

TEST_F(PropsTest, TheHangingGarlandIsTallerAndItsPatternScrolls) {
  start();
  auto* g = rt::instance_create_layer<game::oTitle_HangingDecor_Office_Salvage>(300, 100, "Room");
  g->image_xscale = 2;
  EXPECT_EQ(g->Sprite, game::sMazeWall);
  EXPECT_EQ(g->Height, 128);
  EXPECT_EQ(g->ValleyHeight, 32);
  const rt::Texture wall = rt::sprite_get_texture(game::sMazeWall, 0);
  // At 0.05 a frame, 25 frames scroll the pattern by 1.25, so the offset wraps past 1 at least
  // once wherever it starts.
  for (int frame = 0; frame < 25; ++frame) {
    // The offset is read before the frame because the buffer is built with this value and the
    // advance shows only afterwards.
    const double offset = g->TexOffset;
    record_frame();
    std::vector<rt::gfx::SubmitRecord> s = submits_of(wall);
    ASSERT_EQ(s.size(), 1u);
    const auto& v = s[0].vertices;
    ASSERT_EQ(v.size(), 24u);
    // Vertices 0 and 2 are the top and bottom corners at the same end of the first segment, so
    // their difference is the strip's thickness. Vertex 6 starts the second segment, half a
    // texture further along.
    EXPECT_EQ(v[0].z - v[2].z, 32);
    EXPECT_NEAR(v[0].u, offset, 1e-6);
    EXPECT_NEAR(v[6].u, offset + 0.5, 1e-6);
    EXPECT_NEAR(g->TexOffset, std::fmod(offset + 0.05, 1.0), 1e-9);
    EXPECT_LT(g->TexOffset, 1);
  }
  // Dressing the room's garlands leaves the hanging one alone.
  game::dress_office_garlands();
  EXPECT_EQ(g->Height, 128);
}

}  // namespace
}  // namespace propstest
