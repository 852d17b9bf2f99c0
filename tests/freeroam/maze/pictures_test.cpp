// The upright pictures, the strips and the pictures lying flat: the quads and buffers each submits, the
// scale a flat takes from its picture (also when it shows none), facing the guard, the poster's step off
// its wall, the vent seal following the Dazuvodezo, and where the flat pictures lie.
#include <cmath>

#include "foundation/block_script.h"
#include "freeroam/dazuvodezo/dazuvodezo_prop.h"
#include "freeroam/maze/floors.h"
#include "freeroam/maze/strips.h"
#include "freeroam/maze/upright_pictures.h"
#include "frontend/diorama/diorama_textures.h"
#include "maze_fixture.h"
#include "office/props/garlands.h"
#include "runtime/collision.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"

namespace mazetest {

namespace {

using game::oMazeSign;
using game::oMazeWall_Flat;
using game::oMazeWall_VentSeal;

// The frame has to run before the scale is read, because drawing is what writes it. Pictures are
// measured against a 32-unit block, so one 64 pixels wide would give a scale of 2 in place of the
// placed 1.
TEST_F(MazeTest, AFlatStandsItsPictureOnHeightOneUnitAPixelAndTakesItsScaleFromIt) {
  const int boards = game::sMazeDecor_Boards;
  auto* f = place<oMazeWall_Flat>(200, 100, 1, 1, 90, [&](oMazeWall_Flat* w) {
    w->Sprite = boards;
    w->Height = 8;
  });
  record_frame();
  EXPECT_EQ(f->image_xscale, rt::sprite_get_width(boards) / 32.0);
  const auto s = submits_of(tex(boards));
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].shader, static_cast<int>(game::TransparencyShader));
  const auto& v = s[0].vertices;
  // The picture is centred on its position, so each end lies half its width away, one unit a
  // pixel.
  const double half = rt::sprite_get_width(boards) / 2.0;
  // At 90 degrees end A lies south of the position (u 0), end B north (u 1).
  EXPECT_NEAR(v[0].y, 100 + half, 1e-9);
  EXPECT_NEAR(v[1].y, 100 - half, 1e-9);
  EXPECT_NEAR(v[0].x, 200, 1e-9);
  // The first two vertices are opposite corners of the quad: the top at end A and the bottom at
  // end B. Together they fix both heights and both ends.
  EXPECT_EQ(v[0].z, 8 + rt::sprite_get_height(boards));
  EXPECT_EQ(v[1].z, 8);
  EXPECT_EQ(v[1].u, 1);
  // Turned by 90 degrees, the width lies along y, so the box is measured from top to bottom and
  // must equal the picture's full width.
  EXPECT_NEAR(rt::bbox_bottom(*f) - rt::bbox_top(*f), 2 * half, 1e-9) << "its collision shape follows";
}

TEST_F(MazeTest, AFlatOfTheEmptyPictureDrawsNothingYetTakesItsScaleEveryDraw) {
  const int nothing = game::sMazeNothing;
  // The placed scale of 5 differs from what the picture gives, so a flat that skipped the scale
  // along with the quad would be caught.
  auto* f = place<oMazeWall_Flat>(0, 0, 5, 1, 0, [&](oMazeWall_Flat* w) { w->Sprite = nothing; });
  auto* invisible = place<game::oMazeWall_Invisible>(0, 0, 5, 1);
  record_frame();
  EXPECT_TRUE(submits_of(tex(nothing)).empty());
  EXPECT_EQ(f->image_xscale, rt::sprite_get_width(nothing) / 32.0);
  EXPECT_EQ(invisible->image_xscale, 5) << "an invisible wall keeps its placed scale";
  // A second change after the first draw tells a scale taken at every draw from one taken only
  // once.
  f->image_xscale = 7;
  record_frame();
  EXPECT_EQ(f->image_xscale, rt::sprite_get_width(nothing) / 32.0);
}

TEST_F(MazeTest, AFacingPictureTurnsSquareToTheGuardEveryDraw) {
  // The expected angle is the direction to the guard plus 90: due east is 0 and gives 90, due
  // north is 90 and gives 180. North is the smaller y.
  guard_at(300, 200);
  auto* f = place<oMazeWall_Flat>(200, 200, 1, 1, 0, [](oMazeWall_Flat* w) { w->FacePlayer = true; });
  auto* sign = place<oMazeSign>(200, 200, 1, 1, 0, [](oMazeSign* s) { s->FacePlayer = true; });
  auto* still = place<oMazeSign>(200, 200, 1, 1, 10);
  h.run(1);
  EXPECT_NEAR(f->image_angle, 90, 1e-9) << "the guard due east: the quad runs north-south";
  EXPECT_NEAR(sign->image_angle, 90, 1e-9);
  // This moves the guard already in the room instead of making a second one, so there is still a
  // single guard to face.
  guard_at(200, 100);
  h.run(1);
  EXPECT_NEAR(f->image_angle, 180, 1e-9);
  EXPECT_EQ(still->image_angle, 10);
}

