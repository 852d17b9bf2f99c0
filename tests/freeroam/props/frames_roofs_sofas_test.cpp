// The door and window frames, the house roof and the sofa through the real frame loop; the buffers a
// frame of every prop submits and frees; and which props stop the guard and take the camera's view flag.
#include <cmath>
#include <string>
#include <vector>

#include "foundation/block_script.h"
#include "freeroam/camera/camera_3d_maze.h"
#include "freeroam/maze/load_zones.h"
#include "freeroam/maze_rig.h"
#include "freeroam/props/box_props.h"
#include "freeroam/props/frames.h"
#include "freeroam/props/house_roof.h"
#include "freeroam/props/prop_textures.h"
#include "freeroam/props/sofa.h"
#include "props_fixture.h"
#include "runtime/collision.h"

namespace proptest {

namespace {

using game::oMaze_Window;
using game::oMazeDoorway;
using game::oMazeProp_HouseRoof;
using game::oMazeProp_Sofa;

// Keeps submission order, one pair per vertex, so comparing two results checks which corner holds
// each texture point as well as the values.
std::vector<std::pair<double, double>> texture_points(const Mesh& m) {
  std::vector<std::pair<double, double>> out;
  for (const auto& v : m.vertices()) out.emplace_back(v.u, v.v);
  return out;
}

// The two scales differ in x alone. At scale 2 the frame runs from 64 left of its centre to 64
// right, and the post's inner edge is at 56, so the bar stays 8 wide, as at scale 1, where the
// edges are 32 and 24. The depth stays 20.
TEST_F(PropTest, FramesWidenWithTheirScaleButKeepTheirBarsAndTexturePoints) {
  for (const char* type : {"oMazeDoorway", "oMaze_Window"}) {
    SCOPED_TRACE(type);
    auto* one = place_named(type, 400, 400, 1, 1);
    record_frame();
    const Mesh narrow = only_mesh(tex(game::sMazeTex_Doorway));
    // The first frame has to go before the second is recorded, because both use the same texture
    // and only_mesh fails unless exactly one buffer has it.
    rt::instance_destroy(one);
    auto* two = place_named(type, 400, 400, 2, 1);
    record_frame();
    const Mesh wide = only_mesh(tex(game::sMazeTex_Doorway));
    EXPECT_EQ(wide.shader(), -1) << "no transparency shader";
    const Bounds b = wide.bounds();
    EXPECT_EQ(b.x1 - b.x0, 128);
    EXPECT_EQ(b.y1 - b.y0, 20);
    // The left post's inner edge is a bar in from the outer one.
    EXPECT_EQ(wide.p(0, 0).x, 400 - 56);
    EXPECT_EQ(wide.p(0, 2).x, 400 - 64);
    EXPECT_EQ(texture_points(wide), texture_points(narrow));
    rt::instance_destroy(two);
  }
}

// The three values of Top lie above, far above and below the real head height, and Bottom is
// negative, so a mesh that read either field would miss the 0 to 96 bounds in at least one pass.
TEST_F(PropTest, ADoorwayStandsFromZeroToNinetySixWhateverItsTopAndBottom) {
  for (double top : {128.0, 300.0, 20.0}) {
    SCOPED_TRACE(top);
    auto* d = place<oMazeDoorway>(0, 0, 1, 1, 0, [&](oMazeDoorway* p) {
      p->Top = top;
      p->Bottom = -50;
    });
    record_frame();
    const Mesh m = only_mesh(tex(game::sMazeTex_Doorway));
    // Three textured faces on two planes make 6 quads, and the 6 flat ones bring the total to 12,
    // so the last quad has index 11. Its height of 88 is the 96 top less the 8 thick head.
    ASSERT_EQ(m.quads(), 12) << "three textured faces on each plane, six flat ones";
    EXPECT_EQ(m.bounds().z0, 0);
    EXPECT_EQ(m.bounds().z1, 96);
    EXPECT_TRUE(m.level(11, 88) && m.same_point(11, 1, 1)) << "the head's underside, last";
    rt::instance_destroy(d);
  }
}

TEST_F(PropTest, ADefaultWindowSpansFromBelowItsBaseWithItsOpeningBetweenSillAndHead) {
  auto* w = place<oMaze_Window>(200, 200);
  // The heights below are offsets from this depth: the frame runs from 16 - 32 = -16 to 16 + 96 =
  // 112, and the opening from -8 to 104, which leaves 8 for both the sill and the head.
  w->depth = 16;
  record_frame();
  const Mesh m = only_mesh(tex(game::sMazeTex_Doorway));
  // Eight textured quads come first, then eight flat ones: two ends, top, bottom, two inner sides,
  // the head's underside and the sill's top. That order is what makes quad 12 the left inner side
  // and quads 14 and 15 the opening's limits.
  ASSERT_EQ(m.quads(), 16);
  EXPECT_EQ(m.bounds().z0, 16 - 32);
  EXPECT_EQ(m.bounds().z1, 16 + 96);
  // The flat faces after the eight textured ones: ends, top, bottom, inner sides, head underside, sill top.
  EXPECT_TRUE(m.level(14, 16 + 88)) << "the head's underside";
  EXPECT_TRUE(m.level(15, 16 - 24)) << "the sill's top";
  EXPECT_EQ(m.p(12, 0).x, 200 - 24) << "the left post's inner side";
  for (int q = 8; q < 16; ++q) EXPECT_TRUE(m.same_point(q, 1, 1)) << q;
  // The sill is mitred like the head: its outer corners at u 1 and 0.75, v 0.
  EXPECT_EQ(m.uv(3, 1), (std::pair<double, double>{1, 0}));
  EXPECT_EQ(m.uv(3, 3), (std::pair<double, double>{0.75, 0}));
}

// A scale of 2 by 3 gives a cell 64 by 96, so its half sizes are 32 and 48. The slabs reach 8
// further on each side: 500 - 32 - 8 = 460 in x and 500 - 48 - 8 = 444 in y.
TEST_F(PropTest, ARoofCoversItsScaledCellWithAnOverhangARidgeAndOneGable) {
  place<oMazeProp_HouseRoof>(500, 500, 2, 3);
  record_frame();
  const auto& all = rt::gfx::recorded_submits();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].tex, tex(game::sMazeTex_Doorway)) << "the slabs first";
  EXPECT_EQ(all[1].tex, tex(game::sMazeWall_HouseExterior)) << "then the gable";
  const Mesh slabs(all[0]);
  ASSERT_EQ(slabs.quads(), 11);
  const Bounds b = slabs.bounds();
  EXPECT_EQ(b.x0, 460);
  EXPECT_EQ(b.x1, 540);
  EXPECT_EQ(b.y0, 444);
  EXPECT_EQ(b.y1, 556);
  EXPECT_EQ(b.z0, 128);
  // The ridge rises by half the half width: 32 / 2 = 16 over the eaves at 128. The slabs are 8
  // thick above that, hence the 152 top. At scale 1 the same rule gives the 136 used in the sofa
  // test.
  EXPECT_EQ(slabs.p(4, 2).z, 144) << "the ridge, under the +a slope";
  EXPECT_EQ(b.z1, 152) << "the slabs' tops over it";
  EXPECT_TRUE(slabs.same_point(0, 0.5, 0.5)) << "an end strip";
  EXPECT_TRUE(slabs.flat(10)) << "the attic ceiling";
  // The ceiling has no overhang: 500 + 48 = 548, where the slabs go on to 556. The gable likewise
  // stands on the cell's edge, at 500 - 48 = 452.
  EXPECT_EQ(slabs.p(10, 0).y, 548) << "its b stops at the cell";
  const auto& g = all[1].vertices;
  ASSERT_EQ(g.size(), 6u) << "two triangles";
  // The limits start beyond reach so the first vertex replaces them; the texture maxima can start
  // at 0 because just their upper ends are checked.
  double x0 = 1e9, x1 = -1e9, u1 = 0, v1 = 0;
  for (const auto& v : g) {
    EXPECT_EQ(v.y, 452) << "at the -b end only";
    x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
    u1 = std::max(u1, v.u), v1 = std::max(v1, v.v);
  }
  EXPECT_EQ(x0, 468);
  EXPECT_EQ(x1, 532);
  EXPECT_EQ(u1, 1);
  EXPECT_EQ(v1, 0.125);
  EXPECT_EQ(all[0].shader, static_cast<int>(game::TransparencyShader));
}

