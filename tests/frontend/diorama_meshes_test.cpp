// The diorama's meshes as submitted: texture repeats that follow the scales, the wall's band of its
// texture, the door's thirds, the divider's faces beside benches, the shelf that ignores its angle, the
// bench that a quarter turn makes deeper, the window's heights, the stage's and the cabinet's buffers,
// and every prop's budget of triangles.
#include <cmath>

#include "diorama_support.h"
#include "runtime/gfx/sprite_registry.h"

namespace dioramatest {
namespace {

using namespace game;

// The table is placed at (200, 300) with scales 2 and 1. Its unscaled top is 32 by 32, so it spans
// x 200 ± 32 and y 300 ± 16. A mesh that scaled its vertices but kept u at 0 to 1 would pass the
// position checks and stretch the confetti, so the repeats are checked apart.
TEST_F(DioramaTest, ATableRepeatsItsConfettiAndClothWithItsScales) {
  place("oTitle_Table", 200, 300, 0, 2, 1);
  enter();
  const auto all = frame();
  const auto top = of_sprite(all, sTitleTex_Confetti), cloth = of_sprite(all, sTitleTex_ConfettiCloth);
  ASSERT_EQ(top.size(), 1u);
  ASSERT_EQ(cloth.size(), 1u);
  const auto& t = top[0].vertices;
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(range(t, vz), (Range{32, 32}));
  EXPECT_EQ(range(t, vx), (Range{168, 232}));
  EXPECT_EQ(range(t, vy), (Range{284, 316}));
  EXPECT_EQ(range(t, vu), (Range{0, 2}));
  EXPECT_EQ(range(t, vv), (Range{0, 1}));
  // The ranges alone would accept a mirrored or swapped mapping. Tying each vertex's u and v to
  // its own position rules that out: x 168 must give u 0 and x 232 must give u 2.
  for (const Vertex& v : t) {
    EXPECT_NEAR(v.u, (v.x - 168) / 32, 1e-5) << "one repeat per 32 units along a";
    EXPECT_NEAR(v.v, (v.y - 284) / 32, 1e-5);
  }
  // The long sides (along x) repeat the cloth twice, the short ones once; the hem is v 1.
  const auto long_sides = quads_at(cloth[0], vy, 284).size() + quads_at(cloth[0], vy, 316).size();
  // quads_at() keeps a quad only when all six vertices lie on the plane. A long side touches x 168
  // at one edge only and so is not counted here as a short one.
  const auto short_sides = quads_at(cloth[0], vx, 168).size() + quads_at(cloth[0], vx, 232).size();
  EXPECT_EQ(long_sides, 2u);
  EXPECT_EQ(short_sides, 2u);
  for (const auto& q : quads(cloth[0])) {
    // A side whose vertices share one y runs along x and must carry the x scale, here two repeats.
    // The others run along y, where the scale of 1 gives one repeat.
    const bool along_x = range(q, vy).lo == range(q, vy).hi;
    EXPECT_EQ(range(q, vu), (Range{0, along_x ? 2.0 : 1.0}));
    for (const Vertex& v : q) EXPECT_NEAR(v.v, v.z == 0 ? 1 : 0, 1e-5) << "at height " << v.z;
  }
  EXPECT_EQ(quads(cloth[0]).size(), 4u) << "no bottom";
}

// Unlike the full table, whose cloth reaches the floor at z 0, this cloth stops at 28, only 4
// below the table top at 32.
TEST_F(DioramaTest, ABoothTableHangsOnlyASlabOfCloth) {
  place("oTitle_BoothTable", 200, 300);
  enter();
  const auto cloth = of_sprite(frame(), sTitleTex_ConfettiCloth);
  ASSERT_EQ(cloth.size(), 1u);
  EXPECT_EQ(range(cloth[0].vertices, vz), (Range{28, 32}));
}

// v is fixed to the height in the room, not to the panel: v = (128 - z) / 128. A panel from 32 to
// 64 therefore shows 0.75 at its bottom and 0.5 at its top, and panels stacked on one another
// continue the same picture.
TEST_F(DioramaTest, AWallPanelShowsTheBandOfItsTextureAtItsHeights) {
  struct Case {
    double bottom, top;
    int tex;
    Range v, u;
  } cases[] = {
      {96, 128, sTitleTex_Wall, {0, 0.25}, {0, 0.5}},
      {0, 128, sTitleTex_Wall, {0, 1}, {0, 0.5}},
      {32, 64, sTitleTex_Wall_Bricks, {0.5, 0.75}, {0, 0.5}},
      {0, 128, sTitleTex_Wall_Test, {0, 1}, {0, 1}},  // half as many texels across: twice the repeats
  };
  double x = 100;
  for (const Case& c : cases) {
    // The reference points into room.instances, so the panel's fields are set before the next
    // place() adds to that list.
    auto& p = place("oTitle_Wall", x, 500);
    p.fields["Bottom"] = rt::Value(c.bottom);
    p.fields["Top"] = rt::Value(c.top);
    p.fields["Tex"] = rt::Value(static_cast<double>(c.tex));
    x += 100;
  }
  enter();
  const auto all = frame();
  // The records below are matched to the cases by index alone. That works because props draw in
  // room order and each panel submits one buffer, which this count confirms before the indexing
  // starts.
  ASSERT_EQ(all.size(), std::size(cases));
  for (size_t k = 0; k < all.size(); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(testing::Message() << "panel from " << c.bottom << " to " << c.top);
    EXPECT_EQ(all[k].tex, rt::sprite_get_texture(c.tex, 0));
    EXPECT_EQ(range(all[k].vertices, vz), (Range{c.bottom, c.top}));
    EXPECT_EQ(range(all[k].vertices, vv), c.v);
    EXPECT_EQ(range(all[k].vertices, vu), c.u);
    EXPECT_EQ(range(all[k].vertices, vy), (Range{508, 508})) << "the panel stands at b = +8";
    // The width of 16 explains the u ranges: sTitleTex_Wall repeats once in 32 units, giving 0.5,
    // while sTitleTex_Wall_Test repeats once in 16, giving 1.
    EXPECT_EQ(range(all[k].vertices, vx).hi - range(all[k].vertices, vx).lo, 16);
  }
}

// The front face is at y 394 and the back at 406, 6 to each side of the placed y. DoorType changes
// the back only: type 0 repeats the front's third there, type 2 shows u 2/3 to 1.
TEST_F(DioramaTest, ADoorShowsTheFirstThirdInFrontAndItsTypesThirdBehind) {
  for (int type : {0, 1, 2}) place("oTitle_Door", 100 + 100 * type, 400).fields["DoorType"] = rt::Value(type);
  enter();
  const auto doors = of_sprite(frame(), sTitleTex_Door);
  ASSERT_EQ(doors.size(), 3u);
  for (int type : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << "DoorType " << type);
    const Record& r = doors[static_cast<size_t>(type)];
    const auto front = quads_at(r, vy, 394), back = quads_at(r, vy, 406);
    ASSERT_EQ(front.size(), 1u);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(range(front[0], vu), (Range{0, 1.0 / 3}));
    EXPECT_EQ(range(back[0], vu), (Range{type / 3.0, type / 3.0 + 1.0 / 3}));
    // The texture holds three pictures of 48 units each, hence the divisor 144. The placed x is
    // the hinge, so the door's far edge at +48 gives u 48 / 144 = 1/3, and a mirrored front would
    // fail here although its range is right.
    for (const Vertex& v : front[0])
      EXPECT_NEAR(v.u, (v.x - (100 + 100 * type)) / 144, 1e-5) << "0 at the hinge";
    EXPECT_EQ(range(r.vertices, vz), (Range{0, 88}));
    EXPECT_TRUE(quads_at(r, vz, 0).empty()) << "no bottom face";
  }
}

// Contact is judged by outlines that meet exactly. A bench at y 176 covers 152 to 184 and meets
// the divider's -y side at 184; at y 175 it ends at 183 and the side stays. The last case meets
// the +x side at 216, where the face is kept, so only the two y sides give way.
TEST_F(DioramaTest, ADividerLeavesOutTheSidesThatABenchTouches) {
  // The divider spans y 184 to 216; a bench's outline runs from 24 in front of it to 8 behind it.
  struct Case {
    const char* what;
    std::vector<double> bench_y;
    double bench_x;
    bool minus_y, plus_y;
  } cases[] = {
      {"no bench", {}, 200, true, true},
      {"a bench touching the -y side", {176}, 200, false, true},
      {"a bench touching the +y side", {240}, 200, true, false},
      {"benches on both sides", {176, 240}, 200, false, false},
      {"a bench one unit off the -y side", {175}, 200, true, true},
      {"a bench touching the +x side", {200}, 232, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture's room is used again for each case, so the previous props are removed before
    // enter() defines and enters it anew.
    room.instances.clear();
    // The divider goes in before the benches because they share its texture. Being first in room
    // order makes its top and sides booth[0] and booth[1], with the bench buffers after them.
    place("oTitle_TableSeperator", 200, 200);
    for (double y : c.bench_y) place("oTitle_BoothChair", c.bench_x, y);
    enter();
    const auto booth = of_sprite(frame(), sTitleTex_Booth);
    ASSERT_EQ(booth.size(), 2 + c.bench_y.size()) << "top, sides, a buffer a bench";
    const Record& top = booth[0];
    const Record& sides = booth[1];
    EXPECT_EQ(range(top.vertices, vz), (Range{48, 48}));
    EXPECT_EQ(quads_at(sides, vx, 184).size(), 1u) << "-a side";
    EXPECT_EQ(quads_at(sides, vx, 216).size(), 1u) << "+a side";
    EXPECT_EQ(quads_at(sides, vy, 184).size(), c.minus_y ? 1u : 0u);
    EXPECT_EQ(quads_at(sides, vy, 216).size(), c.plus_y ? 1u : 0u);
    // The +a side takes the top texel row, u from sy to 0.
    const auto plus_a = quads_at(sides, vx, 216);
    // Stops the test before plus_a[0] is read if the side is absent; the EXPECT on the same plane
    // above would let it run on.
    ASSERT_EQ(plus_a.size(), 1u);
    for (const Vertex& v : plus_a[0]) {
      EXPECT_NEAR(v.v, 0, 1e-5);
      EXPECT_NEAR(v.u, v.y == 184 ? 1 : 0, 1e-5);
    }
  }
}

// Three shelves stand at one spot and differ only in angle. Each submits five buffers, so buffer k
// of the first pairs with k + 5 at 90 degrees and k + 10 at 37 degrees.
TEST_F(DioramaTest, AShelfIsDrawnTheSameWhateverItsAngle) {
  for (double angle : {0.0, 90.0, 37.0}) {
    auto& p = place("oTitle_Shelf", 300, 300, angle, 2, 1);
    p.fields["Height"] = rt::Value(70.0);
  }
  enter();
  const auto shelves = of_sprite(frame(), sTitleTex_Shelf);
  ASSERT_EQ(shelves.size(), 15u) << "four sides and a buffer for top and bottom, a shelf";
  for (size_t k = 0; k < 5; ++k) {
    SCOPED_TRACE(testing::Message() << "buffer " << k);
    ASSERT_EQ(shelves[k].vertices.size(), shelves[k + 5].vertices.size());
    for (size_t v = 0; v < shelves[k].vertices.size(); ++v)
      for (size_t other : {k + 5, k + 10}) {
        const Vertex &a = shelves[k].vertices[v], &b = shelves[other].vertices[v];
        // The comparison is exact, without the tolerance used elsewhere: an unused angle leaves
        // the arithmetic identical, while turning by 90 degrees and rounding back could leave tiny
        // differences.
        EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z && a.u == b.u && a.v == b.v) << "vertex " << v;
      }
  }
  // Each buffer covers only part of the board, so the extents are merged over the first shelf's
  // five. A fresh Range starts inverted (lo 1e300, hi -1e300), which lets the first buffer replace
  // both ends.
  Range x, y, z;
  for (size_t k = 0; k < 5; ++k) {
    const Range rx = range(shelves[k].vertices, vx), ry = range(shelves[k].vertices, vy),
                rz = range(shelves[k].vertices, vz);
    x = {std::min(x.lo, rx.lo), std::max(x.hi, rx.hi)};
    y = {std::min(y.lo, ry.lo), std::max(y.hi, ry.hi)};
    z = {std::min(z.lo, rz.lo), std::max(z.hi, rz.hi)};
  }
  EXPECT_EQ(x, (Range{268, 332}));
  EXPECT_EQ(y, (Range{284, 316}));
  EXPECT_EQ(z, (Range{66, 70})) << "top at Height, 4 thick";
}

// The bench reaches 24 in front of its origin and 8 behind. The scale is applied along the room's
// x after the turn: at 90 degrees with scale 2, x runs from 200 - 48 to 200 + 16, and y stays 184
// to 216. Scaling before the turn would instead give x 176 to 208 and y 168 to 232.
TEST_F(DioramaTest, ABenchsHorizontalScaleStretchesItsTurnedOffset) {
  struct Case {
    double angle, sx;
    Range x, y;
    double seat_front_x;  // where the seat's front face stands at a quarter turn
  } cases[] = {
      {0, 1, {184, 216}, {176, 208}, 0},
      {0, 2, {168, 232}, {176, 208}, 0},
      {90, 1, {176, 208}, {184, 216}, 176},
      {90, 2, {152, 216}, {184, 216}, 152},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "angle " << c.angle << " sx " << c.sx);
    room.instances.clear();
    place("oTitle_BoothChair", 200, 200, c.angle, c.sx);
    enter();
    const auto bench = of_sprite(frame(), sTitleTex_Booth);
    ASSERT_EQ(bench.size(), 1u);
    EXPECT_EQ(range(bench[0].vertices, vx), c.x);
    EXPECT_EQ(range(bench[0].vertices, vy), c.y);
    EXPECT_EQ(range(bench[0].vertices, vz), (Range{0, 48}));
    // The seat's front reaches a plane of constant x only after the quarter turn. The unturned
    // cases carry 0 in seat_front_x as filler, and it is not read for them.
    if (c.angle == 90) {
      EXPECT_FALSE(quads_at(bench[0], vx, c.seat_front_x).empty());
    }
  }
}

