// A small raster kit for pictures drawn in code (placeholder art made at load time): hard-edged painting
// (Canvas) and soft-edged painting (Pen) of rectangles, gradients, bevels, polygons, lines, ellipses and
// built-in-font text into an Image, the colour and noise helpers they share, and the book of makers.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/gfx/image.h"
#include "runtime/math.h"

namespace rt {
struct SpriteInfo;
}

namespace rt::gfx::paint {

// #RRGGBB written as a number 0xRRGGBB, as the game's colour (red in the low byte).
constexpr int hex(int rrggbb) {
  return rt::hex_colour(rrggbb);
}

// Two roundings of a weighted mean of colours, equal but for the last bit, which now and then decides a
// channel: a step from the first colour toward the second (Toward), or the sum of both times their
// weights (Sum). A picture keeps the rounding it was first painted with.
enum class Rounding { Toward, Sum };

// A colour (red in the low byte) with an alpha from 0 to 1, as a pixel.
inline uint32_t px(int colour, double alpha = 1) {
  return rgba(colour, static_cast<int>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
}
// The channel of a colour at a shift: 0 red, 8 green, 16 blue.
inline int channel(int colour, int shift) {
  return (colour >> shift) & 255;
}
// A mix of two colours, t from 0 (a) to 1 (b).
inline int mix_colour(int a, int b, double t, Rounding r = Rounding::Toward) {
  t = std::clamp(t, 0.0, 1.0);
  auto m = [&](int shift) {
    const int ca = channel(a, shift), cb = channel(b, shift);
    return static_cast<int>(std::lround(r == Rounding::Toward ? ca + (cb - ca) * t : ca * (1 - t) + cb * t));
  };
  return m(0) | (m(8) << 8) | (m(16) << 16);
}
// Each channel times f, clamped.
inline int scale_colour(int c, double f) {
  auto s = [&](int shift) {
    return std::clamp(static_cast<int>(std::lround(channel(c, shift) * f)), 0, 255);
  };
  return s(0) | (s(8) << 8) | (s(16) << 16);
}
// A repeatable value in [0, 1) for a pixel and a seed.
inline double hash01(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / 16777216.0;
}
// Another repeatable value in [0, 1) for a pixel and a seed, unrelated to hash01's.
inline double hash01_xor(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
               static_cast<uint32_t>(seed) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return (h & 0xFFFFFF) / 16777216.0;
}
// A repeatable scramble of a number, for scattering things by their index.
uint32_t hash32(uint32_t v);
// The picture flipped left to right.
Image mirrored(const Image& img);

struct Canvas {
  Image& img;
  Rounding rounding = Rounding::Toward;  // of source over

  // Paints a colour over a pixel with a coverage from 0 to 1 (source over).
  void over(int x, int y, int colour, double a = 1) {
    if (x < 0 || y < 0 || x >= img.w || y >= img.h || a <= 0) return;
    if (a >= 1) {
      img.at(x, y) = rgba(colour, 255);
      return;
    }
    blend(img.at(x, y), colour, a);
  }
  // Replaces a pixel with a colour at an alpha from 0 to 1 (no blending).
  void put(int x, int y, int colour, double a = 1) { img.set(x, y, px(colour, a)); }
  // Makes the pixels of a rectangle see-through; corners inclusive.
  void clear(int x0, int y0, int x1, int y1);
  // Replaces the pixels of a rectangle with a colour at an alpha (no blending); corners inclusive.
  void fill(int x0, int y0, int x1, int y1, int colour, double a = 1);
  // A filled rectangle painted over what is there; corners inclusive.
  void rect(int x0, int y0, int x1, int y1, int colour, double a = 1);
  // The rectangle's one-pixel border; corners inclusive.
  void outline(int x0, int y0, int x1, int y1, int colour, double a = 1);
  // Replaces a rectangle with a top-to-bottom gradient, its shade roughened by hash01 grain of the given
  // strength (0: smooth); corners inclusive.
  void vgrad(int x0, int y0, int x1, int y1, int top, int bottom, double grain = 0, int seed = 0);
  // Light top and left edges and dark bottom and right ones, `width` pixels thick inside the rectangle.
  void rim(int x0, int y0, int x1, int y1, int light, int dark, int width = 1);
  // The two-tone edges of a raised (or sunken) panel, doubled by default.
  void bevel(int x0, int y0, int x1, int y1, bool raised, bool doubled = true);
  // A filled triangle: the pixels whose centres lie inside it or on its edges.
  void triangle(double ax, double ay, double bx, double by, double cx, double cy, int colour, double a = 1);
  // A filled polygon (even-odd): the pixels whose centres lie inside it or on its edges, bottom edges
  // left out.
  void poly(const std::vector<std::array<double, 2>>& p, int colour, double a = 1);
  // The same with the centres on its right-hand edges left out too (an even-odd test of each pixel), so
  // two polygons that share an edge paint it once.
  void poly_open(const std::vector<std::array<double, 2>>& p, int colour, double a = 1);
  // A straight band of the given width, hard edged (a disc where both ends meet).
  void line(double x0, double y0, double x1, double y1, int colour, double width = 1, double a = 1);
  // A filled circle or ellipse: the pixels whose centres lie inside it or on its edge.
  void disc(double cx, double cy, double r, int colour, double a = 1);
  void ellipse(double cx, double cy, double rx, double ry, int colour, double a = 1);
  // A circle's band of the given width inside radius r.
  void ring(double cx, double cy, double r, double width, int colour, double a = 1);
  // Built-in-font text; its pixels replace what is there, at an alpha from 0 to 1.
  void text(int x, int y, const std::string& s, int colour, int scale = 1, double a = 1);
  // The text centred on cx.
  void text_centred(int cx, int y, const std::string& s, int colour, int scale = 1);
  // The text with a one-pixel (times scale) rim of the outline colour round each glyph.
  void text_outlined(int x, int y, const std::string& s, int colour, int outline, int scale = 1);
  // The text with a black rim, centred on cx.
  void text_outlined_centred(int cx, int y, const std::string& s, int colour, int scale = 1);
  // Every pixel of a rectangle (corners inclusive) through a function f(x, y, uint32_t& pixel).
  template <class F>
  void each(int x0, int y0, int x1, int y1, F f) {
    for (int y = std::max(0, y0); y <= std::min(img.h - 1, y1); ++y)
      for (int x = std::max(0, x0); x <= std::min(img.w - 1, x1); ++x) f(x, y, img.at(x, y));
  }

 private:
  // A translucent colour over the pixel d.
  void blend(uint32_t& d, int colour, double a) const;
};

// Soft-edged painting: shapes with a one-pixel anti-aliased rim, placed relative to an origin (a
// sprite's), in pixels. Colours are painted over what is there, as Canvas::over does, at the coverage
// of the rim times the shape's alpha a.
struct Pen {
  Image& img;
  double ox = 0, oy = 0;
  Rounding rounding = Rounding::Toward;  // of source over

  // Paints a colour over a pixel of the image (not moved by the origin), as Canvas::over does.
  void over(int x, int y, int colour, double a = 1) { Canvas{img, rounding}.over(x, y, colour, a); }
  // Every pixel of the box around (x0, y0)-(x1, y1) by its distance to the shape (negative inside).
  template <class F>
  void shape(double x0, double y0, double x1, double y1, int colour, F dist, double a = 1) {
    for (int py = std::max(0, static_cast<int>(std::floor(oy + y0 - 1)));
         py <= std::min(img.h - 1, static_cast<int>(std::ceil(oy + y1 + 1))); ++py)
      for (int px = std::max(0, static_cast<int>(std::floor(ox + x0 - 1)));
           px <= std::min(img.w - 1, static_cast<int>(std::ceil(ox + x1 + 1))); ++px) {
        double d = dist(px + 0.5 - ox, py + 0.5 - oy);
        over(px, py, colour, a * std::clamp(0.5 - d, 0.0, 1.0));
      }
  }
  // A filled circle.
  void disc(double cx, double cy, double r, int colour, double a = 1);
  // A circle's band of the given width inside radius r.
  void ring(double cx, double cy, double r, double width, int colour, double a = 1);
  // A filled ellipse, its rim reaching a pixel past its box on every side.
  void ellipse(double cx, double cy, double rx, double ry, int colour, double a = 1);
  // An ellipse whose rim stops at the pixels its box touches and one more row and column before them:
  // the ends of a long thin ellipse's rim are cut.
  void ellipse_clipped(double cx, double cy, double rx, double ry, int colour, double a = 1);
  // A rectangle with rounded corners of radius r.
  void box(double x0, double y0, double x1, double y1, double r, int colour);
  // A bar with round ends from (x0, y0) to (x1, y1).
  void rod(double x0, double y0, double x1, double y1, double width, int colour, double a = 1);
  // Dots stamped every half pixel from (x0, y0) to (x1, y1): single pixels for a width up to 1, soft
  // discs otherwise. The dots overlap, so a translucent trace builds up along its length.
  void trace(double x0, double y0, double x1, double y1, int colour, double a = 1, double width = 1);
  // A polygon (even-odd), hard edged.
  void poly(const std::vector<std::array<double, 2>>& p, int colour, double a = 1);
  // A five-pointed star (inner points at 0.45 of the outer) turned clockwise by `turn` degrees from
  // pointing up, hard edged as Canvas::poly_open paints.
  void star(double cx, double cy, double rx, double ry, int colour, double turn = 0);
  // Built-in-font text from (x, y), its pixels replacing what is there, as Canvas::text does.
  void text(double x, double y, const std::string& s, int colour, int scale = 1);
  // The text centred on cx.
  void text_centred(double cx, double y, const std::string& s, int colour, int scale = 1);
};

// The pictures made in code for a set of manifest sprites: a maker a sprite name.
using ArtMaker = std::function<std::vector<Image>(const SpriteInfo&)>;
using ArtBook = std::unordered_map<std::string, ArtMaker>;
// One picture a frame of the sprite, each painted on a transparent image by paint(canvas, frame).
std::vector<Image> paint_frames(const SpriteInfo& sprite, const std::function<void(Canvas&, int)>& paint);
// A maker from a painter of one picture, which serves every frame of its sprite.
ArtMaker one_picture(std::function<Image(const SpriteInfo&)> paint);
// What the book's maker for the sprite paints; none when the book has no maker of that name.
std::vector<Image> paint_from(const ArtBook& book, const SpriteInfo& sprite);
// The names of the book's sprites, sorted.
std::vector<std::string> names_of(const ArtBook& book);
// Makes each maker of the book the generated art of its sprite.
void use_as_generated_art(const ArtBook& book);

}  // namespace rt::gfx::paint
