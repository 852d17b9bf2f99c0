// A small raster kit for pictures drawn in code (placeholder art made at load time): source-over
// painting of rectangles, bevels, polygons, lines, ellipses and built-in-font text into an Image.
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

namespace rt {
struct SpriteInfo;
}

namespace rt::gfx::paint {

// A colour (red in the low byte) with an alpha from 0 to 1, as a pixel.
uint32_t px(int colour, double alpha = 1);
int channel(int colour, int shift);
int mix_colour(int a, int b, double t);  // t from 0 (a) to 1 (b)
int scale_colour(int c, double f);       // each channel times f, clamped
double hash01(int x, int y, int seed);   // a repeatable value in [0, 1) for a pixel and a seed

struct Canvas {
  Image& img;

  // Paints a colour over a pixel with a coverage from 0 to 1 (source over).
  void over(int x, int y, int colour, double a = 1);
  // Makes the pixels of a rectangle see-through; corners inclusive.
  void clear(int x0, int y0, int x1, int y1);
  // A filled rectangle; corners inclusive.
  void rect(int x0, int y0, int x1, int y1, int colour, double a = 1);
  void outline(int x0, int y0, int x1, int y1, int colour, double a = 1);
  // The two-tone edges of a raised (or sunken) panel, doubled by default.
  void bevel(int x0, int y0, int x1, int y1, bool raised, bool doubled = true);
  // A filled polygon: pixel centres inside, even-odd.
  void poly(const std::vector<std::array<double, 2>>& p, int colour, double a = 1);
  void line(double x0, double y0, double x1, double y1, int colour, double width = 1, double a = 1);
  void disc(double cx, double cy, double r, int colour, double a = 1);
  void ellipse(double cx, double cy, double rx, double ry, int colour, double a = 1);
  // A circle's band of the given width inside radius r.
  void ring(double cx, double cy, double r, double width, int colour, double a = 1);
  void text(int x, int y, const std::string& s, int colour, int scale = 1);
  void text_centred(int cx, int y, const std::string& s, int colour, int scale = 1);
  void text_outlined_centred(int cx, int y, const std::string& s, int colour, int scale = 1);
  // Every pixel of a rectangle (corners inclusive) through a function of its position.
  void each(int x0, int y0, int x1, int y1, const std::function<void(int, int, uint32_t&)>& f);
};

// Soft-edged painting: shapes with a one-pixel anti-aliased rim, placed relative to an origin (a
// sprite's), in pixels. Colours are painted over what is there, as Canvas::over does.
struct Pen {
  Image& img;
  double ox = 0, oy = 0;

  void over(int x, int y, int colour, double a = 1) { Canvas{img}.over(x, y, colour, a); }
  // Every pixel of the box around (x0, y0)-(x1, y1) by its distance to the shape (negative inside).
  template <class F>
  void shape(double x0, double y0, double x1, double y1, int colour, F dist) {
    for (int py = std::max(0, static_cast<int>(std::floor(oy + y0 - 1)));
         py <= std::min(img.h - 1, static_cast<int>(std::ceil(oy + y1 + 1))); ++py)
      for (int px = std::max(0, static_cast<int>(std::floor(ox + x0 - 1)));
           px <= std::min(img.w - 1, static_cast<int>(std::ceil(ox + x1 + 1))); ++px) {
        double d = dist(px + 0.5 - ox, py + 0.5 - oy);
        over(px, py, colour, std::clamp(0.5 - d, 0.0, 1.0));
      }
  }
  void disc(double cx, double cy, double r, int colour);
  void ring(double cx, double cy, double r, double width, int colour);
  void ellipse(double cx, double cy, double rx, double ry, int colour);
  // A rectangle with rounded corners of radius r.
  void box(double x0, double y0, double x1, double y1, double r, int colour);
  // A bar with round ends from (x0, y0) to (x1, y1).
  void rod(double x0, double y0, double x1, double y1, double width, int colour);
  // A polygon (even-odd), hard edged.
  void poly(const std::vector<std::array<double, 2>>& p, int colour);
  void text(double x, double y, const std::string& s, int colour, int scale = 1);
  void text_centred(double cx, double y, const std::string& s, int colour, int scale = 1);
};

// The pictures made in code for a set of manifest sprites: a maker a sprite name.
using ArtMaker = std::function<std::vector<Image>(const SpriteInfo&)>;
using ArtBook = std::unordered_map<std::string, ArtMaker>;
// What the book's maker for the sprite paints; none when the book has no maker of that name.
std::vector<Image> paint_from(const ArtBook& book, const SpriteInfo& sprite);
// The names of the book's sprites, sorted.
std::vector<std::string> names_of(const ArtBook& book);
// Makes each maker of the book the generated art of its sprite.
void use_as_generated_art(const ArtBook& book);

}  // namespace rt::gfx::paint