// The frame's bars are 8 wide, so the opening starts 8 above the bottom and ends 8 below the top:
// 32 to 96 leaves 40 to 88. The width does not depend on these heights.
TEST_F(DioramaTest, AWindowFramesTheOpeningBetweenItsBottomAndTop) {
  struct Case {
    double bottom, top;
    bool set;
    Range frame, opening;
  } cases[] = {
      {32, 96, false, {32, 96}, {40, 88}},
      {96, 128, true, {96, 128}, {104, 120}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.bottom << " to " << c.top);
    room.instances.clear();
    auto& p = place("oTitle_Window", 300, 300);
    // The first case leaves both fields unset, so its expected 32 and 96 are the heights the
    // window has by itself.
    if (c.set) {
      p.fields["Bottom"] = rt::Value(c.bottom);
      p.fields["Top"] = rt::Value(c.top);
    }
    enter();
    const auto window = of_sprite(frame(), sTitleTex_Doorway);
    ASSERT_EQ(window.size(), 1u);
    EXPECT_EQ(range(window[0].vertices, vz), c.frame);
    EXPECT_EQ(range(window[0].vertices, vx), (Range{268, 332}));
    EXPECT_EQ(range(window[0].vertices, vy), (Range{290, 310}));
    // The faces lining the opening: the jambs at a = ±24, one flat texel.
    const auto jambs = quads_at(window[0], vx, 276);
    // The opening's left edge is at x 300 - 24 = 276 and the frame's outer edge at 268. One quad
    // on this plane means the post has a single inner face.
    ASSERT_EQ(jambs.size(), 1u);
    EXPECT_EQ(range(jambs[0], vz), c.opening);
    EXPECT_EQ(range(jambs[0], vu), (Range{1, 1}));
    // The bars' faces are mitred: the post's outer edge spans the frame, its inner edge the opening.
    for (const auto& q : quads_at(window[0], vy, 290)) {
      const Range qx = range(q, vx);
      // Of the front faces on y 290, only the left post ends at x 276. The top and bottom bars
      // reach further right, and the right post ends at 332.
      if (qx.hi != 276) continue;
      for (const Vertex& v : q) {
        // The corner heights depend on the edge. In the first case the outer edge at x 268 has
        // corners at 32 and 96, the inner edge at 40 and 88, which gives the slanted joints with
        // the bars.
        const double lo = v.x == 268 ? c.bottom : c.opening.lo, hi = v.x == 268 ? c.top : c.opening.hi;
        EXPECT_TRUE(v.z == lo || v.z == hi) << v.x << ", " << v.z;
      }
      EXPECT_EQ(range(q, vz), c.frame);
      EXPECT_EQ(range(q, vv), (Range{0.75, 1}));
    }
  }
}

