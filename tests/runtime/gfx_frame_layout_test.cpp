// Big pictures drawn as their tiles (the clear tiles left out, the opaque ones unblended) give the pixels
// of the whole picture drawn blended; a surface covered by an opaque picture is known to be opaque.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "gfx_fixture.h"
#include "runtime/gfx/frame_layout.h"
#include "runtime/gfx/shader.h"
#include "runtime/gfx/stats.h"
#include "runtime/platform.h"

using namespace gfxtest;
using rt::gfx::FrameBox;
using rt::gfx::FrameLayout;
using rt::gfx::Image;

namespace {

// Alpha is the top byte and red the lowest, so kRed is opaque and kHalfGreen has alpha 0x80, 128
// of 255.
constexpr uint32_t kRed = 0xFF0000FFu, kHalfGreen = 0x8000FF00u;

// A picture of the given size with a filled rectangle (corners inclusive) of one pixel value.
Image with_block(int w, int h, int x0, int y0, int x1, int y1, uint32_t p) {
  Image img(w, h, 0);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) img.at(x, y) = p;
  return img;
}

// The right and bottom edges are exclusive: a box from 0 to 32 holds x = 31 but not x = 32.
bool inside(const FrameBox& b, int x, int y) {
  return x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1;
}

// What every layout must hold: boxes inside the picture that never overlap, every pixel near a shown
// pixel inside a box (filtering reads a pixel's neighbours), and a solid box opaque on it and around it.
void expect_sound(const Image& img, const FrameLayout& l, const std::string& what) {
  for (size_t a = 0; a < l.shown.size(); ++a) {
    const FrameBox& b = l.shown[a];
    EXPECT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= img.w && b.y1 <= img.h) << what;
    // Starting at a + 1 compares each pair once and no box with itself.
    for (size_t c = a + 1; c < l.shown.size(); ++c) {
      const FrameBox& d = l.shown[c];
      // With exclusive ends the strict comparisons let two boxes share an edge, as neighbouring
      // tiles do.
      EXPECT_FALSE(b.x0 < d.x1 && d.x0 < b.x1 && b.y0 < d.y1 && d.y0 < b.y1) << what << ": boxes overlap";
    }
    if (!b.solid) continue;
    // The box is grown by one pixel on each side, since a filtered sample at its edge mixes in the
    // pixel beyond. The max and min keep at() inside the picture.
    for (int y = std::max(0, b.y0 - 1); y < std::min(img.h, b.y1 + 1); ++y)
      for (int x = std::max(0, b.x0 - 1); x < std::min(img.w, b.x1 + 1); ++x)
        ASSERT_EQ(img.at(x, y) >> 24, 255u)
            << what << ": a see-through pixel at (" << x << ", " << y << ") in or around a solid box";
  }
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      // Here the neighbours are read with get, as x + dx may be -1 or img.w at the picture's edge.
      // A pixel whose whole 3x3 neighbourhood is clear may lie in a box or outside them all.
      bool near_shown = false;
      for (int dy = -1; dy <= 1 && !near_shown; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (img.get(x + dx, y + dy) != 0) near_shown = true;
      if (!near_shown) continue;
      bool covered =
          std::any_of(l.shown.begin(), l.shown.end(), [&](const FrameBox& b) { return inside(b, x, y); });
      // A failed ASSERT leaves just this helper, so the caller goes on to its next case.
      ASSERT_TRUE(covered) << what << ": (" << x << ", " << y
                           << ") shows or borders what shows, and no box has it";
    }
}

