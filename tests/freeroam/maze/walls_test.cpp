// The wall blocks: the footprint fixed at creation, the sides each type submits (heights, crops, repeats,
// left-out faces) and which collision set each belongs to.
#include <cmath>

#include "foundation/block_script.h"
#include "freeroam/maze/maze_wall.h"
#include "freeroam/maze/partial_walls.h"
#include "maze_fixture.h"
#include "office/props/garlands.h"
#include "runtime/collision.h"

namespace mazetest {
namespace {

using game::oMazeWall;
using game::oMazeWall_Partial;

TEST_F(MazeTest, ABlocksFootprintIsItsScaledSquareCentredOnItsPlaceAndItsCollisionShapeMatches) {
  oMazeWall* w = place<oMazeWall>(100, 200, 2, 3);
  EXPECT_EQ(w->ObjectWidth, 32);
  EXPECT_EQ(w->ObjectHeight, 48);
  const double expect[8] = {68, 152, 132, 152, 68, 248, 132, 248};
  const double got[8] = {w->x1, w->y1, w->x2, w->y2, w->x3, w->y3, w->x4, w->y4};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(got[k], expect[k]) << k;
  EXPECT_EQ(w->depth, 128);
  EXPECT_EQ(rt::bbox_left(*w), 68);
  EXPECT_EQ(rt::bbox_right(*w), 132);
  EXPECT_EQ(rt::bbox_top(*w), 152);
  EXPECT_EQ(rt::bbox_bottom(*w), 248);
  // Moved or rescaled later, the corners stay those it was created with.
  w->image_xscale = 5;
  w->x = 0;
  record_frame();
  EXPECT_EQ(w->x1, 68);
}

TEST_F(MazeTest, APlainWallShowsTheWallTextureOnFourSidesFromTheFloorToTheCeilingOncePer32Units) {
  place<oMazeWall>(100, 200, 2, 3);
  record_frame();
  const auto s = submits_of(tex(game::sMazeWall));
  ASSERT_EQ(s.size(), 4u);
  // North, east, south, west; u runs to the scale along the face.
  const double u_end[4] = {2, 3, 2, 3};
  for (size_t f = 0; f < 4; ++f) {
    SCOPED_TRACE(f);
    ASSERT_EQ(s[f].vertices.size(), 6u);
    EXPECT_EQ(s[f].shader, static_cast<int>(game::TransparencyShader));
    for (const auto& v : s[f].vertices) {
      EXPECT_EQ(v.z, v.v == 0 ? 128 : 0);
      EXPECT_TRUE(v.u == 0 || v.u == u_end[f]) << v.u;
    }
  }
  // The north face runs from the north-east corner (u 0) to the north-west one.
  EXPECT_EQ(s[0].vertices[0].x, 132);
  EXPECT_EQ(s[0].vertices[0].y, 152);
  EXPECT_EQ(s[0].vertices[1].x, 68);
}

TEST_F(MazeTest, AHangingWallCropsTheTextureFromTheCeilingDownToItsHeightAndFollowsAChangedHeight) {
  oMazeWall_Partial* w = place<oMazeWall_Partial>(0, 0);
  EXPECT_EQ(w->Height, 64);
  record_frame();
  auto s = submits_of(tex(game::sMazeWall));
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(w->depth, 64);
  for (const auto& v : s[0].vertices) EXPECT_EQ(v.v, v.z == 128 ? 0 : 0.5) << v.z;
  w->Height = 96;
  record_frame();
  s = submits_of(tex(game::sMazeWall));
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(w->depth, 96);
  for (const auto& v : s[2].vertices) {
    EXPECT_TRUE(v.z == 128 || v.z == 96) << v.z;
    EXPECT_EQ(v.v, v.z == 128 ? 0 : 0.25) << v.z;
  }
}

TEST_F(MazeTest, TheHangingWallBarsOnlyAnUprightGuardWhileThePlainWallBarsBoth) {
  const rt::TypeInfo& upright = game::oMazeWallParent::static_type();
  const rt::TypeInfo& crouched = oMazeWall::static_type();
  EXPECT_TRUE(oMazeWall_Partial::static_type().is_a(&upright));
  EXPECT_FALSE(oMazeWall_Partial::static_type().is_a(&crouched));
  EXPECT_TRUE(crouched.is_a(&upright));
  EXPECT_TRUE(upright.is_a(&game::oMaze_Object::static_type()));
}

}  // namespace
}  // namespace mazetest