// The jamb starts at 0, not 8, because no bar crosses the floor. At the top it ends at 88, leaving
// the lintel the last 8 units below 96.
TEST_F(DioramaTest, ADoorFrameHasPostsFromTheFloorAndALintelButNoSill) {
  place("oTitle_Doorway", 300, 300);
  enter();
  const auto frame_buffers = of_sprite(frame(), sTitleTex_Doorway);
  ASSERT_EQ(frame_buffers.size(), 1u);
  EXPECT_EQ(range(frame_buffers[0].vertices, vz), (Range{0, 96}));
  const auto jambs = quads_at(frame_buffers[0], vx, 276);
  ASSERT_EQ(jambs.size(), 1u);
  EXPECT_EQ(range(jambs[0], vz), (Range{0, 88}));
  EXPECT_TRUE(quads_at(frame_buffers[0], vz, 0).empty()) << "no sill, no underside";
}

TEST_F(DioramaTest, TheStageIsAFloorFanAnEdgeAndCurtainsWithAValance) {
  place("oTitle_Showstage", 400, 400);
  enter();
  const auto all = frame();
  // The checks that follow take floor, edge and curtains by index, so both this count and the
  // order of the three textures must hold first.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].tex, rt::sprite_get_texture(sTitleTex_StageFloor, 0));
  EXPECT_EQ(all[1].tex, rt::sprite_get_texture(sTitleTex_StageEdge, 0));
  EXPECT_EQ(all[2].tex, rt::sprite_get_texture(sTitleTex_Curtain, 0));
  const auto& floor = all[0].vertices;
  ASSERT_EQ(floor.size(), 21u) << "a triangle a segment of the outline";
  EXPECT_EQ(range(floor, vz), (Range{32, 32}));
  EXPECT_EQ(range(floor, vx), (Range{304, 400}));
  EXPECT_EQ(range(floor, vy), (Range{272, 528}));
  // The floor's texture is fixed to the stage's origin and repeats every 16 units. At x 304 that
  // gives u (304 - 400) / 16 = -6, so negative values are expected and drawing relies on texture
  // repeat.
  for (const Vertex& v : floor) {
    EXPECT_NEAR(v.u, (v.x - 400) / 16, 1e-5);
    EXPECT_NEAR(v.v, (v.y - 400) / 16, 1e-5);
  }
  // Seven faces match the floor's seven triangles, 21 vertices in all: the curved outline gets one
  // face a segment, and the straight side at x 400 gets none.
  ASSERT_EQ(quads(all[1]).size(), 7u);
  EXPECT_EQ(range(all[1].vertices, vz), (Range{0, 32}));
  const auto front_edge = quads_at(all[1], vx, 304);
  ASSERT_EQ(front_edge.size(), 1u);
  EXPECT_EQ(range(front_edge[0], vu), (Range{0, 4}));
  EXPECT_TRUE(quads_at(all[1], vx, 400).empty()) << "the straight side has no face";
  // The curtains: from 128 to a hem at the stage top beside the straight side, 112 across the middle.
  ASSERT_EQ(quads(all[2]).size(), 7u);
  EXPECT_EQ(range(all[2].vertices, vz), (Range{32, 128}));
  const auto valance = quads_at(all[2], vx, 304);
  ASSERT_EQ(valance.size(), 1u);
  // The valance is 16 high and takes v 0.875 to 1, an eighth of the texture, so the picture is
  // held at the hem and cut off above instead of being squeezed into the short strip.
  EXPECT_EQ(range(valance[0], vz), (Range{112, 128}));
  EXPECT_EQ(range(valance[0], vu), (Range{0, 4}));
  EXPECT_EQ(range(valance[0], vv), (Range{0.875, 1}));
  // Vertices below 128 are hems, whether at 32 beside the straight side or at 112 on the valance,
  // and both must show the texture's last row.
  for (const Vertex& v : all[2].vertices)
    if (v.z != 128) {
      EXPECT_NEAR(v.v, 1, 1e-5) << "the hem at " << v.z;
    }
}