TEST_F(PropTest, ASofaKeepsItsSizeWhateverItsScaleOnlyItsFootprintGrows) {
  auto* one = place<oMazeProp_Sofa>(300, 300);
  record_frame();
  const Mesh fixed = only_mesh(tex(game::sMazeTex_Sofa));
  ASSERT_EQ(fixed.quads(), 17);
  const Bounds b = fixed.bounds();
  EXPECT_EQ(b.x1 - b.x0, 112);
  EXPECT_EQ(b.y1 - b.y0, 48);
  EXPECT_EQ(b.z1, 56);
  // The seat's front in tiles: (13, 7) at its (48, 0) corner.
  EXPECT_NEAR(fixed.uv(0, 0).first, 0.65, 1e-6);
  EXPECT_EQ(fixed.uv(0, 0).second, 0.4375);
  // The collision width is read while the first sofa still exists. The drawn mesh ignores the
  // scale but the bounding box follows it, so the second sofa's box must be twice this.
  const double narrow = rt::bbox_right(*one) - rt::bbox_left(*one);
  rt::instance_destroy(one);
  auto* two = place<oMazeProp_Sofa>(300, 300, 2, 2);
  record_frame();
  const Mesh scaled = only_mesh(tex(game::sMazeTex_Sofa));
  ASSERT_EQ(scaled.vertices().size(), fixed.vertices().size());
  for (size_t i = 0; i < fixed.vertices().size(); ++i) {
    EXPECT_EQ(scaled.vertices()[i].x, fixed.vertices()[i].x) << i;
    EXPECT_EQ(scaled.vertices()[i].z, fixed.vertices()[i].z) << i;
  }
  EXPECT_EQ(rt::bbox_right(*two) - rt::bbox_left(*two), 2 * narrow);
  // Its Height raises it and becomes its depth, as the roof's does.
  two->Height = 10;
  auto* roof = place<oMazeProp_HouseRoof>(800, 800, 1, 1, 0, [](oMazeProp_HouseRoof* r) { r->Height = 10; });
  record_frame();
  EXPECT_EQ(two->depth, 10);
  EXPECT_EQ(roof->depth, 10);
  EXPECT_EQ(only_mesh(tex(game::sMazeTex_Sofa)).bounds().z1, 66);
  EXPECT_EQ(submits_of(tex(game::sMazeWall_HouseExterior)).at(0).vertices.at(2).z, 10 + 136) << "the ridge";
}

