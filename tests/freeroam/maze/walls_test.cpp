// The wall blocks: the footprint fixed at creation, the sides each type submits (heights, crops, repeats,
// left-out faces) and which collision set each belongs to.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "foundation/block_script.h"
#include "freeroam/maze/maze_wall.h"
#include "freeroam/maze/doors.h"
#include "freeroam/maze/partial_walls.h"
#include "freeroam/maze/shelf_board.h"
#include "freeroam/maze/upright_pictures.h"
#include "freeroam/maze/vent_duct.h"
#include "freeroam/maze/wall_blocks.h"
#include "frontend/diorama/diorama_textures.h"
#include "maze_fixture.h"
#include "office/props/office_props.h"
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

// The sides of one block as the frame submitted them: each face's texture (kNoTexture when left out), its
// z and v range and the u it runs to, in the kit's order north, east, south, west.
struct Face {
  rt::Texture tex = rt::kNoTexture;
  double z_top = 0, z_bottom = 0, v_top = 0, v_bottom = 0, u_end = 0;
};

// Reads the faces of the block at the footprint's corners from the recorded submits: a face is the buffer
// whose first vertex stands at its u-0 corner and whose second at its far corner.
std::array<Face, 4> faces_of(const game::BlockCorners& c, double z_top) {
  const double ends[4][4] = {
      {c.x2, c.y2, c.x1, c.y1}, {c.x4, c.y4, c.x2, c.y2}, {c.x4, c.y4, c.x3, c.y3}, {c.x1, c.y1, c.x3, c.y3}};
  std::array<Face, 4> out;
  for (const auto& r : rt::gfx::recorded_submits()) {
    if (r.vertices.size() != 6) continue;
    const auto& a = r.vertices[0];
    const auto& b = r.vertices[1];
    if (a.z != z_top) continue;
    for (int f = 0; f < 4; ++f)
      if (a.x == ends[f][0] && a.y == ends[f][1] && b.x == ends[f][2] && b.y == ends[f][3] && a.u == 0)
        out[f] = {r.tex, a.z, b.z, a.v, b.v, b.u};
  }
  return out;
}

TEST_F(MazeTest, EachBlockDrawsItsSidesAtItsHeightsWithItsTexturesAndRepeats) {
  const rt::Texture wall = tex(game::sMazeWall), dark = tex(game::sMazeTex_Ceiling),
                    cloth = tex(game::sMazeTex_TableCloth), wood = tex(game::sMazeTex_Wood),
                    desk = tex(game::sMazeTex_OfficeTable), shelf = tex(game::sMazeTex_ShelfWall),
                    vent = tex(game::sMazeTex_Vent), none = rt::kNoTexture;
  struct Case {
    const char* type;
    double sx, sy;
    double z_top, depth;
    rt::Texture tex[4];
    double u_end[4];
  } cases[] = {
      {"oMazeWall", 2, 3, 128, 128, {wall, wall, wall, wall}, {2, 3, 2, 3}},
      {"oMazeWall_Dark", 1, 2, 128, 128, {dark, dark, dark, dark}, {1, 2, 1, 2}},
      {"oMazeWall_Table", 2, 1, 32, 32, {cloth, cloth, cloth, cloth}, {2, 1, 2, 1}},
      {"oMazeWall_Stage", 4, 2, 32, 32, {wood, wood, wood, wood}, {4, 2, 4, 2}},
      // Once across the long faces at scale 3, the ends in the dark texture.
      {"oMazeWall_OfficeTable", 3, 1, 32, 32, {desk, dark, desk, dark}, {1, 1, 1, 1}},
      {"oMazeWall_Shelf", 2, 1, 56, 56, {shelf, shelf, shelf, shelf}, {4, 2, 4, 2}},
      // A duct along y shows only its east and west faces, one along x only north and south, a square one all.
      {"oMazeWall_Vent", 1, 3, 32, 32, {none, vent, none, vent}, {0, 3, 0, 3}},
      {"oMazeWall_Vent", 3, 1, 32, 32, {vent, none, vent, none}, {3, 0, 3, 0}},
      {"oMazeWall_Vent", 2, 2, 32, 32, {vent, vent, vent, vent}, {2, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.sx) + "x" + std::to_string(c.sy));
    rt::TypeInfo* type = rt::find_type(c.type);
    ASSERT_NE(type, nullptr);
    std::function<void(rt::Instance*)> pre = [&](rt::Instance* i) {
      i->image_xscale = c.sx;
      i->image_yscale = c.sy;
    };
    rt::Instance* inst = rt::World::get().create(*type, 400, 300, 0, -1, nullptr, &pre);
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(inst->depth, c.depth);
    record_frame();
    game::BlockCorners corners{400 - 16 * c.sx, 300 - 16 * c.sy, 400 + 16 * c.sx, 300 - 16 * c.sy,
                               400 - 16 * c.sx, 300 + 16 * c.sy, 400 + 16 * c.sx, 300 + 16 * c.sy};
    const std::array<Face, 4> f = faces_of(corners, c.z_top);
    for (int k = 0; k < 4; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(f[k].tex, c.tex[k]);
      if (c.tex[k] == none) continue;
      EXPECT_EQ(f[k].z_bottom, 0);
      EXPECT_EQ(f[k].v_top, 0);
      EXPECT_EQ(f[k].v_bottom, 1);
      EXPECT_DOUBLE_EQ(f[k].u_end, c.u_end[k]);
    }
    rt::instance_destroy(inst);
  }
}