TEST_F(DioramaTest, TheCabinetFollowsItsProfileInFourBuffers) {
  place("oTitle_ArcadeCabinet", 500, 500);
  enter();
  auto* cab = rt::instance_first<oTitle_ArcadeCabinet>();
  ASSERT_NE(cab, nullptr);
  // The cabinet was placed with angle 0, so the half turn comes from the object itself. The y and
  // x positions expected below depend on it.
  EXPECT_EQ(cab->image_angle, 180);
  EXPECT_EQ(cab->sprite_index, static_cast<int>(sMazeTex_Ceiling));
  const auto all = of_sprite(frame(), sTitleTex_ArcadeCabinet);
  ASSERT_EQ(all.size(), 4u);
  // A set drops repeated heights and leaves the steps of the front's profile in order. Its
  // comparison is exact, so each corner must sit on precisely these heights.
  std::set<double> heights;
  for (const Vertex& v : all[0].vertices) heights.insert(v.z);
  EXPECT_EQ(heights, (std::set<double>{0, 32, 34, 66, 68, 80}));
  // Turned half round, the front (local -b) faces +y and the +a end lies toward -x.
  EXPECT_EQ(range(all[0].vertices, vy), (Range{500, 516}));
  EXPECT_EQ(range(all[1].vertices, vz), (Range{0, 80}));
  EXPECT_EQ(range(all[2].vertices, vx), (Range{484, 484}));
  EXPECT_EQ(range(all[3].vertices, vx), (Range{516, 516}));
  // One texel per unit: the screen spans rows 12 to 48 from 66 down to 34, the ends row 80 - height and
  // column 32 at the front edge, 0 at the back.
  for (const auto& q : quads(all[0])) {
    const Range qz = range(q, vz);
    // The screen has its own rows in the texture and does not follow the height rule of the ends:
    // at height 66 that rule would give row 80 - 66 = 14, not 12.
    if (qz == Range{34, 66}) {
      EXPECT_EQ(range(q, vv), (Range{12.0 / 96, 48.0 / 96}));
    }
  }
  // Both ends use the same mapping although they face opposite ways. The front edge at y 516 gives
  // u 32 / 64 = 0.5, the back at 484 gives 0, the floor v 80 / 96 and the top v 0.
  for (size_t end : {2u, 3u})
    for (const Vertex& v : all[end].vertices) {
      EXPECT_NEAR(v.v, (80 - v.z) / 96, 1e-5);
      EXPECT_NEAR(v.u, (v.y - 484) / 64, 1e-5) << "column 32 at the front edge, 0 at the back";
    }
  EXPECT_EQ(cab->depth, 80) << "the sprite is laid over the top";
}

