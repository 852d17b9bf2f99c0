// A small raster kit for pictures drawn in code (placeholder art made at load time): source-over
// painting of rectangles, bevels, polygons, lines, ellipses and built-in-font text into an Image.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/gfx/image.h"

namespace rt::gfx::paint {

// A colour (red in the low byte) with an alpha from 0 to 1, as a pixel.
uint32_t px(int colour, double alpha = 1);
int channel(int colour, int shift);
int mix_colour(int a, int b, double t);   // t from 0 (a) to 1 (b)
int scale_colour(int c, double f);        // each channel times f, clamped
double hash01(int x, int y, int seed);    // a repeatable value in [0, 1) for a pixel and a seed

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

}  // namespace rt::gfx::paint
