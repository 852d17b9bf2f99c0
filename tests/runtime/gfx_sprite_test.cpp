// Sprites drawn through the real frame loop on the GPU: placement with origin, scale, mirroring and angle,
// blend colour and alpha, frame wrapping, parts, stretching, tiling, default drawing and batching.
#include <cmath>

#include "gfx_fixture.h"
#include "runtime/gfx/sprite_registry.h"

using namespace gfxtest;

namespace {

constexpr int kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kMagenta = 0xFF00FF;

// Frame 0: an 8x4 picture of four 4x2 blocks (red, green over blue, white); frame 1: magenta.
std::vector<rt::gfx::Image> quad_frames() {
  auto q = image(8, 4, [](int x, int y) {
    int c = y < 2 ? (x < 4 ? kRed : kGreen) : (x < 4 ? kBlue : kWhite);
    return rt::gfx::rgba(c);
  });
  auto m = image(8, 4, [](int, int) { return rt::gfx::rgba(kMagenta); });
  return {q, m};
}

class SpriteDraw : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    spr = make_sprite(harness->save_dir(), "quads", quad_frames());
    ASSERT_GE(spr, 0);
  }
  int spr = -1;
};

struct Expect {
  int x, y, colour;
};

struct PlacementCase {
  const char* what;
  double xorig, yorig, xscale, yscale, angle;
  std::vector<Expect> expect;
};

}  // namespace

TEST_F(SpriteDraw, PlacementFollowsOriginScaleMirrorAndAngle) {
  // The sprite is drawn at (100, 100); pixels are named by their screen position.
  const PlacementCase cases[] = {
      {"plain",
       0,
       0,
       1,
       1,
       0,
       {{100, 100, kRed},
        {104, 100, kGreen},
        {100, 102, kBlue},
        {107, 103, kWhite},
        {108, 100, 0},
        {99, 100, 0}}},
      {"origin",
       4,
       2,
       1,
       1,
       0,
       {{96, 98, kRed}, {100, 98, kGreen}, {96, 100, kBlue}, {103, 101, kWhite}, {95, 98, 0}}},
      {"scale 2 about the origin",
       4,
       2,
       2,
       2,
       0,
       {{92, 96, kRed}, {99, 99, kRed}, {100, 96, kGreen}, {107, 103, kWhite}, {108, 100, 0}}},
      {"mirrored sideways",
       0,
       0,
       -1,
       1,
       0,
       {{99, 100, kRed}, {96, 100, kRed}, {95, 100, kGreen}, {92, 103, kWhite}, {100, 100, 0}}},
      {"mirrored upside down",
       0,
       0,
       1,
       -1,
       0,
       {{100, 99, kRed}, {100, 97, kBlue}, {104, 96, kWhite}, {100, 100, 0}}},
      // Counter-clockwise: the sprite's right end points up, its bottom edge faces right.
      {"turned 90",
       0,
       0,
       1,
       1,
       90,
       {{100, 99, kRed}, {100, 95, kGreen}, {102, 99, kBlue}, {103, 92, kWhite}, {100, 101, 0}}},
      {"turned 180", 0, 0, 1, 1, 180, {{99, 99, kRed}, {95, 99, kGreen}, {99, 97, kBlue}, {92, 96, kWhite}}},
  };
  for (const PlacementCase& c : cases) {
    rt::sprite_set_offset(spr, c.xorig, c.yorig);
    draw_frame([&] { rt::draw_sprite_ext(spr, 0, 100, 100, c.xscale, c.yscale, c.angle, kWhite, 1); });
    Pixels p = app();
    for (const Expect& e : c.expect)
      EXPECT_EQ(p.colour(e.x, e.y), e.colour) << c.what << " at (" << e.x << ", " << e.y << ")";
  }
}

TEST_F(SpriteDraw, BlendColourMultipliesAndAlphaMixes) {
  draw_frame([&] {
    rt::draw_clear(0x000000);
    rt::draw_sprite_ext(spr, 0, 0, 0, 1, 1, 0, 0x00FFFF, 1);   // yellow blend
    rt::draw_sprite_ext(spr, 0, 20, 0, 1, 1, 0, kWhite, 0.5);  // half alpha over black
    rt::draw_set_alpha(0.25);
    rt::draw_sprite(spr, 0, 40, 0);  // draw_sprite takes the draw alpha
    rt::draw_set_alpha(1);
  });
  Pixels p = app();
  EXPECT_EQ(p.colour(0, 0), kRed);      // red x yellow
  EXPECT_EQ(p.colour(4, 0), kGreen);    // green x yellow
  EXPECT_EQ(p.colour(0, 2), 0);         // blue x yellow is black
  EXPECT_EQ(p.colour(4, 2), 0x00FFFF);  // white x yellow
  EXPECT_NEAR(p.colour(20, 0) & 255, 128, 1);
  EXPECT_EQ(p.colour(20, 0) & 0xFFFF00, 0);
  EXPECT_NEAR(p.colour(44, 2) >> 16, 64, 1);
}

TEST_F(SpriteDraw, FrameIndicesWrapBothWays) {
  const std::pair<double, int> cases[] = {{0, kRed},      {1, kMagenta}, {2, kRed},       {3.7, kMagenta},
                                          {-1, kMagenta}, {-2, kRed},    {-2.5, kMagenta}};
  for (auto [frame, colour] : cases) {
    draw_frame([&] { rt::draw_sprite(spr, frame, 10, 10); });
    EXPECT_EQ(app().colour(10, 10), colour) << "frame " << frame;
  }
}