TEST(FrameLayout, PicturesAreCutIntoClearSolidAndSeeThroughTilesThatCoverWhatShows) {
  struct Case {
    const char* what;
    Image img;
    bool opaque, whole;
  };
  // An empty shown list means "draw it whole". Columns 31 and 32 of the translucent block lie in
  // two different 32-pixel tiles, and the single pixel sits in the last corner of a picture whose
  // height, 360, is no multiple of 32.
  const Case cases[] = {
      {"a small picture is drawn whole", with_block(100, 100, 10, 10, 20, 20, kRed), false, true},
      {"an opaque picture is drawn whole, unblended", Image(256, 256, kRed), true, true},
      {"a picture mostly see-through is drawn whole", Image(256, 256, kHalfGreen), false, true},
      {"an opaque block in a clear picture", with_block(256, 256, 64, 64, 191, 191, kRed), false, false},
      {"a translucent block on a tile's edge", with_block(300, 200, 31, 0, 32, 199, kHalfGreen), false,
       false},
      {"a single pixel", with_block(640, 360, 639, 359, 639, 359, kRed), false, false},
  };
  for (const Case& c : cases) {
    FrameLayout l = rt::gfx::lay_out_frame(c.img);
    EXPECT_EQ(l.opaque, c.opaque) << c.what;
    EXPECT_EQ(l.shown.empty(), c.whole) << c.what;
    if (!l.shown.empty()) expect_sound(c.img, l, c.what);
  }
  // The block's inner tiles are solid, the ring around them see-through, the picture's edge tiles left out.
  FrameLayout block = rt::gfx::lay_out_frame(with_block(256, 256, 64, 64, 191, 191, kRed));
  // The expected areas fit 32-pixel tiles. The block spans 64 to 191, but its outer tiles touch
  // clear pixels, which leaves 96 to 159 solid: 64 a side. Columns 63 and 192 border the block, so
  // the tiles they lie in are shown as well: 32 to 223, 192 a side.
  long solid = 0, shown = 0;
  for (const FrameBox& b : block.shown) {
    long area = static_cast<long>(b.x1 - b.x0) * (b.y1 - b.y0);
    shown += area;
    if (b.solid) solid += area;
  }
  EXPECT_EQ(solid, 64L * 64);
  EXPECT_EQ(shown, 192L * 192);
  // A clear picture can't return an empty list, which would mean drawing it whole, so it gives one
  // box of no width.
  FrameLayout clear = rt::gfx::lay_out_frame(Image(256, 256, 0));
  ASSERT_EQ(clear.shown.size(), 1u) << "a clear picture shows one empty box";
  EXPECT_EQ(clear.shown[0].x1 - clear.shown[0].x0, 0);
}

TEST_F(DrawTest, ATiledPictureGivesThePixelsOfTheWholePictureAtFewerPixelsDrawn) {
  // A 320x240 picture: an opaque block with a translucent rim, a translucent bar, the rest clear.
  Image pic(320, 240, 0);
  // The block covers (60, 40) to (219, 199) and its outer 10 pixels are the translucent rim, so
  // the layout has both solid and blended tiles to draw.
  for (int y = 40; y < 200; ++y)
    for (int x = 60; x < 220; ++x)
      pic.at(x, y) = (x < 70 || x >= 210 || y < 50 || y >= 190) ? kHalfGreen : kRed;
  for (int x = 0; x < 320; ++x) pic.at(x, 230) = 0x80FF0000u;
  // Were this picture drawn whole, both passes below would take the same path and the comparison
  // would prove nothing.
  ASSERT_FALSE(rt::gfx::lay_out_frame(pic).shown.empty());
  // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
  // pointer to a literal.
  char dir[] = "/tmp/ng_layout_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  int spr = make_sprite(dir, "sLayoutTest", {pic}, 160, 120);
  int plain = rt::shader_register("shGfxTestPlain", "", kPlainFragment);
  struct Pose {
    double x, y, xs, ys, angle, alpha;
    bool linear;
  };
  // The last pose runs off the top left: the origin (160, 120) doubled is (320, 240), so the
  // picture starts at (-300, -210).
  const Pose poses[] = {{320, 180, 1, 1, 0, 1, false},
                        {300, 170, 1.5, 1.25, 0, 1, true},
                        {330, 190, -1, 1, 30, 0.75, true},
                        {20, 30, 2, 2, 0, 1, false}};
  for (const Pose& p : poses) {
    Pixels got[2];
    long vertices[2] = {0, 0};
    // Pass 0 draws with the default shader, as tiles where the pose allows it. Pass 1 goes through
    // a registered shader, which keeps the picture whole and gives the reference.
    for (int k = 0; k < 2; ++k) {
      draw_frame([&] {
        rt::draw_clear(0x204060);
        rt::gpu_set_texfilter(p.linear);
        // Draws are queued, so the queue is emptied before the counter is read; otherwise earlier
        // vertices would count as the sprite's. The second flush sends the sprite itself before
        // the difference is taken.
        rt::gfx::flush_pending();
        long before = rt::gfx::current_stats().vertices;
        if (k == 1) rt::shader_set(plain);
        rt::draw_sprite_ext(spr, 0, p.x, p.y, p.xs, p.ys, p.angle, 0xFFFFFF, p.alpha);
        rt::gfx::flush_pending();
        vertices[k] = rt::gfx::current_stats().vertices - before;
        rt::shader_reset();
        rt::gpu_set_texfilter(false);
      });
      got[k] = app();
    }
    if (p.angle == 0)
      EXPECT_GT(vertices[0], vertices[1]) << "drawn as tiles";
    else
      EXPECT_EQ(vertices[0], vertices[1]) << "a turned picture is drawn whole";
    ASSERT_EQ(got[0].px.size(), got[1].px.size());
    int differ = 0;
    // Differences are summed so that a bad pose gives one failure with a count, not one for each
    // pixel.
    for (size_t i = 0; i < got[0].px.size(); ++i) differ += got[0].px[i] != got[1].px[i];
    EXPECT_EQ(differ, 0) << "pose at (" << p.x << ", " << p.y << ") angle " << p.angle;
  }
  rt::sprite_delete(spr);
  std::system((std::string("rm -rf ") + dir).c_str());
}

}  // namespace

