// The Dazuvodezo and the exit through the frame loop: when it comes down (the quota, the earlier masks,
// holding the mask), its rise with the gift, the mesh it submits (corners, face and mask tiles, one buffer
// through the transparency shader), and the exit that waits off the map until the mask is taken.
#include <cmath>
#include <string>
#include <vector>

#include "foundation/block_script.h"
#include "foundation/save_data.h"
#include "freeroam/dazuvodezo/dazuvodezo_prop.h"
#include "freeroam/dazuvodezo/escape_point.h"
#include "freeroam/location_globals.h"
#include "freeroam/maze/maze_fixture.h"
#include "runtime/gfx/sprite_registry.h"

namespace {

using game::oDazuvodezoProp;
using game::oInteraction_Escape;

constexpr int kQuads = 14;
constexpr size_t kHeadFront = 0, kHeadBack = 1, kHeldMask = 13;

class Dazuvodezo : public mazetest::MazeTest {
 protected:
  void SetUp() override {
    MazeTest::SetUp();
    visit(1, {}, 0, 2);
  }
  // The run's state in a location: its night, the masks taken so far, and the salvages against the quota.
  static void visit(int night, std::vector<bool> masks, int salvages, int quota) {
    global::Night = night;
    masks.resize(5, false);
    global::SalvagedMasks = masks;
    global::SalvagesCurrent.assign(static_cast<size_t>(salvages), 20);
    global::SalvageQuota = quota;
  }
  oDazuvodezoProp* prop_at(double x, double y, double angle = 0) {
    return place<oDazuvodezoProp>(x, y, 1, 1, angle, [](oDazuvodezoProp* p) {
      p->Text = "Dazuvodezo";
      p->Height = 80;
    });
  }
  static int atlas() { return rt::sprite_find("sMazeTex_Dazuvodezo"); }
  // The vertices of the prop's buffer in the last recorded frame (empty without exactly one buffer).
  static std::vector<rt::gfx::BufferVertex> mesh() {
    const auto s = submits_of(tex(atlas()));
    return s.size() == 1 ? s[0].vertices : std::vector<rt::gfx::BufferVertex>{};
  }
  // The texture coordinates of corner 0 of a quad: the tile's right and bottom edges.
  static std::pair<double, double> corner0_uv(const std::vector<rt::gfx::BufferVertex>& v, size_t quad) {
    return {v.at(quad * 6).u, v.at(quad * 6).v};
  }
};

TEST_F(Dazuvodezo, ItComesDownOnlyWithTheQuotaMetAndTheEarlierLocationsMasksTaken) {
  struct Case {
    const char* what;
    int night;
    std::vector<bool> masks;
    int salvages, quota;
    bool comes_down;
  };
  const Case cases[] = {
      {"location 1, quota met", 1, {}, 2, 2, true},
      {"location 1, one short", 1, {}, 1, 2, false},
      {"location 2 needs no mask", 2, {}, 3, 2, true},
      {"location 3 without the first mask, quota met", 3, {false, true}, 2, 2, false},
      {"location 3 without the first mask, far over the quota", 3, {false, true}, 9, 2, false},
      {"location 3 with the first mask", 3, {true}, 2, 2, true},
      {"location 4 with only the first mask", 4, {true}, 5, 2, false},
      {"location 4 with both", 4, {true, true}, 2, 2, true},
      // A special salvage adds an entry and raises the quota by one: the gap stays.
      {"a special salvage on a met quota", 1, {}, 3, 3, true},
      {"a special salvage one short", 1, {}, 2, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt::instance_destroy_all<oDazuvodezoProp>();
    visit(c.night, c.masks, c.salvages, c.quota);
    auto* p = prop_at(300, 400);
    EXPECT_EQ(p->OriginalX, 300);
    EXPECT_EQ(p->OriginalY, 400);
    h.run(200);
    EXPECT_EQ(p->can_appear(), c.comes_down);
    if (c.comes_down) {
      EXPECT_EQ(p->x, 300);
      EXPECT_EQ(p->y, 400);
      EXPECT_LT(p->HeightOffset, 1);
    } else {
      EXPECT_EQ(p->x, -512) << "it waits off the map";
      EXPECT_EQ(p->y, -512);
      EXPECT_NEAR(p->HeightOffset, 128, 1e-9);
    }
  }
}

TEST_F(Dazuvodezo, GivenTheGiftItRisesAtItsSpotAndComesBackDownHoldingTheMask) {
  visit(1, {}, 2, 2);
  auto* p = prop_at(300, 400);
  h.run(200);
  ASSERT_LT(p->HeightOffset, 1);
  p->Holding = oDazuvodezoProp::kHoldingRising;
  const double low = p->HeightOffset;
  h.run(1);
  EXPECT_NEAR(p->HeightOffset, low + (128 - low) / 10, 1e-9) << "a tenth of the way up a frame";
  h.run(120);
  EXPECT_GT(p->HeightOffset, 127);
  EXPECT_EQ(p->x, 300) << "it rises at its spot";
  // Back with the mask it comes down even with the quota no longer met.
  global::SalvageQuota = 5;
  p->Holding = oDazuvodezoProp::kHoldingMask;
  const double high = p->HeightOffset;
  record_frame();
  EXPECT_NEAR(p->HeightOffset, high - high / 20, 1e-9) << "a twentieth of the way down a frame";
  EXPECT_EQ(mesh().size(), static_cast<size_t>(kQuads * 6)) << "the mask in its hands";
  h.run(200);
  EXPECT_LT(p->HeightOffset, 1);
  // Once at its spot it never goes back off the map.
  p->Holding = oDazuvodezoProp::kHoldingNothing;
  h.run(5);
  EXPECT_EQ(p->x, 300);
}

TEST_F(Dazuvodezo, TheHeldMaskShowsTheTileOfTheLocationByNight) {
  struct Case {
    int night;
    int col, row;
  };
  for (const Case& c : {Case{1, 2, 2}, Case{2, 3, 2}, Case{3, 1, 3}, Case{4, 2, 3}, Case{5, 2, 2}}) {
    SCOPED_TRACE(c.night);
    rt::instance_destroy_all<oDazuvodezoProp>();
    visit(c.night, {true, true, true, true}, 0, 9);
    auto* p = prop_at(0, 0);
    p->Holding = oDazuvodezoProp::kHoldingMask;
    record_frame();
    const auto v = mesh();
    ASSERT_EQ(v.size(), static_cast<size_t>(kQuads * 6));
    EXPECT_EQ(corner0_uv(v, kHeldMask), std::make_pair((c.col + 1) / 4.0, (c.row + 1) / 4.0));
    EXPECT_EQ(v[kHeldMask * 6 + 5].u, c.col / 4.0) << "corner 3 at the tile's left";
    EXPECT_EQ(v[kHeldMask * 6 + 5].v, c.row / 4.0) << "and its top";
  }
}

TEST_F(Dazuvodezo, TheMeshIsOneTransparentBufferTurnedByItsAngleWithoutRoundingAndFacesChangeOnceActivated) {
  visit(1, {}, 2, 2);
  auto* p = prop_at(100, 200, 90);
  h.run(1);  // drawn once off the map, then at its spot
  const double z = p->hover_height();
  record_frame();
  const auto s = submits_of(tex(atlas()));
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].kind, rt::pr_trianglelist);
  EXPECT_EQ(s[0].shader, static_cast<int>(game::TransparencyShader));
  const auto& v = s[0].vertices;
  ASSERT_EQ(v.size(), static_cast<size_t>((kQuads - 1) * 6)) << "no mask held";
  // Turned by 90 degrees: (across a, forward b, up c) lands at (x - b, y + a, z + c), to the float the
  // buffer holds (a rounding to whole units would be off by up to a half).
  struct Corner {
    size_t vertex;
    double x, y, z;
  };
  const Corner corners[] = {
      {0, 100 - 7.8494, 200 + 16, z + 89.8899},       // head front, corner 0
      {1, 100 - 13.4061, 200 + 16, z + 121.4085},     // corner 1
      {2, 100 - 7.8494, 200 - 16, z + 89.8899},       // corner 2
      {3, 100 - 13.4061, 200 + 16, z + 121.4085},     // corner 1 again
      {4, 100 - 7.8494, 200 - 16, z + 89.8899},       // corner 2 again
      {5, 100 - 13.4061, 200 - 16, z + 121.4085},     // corner 3
      {5 * 6, 100 - 50.843, 200 + 27.9567, z + 64.9057},  // arm A 1, corner 0
  };
  for (const Corner& c : corners) {
    SCOPED_TRACE(c.vertex);
    EXPECT_NEAR(v[c.vertex].x, c.x, 1e-4);
    EXPECT_NEAR(v[c.vertex].y, c.y, 1e-4);
    EXPECT_NEAR(v[c.vertex].z, c.z, 1e-4);
  }
  EXPECT_EQ(corner0_uv(v, kHeadFront), std::make_pair(1 / 4.0, 1 / 4.0));
  EXPECT_EQ(corner0_uv(v, kHeadBack), std::make_pair(3 / 4.0, 1 / 4.0));
  // Activated: the two head layers take the next tiles and the held mask is gone.
  p->Activated = true;
  p->Holding = oDazuvodezoProp::kHoldingMask;
  record_frame();
  const auto a = mesh();
  ASSERT_EQ(a.size(), static_cast<size_t>((kQuads - 1) * 6));
  EXPECT_EQ(corner0_uv(a, kHeadFront), std::make_pair(2 / 4.0, 1 / 4.0));
  EXPECT_EQ(corner0_uv(a, kHeadBack), std::make_pair(4 / 4.0, 1 / 4.0));
  EXPECT_EQ(corner0_uv(a, 2), std::make_pair(1 / 4.0, 2 / 4.0)) << "the body keeps its tile";
  // It hovers 2 sin(Timer / 2 degrees) over HeightOffset.
  EXPECT_NEAR(z, 2 * std::sin(1 * 0.5 * M_PI / 180) + 128 * (1 - 1 / 20.0), 1e-9);
}

TEST_F(Dazuvodezo, TheExitWaitsOffTheMapUntilTheMaskIsTakenAndWithoutADazuvodezoForGood) {
  auto* exit_point = place<oInteraction_Escape>(640, 80, 1, 1, 0, [](oInteraction_Escape* e) { e->Text = "Escape"; });
  h.run(3);
  EXPECT_EQ(exit_point->x, -512) << "a room without a Dazuvodezo keeps it away";
  EXPECT_EQ(exit_point->y, -512);
  visit(1, {}, 2, 2);
  auto* p = prop_at(300, 400);
  h.run(200);
  EXPECT_EQ(exit_point->x, -512) << "the Dazuvodezo down is not enough";
  p->Activated = true;
  h.run(1);
  EXPECT_EQ(exit_point->x, 640);
  EXPECT_EQ(exit_point->y, 80);
}

}  // namespace