TEST_F(SpriteDraw, PartsStretchingAndTiling) {
  rt::sprite_set_offset(spr, 4, 2);  // parts, stretching and tiling ignore or respect the origin as noted
  draw_frame([&] {
    rt::draw_sprite_part(spr, 0, 4, 2, 4, 2, 10, 10);  // the white block alone, no origin
    rt::draw_sprite_part_ext(spr, 0, 0, 0, 4, 2, 30, 10, 2, 2, kWhite, 1);
    rt::draw_sprite_part(spr, 0, 6, 0, 10, 2, 50, 10);    // a part reaching past the frame is cut
    rt::draw_sprite_stretched(spr, 0, 100, 100, 80, 40);  // origin ignored
  });
  Pixels p = app();
  EXPECT_EQ(p.colour(10, 10), kWhite);
  EXPECT_EQ(p.colour(13, 11), kWhite);
  EXPECT_EQ(p.colour(14, 10), 0);
  EXPECT_EQ(p.colour(30, 10), kRed);
  EXPECT_EQ(p.colour(37, 13), kRed);
  EXPECT_EQ(p.colour(38, 10), 0);
  EXPECT_EQ(p.colour(51, 11), kGreen);
  EXPECT_EQ(p.colour(52, 10), 0);
  EXPECT_EQ(p.colour(100, 100), kRed);
  EXPECT_EQ(p.colour(139, 119), kRed);
  EXPECT_EQ(p.colour(140, 119), kGreen);
  EXPECT_EQ(p.colour(179, 139), kWhite);
  EXPECT_EQ(p.colour(180, 139), 0);

  rt::sprite_set_offset(spr, 0, 0);
  draw_frame([&] { rt::draw_sprite_tiled(spr, 0, 3, 1); });
  Pixels t = app();
  // A copy starts at (3, 1), so every 8x4 cell of the screen repeats it, the edges included.
  for (auto [x, y] : {std::pair{3, 1}, {11, 5}, {635, 357}, {0, 0}, {639, 359}}) {
    int sx = ((x - 3) % 8 + 8) % 8, sy = ((y - 1) % 4 + 4) % 4;
    int want = sy < 2 ? (sx < 4 ? kRed : kGreen) : (sx < 4 ? kBlue : kWhite);
    EXPECT_EQ(t.colour(x, y), want) << x << "," << y;
  }
}

TEST_F(SpriteDraw, DefaultDrawingUsesTheInstanceFields) {
  auto* inst = rt::instance_create_depth<oGfxPlain>(200, 100, 0);
  inst->sprite_index = spr;
  inst->image_speed = 0;
  inst->image_index = 1;
  harness->run(1);
  EXPECT_EQ(app().colour(200, 100), kMagenta);
  inst->image_index = 0;
  inst->image_xscale = -2;
  inst->image_blend = 0x00FFFF;
  harness->run(1);
  Pixels p = app();
  EXPECT_EQ(p.colour(199, 100), kRed);
  EXPECT_EQ(p.colour(192, 100), kRed);
  EXPECT_EQ(p.colour(191, 100), kGreen);
  EXPECT_EQ(p.colour(199, 102), 0);  // blue x yellow
  inst->visible = false;
  harness->run(1);
  EXPECT_EQ(app().colour(199, 100), 0);
}

TEST_F(SpriteDraw, TextureFilteringBlendsOnlyWhenOn) {
  int bw = make_sprite(harness->save_dir(), "bw",
                       {image(2, 1, [](int x, int) { return rt::gfx::rgba(x ? kWhite : 0); })});
  auto greys = [&](bool filter) {
    draw_frame([&] {
      rt::gpu_set_texfilter(filter);
      rt::draw_sprite_stretched(bw, 0, 0, 0, 40, 1);
      rt::gpu_set_texfilter(false);
    });
    Pixels p = app();
    int n = 0;
    for (int x = 0; x < 40; ++x) n += p.colour(x, 0) != 0 && p.colour(x, 0) != kWhite;
    return n;
  };
  EXPECT_EQ(greys(false), 0);
  EXPECT_GT(greys(true), 10);
}

TEST_F(SpriteDraw, OneDrawCallPerTextureChange) {
  int other =
      make_sprite(harness->save_dir(), "other", {image(4, 4, [](int, int) { return rt::gfx::rgba(kBlue); })});
  rt::gfx::Stats before, after;
  draw_frame([&] {
    rt::gfx::flush_pending();
    before = rt::gfx::current_stats();
    for (int i = 0; i < 100; ++i) rt::draw_sprite(spr, 0, i, 0);
    for (int i = 0; i < 100; ++i) rt::draw_sprite(other, 0, i, 10);
    for (int i = 0; i < 100; ++i) rt::draw_sprite(spr, 1, i, 20);  // another frame of the same sheet
    rt::gfx::flush_pending();
    after = rt::gfx::current_stats();
  });
  EXPECT_EQ(after.draw_calls - before.draw_calls, 3);
  EXPECT_EQ(after.texture_changes - before.texture_changes, 3);
  EXPECT_EQ(after.vertices - before.vertices, 300 * 6);

  // A change of state ends a batch even on the same texture; setting the same state again does not.
  draw_frame([&] {
    rt::gfx::flush_pending();
    before = rt::gfx::current_stats();
    rt::draw_sprite(spr, 0, 0, 0);
    rt::gpu_set_blendmode(rt::bm_normal);
    rt::draw_sprite(spr, 0, 10, 0);
    rt::gpu_set_blendmode(rt::bm_add);
    rt::draw_sprite(spr, 0, 20, 0);
    rt::gpu_set_blendmode(rt::bm_normal);
    rt::gfx::flush_pending();
    after = rt::gfx::current_stats();
  });
  EXPECT_EQ(after.draw_calls - before.draw_calls, 2);
}
