// The box props through the real frame loop: the corners and texture points of the buffers each submits
// (turned, rounded, raised), the table's boxes, the television's blink, the dresser's sizes, the stairs, the
// open boxes' flaps and the circus controls laid on the map's axes.
#include <cmath>
#include <string>
#include <vector>

#include "foundation/block_script.h"
#include "freeroam/maze/maze_fixture.h"
#include "freeroam/props/box_props.h"
#include "freeroam/props/circus_controls.h"
#include "freeroam/props/dresser.h"
#include "freeroam/props/open_boxes.h"
#include "freeroam/props/prop_textures.h"
#include "freeroam/props/stairs.h"
#include "freeroam/props/television.h"
#include "props_fixture.h"

namespace proptest {

namespace {

using game::oMazeProp_Chair;
using game::oMazeProp_TavikTV;

TEST_F(PropTest, AChairTurnedAQuarterHasItsRightBottomCornerAndItsBackWhereTheTurnPutsThem) {
  // The turn runs counterclockwise on a map whose y grows southward, so an offset (x, y) from the
  // centre becomes (y, -x) at 90 degrees. The seat's (right, bottom) corner at (16, 16) goes to
  // (16, -16), which is (116, 84), and the back's first end at (-16, 16) goes to (16, 16), which
  // is (116, 116).
  place<oMazeProp_Chair>(100, 100, 1, 1, 90);
  record_frame();
  const Mesh m = only_mesh(tex(game::sMazeTex_Chair));
  ASSERT_EQ(m.quads(), 6) << "cover, four sides, back";
  // The cover's P0 is its (right, bottom) corner, at the seat's top.
  EXPECT_EQ(m.p(0, 0), (P{116, 84, 32}));
  // The back stands on the +b edge, which faces east at 90 degrees: from (left, bottom) to (right, bottom).
  EXPECT_EQ(m.p(5, 0), (P{116, 116, 32}));
  // An upright quad lists its points as first end low, first end high, second end low, second end
  // high, so points 0 and 1 share one x and y and differ only in z.
  EXPECT_EQ(m.p(5, 1), (P{116, 116, 64}));
  EXPECT_EQ(m.p(5, 2), (P{116, 84, 32}));
  EXPECT_EQ(m.p(5, 3), (P{116, 84, 64}));
  EXPECT_NEAR(m.uv(5, 0).second, 1.0 / 3, 1e-6) << "v 1/3 at the back's foot";
  EXPECT_EQ(m.uv(5, 1).second, 0) << "and 0 at its top";
}

// The corner is the position less 16, then rounded: 83.6 gives 84 and 83.4 gives 83. The halves
// tell the rules apart: 83.5 gives 84, 84.5 also gives 84, and 85.5 gives 86, so rounding halves
// up (85 for 84.5) or down (83 for 83.5) would fail.
TEST_F(PropTest, CornersBetweenWholeUnitsLandOnTheNearestTheHalvesOnTheEvenOne) {
  struct Case {
    double y;  // the chair's position; its top edge is 16 above
    double top;
  };
  for (const Case c : {Case{99.6, 84}, Case{99.4, 83}, Case{99.5, 84}, Case{100.5, 84}, Case{101.5, 86}}) {
    SCOPED_TRACE(c.y);
    auto* chair = place<oMazeProp_Chair>(100, c.y);
    record_frame();
    // The cover's P1 is its (right, top) corner.
    EXPECT_EQ(only_mesh(tex(game::sMazeTex_Chair)).p(0, 1).y, c.top);
    // A chair left standing would submit its buffer with the same texture in the next pass.
    rt::instance_destroy(chair);
  }
}

// Height is added to every z: the seat's top goes from 32 to 64 and the back's top from 64 to 96.
TEST_F(PropTest, AChairsHeightRaisesTheWholeChairAndBecomesItsDepth) {
  auto* chair = place<oMazeProp_Chair>(0, 0, 1, 1, 0, [](oMazeProp_Chair* c) { c->Height = 32; });
  record_frame();
  EXPECT_EQ(chair->depth, 32);
  const Mesh m = only_mesh(tex(game::sMazeTex_Chair));
  EXPECT_EQ(m.p(0, 0).z, 64) << "the seat's top";
  for (int side = 1; side <= 4; ++side) {
    EXPECT_EQ(m.p(side, 0).z, 32) << side;
    EXPECT_EQ(m.p(side, 1).z, 64) << side;
  }
  EXPECT_EQ(m.p(5, 1).z, 96) << "the back's top";
}

// Scales multiply a box's footprint but not its height: the counter at 3 by 2 measures 96 by 64
// and still ends at 40, and the cupboard hangs from 72 to 120. The angle stays 0, so the width
// lies along x and the depth along y.
TEST_F(PropTest, TheTablesBoxesHaveTheirExtentsFacesAndShader) {
  struct Case {
    const char* type;
    int sprite;
    double sx, sy;
    double width, depth, lower, upper;
    int quads;
    bool shader;
  };
  const Case cases[] = {
      {"oMazeProp_Chair", game::sMazeTex_Chair, 1, 1, 32, 32, 0, 64, 6, true},
      {"oMazeProp_Bed", game::sMazeTex_Bed, 1, 1, 96, 96, 0, 64, 6, true},
      {"oMazeProp_BedThin", game::sMazeTex_BedThin, 1, 1, 64, 96, 0, 64, 6, true},
      {"oMazeProp_Fridge", game::sMazeTex_Fridge, 1, 1, 48, 32, 0, 80, 5, false},
      {"oMazeProp_Oven", game::sMazeTex_Oven, 1, 1, 48, 32, 0, 40, 5, false},
      {"oMazeProp_KitchenCounter", game::sMazeTex_KitchenCounter, 3, 2, 96, 64, 0, 40, 5, false},
      {"oMazeProp_KitchenCupboard", game::sMazeTex_KitchenCupboard, 2, 1, 64, 32, 72, 120, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto* p = place_named(c.type, 500, 500, c.sx, c.sy);
    record_frame();
    const Mesh m = only_mesh(tex(c.sprite));
    EXPECT_EQ(m.quads(), c.quads);
    const Bounds b = m.bounds();
    EXPECT_EQ(b.x1 - b.x0, c.width);
    EXPECT_EQ(b.y1 - b.y0, c.depth);
    EXPECT_EQ(b.z0, c.lower);
    EXPECT_EQ(b.z1, c.upper);
    // Comparing two booleans checks both directions: a box listed with false fails if it does
    // carry the transparency shader.
    EXPECT_EQ(m.shader() == static_cast<int>(game::TransparencyShader), c.shader);
    // The instance's own sprite differs from the texture it is drawn with, so a change of picture
    // need not touch the footprint.
    EXPECT_EQ(p->sprite_index, static_cast<int>(game::sMazeTex_Ceiling)) << "its footprint";
    rt::instance_destroy(p);
  }
}

TEST_F(PropTest, ACounterRepeatsItsPictureAlongItsLongSidesAndACupboardShowsItsUndersideButNoTop) {
  // Both boxes may share one spot because each mesh is found by its texture.
  place_named("oMazeProp_KitchenCounter", 0, 0, 3, 1);
  place_named("oMazeProp_KitchenCupboard", 0, 0, 1, 1);
  record_frame();
  const Mesh counter = only_mesh(tex(game::sMazeTex_KitchenCounter));
  // Box order: cover, -b, left, +b, right.
  for (int side : {1, 3}) {
    // At scale 3 by 1 the long sides measure 96, three pictures of 32, and u falls from 3 at the
    // quad's first end to 0 at its second.
    EXPECT_EQ(counter.uv(side, 0).first, 3) << "uE, three times along a " << side;
    EXPECT_EQ(counter.uv(side, 2).first, 0);
  }
  for (int side : {2, 4}) EXPECT_TRUE(counter.flat(side)) << "the ends show a texel " << side;
  const Mesh cupboard = only_mesh(tex(game::sMazeTex_KitchenCupboard));
  ASSERT_EQ(cupboard.quads(), 5);
  // The cupboard keeps five quads like the counter, but its level one lies at its lower edge, 72,
  // instead of on top.
  EXPECT_TRUE(cupboard.level(0, 72)) << "the underside first";
  EXPECT_TRUE(cupboard.flat(0));
  for (int q = 1; q < 5; ++q) EXPECT_FALSE(cupboard.level(q, 120)) << "no face lies at the top " << q;
}

// The run covers two switches, at 60 and at 120, so it proves the return to the first patch as
// well. The v values are 6/64 and 10/64, which binary floating point holds exactly, so they can be
// compared without a tolerance.
TEST_F(PropTest, TheTelevisionsScreenSwitchesPatchesEverySixtyDrawnFrames) {
  auto* tv = place<oMazeProp_TavikTV>(200, 200);
  struct Span {
    int from, to;
    double v;
  };
  const Span spans[] = {{0, 59, 0.09375}, {60, 119, 0.15625}, {120, 179, 0.09375}};
  for (int frame = 0; frame < 180; ++frame) {
    record_frame();
    const Mesh m = only_mesh(tex(game::sMazeTex_TavikTV));
    ASSERT_EQ(m.quads(), 7);
    for (const Span& s : spans)
      if (frame >= s.from && frame <= s.to) {
        // The screen, the sixth quad: v s at its top, s + 1/64 at its foot, 2 behind the front.
        ASSERT_EQ(m.uv(5, 1).second, s.v) << "drawn frame " << frame;
        ASSERT_EQ(m.uv(5, 0).second, s.v + 0.015625) << "drawn frame " << frame;
      }
  }
  const Mesh m = only_mesh(tex(game::sMazeTex_TavikTV));
  EXPECT_EQ(m.p(4, 0).y, 216) << "the front on the +b edge";
  EXPECT_EQ(m.p(5, 0).y, 214) << "the screen 2 units behind it";
  EXPECT_EQ(m.uv(4, 0).first, 0.75) << "the front shows the left three quarters";
  EXPECT_EQ(m.p(6, 1).z, 64) << "the antenna up to 64";
  // Hidden frames are not drawn frames.
  const int before = tv->Frame;
  // The patches repeat every 120 drawn frames, so 30 steps could not bring a running counter back
  // to the same value.
  tv->visible = false;
  h.run(30);
  EXPECT_EQ(tv->Frame, before);
}

// The split follows from the widths when the front and a 32-wide side share one picture: 32 / (32
// + 32) is 0.5 and 64 / (64 + 32) is 2/3. The front ends at that u and the side runs from there to
// 1.
TEST_F(PropTest, TheDressersSizePicksItsPictureWidthHeightAndSplit) {
  struct Case {
    int size;
    int sprite;
    double width, upper, w;
  };
  const Case cases[] = {
      {0, game::sMazeTex_Dresser0, 32, 32, 0.5},
      {1, game::sMazeTex_Dresser1, 64, 32, 2.0 / 3},
      {2, game::sMazeTex_Dresser2, 64, 64, 2.0 / 3},
      {3, game::sMazeTex_Dresser3, 64, 96, 2.0 / 3},
      {9, game::sMazeTex_Dresser3, 64, 96, 2.0 / 3},  // beyond the pictures: the last one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    auto* d = place<game::oMazeProp_Dresser>(0, 0, 1, 1, 0, [&](game::oMazeProp_Dresser* p) { p->Size = c.size; });
    record_frame();
    const Mesh m = only_mesh(tex(c.sprite));
    const Bounds b = m.bounds();
    EXPECT_EQ(b.x1 - b.x0, c.width);
    EXPECT_EQ(b.y1 - b.y0, 32);
    EXPECT_EQ(b.z1, c.upper);
    EXPECT_NEAR(m.uv(1, 0).first, c.w, 1e-6) << "the -b side's uE";
    EXPECT_NEAR(m.uv(2, 2).first, c.w, 1e-6) << "the left side's uF";
    EXPECT_EQ(m.uv(2, 0).first, 1);
    rt::instance_destroy(d);
  }
}

// A step is 8 long and 8 high. At y scale 1.1 the length 35.2 holds 4.4 steps, which becomes 5 and
// a top of 40. A Height of 16 lifts the foot to 32, and four steps above it end at 64.
TEST_F(PropTest, StairsRiseOneStepPerEightUnitsAndTheirHeightCountsTwice) {
  struct Case {
    double sy, height;
    int steps;
    double foot, top;
  };
  for (const Case c : {Case{1, 0, 4, 0, 32}, Case{1, 16, 4, 32, 64}, Case{1.1, 0, 5, 0, 40}}) {
    SCOPED_TRACE(testing::Message() << "sy " << c.sy << " Height " << c.height);
    auto* s = place<game::oMazeProp_Stairs>(300, 300, 1, c.sy, 0,
                                            [&](game::oMazeProp_Stairs* p) { p->Height = c.height; });
    record_frame();
    const Mesh m = only_mesh(tex(game::sMazeTex_Doorway));
    ASSERT_EQ(m.quads(), 2 * c.steps) << "a riser and a tread a step";
    EXPECT_EQ(m.p(0, 0).z, c.foot) << "the first riser's foot";
    // For scale 1.1 the half length 17.6 rounds to 18, which puts the first riser at y 282.
    EXPECT_EQ(m.p(0, 0).y, 300 - std::round(16 * c.sy)) << "on the -b edge";
    EXPECT_EQ(m.bounds().z1, c.top);
    EXPECT_TRUE(m.flat(0)) << "risers: the corner texel";
    EXPECT_EQ(m.uv(1, 0), (std::pair<double, double>{0.5, 0.5})) << "treads: the centre texel";
    // The exact length is asked only at scale 1, since 35.2 is not a whole number of units.
    if (c.sy == 1) {
      EXPECT_EQ(m.bounds().y1 - m.bounds().y0, 32);
    }
    rt::instance_destroy(s);
  }
}

// At x scale 2 the box spans 68 to 132, and its flaps, quads 5 and 6, reach 8 further to 60 and
// 140. The left flap's outer edge is 24 above the base on both boxes; the right one's is half the
// box's height, 16 or 24.
TEST_F(PropTest, AnOpenBoxsFlapsReachAQuarterBeyondItsEndsTheirOuterEdgesAtTheirHeights) {
  struct Case {
    const char* type;
    int sprite;
    double upper, right_flap;
  };
  for (const Case c : {Case{"oMazeProp_PartsBox", game::sMazeTex_PartsBox, 32, 16},
                       Case{"oMazeProp_PuppetBox", game::sMazeTex_PuppetBox, 48, 24}}) {
    SCOPED_TRACE(c.type);
    auto* box = place_named(c.type, 100, 100, 2, 1);
    // The depth is an input here: every z starts from 10, and the draw must leave it unchanged,
    // where a chair's depth is overwritten by its Height.
    box->depth = 10;  // its base: the depth the room places it at
    record_frame();
    const Mesh m = only_mesh(tex(c.sprite));
    ASSERT_EQ(m.quads(), 7);
    EXPECT_EQ(m.shader(), -1) << "drawn without the transparency shader";
    EXPECT_EQ(box->depth, 10);
    // The left flap: from (leftmost, bottom, 24) to (left, top, upper).
    EXPECT_EQ(m.p(5, 0), (P{60, 116, 34}));
    EXPECT_EQ(m.p(5, 3), (P{68, 84, 10 + c.upper}));
    EXPECT_EQ(m.p(6, 0), (P{140, 116, 10 + c.right_flap}));
    EXPECT_EQ(m.p(6, 1), (P{132, 116, 10 + c.upper}));
    EXPECT_EQ(m.uv(5, 1), (std::pair<double, double>{1, 0.5}));
    EXPECT_EQ(box->sprite_index, -1) << "no picture of its own";
    rt::instance_destroy(box);
  }
}

TEST_F(PropTest, TheCircusControlsLieOnTheMapsAxesFromTheFloorWhateverTheirAngleAndHeight) {
  // With the turn applied the 96-wide side would run along y, and with Height applied the lowest
  // point would be 40. Instead x runs from 152 to 248, y from 184 to 224, and z starts at 0.
  place<game::oMazeProp_CircusControls>(200, 200, 1, 1, 90,
                                        [](game::oMazeProp_CircusControls* p) { p->Height = 40; });
  record_frame();
  const Mesh m = only_mesh(tex(game::sMazeTex_CircusControls));
  ASSERT_EQ(m.quads(), 7) << "front, panel, top strip, two parts of each end";
  EXPECT_EQ(m.p(0, 0), (P{248, 224, 0}));
  EXPECT_EQ(m.p(1, 3), (P{152, 192, 48})) << "the panel's top at the back";
  EXPECT_EQ(m.p(2, 1), (P{248, 184, 48}));
  const Bounds b = m.bounds();
  EXPECT_EQ(b.y0, 184) << "the back, not drawn, bounds it";
  EXPECT_EQ(b.z0, 0);
  for (int q = 2; q < 7; ++q) EXPECT_TRUE(m.flat(q)) << q;
}

}  // namespace

}  // namespace proptest