// The position is fractional, the x scale is 1.5 and the turn is 45 degrees, so unrounded corners
// would hardly land on whole units. Exact comparison is fine, as floats hold whole numbers of this
// size exactly.
TEST_F(PropTest, ARoofOrSofaTurnedFortyFiveDegreesHasEveryCornerOnWholeUnits) {
  for (const char* type : {"oMazeProp_HouseRoof", "oMazeProp_Sofa", "oMazeProp_Chair", "oMaze_Window"}) {
    SCOPED_TRACE(type);
    auto* p = place_named(type, 301.3, 299.8, 1.5, 1, 45);
    record_frame();
    int corners = 0;
    for (const auto& r : rt::gfx::recorded_submits())
      for (const auto& v : r.vertices) {
        ++corners;
        EXPECT_EQ(v.x, std::round(v.x));
        EXPECT_EQ(v.y, std::round(v.y));
        EXPECT_EQ(v.z, std::round(v.z));
      }
    // Without this, a prop that submitted nothing would pass, since the loops above would have no
    // vertex to check.
    EXPECT_GT(corners, 0);
    rt::instance_destroy(p);
  }
}

// One of every prop.
const char* const kEveryProp[] = {
    "oMazeProp_Chair", "oMazeProp_Bed", "oMazeProp_BedThin", "oMazeProp_Fridge", "oMazeProp_Oven",
    "oMazeProp_TavikTV", "oMazeProp_KitchenCounter", "oMazeProp_KitchenCupboard", "oMazeProp_Dresser",
    "oMazeProp_PartsBox", "oMazeProp_PuppetBox", "oMazeProp_Stairs", "oMazeProp_CircusControls",
    "oMazeDoorway", "oMaze_Window", "oMazeProp_HouseRoof", "oMazeProp_Sofa"};

