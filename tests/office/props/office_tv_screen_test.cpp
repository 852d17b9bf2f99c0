// The office TV's box and screen: its corners through the mirrored and doubled point functions, the two
// buffers with their texture coordinates, the screen surface's life (made, remade when lost, freed), the
// countdown's text, channels that tell apart, and the TV hanging from a garland.
#include "named_ids.h"
#include "office/props/props_fixture.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"

namespace propstest {
namespace {

using game::TVCorner;

TEST(TVCountdown, TheSecondsAreRoundedUpAndShownAsATimer) {
  struct Case {
    // Rounding up comes before the split into fields, so it carries: 59.5 becomes 60 and shows
    // 1:00, and 3599.2 becomes 3600 and shows 1:00:00. The hours appear only once there is a full
    // one, and the minutes are then padded to two digits.
    double seconds;
    const char* text;
  } cases[] = {{95.2, "1:36"}, {96, "1:36"},   {95, "1:35"},        {0.01, "0:01"},
               {0, "0:00"},    {59.5, "1:00"}, {3599.2, "1:00:00"}, {3725, "1:02:05"}};
  for (const Case& c : cases) EXPECT_EQ(game::tv_countdown_text(c.seconds), c.text) << c.seconds;
}

TEST_F(PropsTest, EveryChannelLooksUnlikeEveryOther) {
  start();  // the game's art makers are known from its boot on
  const int n = game::oOffice_TV::channel_count();
  ASSERT_GE(n, 25) << "the commentator knows channels up to 24";
  // The mean is taken separately over the three low bytes of each pixel; the top byte is ignored
  // here and in the pixel comparison below.
  auto mean = [](const rt::gfx::Image& img) {
    std::array<double, 3> m{0, 0, 0};
    for (uint32_t p : img.px)
      for (int c = 0; c < 3; ++c) m[static_cast<size_t>(c)] += (p >> (8 * c)) & 255;
    for (double& v : m) v /= static_cast<double>(img.px.size());
    return m;
  };
  for (int a = 0; a < n; ++a) {
    // Channel a is represented by frame 2 * a alone, so the odd frames are not compared.
    const rt::gfx::Image* fa = rt::sprite_frame_pixels(game::sTVAnimations, 2 * a);
    ASSERT_NE(fa, nullptr);
    for (int b = a + 1; b < n; ++b) {
      const rt::gfx::Image* fb = rt::sprite_frame_pixels(game::sTVAnimations, 2 * b);
      int different = 0;
      // The same index is used on both pictures, which relies on all frames having the same number
      // of pixels.
      for (size_t k = 0; k < fa->px.size(); ++k) {
        int d = 0;
        for (int c = 0; c < 3; ++c)
          d += std::abs(static_cast<int>((fa->px[k] >> (8 * c)) & 255) -
                        static_cast<int>((fb->px[k] >> (8 * c)) & 255));
        // The difference is summed over three colour bytes, so 90 means an average of 30 in each.
        if (d > 90) ++different;
      }
      const auto ma = mean(*fa), mb = mean(*fb);
      const double colour_gap = std::abs(ma[0] - mb[0]) + std::abs(ma[1] - mb[1]) + std::abs(ma[2] - mb[2]);
      // Either sign is enough. Two pictures with equal average colours pass if over a third of
      // their pixels differ, and an even tint passes on the means: 70 more on every pixel counts
      // no pixel as different but gives a colour gap of 70.
      EXPECT_TRUE(different > static_cast<int>(fa->px.size() / 3) || colour_gap > 60)
          << "channels " << a << " and " << b;
    }
  }
}

TEST_F(PropsTest, TheCornersAreMirroredAcrossAndDoubled) {
  start();
  auto* t = rt::instance_create_depth<game::oOffice_TV>(100, 200, 330);
  struct Case {
    double angle;
    TVCorner corner;
    // At angle 0 the left and right corners lie 32 either side of x = 100, and the front leans,
    // its upper edge at y 159 and its lower one at 181. A turn of 90 takes an offset (dx, dy) to
    // (dy, -dx): the left upper front corner's (-32, -41) becomes (-41, 32), which is (59, 232).
    std::array<double, 3> at;
  } cases[] = {
      {0, game::kLeftUpperFront, {68, 159, 349}},  {0, game::kRightUpperFront, {132, 159, 349}},
      {0, game::kLeftLowerFront, {68, 181, 289}},  {0, game::kRightLowerFront, {132, 181, 289}},
      {0, game::kLeftUpperBack, {68, 190, 360}},   {0, game::kRightLowerBack, {132, 211, 300}},
      {90, game::kLeftUpperFront, {59, 232, 349}}, {90, game::kRightLowerFront, {81, 168, 289}},
      {90, game::kLeftLowerBack, {111, 232, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "angle " << c.angle << " corner " << c.corner);
    t->image_angle = c.angle;
    t->depth = 330;
    // The comparison is exact, so the quarter turn must leave no floating-point remainder in the
    // corners.
    EXPECT_EQ(t->corner(c.corner), c.at);
  }
}

TEST_F(PropsTest, TheScreenAndTheFiveFacesOfTheBodyAreTwoBuffers) {
  start();
  h->run(2);
  game::oOffice_TV* t = tv();
  record_frame();
  // The two buffers are told apart by their texture: the screen is drawn with the TV's own
  // surface, the body with the sprite's picture.
  std::vector<rt::gfx::SubmitRecord> screen = submits_of(rt::surface_get_texture(t->TVSurf));
  std::vector<rt::gfx::SubmitRecord> body = submits_of(rt::sprite_get_texture(game::sTitleTex_TV, 0));
  ASSERT_EQ(screen.size(), 1u);
  ASSERT_EQ(body.size(), 1u);
  EXPECT_EQ(screen[0].kind, rt::pr_trianglelist);
  EXPECT_EQ(body[0].kind, rt::pr_trianglelist);
  struct V {
    TVCorner c;
    double u, v;
  };
  // Checks one face's run of vertices, starting at the given index, against the corners the TV
  // reports now. Positions and texture coordinates must match in order, so a swapped pair of
  // vertices fails even if the face would look the same.
  auto expect = [&](const std::vector<rt::gfx::BufferVertex>& got, size_t from,
                    std::initializer_list<V> want) {
    size_t k = from;
    for (const V& w : want) {
      SCOPED_TRACE(k);
      // A failed assertion here leaves only the lambda; the test goes on with the next face.
      ASSERT_LT(k, got.size());
      const std::array<double, 3> p = t->corner(w.c);
      EXPECT_EQ((std::array<double, 3>{got[k].x, got[k].y, got[k].z}), p);
      EXPECT_EQ(got[k].u, w.u);
      EXPECT_EQ(got[k].v, w.v);
      ++k;
    }
  };
  using namespace game;
  ASSERT_EQ(screen[0].vertices.size(), 6u);
  // The two triangles share the edge from upper right to lower left. Across the screen u runs from
  // left to right and v from top to bottom, so the surface's picture appears upright and complete.
  expect(screen[0].vertices, 0,
         {{kRightLowerFront, 1, 1},
          {kRightUpperFront, 1, 0},
          {kLeftLowerFront, 0, 1},
          {kRightUpperFront, 1, 0},
          {kLeftLowerFront, 0, 1},
          {kLeftUpperFront, 0, 0}});
  const auto& b = body[0].vertices;
  // Five faces of two triangles each make 30 vertices; the front is left out because the screen
  // buffer covers it.
  ASSERT_EQ(b.size(), 30u);
  // All six vertices of the back use the texture point (0, 0), so the face takes a single colour
  // instead of a picture.
  expect(b, 0,
         {{kRightLowerBack, 0, 0},
          {kRightUpperBack, 0, 0},
          {kLeftLowerBack, 0, 0},
          {kRightUpperBack, 0, 0},
          {kLeftLowerBack, 0, 0},
          {kLeftUpperBack, 0, 0}});
  // Both sides use the texture's third quarter, with u 0.75 at the front edge and 0.5 at the back,
  // and v running from the upper edge to the lower.
  expect(b, 6,
         {{kLeftLowerFront, 0.75, 1},
          {kLeftUpperFront, 0.75, 0},
          {kLeftLowerBack, 0.5, 1},
          {kLeftUpperFront, 0.75, 0},
          {kLeftLowerBack, 0.5, 1},
          {kLeftUpperBack, 0.5, 0}});
  expect(b, 12,
         {{kRightLowerFront, 0.75, 1},
          {kRightUpperFront, 0.75, 0},
          {kRightLowerBack, 0.5, 1},
          {kRightUpperFront, 0.75, 0},
          {kRightLowerBack, 0.5, 1},
          {kRightUpperBack, 0.5, 0}});
  // The top and the bottom use the last quarter, with u 0.75 at the front and 1 at the back; here
  // v runs across the TV, 0 on the left and 1 on the right.
  expect(b, 18,
         {{kRightUpperFront, 0.75, 1},
          {kRightUpperBack, 1, 1},
          {kLeftUpperFront, 0.75, 0},
          {kRightUpperBack, 1, 1},
          {kLeftUpperFront, 0.75, 0},
          {kLeftUpperBack, 1, 0}});
  expect(b, 24,
         {{kRightLowerFront, 0.75, 1},
          {kRightLowerBack, 1, 1},
          {kLeftLowerFront, 0.75, 0},
          {kRightLowerBack, 1, 1},
          {kLeftLowerFront, 0.75, 0},
          {kLeftLowerBack, 1, 0}});
  // Hung near the back of the right wall, clear of it, with its screen toward the guard.
  for (int k = 0; k < 8; ++k) {
    const std::array<double, 3> p = t->corner(static_cast<TVCorner>(k));
    EXPECT_GT(p[0], game::kPlaneRight);
    EXPECT_LT(p[1], game::kPlaneBack);
  }
  // Averaging two diagonally opposite corners gives the centre of a face as seen in the plan,
  // whatever its lean.
  const auto mid = [&](TVCorner a, TVCorner c) {
    auto p = t->corner(a), q = t->corner(c);
    return std::array<double, 2>{(p[0] + q[0]) / 2, (p[1] + q[1]) / 2};
  };
  const auto front = mid(kLeftLowerFront, kRightUpperFront), back = mid(kLeftLowerBack, kRightUpperBack);
  EXPECT_LT(std::hypot(front[0] - cam()->x, front[1] - cam()->y),
            std::hypot(back[0] - cam()->x, back[1] - cam()->y));
}

TEST_F(PropsTest, TheScreenSurfaceIsMadeAtTheFirstPreDrawRemadeWhenLostAndFreedAtCleanUp) {
  start([] {});
  game::oOffice_TV* t = tv();
  // The id stays -1 until the first frame, so nothing may draw from the surface before then.
  EXPECT_EQ(t->TVSurf, -1);
  h->run(1);
  ASSERT_TRUE(rt::surface_exists(t->TVSurf));
  EXPECT_EQ(rt::surface_get_width(t->TVSurf), 128);
  EXPECT_EQ(rt::surface_get_height(t->TVSurf), 128);
  const int first = t->TVSurf;
  h->run(5);
  EXPECT_EQ(t->TVSurf, first) << "kept across frames";
  rt::gfx::lose_surfaces();
  h->run(1);
  ASSERT_TRUE(rt::surface_exists(t->TVSurf));
  EXPECT_EQ(rt::surface_get_width(t->TVSurf), 128);
  // The id is copied because changing the room cleans up the TV, after which t must not be read.
  const int remade = t->TVSurf;
  h->goto_room("NightClear");
  h->run(1);
  EXPECT_FALSE(rt::surface_exists(remade));
}

TEST_F(PropsTest, TheHangingTVBobsAndPullsItsGarlandDownWithIt) {
  start();
  // This garland hangs 20 from the TV and the other 280 away; only the near one may follow the
  // bobbing.
  auto* near = rt::instance_create_layer<game::oTitle_HangingDecor_Office_Salvage>(300, 100, "Room");
  auto* far = rt::instance_create_layer<game::oTitle_HangingDecor_Office_Salvage>(300, 400, "Room");
  auto* t = rt::instance_create_layer<game::oOffice_TV_Salvage>(300, 120, "Room");
  // Both angles are set because the drawn angle is worked out anew from BaseAngle in each step.
  t->image_angle = t->BaseAngle = 20;
  hold_pointer(2080, 600);
  for (int f = 1; f <= 40; ++f) {
    h->run(1);
    ASSERT_EQ(t->BobFrame, f);
    ASSERT_NEAR(t->depth, 325 + 10 * std::sin(f * M_PI / 180), 1e-9);
    ASSERT_NEAR(t->image_angle, 20 + t->HeightOffset + 10 * std::sin(2 * f * M_PI / 180), 1e-9);
    // The TV's depth and the garland's valley change by opposite amounts, so their sum stays 421:
    // at step 30 they are 330 and 91. The tilt runs at twice the pace of the bobbing.
    ASSERT_NEAR(near->ValleyHeight, 96 - 10 * std::sin(f * M_PI / 180), 1e-9);
    // The click falls part-way through, after the checks of step 10, so the remaining 30 steps
    // would show any swing it started in the hanging TV.
    if (f == 10) h->click(320, 180);
  }
  EXPECT_EQ(far->ValleyHeight, 32);
  EXPECT_FALSE(t->TVOn) << "no switch on the hanging TV";
  EXPECT_EQ(t->HeightOffset, 0);
  EXPECT_TRUE(tv()->TVOn) << "while the office's own TV took the click";
  global::Route = game::route::kEvil;
  global::Night = game::NightValue(6);
  h->run(1);
  EXPECT_FALSE(t->TVDisabled) << "the hanging TV has no disabled state";
  EXPECT_TRUE(rt::surface_exists(t->TVSurf));
}

}  // namespace
}  // namespace propstest