TEST_F(MazeTest, AHangingWallOverALowWallOfTheSameHeightShowsTheWallTextureExactlyOnceFromFloorToCeiling) {
  for (double height : {64.0, 40.0}) {
    SCOPED_TRACE(height);
    auto* hanging = place<oMazeWall_Partial>(100, 100);
    auto* low = place<game::oMazeWall_PartialBottom>(100, 100);
    hanging->Height = low->Height = height;
    record_frame();
    const auto s = submits_of(tex(game::sMazeWall));
    ASSERT_EQ(s.size(), 8u);
    // Along every face, the hanging wall's v meets the low wall's at Height, and together they run 0 to 1
    // with v = (128 - z) / 128 at every vertex.
    double v_min = 1, v_max = 0;
    for (const auto& r : s)
      for (const auto& v : r.vertices) {
        EXPECT_DOUBLE_EQ(v.v, (128 - v.z) / 128) << v.z;
        v_min = std::min(v_min, v.v);
        v_max = std::max(v_max, v.v);
      }
    EXPECT_EQ(v_min, 0);
    EXPECT_EQ(v_max, 1);
    EXPECT_EQ(hanging->depth, height);
    EXPECT_EQ(low->depth, height);
    rt::instance_destroy(hanging);
    rt::instance_destroy(low);
  }
}

TEST_F(MazeTest, AWindowWallLeavesItsOpeningBetweenTheSillAndTheLintel) {
  place<game::oMazeWall_Window>(0, 0, 2, 1);
  record_frame();
  const auto lower = submits_of(tex(game::sMazeTex_WallBottom)), upper = submits_of(tex(game::sMazeTex_WallTop));
  ASSERT_EQ(lower.size(), 4u);
  ASSERT_EQ(upper.size(), 4u);
  for (const auto& r : lower)
    for (const auto& v : r.vertices) EXPECT_EQ(v.z, v.v == 0 ? 32 : 0);
  for (const auto& r : upper)
    for (const auto& v : r.vertices) EXPECT_EQ(v.z, v.v == 0 ? 128 : 96);
  EXPECT_EQ(rt::instance_first<game::oMazeWall_Window>()->depth, 32);
}