TEST_F(PropTest, EveryDrawnFrameBuildsOneBufferPerTextureOfEachPropAndKeepsNone) {
  int k = 0;
  // Six props to a row, 150 apart: the seventh has k = 6 and goes to (100, 250).
  for (const char* type : kEveryProp) place_named(type, 100 + 150 * (k % 6), 100 + 150 * (k / 6)), ++k;
  // One frame runs before the count, so buffers that the first frame creates and keeps are already
  // in the baseline and do not look like leaks later.
  h.run(1);
  const int before = live_buffers();
  for (int frame = 0; frame < 3; ++frame) {
    record_frame();
    // Each prop one buffer, the roof two.
    EXPECT_EQ(rt::gfx::recorded_submits().size(), std::size(kEveryProp) + 1) << frame;
    EXPECT_EQ(submits_of(tex(game::sMazeTex_Doorway)).size(), 4u) << "frames, stairs, the roof's slabs";
    for (const auto& r : rt::gfx::recorded_submits()) EXPECT_EQ(r.kind, rt::pr_trianglelist);
    EXPECT_EQ(live_buffers(), before) << "none outlives its draw";
  }
  // A hidden prop builds nothing.
  for (rt::Instance* p : rt::instances_of<game::oMaze_Object>()) p->visible = false;
  record_frame();
  EXPECT_TRUE(rt::gfx::recorded_submits().empty());
}

// The guard among the props: furniture stops it upright and crouched, frames and the cupboard do not;
// and the camera keeps every prop's view flag set.
class PropGuard : public mazetest::MazeRig {};

TEST_F(PropGuard, FurnitureStopsTheGuardUprightOrCrouchedWhileFramesLetItThrough) {
  struct Case {
    const char* type;
    bool sneaking;
    bool stops;
  };
  const Case cases[] = {
      {"oMazeProp_Chair", false, true},        {"oMazeProp_Chair", true, true},
      {"oMazeProp_Fridge", true, true},        {"oMazeProp_Sofa", false, true},
      {"oMazeDoorway", false, false},          {"oMaze_Window", true, false},
      {"oMazeProp_KitchenCupboard", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << (c.sneaking ? " sneaking" : " upright"));
    rt::TypeInfo* t = rt::find_type(c.type);
    ASSERT_NE(t, nullptr);
    // The prop is made straight from its type because place_named belongs to PropTest, which this
    // fixture does not derive from.
    rt::Instance* prop = rt::World::get().create(*t, 300, 96, 0);
    // The guard walks opposite to the angle given here, so 180 sends it towards +x, from 200 to
    // the prop at 300 on the same line.
    place_camera(200, 96, 180);
    hold(game::slot::Up);
    hold(game::slot::Sneak, c.sneaking);
    h.run(150);
    // The prop's centre is the dividing line: a stopped guard is still short of 300 after 150
    // frames, while one let through has passed it.
    EXPECT_EQ(camera->x < 300, c.stops) << "x " << camera->x;
    if (c.stops) {
      EXPECT_FALSE(rt::place_meeting(*camera, camera->x, camera->y, *t));
    }
    // The keys are released and a frame is run before the guard goes, so that a held Up or Sneak
    // does not carry over into the next case.
    hold(game::slot::Up, false);
    hold(game::slot::Sneak, false);
    h.run(1);
    rt::instance_destroy(camera);
    rt::instance_destroy(prop);
    h.run(1);
  }
}

TEST_F(PropGuard, TheCameraSetsEveryPropsViewFlagAndAZoneHidesTheFurnitureInIt) {
  auto* chair = rt::instance_create_depth<game::oMazeProp_Chair>(600, 600, 0);
  auto* doorway = rt::instance_create_depth<game::oMazeDoorway>(300, 300, 0);
  // Cleared after creation, so a true value below can only have been set during the frame.
  chair->InView = doorway->InView = false;
  place_camera(100, 100, 0);
  h.run(1);
  EXPECT_TRUE(chair->InView);
  EXPECT_TRUE(doorway->InView);
  EXPECT_TRUE(chair->visible);
  // A zone over the chair that is not zone 0 hides it while the guard is outside it.
  rt::instance_create_depth<game::oLoadZone>(600, 600, 0, [](game::oLoadZone* z) {
    z->image_index = 1;
    z->image_xscale = z->image_yscale = 4;
  });
  h.run(2);
  // The chair was visible before the zone was added, and the guard has been given no input since,
  // so the change comes from the zone.
  EXPECT_FALSE(chair->InZone);
  EXPECT_FALSE(chair->visible);
}

}  // namespace

}  // namespace proptest
