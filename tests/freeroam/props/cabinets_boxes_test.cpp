// The arcade cabinet, the gift box, the speaker and the monitors through the real frame loop: what each
// drawn frame submits, which way they face, their sizes at scale, and the guard stopped by them.
#include <cmath>
#include <vector>

#include "foundation/block_script.h"
#include "freeroam/maze_rig.h"
#include "freeroam/props/arcade_cabinet.h"
#include "freeroam/props/faced_boxes.h"
#include "freeroam/props/gift_box.h"
#include "freeroam/props/prop_textures.h"
#include "props_fixture.h"
#include "runtime/collision.h"

namespace proptest {

namespace {

using game::oMazeProp_ArcadeCabinet;
using game::oMazeProp_GiftBox;

// The box starts inside out, so the first vertex sets both ends of each axis. With no vertices it
// stays that way and its extents come out negative, which no size check can match.
Bounds bounds_of(const std::vector<rt::gfx::SubmitRecord>& records) {
  Bounds b{1e9, -1e9, 1e9, -1e9, 1e9, -1e9};
  for (const auto& r : records)
    for (const auto& v : r.vertices) {
      b.x0 = std::min<double>(b.x0, v.x), b.x1 = std::max<double>(b.x1, v.x);
      b.y0 = std::min<double>(b.y0, v.y), b.y1 = std::max<double>(b.y1, v.y);
      b.z0 = std::min<double>(b.z0, v.z), b.z1 = std::max<double>(b.z1, v.z);
    }
  return b;
}

// The area the triangles of a buffer cover in the (y, z) plane.
double area_yz(const std::vector<rt::gfx::BufferVertex>& v) {
  // Half the absolute cross product is summed per triangle, so winding does not matter and
  // opposite triangles cannot cancel, while overlapping ones count twice. The bound k + 2 < size
  // gives 0 for an empty buffer without an unsigned subtraction.
  double sum = 0;
  for (size_t k = 0; k + 2 < v.size(); k += 3)
    sum += std::abs((v[k + 1].y - v[k].y) * (v[k + 2].z - v[k].z) - (v[k + 2].y - v[k].y) * (v[k + 1].z - v[k].z)) / 2;
  return sum;
}

// Sixty-one frames take in the change at 30 and the wrap at 60, where frame one must show again.
TEST_F(PropTest, APlayableCabinetShowsScreenFrameOneForThirtyDrawnFramesThenTwoAndOthersShowFrameZero) {
  auto* playable = place<oMazeProp_ArcadeCabinet>(200, 200, 1, 1, 0, [](oMazeProp_ArcadeCabinet* c) {
    c->Playable = true;
  });
  auto* idle = place<oMazeProp_ArcadeCabinet>(400, 200);
  for (int frame = 0; frame < 61; ++frame) {
    SCOPED_TRACE(frame);
    record_frame();
    const int lit = frame % 60 < 30 ? 1 : 2;
    const auto shown = submits_of(tex(game::sMazeTex_ArcadeScreen, lit));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(bounds_of(shown).x0, 200 - 16) << "on the playable cabinet";
    const auto dark = submits_of(tex(game::sMazeTex_ArcadeScreen, 0));
    ASSERT_EQ(dark.size(), 1u);
    EXPECT_EQ(bounds_of(dark).x0, 400 - 16) << "on the other";
    // 3 - lit names the other lit picture, 2 for 1 and 1 for 2, so the two are never submitted
    // together.
    EXPECT_TRUE(submits_of(tex(game::sMazeTex_ArcadeScreen, 3 - lit)).empty());
    EXPECT_EQ(shown[0].shader, static_cast<int>(game::TransparencyShader));
  }
  // A hidden cabinet's clock stands still and resumes where it stopped.
  const int at = playable->Frame;
  playable->visible = false;
  h.run(45);
  EXPECT_EQ(playable->Frame, at);
  playable->visible = true;
  record_frame();
  EXPECT_EQ(playable->Frame, at + 1);
  // The idle cabinet's clock runs too, although its screen stays on frame 0. It was drawn in the
  // 45 frames the other missed and in the one after, hence 46 more, modulo 60.
  EXPECT_EQ(idle->Frame, (at + 46) % 60);
}

// The dot product with the facing direction measures how far a vertex lies ahead of the centre, so
// one check serves all four angles: at 90 degrees a front vertex at x 316 gives 16, whatever its
// y.
TEST_F(PropTest, ACabinetFacesSouthAtAngleZeroAndEastAtNinety) {
  struct Case {
    double angle;
    double dx, dy;  // the direction its front faces
  };
  for (const Case& c : {Case{0, 0, 1}, Case{90, 1, 0}, Case{180, 0, -1}, Case{270, -1, 0}}) {
    SCOPED_TRACE(c.angle);
    auto* cab = place<oMazeProp_ArcadeCabinet>(300, 300, 1, 1, c.angle);
    record_frame();
    const auto all = rt::gfx::recorded_submits();
    ASSERT_EQ(all.size(), 5u) << "front pieces, back, two sides, screen";
    // The lower front and the marquee's front stand on the front edge, 16 out from the centre.
    const auto& front = all[0].vertices;
    // The size is asserted first because the loop indexes up to vertex 53. Vertices 0 to 5 are the
    // first two triangles, the lower front, and 48 to 53 the last two, the marquee's front; those
    // between form the recess and need not touch the front edge.
    ASSERT_EQ(front.size(), 54u) << "eighteen triangles";
    for (size_t k : {0u, 1u, 2u, 3u, 4u, 5u, 48u, 49u, 50u, 51u, 52u, 53u}) {
      EXPECT_NEAR((front[k].x - 300) * c.dx + (front[k].y - 300) * c.dy, 16, 1e-4) << k;
    }
    // The back stands on the far edge.
    for (const auto& v : all[1].vertices) EXPECT_NEAR((v.x - 300) * c.dx + (v.y - 300) * c.dy, -16, 1e-4);
    rt::instance_destroy(cab);
  }
}

TEST_F(PropTest, ACabinetStandsThirtyTwoSquareAndEightyTallWithItsRecessOpenAtTheSides) {
  place<oMazeProp_ArcadeCabinet>(300, 300);
  record_frame();
  const auto all = rt::gfx::recorded_submits();
  ASSERT_EQ(all.size(), 5u);
  const Bounds b = bounds_of(all);
  EXPECT_EQ(b.x1 - b.x0, 32);
  EXPECT_EQ(b.y1 - b.y0, 32);
  EXPECT_EQ(b.z0, 0);
  EXPECT_EQ(b.z1, 80);
  const auto& front = all[0].vertices;
  ASSERT_EQ(front.size(), 54u);
  // Gives the lowest and highest z of the two triangles, six vertices, that start at triangle tri0
  // and make up one quad.
  auto z_span = [&](size_t tri0) {
    double lo = 1e9, hi = -1e9;
    for (size_t k = 3 * tri0; k < 3 * tri0 + 6; ++k) lo = std::min<double>(lo, front[k].z), hi = std::max<double>(hi, front[k].z);
    return std::pair<double, double>{lo, hi};
  };
  EXPECT_EQ(z_span(2), (std::pair<double, double>{32, 34})) << "the ledge, the recess's floor";
  EXPECT_EQ(z_span(14), (std::pair<double, double>{66, 68})) << "the marquee's underside, its ceiling";
  // The ledge reaches back to a quarter of the way from the front to the middle: y 300 + 4.
  EXPECT_EQ(front[6].y, 304);
  // Each side panel lies in its plane and covers the 32 x 80 rectangle less the recess: the quadrilateral
  // front-32, quarter-34, middle-66, front-68.
  const double recess = ((-16 * 34 + 4 * 32) + (-4 * 66 - 0) + (0 + 16 * 66) + (-16 * 32 + 16 * 68)) / 2.0;
  for (int s : {2, 3}) {
    SCOPED_TRACE(s);
    const auto& side = all[static_cast<size_t>(s)].vertices;
    // Submit 2 is the side at x 284 and submit 3 the one at 316, 16 either way from the centre.
    for (const auto& v : side) EXPECT_EQ(v.x, s == 2 ? 284 : 316);
    // The recess works out at 952 / 2 = 476, so each side must cover 2560 - 476 = 2084. A panel
    // that closed the recess would come out at the full 2560.
    EXPECT_NEAR(area_yz(side), 32 * 80 - recess, 1e-3);
    // Its texture point at the front's foot: (32, 80) of the atlas.
    EXPECT_EQ(side[side.size() - 5].u, 0.5f);
    EXPECT_NEAR(side[side.size() - 5].v, 80.0 / 96, 1e-6);
  }
  // The screen slopes from the bezel's foot at 34 up to the back at 54.
  const Bounds scr = bounds_of({all[4]});
  EXPECT_EQ(scr.z0, 34);
  EXPECT_EQ(scr.z1, 54);
  // At angle 0 the front faces +y, so 284 is the cabinet's back edge and the screen's high end
  // lies there, while its low end meets the ledge at 304.
  EXPECT_EQ(scr.y0, 300 - 16);
  EXPECT_EQ(scr.y1, 300 + 4);
}

// The x scale sets the width and the number of front pictures, so 1.5 gives a monitor 48 wide with
// 1.5 pictures. In these cases a monitor's height goes with the y scale, 32 x 2 = 64, and the
// speakers, all at y scale 1, stand 48.
TEST_F(PropTest, FacedBoxesTakeTheirPicturesRectangleAsPlacedAndShowTheirFrontOnTheFrontSide) {
  struct Case {
    const char* type;
    double sx, sy, angle;
    double wide, deep, tall;
    double front_repeats;
  };
  const Case cases[] = {
      {"oMazeProp_Speaker", 1, 1, 0, 32, 32, 48, 1},     {"oMazeProp_Speaker", 2, 1, 0, 64, 32, 48, 2},
      {"oMazeProp_Speaker", 1, 1, 90, 32, 32, 48, 1},    {"oMazeProp_MonitorTiny", 1, 1, 0, 16, 16, 16, 1},
      {"oMazeProp_MonitorTiny", 1, 2, 0, 16, 32, 32, 1}, {"oMazeProp_Monitor", 1, 1, 90, 32, 32, 32, 1},
      {"oMazeProp_Monitor", 1.5, 2, 0, 48, 64, 64, 1.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.sx << " x " << c.sy << " at " << c.angle);
    // The static casts check nothing at run time, so every type added to the table must derive
    // from MazeFacedBox.
    auto* p = static_cast<game::MazeFacedBox*>(
        place_named(c.type, 500, 500, c.sx, c.sy, c.angle, [](rt::Instance* i) {
          static_cast<game::MazeFacedBox*>(i)->Height = 10;
        }));
    ASSERT_NE(p, nullptr);
    record_frame();
    const auto all = rt::gfx::recorded_submits();
    ASSERT_EQ(all.size(), 4u) << "four sides";
    // At 90 degrees the box's width runs along y and its depth along x, so the expected extents
    // and the front's axis swap.
    const bool turned = c.angle == 90;
    const Bounds b = bounds_of(all);
    EXPECT_NEAR(turned ? b.y1 - b.y0 : b.x1 - b.x0, c.wide, 1e-4);
    EXPECT_NEAR(turned ? b.x1 - b.x0 : b.y1 - b.y0, c.deep, 1e-4);
    EXPECT_EQ(b.z0, 10);
    EXPECT_EQ(b.z1, 10 + c.tall);
    // Unlike the chair and the gift box, whose depth equals their Height, these take the height of
    // their top: 10 + 48 = 58 for a speaker.
    EXPECT_EQ(p->depth, 10 + c.tall) << "the top's height";
    // The front comes first, with its own picture repeated across it, on the +y side (+x when turned).
    EXPECT_EQ(all[0].tex, p->TextureFace);
    // The largest u equals the number of repeats, since u grows by 1 for each picture laid across
    // the front.
    double u_max = 0;
    for (const auto& v : all[0].vertices) {
      u_max = std::max<double>(u_max, v.u);
      EXPECT_NEAR(turned ? v.x : v.y, 500 + c.deep / 2, 1e-4);
    }
    EXPECT_NEAR(u_max, c.front_repeats, 1e-6);
    for (size_t s = 1; s < 4; ++s) EXPECT_EQ(all[s].tex, p->Texture) << s;
    // Its collision shape is the same rectangle.
    EXPECT_NEAR(rt::bbox_right(*p) - rt::bbox_left(*p), turned ? c.deep : c.wide, 1);
    EXPECT_NEAR(rt::bbox_bottom(*p) - rt::bbox_top(*p), turned ? c.wide : c.deep, 1);
    rt::instance_destroy(p);
  }
}

TEST_F(PropTest, AGiftBoxOnThirtyTwoHasItsBodyLidAndBowStackedAtAnyScale) {
  // The second pass proves that the scale leaves the drawn box alone: the lid stays 32 wide at
  // scale 2, and only the bounding box doubles.
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    auto* g = place<oMazeProp_GiftBox>(100, 100, scale, scale, 0, [](oMazeProp_GiftBox* b) { b->Height = 32; });
    record_frame();
    EXPECT_EQ(g->depth, 32);
    const Mesh top = only_mesh(tex(game::sMazeTex_GiftBox, 1));
    ASSERT_EQ(top.quads(), 2);
    EXPECT_TRUE(top.level(0, 56)) << "the lid's top";
    EXPECT_TRUE(top.level(1, 48)) << "its underside";
    EXPECT_EQ(top.uv(0, 0), (std::pair<double, double>{1, 1}));
    EXPECT_EQ(top.bounds().x1 - top.bounds().x0, 32);
    const Mesh sides = only_mesh(tex(game::sMazeTex_GiftBox, 0));
    // One quad for the bow, four for the lid's sides and four for the body's. From the base at 32
    // the body takes 16, the lid 8 and the bow 8, ending at 64.
    ASSERT_EQ(sides.quads(), 9);
    EXPECT_EQ(sides.p(0, 0).z, 56);
    EXPECT_EQ(sides.p(0, 1).z, 64) << "the bow's top";
    EXPECT_EQ(sides.p(0, 0).y, 100) << "across the middle";
    for (int q = 1; q <= 4; ++q) EXPECT_EQ(sides.p(q, 0).z, 48) << "lid side " << q;
    for (int q = 5; q <= 8; ++q) {
      EXPECT_EQ(sides.p(q, 0).z, 32) << "body side " << q;
      EXPECT_EQ(sides.p(q, 1).z, 48) << "body side " << q;
    }
    EXPECT_EQ(sides.p(5, 0), (P{114, 86, 32})) << "the body's -b side starts on the right";
    // The body is 28 wide under a 32-wide lid, and its u follows the position across the lid: (14
    // + 16) / 32 = 0.9375.
    EXPECT_EQ(sides.uv(5, 0), (std::pair<double, double>{0.9375, 1}));
    EXPECT_NEAR(rt::bbox_right(*g) - rt::bbox_left(*g), 32 * scale, 1) << "only the footprint grows";
    rt::instance_destroy(g);
  }
}

TEST_F(PropTest, CabinetsAndBoxesKeepNoBufferPastTheirDraw) {
  int k = 0;
  for (const char* type : {"oMazeProp_ArcadeCabinet", "oMazeProp_GiftBox", "oMazeProp_Speaker",
                           "oMazeProp_MonitorTiny", "oMazeProp_Monitor"})
    place_named(type, 100 + 100 * k++, 100);
  // A frame runs before the count, so buffers made once on the first frame are already in it and
  // only those a later draw leaves behind can change it.
  h.run(1);
  const int before = live_buffers();
  record_frame();
  // Five submits for the cabinet, two for the gift box and four for each of the three faced boxes
  // make 19.
  EXPECT_EQ(rt::gfx::recorded_submits().size(), 5u + 2 + 4 * 3);
  EXPECT_EQ(live_buffers(), before);
}

// Takes its camera and key helpers from the maze rig, because these cases need a guard who walks
// instead of recorded meshes.
class CabinetGuard : public mazetest::MazeRig {};

TEST_F(CabinetGuard, CabinetsBoxesTheCarouselAndTheModuleStopTheGuard) {
  struct Case {
    const char* type;
    double half;  // half the footprint's width
  };
  const Case cases[] = {{"oMazeProp_ArcadeCabinet", 16}, {"oMazeProp_GiftBox", 16}, {"oMazeProp_Speaker", 16},
                        {"oMazeProp_MonitorTiny", 8},    {"oMazeProp_Monitor", 16},  {"oMazeProp_Carousel", 32},
                        {"oMazeProp_ControlModule", 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The type is asserted before use, since it is dereferenced to create the prop and again for
    // the overlap check.
    rt::TypeInfo* t = rt::find_type(c.type);
    ASSERT_NE(t, nullptr);
    rt::Instance* prop = rt::World::get().create(*t, 300, 96, 0);
    // Heading 180 looks along 360 degrees, which is east, straight at the prop. The start is 60
    // units short of its west face: for a half width of 16 the face is at 284 and the camera at
    // 224.
    place_camera(300 - c.half - 60, 96, 180);
    hold(game::slot::Up);
    h.run(150);
    EXPECT_LT(camera->x, 300 - c.half);
    // Being west of the face is not enough on its own: the camera's collision shape must not
    // overlap the prop either.
    EXPECT_FALSE(rt::place_meeting(*camera, camera->x, camera->y, *t));
    // The key is let go and a frame run before the camera is destroyed; otherwise the next pass
    // would begin with Up still held.
    hold(game::slot::Up, false);
    h.run(1);
    rt::instance_destroy(camera);
    rt::instance_destroy(prop);
    h.run(1);
  }
}

}  // namespace

}  // namespace proptest
