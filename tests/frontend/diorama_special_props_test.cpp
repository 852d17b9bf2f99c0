// The diorama's special props as submitted: the garland's half-unit segments that overshoot a scale that
// is no multiple of a half, the exterior's planes and pillars and its atlas frame on the final route,
// the carousel's horses that keep their heights, the sky that wraps within 0 to 512, the stage's
// buffers, and the signs of the title room that face its camera while it glides.
#include <cmath>

#include "diorama_support.h"
#include "foundation/game_manager.h"
#include "frontend/diorama/building_exterior.h"
#include "frontend/diorama/polar_props.h"
#include "frontend/diorama/scenery.h"
#include "frontend/diorama/signs.h"
#include "runtime/gfx/sprite_registry.h"

namespace dioramatest {
namespace {

using namespace game;

// A segment covers half a scale unit, 16 units of length, and their number is rounded up. Scale
// 1.25 needs 2.5 segments and gets 3, reaching 1.5 / 1.25 = 1.2 lengths; scale 0.3 gets one,
// reaching 0.5 / 0.3.
TEST_F(DioramaTest, AGarlandSagsInHalfUnitSegmentsAndOvershootsAScaleThatIsNoMultipleOfAHalf) {
  struct Case {
    double scale, valley;
    int segments;
    double reach;  // of the last segment, in lengths of the garland
  } cases[] = {{2, 32, 4, 1}, {1.25, 32, 3, 1.2}, {3, 0, 6, 1}, {0.3, 20, 1, 0.5 / 0.3}};
  double y = 100;
  for (const Case& c : cases) {
    auto& p = place("oTitle_HangingDecor", 300, y, 0, c.scale);
    p.fields["ValleyHeight"] = rt::Value(c.valley);
    y += 100;
  }
  enter();
  const auto all = frame();
  ASSERT_EQ(all.size(), std::size(cases));
  for (size_t k = 0; k < all.size(); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", valley " << c.valley);
    const Record& r = all[k];
    EXPECT_EQ(r.tex, rt::sprite_get_texture(sMazeWall, 0));
    ASSERT_EQ(r.vertices.size(), static_cast<size_t>(6 * c.segments));
    // The strip is centred on the placed x by its nominal width, so the extra length appears at
    // the far end only. Scale 1.25 gives width 40 and start 280, and the strip ends at 280 + 48 =
    // 328 instead of 320.
    const double width = 32 * c.scale, start = 300 - width / 2;
    EXPECT_NEAR(range(r.vertices, vx).lo, start, 1e-4);
    EXPECT_NEAR(range(r.vertices, vx).hi, start + width * c.reach, 1e-4);
    for (const Vertex& v : r.vertices) {
      const double ratio = (v.x - start) / width;
      // The sag is half a sine wave over the nominal length. Past ratio 1 the sine is negative: at
      // ratio 1.2 with valley 32 it is about -0.59, which puts the top near 146.8, above the
      // hanging height of 128.
      const double top = 128 - std::sin(ratio * M_PI) * c.valley;
      // Each vertex is on the strip's top (v 0) or its bottom 16 lower (v 1).
      EXPECT_NEAR(v.z, v.v == 0 ? top : top - 16, 1e-4) << "at ratio " << ratio;
      if (c.valley == 0) {
        EXPECT_TRUE(v.z == 128 || v.z == 112) << "a straight strip";
      }
    }
    if (c.reach > 1) {
      EXPECT_GT(range(r.vertices, vz).hi, 128) << "past its end the sine turns and the strip rises";
    }
    // Segments alternate between the texture's halves.
    for (int s = 0; s < c.segments; ++s) {
      const auto first = r.vertices.begin() + 6 * s;
      const Range u = range(std::vector<Vertex>(first, first + 6), vu);
      // The halves go by the segment's parity: segments 0 and 2 show u 0 to 0.5, segments 1 and 3
      // show 0.5 to 1.
      EXPECT_EQ(u, (Range{(s % 2) * 0.5, (s % 2) * 0.5 + 0.5})) << "segment " << s;
    }
  }
}

TEST_F(DioramaTest, APlaneNeedsItsPointsToShareXOrYAndAPillarHasNoFaceOnItsFirstYSide) {
  place("oTitle_BuildingExterior", 100, 100, 0, 2, 3);
  enter();
  auto* ext = rt::instance_first<oTitle_BuildingExterior>();
  ASSERT_NE(ext, nullptr);
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    size_t vertices;
  } cases[] = {{"along x", 2, 29, 15, 29, 6},
               {"along y", 1, 2, 1, 28, 6},
               {"neither", 2, 2, 15, 29, 0},
               {"a point", 3, 3, 3, 3, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // draw_plane() is called directly here, outside a frame, so the test switches recording on and
    // clears it itself instead of using frame(). The copy is taken before recording is switched
    // off.
    rt::gfx::record_submits(true);
    rt::gfx::clear_recorded_submits();
    ext->draw_plane(c.x1, c.y1, c.x2, c.y2, 0, 7, 0, 0.25, 0.5, 0.75);
    const auto subs = rt::gfx::recorded_submits();
    rt::gfx::record_submits(false);
    size_t n = 0;
    for (const Record& r : subs) n += r.vertices.size();
    // A point shares both x and y, so it passes the condition and still submits six vertices, all
    // on one vertical line. Only the diagonal case submits nothing.
    EXPECT_EQ(n, c.vertices);
    // The diagonal plane leaves no record, so subs[0] must not be read for it.
    if (n == 0) continue;
    const auto& vs = subs[0].vertices;
    // Local x scales by 2 and y by 3; heights by the horizontal scale.
    EXPECT_EQ(range(vs, vx), (Range{100 + 2 * std::min(c.x1, c.x2), 100 + 2 * std::max(c.x1, c.x2)}));
    EXPECT_EQ(range(vs, vy), (Range{100 + 3 * std::min(c.y1, c.y2), 100 + 3 * std::max(c.y1, c.y2)}));
    EXPECT_EQ(range(vs, vz), (Range{0, 14}));
    for (const Vertex& v : vs) EXPECT_NEAR(v.v, v.z == 14 ? 0.25 : 0.75, 1e-9) << "vTop at the top";
  }
  rt::gfx::record_submits(true);
  rt::gfx::clear_recorded_submits();
  // Local 0 to 2 becomes x 100 to 104 and y 100 to 106 under the scales 2 and 3. The face at y 100
  // is the one left out, while y 106 and both x sides are drawn.
  ext->draw_pillar(0, 0, 2, 2, 0, 8);
  const auto pillar = rt::gfx::recorded_submits();
  rt::gfx::record_submits(false);
  ASSERT_EQ(pillar.size(), 1u) << "one buffer for the three faces";
  EXPECT_EQ(quads(pillar[0]).size(), 3u);
  EXPECT_TRUE(quads_at(pillar[0], vy, 100).empty()) << "no face at y1";
  EXPECT_EQ(quads_at(pillar[0], vy, 106).size(), 1u);
  EXPECT_EQ(quads_at(pillar[0], vx, 100).size() + quads_at(pillar[0], vx, 104).size(), 2u);
  EXPECT_EQ(range(pillar[0].vertices, vu), (Range{13.0 / 15, 1}));
  EXPECT_EQ(range(pillar[0].vertices, vv), (Range{7.0 / 22, 15.0 / 22}));
}

TEST_F(DioramaTest, EveryExteriorPieceShowsTheAtlasFrameOfTheFinalRouteWhileItIsSet) {
  place("oTitle_BuildingExterior", 200, 200, 30, 4, 4);
  enter();
  // The flag changes while the same exterior stays in the room, so the frame must be chosen at
  // drawing time, not at creation. The last step proves the way back and leaves the flag off.
  for (bool final_route : {false, true, false}) {
    SCOPED_TRACE(final_route ? "final route" : "any other run");
    global::GrumwaldMode = final_route;
    size_t on[2] = {0, 0};
    for (const Record& r : frame())
      for (int f : {0, 1}) on[f] += r.tex == rt::sprite_get_texture(sTitleTex_Exterior, f);
    EXPECT_EQ(on[final_route ? 1 : 0], 12u) << "six pillars and six planes, every one on the frame";
    EXPECT_EQ(on[final_route ? 0 : 1], 0u);
  }
}

// Each carousel holds four horses, 90 degrees apart at radius 32. Height follows from direction, 8
// * sin + 8: at angle 0 the horses stand at 8, 16, 8 and 0.
TEST_F(DioramaTest, TheCarouselsHorsesKeepTheHeightsTheirDirectionsGive) {
  for (double angle : {0.0, 30.0, 200.0}) place("oTitle_Carousel", 100 + 2 * angle, 300, angle);
  enter();
  std::vector<std::vector<double>> first;
  for (int f = 0; f < 3; ++f) {
    const auto all = frame();
    std::vector<std::vector<double>> bottoms;
    for (double angle : {0.0, 30.0, 200.0}) {
      SCOPED_TRACE(testing::Message() << "angle " << angle);
      std::vector<double> b;
      for (int k = 0; k < 4; ++k) {
        const rt::Texture horse = rt::sprite_get_texture(sTitleTex_CarouselHorse, k);
        // The three carousels share the four horse textures, so texture alone cannot tell whose
        // horse a record is. The horse's expected centre in x settles it, and the count of four
        // below catches a wrong or double match.
        const double cx = 100 + 2 * angle + 32 * std::cos((angle + 90 * k) * M_PI / 180);
        for (const Record& r : all) {
          if (r.tex != horse ||
              std::abs((range(r.vertices, vx).lo + range(r.vertices, vx).hi) / 2 - cx) > 1e-4)
            continue;
          const double expected = 8 * std::sin((angle + 90 * k) * M_PI / 180) + 8;
          EXPECT_NEAR(range(r.vertices, vz).lo, expected, 1e-4) << "horse " << k;
          EXPECT_NEAR(range(r.vertices, vz).hi, expected + 80, 1e-4);
          EXPECT_GE(expected, 0);
          EXPECT_LE(expected, 16);
          b.push_back(range(r.vertices, vz).lo);
        }
      }
      EXPECT_EQ(b.size(), 4u);
      bottoms.push_back(b);
    }
    // The first frame's heights are kept and later frames must equal them exactly, so even a very
    // slow turn would show.
    if (f == 0)
      first = bottoms;
    else
      EXPECT_EQ(bottoms, first) << "the carousel does not turn";
  }
}

TEST_F(DioramaTest, TheRoundStageSubmitsACurtainForEverySideButTheOpenOne) {
  place("oTitle_PiratesCove", 400, 400, 45);
  enter();
  const auto all = frame();
  // Sixteen sides give 16 edges, 16 floor pieces and 15 curtains: 47 buffers and nothing else.
  EXPECT_EQ(all.size(), 47u);
  const auto curtains = of_sprite(all, sTitleTex_Curtain);
  ASSERT_EQ(curtains.size(), 15u);
  EXPECT_EQ(of_sprite(all, sTitleTex_StageEdge).size(), 16u);
  EXPECT_EQ(of_sprite(all, sTitleTex_StageFloor).size(), 16u);
  // No curtain crosses the open side, centred on the angle.
  const double ox = 400 + 80 * std::cos(45 * M_PI / 180), oy = 400 - 80 * std::sin(45 * M_PI / 180);
  // Neighbouring sides are 22.5 degrees apart, about 31 units at radius 80. The limit of 20
  // therefore separates a curtain on the open side from those beside it. The centre subtracts the
  // sine because y grows downwards while angles turn upwards.
  for (const Record& r : curtains) {
    const double mx = (range(r.vertices, vx).lo + range(r.vertices, vx).hi) / 2;
    const double my = (range(r.vertices, vy).lo + range(r.vertices, vy).hi) / 2;
    EXPECT_GT(std::hypot(mx - ox, my - oy), 20);
    EXPECT_EQ(range(r.vertices, vz), (Range{32, 128}));
  }
}

// A room of its own height, so the sky's centre starts where the test wants it.
class SkyTest : public DioramaTest {};

// The sky takes half the room's height modulo 512, then moves 0.25 in the frame that enter() runs.
// Height 1600 gives 800 - 512 + 0.25 = 288.25, and 1024 gives exactly 512, which wraps to 0 before
// the step.
TEST_F(SkyTest, TheSkyStartsAtTheRoomsCentreAndDriftsWithinZeroTo512) {
  struct Case {
    double room_height, first_y;
  } cases[] = {{300, 150.25}, {1024, 0.25}, {1600, 288.25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "room height " << c.room_height);
    room.instances.clear();
    room.height = c.room_height;
    room.name = "SkyTestRoom" + std::to_string(static_cast<int>(c.room_height));
    place("oTitleProp_Sky", 10, 10);
    enter();
    auto* sky = rt::instance_first<oTitleProp_Sky>();
    ASSERT_NE(sky, nullptr);
    EXPECT_NEAR(sky->y, c.first_y, 1e-9);
    EXPECT_EQ(sky->x, room.width / 2);
    double last = sky->y;
    // 2100 steps of 0.25 cover 525 units, more than one period, so each starting height passes the
    // wrap at least once.
    for (int f = 0; f < 2100; ++f) {
      h->run(1);
      ASSERT_GE(sky->y, 0);
      ASSERT_LT(sky->y, 512);
      const double step = sky->y - last;
      // A normal step is 0.25. The step across the wrap is 0.25 - 512 = -511.75, and no other jump
      // is accepted.
      ASSERT_TRUE(std::abs(step - 0.25) < 1e-9 || std::abs(step - 0.25 + 512) < 1e-9) << "at frame " << f;
      last = sky->y;
    }
    EXPECT_EQ(rt::instance_number<oRaindrop>(), 0) << "no rain without the title camera";
  }
}

TEST_F(DioramaTest, ABlocksSidesRepeatPerScaleUnitAndItsRoofKeepsTheHeightItWasCreatedWith) {
  place("oTitleProp_Building", 300, 300, 40, 3, 2).fields["Height"] = rt::Value(150.0);
  enter();
  auto* block = rt::instance_first<oTitleProp_Building>();
  ASSERT_NE(block, nullptr);
  // The height changes after creation, from 150 to 90. The sides read it at drawing time and
  // shrink, while RoofHeight keeps the 150 it took at creation.
  block->Height = 90;
  const auto sides = of_sprite(frame(), sTitleTex_BLACK);
  ASSERT_EQ(sides.size(), 4u);
  for (const Record& r : sides) {
    EXPECT_EQ(range(r.vertices, vz), (Range{0, 90})) << "the sides follow the height";
    // The scales are 3 and 2, so a side along x spans 300 ± 48 with three repeats and one along y
    // spans 300 ± 32 with two. Sides turned by the placed 40 degrees would have neither coordinate
    // constant.
    const bool along_x = range(r.vertices, vy).lo == range(r.vertices, vy).hi;
    EXPECT_EQ(range(r.vertices, vu), (Range{0, along_x ? 3.0 : 2.0}));
    EXPECT_EQ(range(r.vertices, along_x ? vx : vy), along_x ? (Range{252, 348}) : (Range{268, 332}))
        << "the angle is not applied";
  }
  EXPECT_EQ(block->RoofHeight, 150);
}

}  // namespace
}  // namespace dioramatest