// One cabinet names its own texture sprite and the other passes -1, which must fall back to
// sTitleTex_ArcadeCabinet. Four buffers for each texture show that no part of either cabinet mixes
// the two.
TEST_F(DioramaTest, ACabinetWithoutArtOrWithItsOwnUsesTheRightTexture) {
  place("oTitle_ArcadeCabinet", 100, 100).fields["TextureSprite"] =
      rt::Value(static_cast<double>(sTitleTex_ArcadeCabinet_2));
  place("oTitle_ArcadeCabinet", 300, 100).fields["TextureSprite"] = rt::Value(-1.0);
  enter();
  const auto all = frame();
  EXPECT_EQ(of_sprite(all, sTitleTex_ArcadeCabinet_2).size(), 4u);
  EXPECT_EQ(of_sprite(all, sTitleTex_ArcadeCabinet).size(), 4u);
}

TEST_F(DioramaTest, TheTVIsTheOfficeBoxTurnedScaledAndHungHigh) {
  place("oTitle_TV", 600, 600);
  enter();
  const auto tv = of_sprite(frame(), sTitleTex_TV);
  ASSERT_EQ(tv.size(), 1u);
  // The box is scaled by 1.25 about a centre at height 108. Its lowest point is the screen's lower
  // edge, 108 - 1.25 * 20.51 = 82.36.
  const Range z = range(tv[0].vertices, vz);
  EXPECT_NEAR(z.lo, 82.36, 0.01);
  EXPECT_NEAR(z.hi, 126.8, 0.01);
  EXPECT_EQ(range(tv[0].vertices, vx), (Range{580, 620}));
  // The screen (the texture's left half) faces +y and leans toward it at the top.
  const std::vector<Vertex> screen(tv[0].vertices.begin(), tv[0].vertices.begin() + 6);
  EXPECT_EQ(range(screen, vu), (Range{0, 0.5}));
  EXPECT_GT(range(screen, vy).lo, 610) << "the screen is on the +y side";
  for (const Vertex& v : screen) {
    // v 0 marks the screen's upper edge. It stands at y 600 + 25.625 and the lower edge at 600 +
    // 11.95, so the top leans out by about 13.7 units.
    const bool upper = v.v == 0;
    EXPECT_NEAR(v.y, upper ? 600 + 1.25 * 20.5 : 600 + 1.25 * 9.56, 1e-4);
    EXPECT_NEAR(v.z, upper ? 108 + 1.25 * 9.56 : 108 - 1.25 * 20.51, 1e-4);
  }
}