namespace {

TEST_F(DrawTest, AnOpaquePictureCoveringASurfaceLeavesItKnownOpaque) {
  char dir[] = "/tmp/ng_cover_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  int solid = make_sprite(dir, "sCoverSolid", {Image(64, 64, kRed)});
  int glass = make_sprite(dir, "sCoverGlass", {Image(64, 64, kHalfGreen)});
  struct Case {
    const char* what;
    std::function<void()> paint;
    bool opaque;
  };
  // The surface is 100x80, so a 50-wide stretch leaves its right half clear. In the last case the
  // rectangle overshoots every edge, and the glass blended on top must not undo what is known.
  const Case cases[] = {
      {"an opaque picture stretched over it", [&] { rt::draw_sprite_stretched(solid, 0, 0, 0, 100, 80); },
       true},
      {"an opaque picture over half of it", [&] { rt::draw_sprite_stretched(solid, 0, 0, 0, 50, 80); },
       false},
      {"a see-through picture over it", [&] { rt::draw_sprite_stretched(glass, 0, 0, 0, 100, 80); }, false},
      {"an opaque picture at half alpha",
       [&] { rt::draw_sprite_stretched_ext(solid, 0, 0, 0, 100, 80, 0xFFFFFF, 0.5); }, false},
      {"an opaque rectangle, then a see-through picture over it",
       [&] {
         rt::draw_set_colour(0x00FF00);
         rt::draw_rectangle(-5, -5, 120, 90, false);
         rt::draw_sprite(glass, 0, 10, 10);
       },
       true},
  };
  for (const Case& c : cases) {
    int surf = rt::surface_create(100, 80);
    draw_frame([&] {
      rt::surface_set_target(surf);
      // Starting from alpha 0 means that an opaque result can come from paint alone.
      rt::draw_clear_alpha(0, 0);
      c.paint();
      rt::surface_reset_target();
    });
    EXPECT_EQ(rt::surface_is_opaque(surf), c.opaque) << c.what;
    // The flag is a promise about the pixels, so where it is expected to be true each pixel's
    // alpha is read back.
    if (c.opaque) {
      Pixels p = read_surface(surf);
      for (uint32_t px : p.px) ASSERT_EQ(px >> 24, 255u) << c.what << ": the surface is opaque indeed";
    }
    rt::surface_free(surf);
  }
  std::system((std::string("rm -rf ") + dir).c_str());
}

}  // namespace

