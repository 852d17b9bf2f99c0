// The office box headless: the box placed in room Office with its corners and wall surfaces, the wall
// layers read in painting order (DrawDepth ascending, ties in creation order, 0 for types without the
// field), and the backdrop's flicker.
#include "office/view/office_view_fixture.h"
#include "runtime/math.h"

namespace {

using viewtest::OfficeTest;

TEST_F(OfficeTest, TheBoxStandsAroundTheGuardsSeat) {
  start();
  game::oWall* box = rt::instance_first<game::oWall>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->depth, 512);
  EXPECT_EQ(box->p1x, 32);
  EXPECT_EQ(box->p1y, -96);
  EXPECT_EQ(box->p4x, 608);
  EXPECT_EQ(box->p4y, 480);
  for (int s : {global::SurfaceF, global::SurfaceL, global::SurfaceB, global::SurfaceR}) {
    ASSERT_TRUE(rt::surface_exists(s));
    EXPECT_EQ(rt::surface_get_width(s), game::kWallWidth);
    EXPECT_EQ(rt::surface_get_height(s), game::kWallHeight);
  }
  // Each wall's painted rectangle is its sprite, placed at the wall's flat origin.
  for (const char* wall : {"sOfficeWallFront", "sOfficeWallLeft", "sOfficeWallBack", "sOfficeWallRight"}) {
    int s = rt::sprite_find(wall);
    EXPECT_EQ(rt::sprite_get_width(s), game::kWallWidth) << wall;
    EXPECT_EQ(rt::sprite_get_height(s), game::kWallHeight) << wall;
    EXPECT_EQ(rt::sprite_get_xoffset(s), game::kWallMargin) << wall;
  }
}

// An object of a wall layer that keeps no DrawDepth of its own.
class oPlainWallThing : public rt::Instance {
  NG_OBJECT(oPlainWallThing, rt::Instance)
};

TEST_F(OfficeTest, WallLayersAreReadInPaintingOrder) {
  start();
  // The layer to itself: the room's own props leave it.
  for (rt::Instance* i : game::layer_instances(game::kLayerOnWall, false)) rt::instance_destroy(i);
  rt::register_type<oPlainWallThing>();
  auto* a = part(game::kLayerOnWall, 900, 700, -1, 5);
  auto* b = part(game::kLayerOnWall, 900, 700, -1, -2);
  auto* c = part(game::kLayerOnWall, 900, 700, -1, 5);
  rt::Instance* plain =
      rt::instance_create_layer(900, 700, game::kLayerOnWall, oPlainWallThing::static_type());
  part(game::kLayerInFrontOfWall, 900, 700, -1, 0);  // another layer
  std::vector<rt::Instance*> sorted = game::layer_instances(game::kLayerOnWall, true);
  EXPECT_EQ(sorted, (std::vector<rt::Instance*>{b, plain, a, c}));
  std::vector<rt::Instance*> as_placed = game::layer_instances(game::kLayerOnWall, false);
  EXPECT_EQ(as_placed, (std::vector<rt::Instance*>{a, b, c, plain}));
  EXPECT_EQ(game::draw_depth_of(*plain), 0);
  rt::instance_deactivate(b);
  EXPECT_EQ(game::layer_instances(game::kLayerOnWall, true).size(), 3u) << "deactivated ones are left out";
}

// An object of a wall layer whose DrawDepth holds no number until the walls give it one.
class oUnsetDepthThing : public rt::Instance {
  NG_OBJECT(oUnsetDepthThing, rt::Instance)
  rt::Value DrawDepth;
  NG_FIELDS(DrawDepth)
};

TEST_F(OfficeTest, AHeadlessFrameGivesEveryPaintedLayersObjectADrawDepth) {
  start();
  rt::register_type<oUnsetDepthThing>();
  std::vector<oUnsetDepthThing*> things;
  for (const char* layer : {game::kLayerBehindWall, game::kLayerOnWall, game::kLayerInFrontOfWall})
    things.push_back(static_cast<oUnsetDepthThing*>(
        rt::instance_create_layer(900, 700, layer, oUnsetDepthThing::static_type())));
  for (oUnsetDepthThing* t : things) ASSERT_FALSE(t->DrawDepth.is_number());
  // With the monitor up too: the walls paint nothing then, but still give it.
  raise_monitor();
  for (oUnsetDepthThing* t : things) {
    ASSERT_TRUE(t->DrawDepth.is_number()) << rt::World::get().layer(t->layer)->name;
    EXPECT_EQ(t->DrawDepth.number(), 0);
  }
}

TEST_F(OfficeTest, TheBackdropsLightsGoOutForAsManyStepsAsTheFlickerLasts) {
  start();
  auto* bg = rt::instance_first<game::oOfficeBackground>();
  ASSERT_NE(bg, nullptr);
  // A seed under which the next six steps start no new flicker of their own.
  uint64_t seed = 1;
  for (;; ++seed) {
    rt::rng::seed(seed);
    bool calm = true;
    for (int k = 0; k < 6; ++k) calm = calm && rt::irandom(100) != 10;
    if (calm) break;
  }
  rt::rng::seed(seed);
  bg->LightsOut = 5;
  std::vector<double> frames;
  for (int k = 0; k < 6; ++k) {
    bg->on_step();
    frames.push_back(bg->image_index);
  }
  EXPECT_EQ(frames, (std::vector<double>{1, 1, 1, 1, 1, 0}));
  // Over a long run the lights go out now and then, each time for 5 to 15 steps.
  h->run(1);
  int out = 0, run = 0, flickers = 0;
  for (int k = 0; k < 3000; ++k) {
    bg->on_step();
    if (bg->image_index == 1) {
      ++out;
      ++run;
    } else if (run > 0) {
      ++flickers;
      EXPECT_GE(run, 5);
      run = 0;
    }
  }
  EXPECT_GT(flickers, 10);
  EXPECT_LT(out, 3000 / 3);
}

}  // namespace