TEST_F(DioramaTest, EveryPropBuildsEachMeshWithinAHundredTriangles) {
  const char* types[] = {
      "oTitle_Table",  "oTitle_BoothTable",    "oTitle_TableSeperator", "oTitle_BoothChair",
      "oTitle_Chair",  "oTitle_PuppetBox",     "oTitle_Ballpit",        "oTitle_Showstage",
      "oTitle_Window", "oTitle_Doorway",       "oTitle_Doorway_Arch",   "oTitle_Door",
      "oTitle_Wall",   "oTitle_Wall_Test",     "oTitle_Floor",          "oTitle_Shelf",
      "oTitle_TV",     "oTitle_ArcadeCabinet", "oTitle_SkeeBall"};
  for (const char* type : types) {
    SCOPED_TRACE(type);
    room.instances.clear();
    // A turn of 30 degrees and unequal scales take the props away from the plain placement that
    // the other tests mostly use, so a mesh that grows with its scale would show in the triangle
    // count.
    place(type, 500, 500, 30, 2, 3);
    enter();
    const auto first = frame();
    ASSERT_FALSE(first.empty());
    for (const Record& r : first) {
      EXPECT_EQ(r.kind, rt::pr_trianglelist);
      EXPECT_EQ(r.vertices.size() % 3, 0u);
      // The limit holds for one buffer, not for the sum of a prop's buffers.
      EXPECT_LE(r.vertices.size() / 3, 100u);
      EXPECT_NE(r.tex, rt::kNoTexture);
      for (const Vertex& v : r.vertices) EXPECT_TRUE(v.colour == 0xFFFFFF && v.alpha == 1);
    }
    // A mesh that gained vertices at each draw would look right in the first frame and differ in
    // the second. Only the counts are compared, not the positions.
    const auto second = frame();
    ASSERT_EQ(second.size(), first.size()) << "the same mesh again, every frame";
    for (size_t k = 0; k < first.size(); ++k) EXPECT_EQ(second[k].vertices.size(), first[k].vertices.size());
  }
}