namespace {

TEST_F(DrawTest, ASheetsClearFramesTakeNoRoomAndStillDrawAsClear) {
  char dir[] = "/tmp/ng_sheet_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  // Frames 0 and 2 hold a block each; frame 1 is clear.
  int spr = make_sprite(
      dir, "sSheetTest",
      {with_block(40, 30, 0, 0, 19, 29, kRed), Image(40, 30, 0), with_block(40, 30, 20, 0, 39, 29, kRed)});
  for (int frame : {0, 1, 2}) {
    draw_frame([&] {
      rt::draw_clear(0x204060);
      rt::draw_sprite(spr, frame, 10, 10);
    });
    Pixels p = app();
    // With the sprite at (10, 10), screen point (15, 20) is frame pixel (5, 10), in frame 0's
    // block, and (45, 20) is (35, 10), in frame 2's. Frame 1 must leave the background at both.
    EXPECT_EQ(p.colour(15, 20), frame == 0 ? 0x0000FF : 0x204060) << "frame " << frame;
    EXPECT_EQ(p.colour(45, 20), frame == 2 ? 0x0000FF : 0x204060) << "frame " << frame;
  }
  rt::sprite_delete(spr);
  std::system((std::string("rm -rf ") + dir).c_str());
}

}  // namespace

namespace {

// A picture at alpha 0 changes no pixel, but one drawn writing depth into a surface with a depth buffer
// still hides what is drawn behind it later: only that one may not be left out.
TEST_F(DrawTest, APictureAtAlphaZeroIsLeftOutUnlessItsDepthHidesWhatComesLater) {
  char dir[] = "/tmp/ng_zero_alpha_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  int solid = make_sprite(dir, "sZeroAlphaSolid", {Image(64, 64, kRed)});
  struct Case {
    const char* what;
    bool depth_buffer, zwrite;
    long quads;       // of the frame's two pictures, sent to the GPU
    bool red_behind;  // the red picture drawn behind it afterwards shows
  };
  const Case cases[] = {
      {"no depth writes", true, false, 1, true},
      {"depth writes into a surface without a depth buffer", false, true, 1, true},
      {"depth writes into a surface with a depth buffer", true, true, 2, false},
  };
  for (const Case& c : cases) {
    // The setting is wanted just for the surface_create below and is put back to disabled straight
    // after.
    rt::surface_depth_disable(!c.depth_buffer);
    int surf = rt::surface_create(64, 64);
    rt::surface_depth_disable(true);
    // No case expects a negative count, so a frame function that did not run would fail the check.
    long vertices = -1;
    draw_frame([&] {
      rt::surface_set_target(surf);
      rt::draw_clear_alpha(0x00FF00, 1);
      rt::gpu_set_ztestenable(true);
      rt::gpu_set_zwriteenable(c.zwrite);
      rt::gfx::flush_pending();
      const long before = rt::gfx::current_stats().vertices;
      // The lower depth is nearer: the alpha 0 picture at -10 lies in front of the red one at 10,
      // though it is drawn first.
      rt::gpu_set_depth(-10);
      rt::draw_sprite_ext(solid, 0, 0, 0, 1, 1, 0, 0xFFFFFF, 0);
      rt::gpu_set_depth(10);
      rt::draw_sprite_ext(solid, 0, 0, 0, 1, 1, 0, 0xFFFFFF, 1);
      rt::gfx::flush_pending();
      vertices = rt::gfx::current_stats().vertices - before;
      // Depth, test and write state outlive the frame, so they are put back before the next case.
      rt::gpu_reset_depth();
      rt::gpu_set_ztestenable(false);
      rt::gpu_set_zwriteenable(false);
      rt::surface_reset_target();
    });
    // A quad is two triangles, 6 vertices: 6 when the clear picture is left out, 12 when it is
    // sent.
    EXPECT_EQ(vertices, 6 * c.quads) << c.what;
    // In the last case the unseen picture has written its depth, the red one fails the test behind
    // it, and the green clear colour stays.
    EXPECT_EQ(read_surface(surf).colour(32, 32), c.red_behind ? 0x0000FF : 0x00FF00) << c.what;
    rt::surface_free(surf);
  }
  std::system((std::string("rm -rf ") + dir).c_str());
}

}  // namespace
