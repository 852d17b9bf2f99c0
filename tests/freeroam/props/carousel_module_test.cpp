// The carousel and the control module through the real frame loop: they turn only while drawn, the
// horses bob out of phase, the module ignores its angle and scales, and the fan's corners stay whole.
#include <cmath>
#include <functional>
#include <vector>

#include "foundation/block_script.h"
#include "freeroam/props/carousel.h"
#include "freeroam/props/control_module.h"
#include "freeroam/props/prop_textures.h"
#include "props_fixture.h"

namespace proptest {

namespace {

using game::oMazeProp_Carousel;
using game::oMazeProp_ControlModule;

std::vector<rt::gfx::BufferVertex> all_vertices() {
  std::vector<rt::gfx::BufferVertex> out;
  for (const auto& r : rt::gfx::recorded_submits()) out.insert(out.end(), r.vertices.begin(), r.vertices.end());
  return out;
}

bool same_vertices(const std::vector<rt::gfx::BufferVertex>& a, const std::vector<rt::gfx::BufferVertex>& b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k)
    if (a[k].x != b[k].x || a[k].y != b[k].y || a[k].z != b[k].z || a[k].u != b[k].u || a[k].v != b[k].v)
      return false;
  return true;
}

TEST_F(PropTest, TheCarouselAndTheFanResumeWhereTheyStoppedAfterAHundredUndrawnFrames) {
  auto* carousel = place<oMazeProp_Carousel>(200, 200);
  auto* module = place<oMazeProp_ControlModule>(600, 600);
  h.run(5);
  EXPECT_EQ(carousel->MainAngle, 5);
  EXPECT_EQ(module->Frame, 50);
  carousel->visible = module->visible = false;
  h.run(100);
  EXPECT_EQ(carousel->MainAngle, 5);
  EXPECT_EQ(module->Frame, 50);
  carousel->visible = module->visible = true;
  h.run(1);
  EXPECT_EQ(carousel->MainAngle, 6);
  EXPECT_EQ(module->Frame, 60);
  // The carousel's turn is never wrapped; the fan's is.
  h.run(360);
  EXPECT_EQ(carousel->MainAngle, 366);
  EXPECT_EQ(module->Frame, 60);
}

TEST_F(PropTest, AtAQuarterTurnHorseZeroIsAtItsHighestAndHorseTwoAtItsLowest) {
  auto* c = place<oMazeProp_Carousel>(300, 300);
  h.run(89);
  record_frame();
  ASSERT_EQ(c->MainAngle, 90);
  struct Case {
    int horse;
    double bottom;
    double cx, cy;  // the middle of its picture, at radius 24 on its turned angle
  };
  for (const Case& k : {Case{0, 16, 300, 276}, Case{1, 8, 276, 300}, Case{2, 0, 300, 324}, Case{3, 8, 324, 300}}) {
    SCOPED_TRACE(k.horse);
    const auto s = submits_of(tex(game::sMazeTex_CarouselHorse, k.horse));
    ASSERT_EQ(s.size(), 1u);
    double z0 = 1e9, z1 = -1e9, x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const auto& v : s[0].vertices) {
      z0 = std::min<double>(z0, v.z), z1 = std::max<double>(z1, v.z);
      x0 = std::min<double>(x0, v.x), x1 = std::max<double>(x1, v.x);
      y0 = std::min<double>(y0, v.y), y1 = std::max<double>(y1, v.y);
    }
    EXPECT_NEAR(z0, k.bottom, 1e-4);
    EXPECT_NEAR(z1, k.bottom + 80, 1e-4);
    EXPECT_NEAR((x0 + x1) / 2, k.cx, 1e-3);
    EXPECT_NEAR((y0 + y1) / 2, k.cy, 1e-3);
    // Tangent to its circle: its width lies across the radius.
    const bool across_x = k.horse % 2 == 0;
    EXPECT_NEAR(across_x ? x1 - x0 : y1 - y0, 24, 1e-3);
    EXPECT_NEAR(across_x ? y1 - y0 : x1 - x0, 0, 1e-3);
    EXPECT_EQ(s[0].shader, static_cast<int>(game::TransparencyShader));
  }
}

