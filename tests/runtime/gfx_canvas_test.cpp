// The raster kit for pictures drawn in code: replacing and blending paint, gradients and rims, the two
// polygon edge rules, the soft pen's rims, the two roundings of a mix, and the makers' frame helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace {

using rt::gfx::Image;
using rt::gfx::pixel_alpha;
using rt::gfx::pixel_colour;
using rt::gfx::rgba;
using namespace rt::gfx::paint;

constexpr int kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF;

// The painted pixels of an image as rows of '#' (any alpha) and '.' (none), for shape checks.
std::vector<std::string> coverage(const Image& img) {
  std::vector<std::string> rows;
  for (int y = 0; y < img.h; ++y) {
    std::string row;
    for (int x = 0; x < img.w; ++x) row += pixel_alpha(img.at(x, y)) ? '#' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(RasterKit, FillReplacesWhatIsThereWhileRectPaintsOverIt) {
  Image img(4, 1, rgba(kRed));
  Canvas c{img};
  c.fill(0, 0, 1, 0, kBlue, 128 / 255.0);
  c.rect(2, 0, 3, 0, kBlue, 128 / 255.0);
  EXPECT_EQ(img.at(0, 0), rgba(kBlue, 128)) << "fill keeps its own alpha";
  EXPECT_EQ(pixel_alpha(img.at(2, 0)), 255) << "over an opaque pixel the result stays opaque";
  EXPECT_EQ(pixel_colour(img.at(2, 0)), mix_colour(kRed, kBlue, 128 / 255.0));
  EXPECT_EQ(img.at(3, 0), img.at(2, 0)) << "corners inclusive";
}

TEST(RasterKit, TranslucentTextKeepsItsAlphaAndOutlinedTextItsRim) {
  Image img(40, 16);
  Canvas c{img};
  c.text(1, 1, "I", kWhite, 1, 160 / 255.0);
  c.text_outlined(20, 4, "I", kWhite, kRed);
  bool translucent = false, rim = false, white = false;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      translucent |= x < 20 && img.at(x, y) == rgba(kWhite, 160);
      rim |= x >= 19 && img.at(x, y) == rgba(kRed);
      white |= x >= 19 && img.at(x, y) == rgba(kWhite);
    }
  EXPECT_TRUE(translucent);
  EXPECT_TRUE(rim);
  EXPECT_TRUE(white);
}

TEST(RasterKit, GradientRunsFromTopToBottomAndGrainOnlyRoughensIt) {
  Image img(3, 5, rgba(kRed, 10));
  Canvas c{img};
  c.vgrad(0, 0, 2, 4, 0x000000, 0x404040);
  for (int x = 0; x < 3; ++x) {
    EXPECT_EQ(img.at(x, 0), rgba(0x000000)) << "the top row is the top colour, opaque";
    EXPECT_EQ(img.at(x, 2), rgba(0x202020));
    EXPECT_EQ(img.at(x, 4), rgba(0x404040));
  }
  Image grainy(3, 5);
  Canvas{grainy}.vgrad(0, 0, 2, 4, 0x000000, 0x404040, 0.2, 7);
  bool differs = false;
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 3; ++x) {
      int plain = pixel_colour(img.at(x, y)) & 255, rough = pixel_colour(grainy.at(x, y)) & 255;
      EXPECT_LE(std::abs(plain - rough), plain * 0.1 + 1) << x << "," << y;
      differs |= plain != rough;
    }
  EXPECT_TRUE(differs);
}

// Each ring's top and left edges light, bottom and right dark; the dark edges are painted last, so the
// top-right and bottom-left corners are dark.
TEST(RasterKit, RimPaintsLightTopLeftAndDarkBottomRightRings) {
  Image img(6, 6);
  Canvas{img}.rim(0, 0, 5, 5, kWhite, kRed, 2);
  EXPECT_EQ(img.at(0, 0), rgba(kWhite));
  EXPECT_EQ(img.at(5, 0), rgba(kRed));
  EXPECT_EQ(img.at(0, 5), rgba(kRed));
  EXPECT_EQ(img.at(1, 1), rgba(kWhite)) << "the second ring";
  EXPECT_EQ(img.at(4, 1), rgba(kRed));
  EXPECT_EQ(pixel_alpha(img.at(2, 2)), 0) << "the inside is left alone";
  // The kit's panel bevel is two such rims.
  Image panel(6, 6), rims(6, 6);
  Canvas{panel}.bevel(0, 0, 5, 5, false);
  Canvas{rims}.rim(0, 0, 5, 5, 0x000000, 0xFFFFFF);
  Canvas{rims}.rim(1, 1, 4, 4, 0x808080, 0xDFDFDF);
  EXPECT_EQ(panel.px, rims.px);
}

// A square whose edges run through pixel centres: the closed rule paints the centres on its left and
// right edges, the open rule leaves the right-hand ones out; neither paints the bottom edge's centres.
TEST(RasterKit, OpenPolygonsLeaveOutTheCentresOnTheirRightHandEdges) {
  const std::vector<std::array<double, 2>> square = {{0.5, 0.5}, {2.5, 0.5}, {2.5, 2.5}, {0.5, 2.5}};
  Image closed(4, 4), open(4, 4);
  Canvas{closed}.poly(square, kRed);
  Canvas{open}.poly_open(square, kRed);
  EXPECT_EQ(coverage(closed), (std::vector<std::string>{"###.", "###.", "....", "...."}));
  EXPECT_EQ(coverage(open), (std::vector<std::string>{"##..", "##..", "....", "...."}));
}