TEST_F(MazeTest, AShelfBoardIsAnEightUnitSlabUnderItsTopWithADarkUnderside) {
  auto* board = place<game::oMazeShelf>(50, 60, 2, 1, 0, [](game::oMazeShelf* b) { b->Height = 40; });
  record_frame();
  EXPECT_EQ(board->depth, 40);
  const auto sides = submits_of(tex(game::sMazeTex_Shelf));
  ASSERT_EQ(sides.size(), 4u);
  for (const auto& v : sides[0].vertices) EXPECT_EQ(v.z, v.v == 0 ? 40 : 32);
  const auto under = submits_of(tex(game::sMazeTex_Ceiling));
  ASSERT_EQ(under.size(), 1u);
  const auto& u = under[0].vertices;
  ASSERT_EQ(u.size(), 6u);
  // North-west, north-east, south-west, north-east, south-west, south-east, stretched once.
  const double xs[6] = {18, 82, 18, 82, 18, 82}, ys[6] = {44, 44, 76, 44, 76, 76};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(u[k].x, xs[k]);
    EXPECT_EQ(u[k].y, ys[k]);
    EXPECT_EQ(u[k].z, 32);
    EXPECT_EQ(u[k].u, xs[k] == 82 ? 1 : 0);
    EXPECT_EQ(u[k].v, ys[k] == 76 ? 1 : 0);
  }
  EXPECT_EQ(board->sprite_index, game::sMazeTex_Ceiling);
}

// ---- Collision sets ----

TEST_F(MazeTest, ACrouchingGuardPassesUnderAHangingWallAndAlongADuctButNeverThroughLowWallsBoardsOrLockedDoors) {
  // The guard's box stands in each obstacle; upright it tests the whole wall set, crouched only oMazeWall.
  struct Case {
    const char* type;
    bool bars_crouched;
  } cases[] = {
      {"oMazeWall_Partial", false},   {"oMazeWall_Vent", false},     {"oMazeWall", true},
      {"oMazeWall_PartialBottom", true}, {"oMazeWall_Flat", true},   {"oMazeDoor_Unmoving", true},
      {"oMazeWall_Invisible", true},  {"oMazeWall_VentSeal", true},  {"oMazeWall_Table", true},
      {"oMazeWall_Window", true},     {"oMazeWall_Flat_Loop", true},
  };
  auto* guard = guard_at(-500, -500);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    rt::TypeInfo* type = rt::find_type(c.type);
    ASSERT_NE(type, nullptr);
    rt::Instance* obstacle = rt::World::get().create(*type, 200, 200, 0, -1, nullptr, nullptr);
    if (auto* f = dynamic_cast<game::oMazeWall_Flat*>(obstacle)) f->Sprite = static_cast<int>(game::sMazeDecor_Boards);
    // The vent seal bars its vent once the Dazuvodezo has been roused: here it stands away.
    const double at_x = obstacle->is<game::oMazeWall_VentSeal>() ? -32 : 200;
    record_frame();
    EXPECT_TRUE(rt::place_meeting(*guard, at_x, at_x, game::oMazeWallParent::static_type())) << "upright";
    EXPECT_EQ(rt::place_meeting(*guard, at_x, at_x, oMazeWall::static_type()), c.bars_crouched) << "crouched";
    rt::instance_destroy(obstacle);
  }
  // The swinging door and the pictures of decoration are in no collision set.
  for (const rt::TypeInfo* t : {&game::oMazeDoor::static_type(), &game::oMazeSign::static_type()})
    EXPECT_FALSE(t->is_a(&game::oMazeWallParent::static_type())) << t->name;
  EXPECT_TRUE(oMazeWall::static_type().is_a(&game::oMazeWallParent::static_type()));
}

TEST_F(MazeTest, AHiddenWallStillBars) {
  auto* w = place<oMazeWall>(200, 200);
  w->InZone = false;
  w->apply_visibility();
  EXPECT_FALSE(w->visible);
  EXPECT_TRUE(rt::place_meeting(*guard_at(0, 0), 200, 200, oMazeWall::static_type()));
}

}  // namespace
}  // namespace mazetest