TEST_F(DioramaTest, TheArchsRingHasNineSegmentsOverTheOpening) {
  place("oTitle_Doorway_Arch", 300, 300);
  enter();
  const auto arch = of_sprite(frame(), sTitleTex_Archway);
  ASSERT_EQ(arch.size(), 1u);
  // Nine segments of 20 degrees put no corner at the very top: the highest are at 80 and 100 degrees.
  EXPECT_EQ(range(arch[0].vertices, vz), (Range{0, std::round(64 + 48 * std::sin(80 * rt::kPi / 180))}));
  EXPECT_EQ(range(arch[0].vertices, vx), (Range{252, 348}));
  // The faces at the front hold the two posts' and the nine ring segments' faces.
  const auto front = quads_at(arch[0], vy, 288);
  // Two posts and nine ring segments make eleven quads on the front plane at y 288.
  EXPECT_EQ(front.size(), 11u);
  for (const auto& q : front) {
    const Range qz = range(q, vz);
    // The height range tells the posts from the ring: a post runs from 0 to 64, which gives u 64 /
    // 16 = 4, while each ring segment shows the whole texture once.
    if (qz == Range{0, 64}) {
      EXPECT_EQ(range(q, vu), (Range{0, 4})) << "u is height / 16 on the posts";
    } else {
      EXPECT_EQ(range(q, vu), (Range{0, 1}));
      EXPECT_EQ(range(q, vv), (Range{0, 1}));
    }
  }
  // Above the posts every corner lies on the ring's inner (32) or outer (48) radius about height 64.
  for (const Vertex& v : arch[0].vertices) {
    if (v.z <= 64) continue;
    const double r = std::hypot(v.x - 300, v.z - 64);
    // The tolerance of 1 leaves room for corners on whole units, since rounding both coordinates
    // moves a point by at most about 0.71. The outer corner at 80 degrees, (8.3, 47.3) from the
    // centre, becomes (8, 47) with a radius of about 47.7.
    EXPECT_TRUE(std::abs(r - 32) < 1 || std::abs(r - 48) < 1) << v.x << ", " << v.z;
  }
}

}  // namespace
}  // namespace dioramatest