TEST_F(MazeTest, ASignShowsItsFrameHalfItsPictureWideEachSide) {
  const int box = game::sMazeDecor_MarvaneBox;
  // The placed scale of 3 must not widen the sign: its ends are expected half the unscaled picture
  // from x 100.
  place<oMazeSign>(100, 100, 3, 1, 0, [&](oMazeSign* s) {
    s->Sprite = box;
    s->ImageIndex = 1;
    s->Height = 20;
  });
  record_frame();
  EXPECT_TRUE(submits_of(tex(box, 0)).empty());
  const auto s = submits_of(tex(box, 1));
  ASSERT_EQ(s.size(), 1u);
  EXPECT_NEAR(s[0].vertices[0].x, 100 - rt::sprite_get_width(box) / 2.0, 1e-9);
  EXPECT_NEAR(s[0].vertices[1].x, 100 + rt::sprite_get_width(box) / 2.0, 1e-9);
}

TEST_F(MazeTest, APosterSitsOneUnitOffItsWallInTheDirectionBelowItsAngle) {
  struct Case {
    double angle, dx, dy;
  } cases[] = {{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    // No frame runs before the checks, so the step off the wall has to happen during creation,
    // with the angle already set. At angle 90 the poster moves from x 50 to 51.
    auto* p = place<game::oMazeSign_Poster>(50, 50, 1, 1, c.angle);
    EXPECT_NEAR(p->x, 50 + c.dx, 1e-9);
    EXPECT_NEAR(p->y, 50 + c.dy, 1e-9);
  }
}

TEST_F(MazeTest, AVentSealStandsAwayUntilTheDazuvodezoIsRousedThenOneDrawnFrameLaterAtItsPlace) {
  auto* seal = place<oMazeWall_VentSeal>(400, 240);
  EXPECT_EQ(seal->OriginalX, 400);
  EXPECT_EQ(seal->OriginalY, 240);
  EXPECT_EQ(seal->Sprite, game::sMazeTex_VentSeal);
  // A room without a Dazuvodezo counts it as not roused.
  h.run(3);
  EXPECT_EQ(seal->x, -32);
  EXPECT_EQ(seal->y, -32);
  auto* prop = rt::instance_create_depth<game::oDazuvodezoProp>(0, 0, 0);
  h.run(2);
  EXPECT_EQ(seal->x, -32);
  // The seal moves as part of its draw, after submitting its quad. The frame that first sees the
  // flag therefore still shows it at -32, while its position already reads 400.
  prop->Activated = true;
  record_frame();
  const auto drawn = submits_of(tex(game::sMazeTex_VentSeal));
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].vertices[0].x, -32 - 16, 1e-9) << "drawn where it stood once more";
  EXPECT_EQ(seal->x, 400);
  EXPECT_EQ(seal->y, 240);
  // Recording clears the earlier buffers first, so index 0 is this frame's quad. Its left edge is
  // 400 - 16 = 384, half of 32 units from the centre.
  record_frame();
  EXPECT_NEAR(submits_of(tex(game::sMazeTex_VentSeal))[0].vertices[0].x, 400 - 16, 1e-9);
  // Hidden, it keeps its place until drawn again.
  prop->Activated = false;
  // With no draw there is no move, so clearing the flag has no effect on a hidden seal.
  seal->visible = false;
  h.run(2);
  EXPECT_EQ(seal->x, 400);
  seal->visible = true;
  h.run(1);
  EXPECT_EQ(seal->x, -32);
}

TEST_F(MazeTest, ATiledStripFromTheFloorTo320RepeatsItsPictureTwoAndAHalfTimesUpward) {
  const int tiles = rt::sprite_find("sMazeWall_Tiles");
  ASSERT_GE(tiles, 0);
  // Scale 4 reaches 64 units each way from 100.3, giving 36.3 and 164.3. The fraction is there to
  // show the rounding to 36 and 164.
  auto* strip = place<game::oMazeWall_Flat_Loop>(100.3, 200, 4, 1, 0, [&](game::oMazeWall_Flat_Loop* s) {
    s->Sprite = tiles;
    s->Bottom = 0;
    s->Top = 320;
  });
  record_frame();
  EXPECT_EQ(strip->depth, 0);
  const auto s = submits_of(tex(tiles));
  ASSERT_EQ(s.size(), 1u);
  const auto& v = s[0].vertices;
  ASSERT_EQ(v.size(), 6u);
  // (B, Bottom), (B, Top), (A, Bottom), (B, Top), (A, Bottom), (A, Top); ends rounded to whole units.
  const double u_end = 4 / (rt::sprite_get_width(tiles) / 32.0);
  const double xs[6] = {164, 164, 36, 164, 36, 36}, zs[6] = {0, 320, 0, 320, 0, 320};
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(v[k].x, xs[k]);
    EXPECT_EQ(v[k].y, 200);
    EXPECT_EQ(v[k].z, zs[k]);
    // One repeat is 128 units tall, so 320 / 128 = 2.5 repeats. Counting up from v 1 at the floor,
    // the top gets 1 - 2.5 = -1.5.
    EXPECT_DOUBLE_EQ(v[k].v, zs[k] == 0 ? 1 : -1.5);
    EXPECT_DOUBLE_EQ(v[k].u, xs[k] == 164 ? u_end : 0);
  }
  EXPECT_EQ(s[0].shader, -1) << "no shader";
}