TEST(RasterKit, TrianglePaintsTheCentresOnItsEdges) {
  Image img(4, 4);
  Canvas{img}.triangle(0, 0, 4, 0, 0, 4, kRed);
  // The hypotenuse x + y = 4 passes through the centres (0.5, 3.5), (1.5, 2.5), ...
  EXPECT_EQ(coverage(img), (std::vector<std::string>{"####", "###.", "##..", "#..."}));
}

TEST(RasterKit, ATranslucentTraceBuildsUpWhereItsDotsOverlap) {
  Image img(8, 2);
  Pen{img}.trace(0, 0.5, 6, 0.5, kRed, 0.5);
  EXPECT_EQ(coverage(img), (std::vector<std::string>{"#######.", "........"}));
  EXPECT_GT(pixel_alpha(img.at(3, 0)), 128) << "stamped twice at half alpha";
}

// A long flat ellipse's rim reaches more than a pixel past its box along its long axis.
TEST(RasterKit, TheClippedEllipseStopsItsRimAtItsBox) {
  Image whole(40, 10), clipped(40, 10);
  Pen{whole}.ellipse(20, 5, 10, 2, kRed);
  Pen{clipped}.ellipse_clipped(20, 5, 10, 2, kRed);
  EXPECT_GT(pixel_alpha(whole.at(30, 5)), 0);
  EXPECT_GT(pixel_alpha(whole.at(31, 5)), 0);
  EXPECT_GT(pixel_alpha(clipped.at(30, 5)), 0);
  EXPECT_EQ(pixel_alpha(clipped.at(31, 5)), 0);
  EXPECT_EQ(whole.at(20, 5), clipped.at(20, 5));
}

TEST(RasterKit, ThePensShapesTakeAnAlpha) {
  Image img(20, 10);
  Pen p{img};
  p.disc(5, 5, 3, kRed, 0.5);
  p.rod(12, 2, 12, 8, 3, kRed, 0.25);
  EXPECT_EQ(pixel_alpha(img.at(5, 5)), 128);
  EXPECT_EQ(pixel_alpha(img.at(12, 5)), 64);
}

// Cases where stepping toward the second value and the weighted sum land on either side of a half.
TEST(RasterKit, TheTwoRoundingsDifferOnlyInTheLastBitAndThePenKeepsItsOwn) {
  EXPECT_EQ(mix_colour(1, 6, 0.7, Rounding::Toward), 5);
  EXPECT_EQ(mix_colour(1, 6, 0.7, Rounding::Sum), 4);
  EXPECT_EQ(mix_colour(10, 200, 0.25, Rounding::Toward), mix_colour(10, 200, 0.25, Rounding::Sum));

  const uint32_t under = rgba(0xEC9F55);
  const double a = 0x1.ffffffffffff8p-2;  // a coverage a hair under a half
  Image toward(1, 1, under), sum(1, 1, under), pen(1, 1, under);
  Canvas{toward}.over(0, 0, 0x20D0FF, a);
  Canvas{sum, Rounding::Sum}.over(0, 0, 0x20D0FF, a);
  Pen{pen, 0, 0, Rounding::Sum}.over(0, 0, 0x20D0FF, a);
  EXPECT_EQ((pixel_colour(toward.at(0, 0)) >> 8) & 255, 183);
  EXPECT_EQ((pixel_colour(sum.at(0, 0)) >> 8) & 255, 184);
  EXPECT_EQ(pen.at(0, 0), sum.at(0, 0));
}

TEST(RasterKit, MirroredFlipsLeftToRight) {
  Image img(3, 2);
  img.at(0, 0) = rgba(kRed);
  img.at(2, 1) = rgba(kBlue);
  Image m = mirrored(img);
  EXPECT_EQ(m.at(2, 0), rgba(kRed));
  EXPECT_EQ(m.at(0, 1), rgba(kBlue));
  EXPECT_EQ(pixel_alpha(m.at(0, 0)), 0);
}

TEST(RasterKit, FrameHelpersGiveOnePictureAFrameOfTheSprite) {
  rt::SpriteInfo info;
  info.name = "sCanvasTest";
  info.width = 3;
  info.height = 2;
  info.frames = 4;
  std::vector<Image> frames = paint_frames(info, [](Canvas& c, int f) { c.put(f % 3, f / 3, kRed); });
  ASSERT_EQ(frames.size(), 4u);
  for (int f = 0; f < 4; ++f) {
    EXPECT_EQ(frames[f].w, 3);
    EXPECT_EQ(frames[f].at(f % 3, f / 3), rgba(kRed)) << "frame " << f;
  }
  std::vector<Image> same =
      one_picture([](const rt::SpriteInfo& s) { return Image(s.width, s.height, rgba(kBlue)); })(info);
  ASSERT_EQ(same.size(), 4u);
  for (const Image& f : same) EXPECT_EQ(f.at(2, 1), rgba(kBlue));
}

TEST(RasterKit, TheBookPaintsItsOwnSpritesOnly) {
  ArtBook book = {{"sB", one_picture([](const rt::SpriteInfo& s) { return Image(s.width, s.height); })},
                  {"sA", one_picture([](const rt::SpriteInfo& s) { return Image(s.width, s.height); })}};
  rt::SpriteInfo a;
  a.name = "sA";
  a.width = a.height = 2;
  rt::SpriteInfo other = a;
  other.name = "sOther";
  EXPECT_EQ(paint_from(book, a).size(), 1u);
  EXPECT_TRUE(paint_from(book, other).empty());
  EXPECT_EQ(names_of(book), (std::vector<std::string>{"sA", "sB"}));
}

}  // namespace