TEST_F(PropTest, TheCarouselsRimHasNinePiecesASideWithRoofStripesAlternatingAndIgnoresItsAngleAndScale) {
  auto* plain = place<oMazeProp_Carousel>(300, 300);
  record_frame();
  const Mesh rim = only_mesh(tex(game::sMazeTex_CarouselRim));
  ASSERT_EQ(rim.quads(), 16 * 9);
  double reach = 0;
  for (const auto& v : rim.vertices()) reach = std::max(reach, std::hypot(v.x - 300.0, v.y - 300.0));
  EXPECT_NEAR(reach, 34, 1e-3) << "the canopy's underside overhangs the platform";
  EXPECT_EQ(rim.bounds().z1, 124);
  // The roof's outer ring on side 0 and side 1: v from c + 0.025 at the eaves to c at the top.
  EXPECT_NEAR(rim.uv(6, 0).second, 0.075, 1e-6);
  EXPECT_NEAR(rim.uv(6, 1).second, 0.05, 1e-6);
  EXPECT_NEAR(rim.uv(9 + 6, 0).second, 0.05, 1e-6);
  EXPECT_NEAR(rim.uv(9 + 6, 1).second, 0.025, 1e-6);
  // The platform's side of side 0, turned one degree: its end N at 11.25 + 1 degrees.
  EXPECT_NEAR(rim.p(0, 0).x, 300 + 32 * std::cos((12.25) * M_PI / 180), 1e-3);
  EXPECT_NEAR(rim.p(0, 0).y, 300 - 32 * std::sin((12.25) * M_PI / 180), 1e-3);
  const auto first = rim.vertices();
  rt::instance_destroy(plain);
  place<oMazeProp_Carousel>(300, 300, 2, 3, 45);
  record_frame();
  EXPECT_TRUE(same_vertices(only_mesh(tex(game::sMazeTex_CarouselRim)).vertices(), first));
}

TEST_F(PropTest, TheControlModuleLooksTheSameAtAnyAngleAndScale) {
  auto* plain = place<oMazeProp_ControlModule>(400, 400);
  record_frame();
  const auto& all = rt::gfx::recorded_submits();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].tex, tex(game::sMazeTex_ControlModule));
  EXPECT_EQ(all[1].tex, tex(game::sMazeTex_QarnVentWall));
  EXPECT_EQ(all[2].tex, tex(game::sMazeTex_BigFan));
  const Mesh body(all[0]), hall(all[1]);
  ASSERT_EQ(body.quads(), 11);
  ASSERT_EQ(hall.quads(), 12);
  EXPECT_EQ(all[2].vertices.size(), 6u);
  // The front's square with the atlas's right half, rows 1 to 5.
  EXPECT_EQ(body.p(0, 0), (P{464, 336, 0}));
  EXPECT_EQ(body.uv(0, 3).first, 0.5);
  EXPECT_NEAR(body.uv(0, 3).second, 0.2, 1e-6);
  // The hall: 160 wide at the floor, 640 long, to 192; the second side at +80 after the first.
  const Bounds hb = hall.bounds();
  EXPECT_EQ(hb.x0, 320);
  EXPECT_EQ(hb.x1, 480);
  EXPECT_EQ(hb.y1 - hb.y0, 640);
  EXPECT_EQ(hb.z1, 192);
  EXPECT_EQ(hall.p(6, 0).x, 480);
  EXPECT_EQ(hall.p(5, 1).x, 328) << "the first side's upper wall stands at s'";
  const auto first = all_vertices();
  rt::instance_destroy(plain);
  for (const auto& [angle, scale] : {std::pair<double, double>{90, 1}, {0, 2}, {33, 0.5}}) {
    SCOPED_TRACE(testing::Message() << angle << " " << scale);
    auto* m = place<oMazeProp_ControlModule>(400, 400, scale, scale, angle);
    record_frame();
    EXPECT_TRUE(same_vertices(all_vertices(), first));
    rt::instance_destroy(m);
  }
}

TEST_F(PropTest, TheFanIsBackAtZeroAfterThirtySixDrawnFramesWithWholeCornersAtEveryPosition) {
  place<oMazeProp_ControlModule>(400, 400);
  std::vector<rt::gfx::BufferVertex> start;
  for (int frame = 0; frame <= 36; ++frame) {
    SCOPED_TRACE(frame);
    record_frame();
    const auto fan = submits_of(tex(game::sMazeTex_BigFan));
    ASSERT_EQ(fan.size(), 1u);
    for (const auto& v : fan[0].vertices) {
      EXPECT_EQ(v.x, std::round(v.x));
      EXPECT_EQ(v.z, std::round(v.z));
      EXPECT_EQ(v.y, 400 - 68);
      EXPECT_NEAR(std::hypot(v.x - 400, v.z - 72), 32 * std::sqrt(2.0), 1) << "a corner of the turned square";
    }
    if (frame == 0) {
      start = fan[0].vertices;
      EXPECT_EQ(start[0].x, 432);
      EXPECT_EQ(start[0].z, 40);
    }
    if (frame == 36) {
      EXPECT_TRUE(same_vertices(fan[0].vertices, start));
    }
    if (frame == 9) {
      EXPECT_EQ(fan[0].vertices[0].x, 400 - 32) << "a quarter turn";
    }
  }
}

}  // namespace

}  // namespace proptest