TEST_F(MazeTest, ASaggingStripOfScaleThreeHasSixSegmentsHangingFromHeightPlus24ToHeightLess8) {
  const int stars = rt::sprite_find("sMazeDecor_Stars");
  auto* strip = place<game::oMazeSign_Looping>(300, 100, 3, 1, 0, [&](game::oMazeSign_Looping* s) {
    s->Sprite = stars;
    s->Height = 70;
  });
  record_frame();
  const auto s = submits_of(tex(stars));
  ASSERT_EQ(s.size(), 1u) << "one buffer";
  const auto& v = s[0].vertices;
  // Scale 3 is 96 units, cut into six segments of 16 with six vertices each, hence 36.
  ASSERT_EQ(v.size(), 36u);
  EXPECT_EQ(s[0].shader, static_cast<int>(game::TransparencyShader));
  const double tall = rt::sprite_get_height(stars);
  // The lower edge (v 1) at both ends and mid-way; halves alternate.
  EXPECT_NEAR(v[2].z, 70 + 24, 1e-9);
  EXPECT_NEAR(v[2].x, 300 - 48, 1e-9);
  EXPECT_NEAR(v[0].z, 70 + 24 + tall, 1e-9);
  // Segment k starts at vertex k * 6, and the vertex after that is its lower far corner. For the
  // last segment this is the strip's east end.
  EXPECT_NEAR(v[5 * 6 + 1].z, 70 + 24, 1e-9);
  EXPECT_NEAR(v[5 * 6 + 1].x, 300 + 48, 1e-9);
  // Three segments cover 48 units from x 252, which ends at the centre, x 300. The lower edge
  // hangs at 62 there, against 94 at the ends.
  EXPECT_NEAR(v[2 * 6 + 1].z, 70 - 8, 1e-9) << "segment 2 ends mid-way";
  EXPECT_EQ(v[0].u, 0);
  // Each segment shows half the picture, so two of them make one whole repeat and six make three.
  EXPECT_EQ(v[1].u, 0.5);
  EXPECT_EQ(v[6].u, 0.5);
  EXPECT_EQ(v[7].u, 1);
  EXPECT_EQ(strip->image_xscale, 3) << "its scale stays as placed";
}

TEST_F(MazeTest, FlatPicturesLieAtTheirHeights) {
  auto* floor = place<game::oMazeFloor>(0, 0, 1, 1, 0, [](game::oMazeFloor* f) { f->Height = 16; });
  auto* decal = place<game::oMazeFloorDecoration>(0, 0);
  auto* hatchet = place<game::oMazeFloorDecoration_Hatchet>(0, 0);
  auto* ceiling = place<game::oMazeCeiling>(10, 10);
  auto* vent = place<game::oMazeVent>(64, 96, 2, 1, 90);
  h.run(1);
  EXPECT_EQ(floor->depth, 16);
  EXPECT_EQ(decal->depth, 1);
  EXPECT_EQ(hatchet->depth, 4);
  // The ceiling ignores its placed position of 10, 10. At scale 200 a 32-unit picture spans 6400,
  // so centred on 3200 it reaches from 0 to 6400.
  EXPECT_EQ(ceiling->x, 3200);
  EXPECT_EQ(ceiling->image_yscale, 200);
  EXPECT_EQ(ceiling->depth, 128);
  EXPECT_LE(rt::bbox_left(*ceiling), 0) << "the ceiling covers the location";
  EXPECT_GE(rt::bbox_right(*ceiling), 6400);
  EXPECT_EQ(vent->depth, 32);
  // The test never places this one: creating the vent brings it along. Scale 2 and angle 90 differ
  // from the defaults, so matching values show that they were taken over from the vent.
  auto* under = rt::instance_first<game::oMazeFloor_Vent>();
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(under->x, 64);
  EXPECT_EQ(under->y, 96);
  EXPECT_EQ(under->image_xscale, 2);
  EXPECT_EQ(under->image_angle, 90);
  EXPECT_EQ(under->depth, 32);
}

}  // namespace
}  // namespace mazetest
