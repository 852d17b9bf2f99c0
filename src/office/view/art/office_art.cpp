// The office's pictures, painted pixel by pixel: a dim security office of grimy teal walls with a band of
// checker tiles, a wide front window over the desk, a doorway with a hazard-striped door track on each
// side wall, vents high near the front corners, a filing cabinet at the back left, lockers and a notice
// board on the back wall; behind the openings two receding hallways and the dark party room. The overlays
// (darkness, monitor, mask, reflections, vignettes) and the HUD's frame and meters are drawn here too.
#include "office/view/art/office_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "office/view/office_box.h"
#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/math.h"

namespace game {

namespace {

using rt::gfx::Image;
using rt::gfx::rgba;
namespace bf = rt::gfx::builtin_font;

// ---- a small raster kit ----

// #RRGGBB as the game's colour.
constexpr int hex(int rrggbb) {
  return rt::hex_colour(rrggbb);
}

int channel(int c, int shift) {
  return (c >> shift) & 255;
}

int scale_colour(int c, double f) {
  auto s = [&](int v) { return std::clamp(static_cast<int>(std::lround(v * f)), 0, 255); };
  return s(channel(c, 0)) | (s(channel(c, 8)) << 8) | (s(channel(c, 16)) << 16);
}

int mix(int a, int b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto m = [&](int s) {
    return static_cast<int>(std::lround(channel(a, s) + (channel(b, s) - channel(a, s)) * t));
  };
  return m(0) | (m(8) << 8) | (m(16) << 16);
}

// A repeatable value in [0, 1) for a pixel and a seed.
double noise(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

// Source-over of a colour at an alpha onto one pixel.
void blend(Image& img, int x, int y, int colour, double alpha) {
  if (x < 0 || y < 0 || x >= img.w || y >= img.h || alpha <= 0) return;
  alpha = std::min(alpha, 1.0);
  uint32_t& p = img.at(x, y);
  double da = rt::gfx::pixel_alpha(p) / 255.0;
  double oa = alpha + da * (1 - alpha);
  if (oa <= 0) return;
  int dc = rt::gfx::pixel_colour(p);
  auto ch = [&](int s) {
    double v = (channel(colour, s) * alpha + channel(dc, s) * da * (1 - alpha)) / oa;
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
  };
  p = rgba(ch(0) | (ch(8) << 8) | (ch(16) << 16), static_cast<int>(std::lround(oa * 255)));
}

void fill(Image& img, int x, int y, int w, int h, int colour, int alpha = 255) {
  img.fill_rect(x, y, w, h, rgba(colour, alpha));
}

void blend_rect(Image& img, int x, int y, int w, int h, int colour, double alpha) {
  for (int j = std::max(0, y); j < std::min(img.h, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(img.w, x + w); ++i) blend(img, i, j, colour, alpha);
}

// Makes a rectangle see-through (a hole in a wall).
void clear(Image& img, int x, int y, int w, int h) {
  img.fill_rect(x, y, w, h, 0);
}

// A top-to-bottom gradient, with grain of the given strength.
void vgrad(Image& img, int x, int y, int w, int h, int top, int bottom, double grain = 0, int seed = 0) {
  for (int j = 0; j < h; ++j) {
    int c = mix(top, bottom, h > 1 ? j / static_cast<double>(h - 1) : 0);
    for (int i = 0; i < w; ++i) {
      int px = x + i, py = y + j;
      double g = grain > 0 ? 1 + (noise(px, py, seed) - 0.5) * grain : 1;
      img.set(px, py, rgba(scale_colour(c, g)));
    }
  }
}

// A raised (or, with the colours swapped, sunken) edge of the given thickness inside the rectangle.
void bevel(Image& img, int x, int y, int w, int h, int light, int dark, int t = 1) {
  for (int k = 0; k < t; ++k) {
    fill(img, x + k, y + k, w - 2 * k, 1, light);
    fill(img, x + k, y + k, 1, h - 2 * k, light);
    fill(img, x + k, y + h - 1 - k, w - 2 * k, 1, dark);
    fill(img, x + w - 1 - k, y + k, 1, h - 2 * k, dark);
  }
}

// A filled ellipse with a soft one-pixel edge.
void ellipse(Image& img, double cx, double cy, double rx, double ry, int colour, double alpha = 1) {
  for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
    for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      double d = std::sqrt(dx * dx + dy * dy);
      double edge = std::clamp((1 - d) * std::min(rx, ry) + 0.5, 0.0, 1.0);
      if (edge > 0) blend(img, x, y, colour, alpha * edge);
    }
}

void line(Image& img, double x0, double y0, double x1, double y1, int colour, double alpha = 1,
          double width = 1) {
  double len = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  int n = std::max(1, static_cast<int>(std::ceil(len * 2)));
  for (int k = 0; k <= n; ++k) {
    double t = k / static_cast<double>(n);
    double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
    if (width <= 1) {
      blend(img, static_cast<int>(x), static_cast<int>(y), colour, alpha);
    } else {
      ellipse(img, x, y, width / 2, width / 2, colour, alpha);
    }
  }
}

void triangle(Image& img, double ax, double ay, double bx, double by, double cx, double cy, int colour,
              double alpha = 1) {
  int x0 = static_cast<int>(std::floor(std::min({ax, bx, cx}))),
      x1 = static_cast<int>(std::ceil(std::max({ax, bx, cx})));
  int y0 = static_cast<int>(std::floor(std::min({ay, by, cy}))),
      y1 = static_cast<int>(std::ceil(std::max({ay, by, cy})));
  auto edge = [](double px, double py, double qx, double qy, double rx, double ry) {
    return (qx - px) * (ry - py) - (qy - py) * (rx - px);
  };
  double area = edge(ax, ay, bx, by, cx, cy);
  if (area == 0) return;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      double px = x + 0.5, py = y + 0.5;
      double w0 = edge(bx, by, cx, cy, px, py) / area, w1 = edge(cx, cy, ax, ay, px, py) / area;
      double w2 = 1 - w0 - w1;
      if (w0 >= 0 && w1 >= 0 && w2 >= 0) blend(img, x, y, colour, alpha);
    }
}

void text(Image& img, int x, int y, const std::string& s, int colour, int scale = 1) {
  bf::draw_text(img, x, y, s, rgba(colour), scale);
}

void text_centred(Image& img, int cx, int y, const std::string& s, int colour, int scale = 1) {
  text(img, cx - bf::text_width(s, scale) / 2, y, s, colour, scale);
}

// Darkens the picture toward its left and right edges (the shade in the room's corners).
void corner_shade(Image& img, int reach, double darkest) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      int d = std::min(x, img.w - 1 - x);
      if (d >= reach) continue;
      double f = darkest + (1 - darkest) * std::pow(d / static_cast<double>(reach), 0.7);
      uint32_t& p = img.at(x, y);
      p = rgba(scale_colour(rt::gfx::pixel_colour(p), f), rt::gfx::pixel_alpha(p));
    }
}

Image mirrored(const Image& src) {
  Image out(src.w, src.h);
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) out.at(x, y) = src.at(src.w - 1 - x, y);
  return out;
}

// ---- the walls ----

constexpr int kW = kWallWidth, kH = kWallHeight;
// Rows of the wall, from the ceiling (flat y of the wall's top) down.
constexpr int kTrimBottom = 9, kBandTop = 380, kBandBottom = 412, kSkirtTop = 490;

const int kPaint = hex(0x324045), kPaintDark = hex(0x222D31), kLower = hex(0x252E31);
const int kMetal = hex(0x353C40), kMetalLight = hex(0x4F595E), kMetalDark = hex(0x171B1D);
const int kTileDark = hex(0x17181A), kTileLight = hex(0xB4B3A8);
const int kWood = hex(0x6E4A2D), kWoodLight = hex(0x94683F), kWoodDark = hex(0x3F2A1A);
const int kPaper = hex(0xE6E1D2);
// Key green glows white through the darkness (the office view's highlight pass).
const int kKeyGreen = hex(0x00FF00);

// The painted wall every side shares: trim, grimy paint, the tile band, the lower wall and the skirting.
Image wall_base(int seed) {
  Image img(kW, kH);
  vgrad(img, 0, 0, kW, kTrimBottom, hex(0x15191B), hex(0x252D30), 0.1, seed);
  fill(img, 0, kTrimBottom - 1, kW, 1, hex(0x3C474B));
  vgrad(img, 0, kTrimBottom, kW, kBandTop - kTrimBottom, kPaintDark, kPaint, 0.09, seed);
  // Grime running down from the ceiling and water stains.
  for (int s = 0; s < 14; ++s) {
    int x = static_cast<int>(noise(s, 1, seed) * kW), w = 3 + static_cast<int>(noise(s, 2, seed) * 12);
    int len = 40 + static_cast<int>(noise(s, 3, seed) * 200);
    for (int y = kTrimBottom; y < kTrimBottom + len; ++y)
      for (int i = 0; i < w; ++i)
        blend(
            img, x + i, y, hex(0x1C2224),
            0.18 * (1 - (y - kTrimBottom) / static_cast<double>(len)) * (0.6 + 0.4 * noise(x + i, y, seed)));
  }
  for (int s = 0; s < 5; ++s) {
    double cx = noise(s, 7, seed) * kW, cy = 40 + noise(s, 8, seed) * 300, r = 10 + noise(s, 9, seed) * 26;
    ellipse(img, cx, cy, r, r * 0.8, hex(0x2A3538), 0.25);
  }
  // The tile band: two rows of checkers between thin dark rails.
  fill(img, 0, kBandTop, kW, kBandBottom - kBandTop, hex(0x1E2325));
  for (int y = kBandTop + 2; y < kBandBottom - 2; ++y)
    for (int x = 0; x < kW; ++x) {
      bool light = ((x / 14) + ((y - kBandTop - 2) / 14)) % 2 == 0;
      int c = light ? kTileLight : kTileDark;
      img.set(x, y, rgba(scale_colour(c, 0.92 + noise(x, y, seed + 5) * 0.12)));
    }
  vgrad(img, 0, kBandBottom, kW, kSkirtTop - kBandBottom, kLower, hex(0x242C2F), 0.08, seed + 3);
  vgrad(img, 0, kSkirtTop, kW, kH - kSkirtTop, hex(0x1A1E20), hex(0x0C0E0F), 0.05, seed);
  fill(img, 0, kSkirtTop, kW, 1, hex(0x3A4245));
  return img;
}

// A doorway in a side wall: a hole to the floor under a door track with hazard stripes.
void doorway(Image& img, int cx) {
  int l = cx - office_art::kDoorwayHalfWidth, r = cx + office_art::kDoorwayHalfWidth;
  int top = office_art::kDoorwayTop - static_cast<int>(kWallTopY);
  // Frame and door track.
  fill(img, l - 14, top - 30, r - l + 28, kH - top + 30, kMetal);
  bevel(img, l - 14, top - 30, r - l + 28, kH - top + 30, kMetalLight, kMetalDark, 2);
  for (int y = top - 26; y < top - 6; ++y)
    for (int x = l - 10; x < r + 10; ++x) {
      bool yellow = ((x + y) / 8) % 2 == 0;
      img.set(x, y, rgba(scale_colour(yellow ? hex(0xC99A1E) : hex(0x1A1A18), 0.9 + noise(x, y, 77) * 0.15)));
    }
  fill(img, l - 10, top - 6, r - l + 20, 2, kMetalDark);
  // Inner edge in shadow, then the opening.
  fill(img, l - 4, top - 4, r - l + 8, kH - top + 4, kMetalDark);
  clear(img, l, top, r - l, kH - top);
}

// The panel beside a doorway: the door switch (red), the hall light (white) and two status lights.
void door_panel(Image& img, int x, int y) {
  fill(img, x, y, 36, 80, hex(0x4B5458));
  bevel(img, x, y, 36, 80, hex(0x6C777C), hex(0x23292B), 2);
  ellipse(img, x + 18, y + 26, 10, 10, hex(0x2A0A0A));
  ellipse(img, x + 18, y + 25, 8.5, 8.5, hex(0xB42222));
  ellipse(img, x + 15.5, y + 22, 3, 2.5, hex(0xF06060), 0.8);
  ellipse(img, x + 18, y + 58, 10, 10, hex(0x202020));
  ellipse(img, x + 18, y + 57, 8.5, 8.5, hex(0xD6D4C8));
  ellipse(img, x + 15.5, y + 54, 3, 2.5, hex(0xFFFFFF), 0.8);
  ellipse(img, x + 9, y + 8, 2, 2, kKeyGreen);
  ellipse(img, x + 27, y + 8, 2, 2, hex(0x5A1010));
}

// A vent opening high on a wall: a frame round slats with gaps one can look through.
void vent(Image& img, int cx, int cy) {
  int l = cx - 44, t = cy - 32;
  fill(img, l, t, 88, 64, hex(0x2A3033));
  bevel(img, l, t, 88, 64, hex(0x4A5458), hex(0x121517), 3);
  clear(img, l + 8, t + 8, 72, 48);
  for (int y = t + 10; y < t + 56; y += 9) {
    fill(img, l + 8, y, 72, 3, hex(0x3C4448));
    fill(img, l + 8, y + 3, 72, 1, hex(0x1A1E20));
  }
  // Screws.
  for (int sx : {l + 4, l + 83})
    for (int sy : {t + 4, t + 59}) ellipse(img, sx, sy, 1.6, 1.6, hex(0x8A9498));
}

// A child's drawing taped to the wall: paper, crayon scribbles, tape.
void drawing(Image& img, int x, int y, int w, int h, int seed) {
  fill(img, x + 2, y + 2, w, h, hex(0x101416), 120);
  vgrad(img, x, y, w, h, kPaper, hex(0xD4CDBA), 0.06, seed);
  const int crayons[] = {hex(0xD8342A), hex(0x2A62C8), hex(0xE8B020),
                         hex(0x3A9A3A), hex(0x9A40B0), hex(0xE07020)};
  // A sun, a face or a house, and scribbled grass.
  int c1 = crayons[seed % 6], c2 = crayons[(seed + 2) % 6], c3 = crayons[(seed + 4) % 6];
  double sx = x + w * 0.3, sy = y + h * 0.3, r = std::min(w, h) * 0.14;
  for (int k = 0; k < 12; ++k) {
    double a = k * 30 * rt::kPi / 180;
    line(img, sx + std::cos(a) * r, sy + std::sin(a) * r, sx + std::cos(a) * r * 1.7,
         sy + std::sin(a) * r * 1.7, c1, 0.9);
  }
  ellipse(img, sx, sy, r, r, c1, 0.9);
  double fx = x + w * 0.64, fy = y + h * 0.55, fr = std::min(w, h) * 0.2;
  for (int k = 0; k < 40; ++k) {
    double a = k * 9 * rt::kPi / 180;
    blend(img, static_cast<int>(fx + std::cos(a) * fr), static_cast<int>(fy + std::sin(a) * fr), c2, 1);
  }
  ellipse(img, fx - fr * 0.35, fy - fr * 0.2, 1.5, 1.5, hex(0x202020));
  ellipse(img, fx + fr * 0.35, fy - fr * 0.2, 1.5, 1.5, hex(0x202020));
  for (int k = -6; k <= 6; ++k)
    blend(img, static_cast<int>(fx + k), static_cast<int>(fy + fr * 0.35 + k * k / 12.0), c2, 1);
  for (int k = 0; k < w - 6; k += 2)
    line(img, x + 3 + k, y + h - 4, x + 4 + k, y + h - 9 - noise(k, 0, seed) * 6, c3, 0.85);
  blend_rect(img, x + w / 2 - 8, y - 3, 16, 7, hex(0xE8DFB0), 0.55);
}

Image wall_front() {
  Image img = wall_base(11);
  const int ox = static_cast<int>(kWallFrontX - kWallMargin), oy = static_cast<int>(kWallTopY);
  int wl = office_art::kWindowLeft - ox, wr = office_art::kWindowRight - ox;
  int wt = office_art::kWindowTop - oy, wb = office_art::kWindowBottom - oy;
  // The window: a thick metal frame, the glass (see-through, with faint streaks), the sill.
  fill(img, wl - 10, wt - 10, wr - wl + 20, wb - wt + 20, kMetal);
  bevel(img, wl - 10, wt - 10, wr - wl + 20, wb - wt + 20, kMetalLight, kMetalDark, 3);
  fill(img, wl - 3, wt - 3, wr - wl + 6, wb - wt + 6, kMetalDark);
  clear(img, wl, wt, wr - wl, wb - wt);
  for (int s = 0; s < 5; ++s) {
    int x0 = wl + 30 + s * 95 + static_cast<int>(noise(s, 0, 3) * 30), width = 8 + s % 3 * 7;
    for (int y = wt; y < wb; ++y)
      for (int i = 0; i < width; ++i) blend(img, x0 + i - (y - wt) / 2, y, hex(0xCFE4EA), 0.07);
  }
  vgrad(img, wl - 14, wb + 10, wr - wl + 28, 12, hex(0x7C888E), hex(0x495257));
  fill(img, wl - 14, wb + 22, wr - wl + 28, 3, hex(0x161A1C), 170);
  // The desk against the wall under the window.
  int dl = office_art::kDeskLeft - ox, dr = office_art::kDeskRight - ox, dt = office_art::kDeskTop - oy;
  fill(img, dl + 4, dt + 8, dr - dl, kH - dt, hex(0x0A0C0D), 150);
  vgrad(img, dl, dt, dr - dl, 14, kWoodLight, kWood, 0.08, 21);
  fill(img, dl, dt + 14, dr - dl, 3, kWoodDark);
  vgrad(img, dl, dt + 17, dr - dl, kH - dt - 17, hex(0x4E3322), hex(0x2F1F14), 0.12, 22);
  for (int y = dt + 17; y < kH; ++y)
    for (int x = dl; x < dr; ++x)
      if (noise(x / 3, y, 23) > 0.93) blend(img, x, y, kWoodDark, 0.5);  // grain
  // Two pedestals of drawers and the dark kneehole between them.
  int knee_l = dl + 130, knee_r = dr - 130;
  fill(img, knee_l, dt + 24, knee_r - knee_l, kH - dt - 24, hex(0x160F0A));
  vgrad(img, knee_l, dt + 24, knee_r - knee_l, 30, hex(0x2A1C12), hex(0x160F0A));
  for (int side = 0; side < 2; ++side) {
    int px = side == 0 ? dl + 10 : knee_r + 10, pw = 110;
    for (int d = 0; d < 3; ++d) {
      int py = dt + 26 + d * 44;
      fill(img, px, py, pw, 40, hex(0x56392A));
      bevel(img, px, py, pw, 40, hex(0x6E4B36), hex(0x24170F), 2);
      fill(img, px + pw / 2 - 14, py + 17, 28, 5, hex(0xB8A57A));
      fill(img, px + pw / 2 - 14, py + 21, 28, 1, hex(0x4A3C24));
    }
  }
  // Things on the desk: the phone, a stack of papers, a mug.
  int top = dt;
  fill(img, dl + 28, top - 22, 56, 22, hex(0x26282A));
  bevel(img, dl + 28, top - 22, 56, 22, hex(0x44484B), hex(0x111213), 1);
  vgrad(img, dl + 22, top - 30, 68, 9, hex(0x3A3D40), hex(0x1E2022));
  for (int k = 0; k < 9; ++k) fill(img, dl + 58 + (k % 3) * 7, top - 18 + (k / 3) * 5, 4, 3, hex(0x9CA2A6));
  ellipse(img, dl + 40, top - 11, 5, 5, hex(0xB02020));
  for (int k = 0; k < 6; ++k)
    fill(img, dl + 96 - k, top - 3 - k * 2, 58, 2, k % 2 ? hex(0xDDD8C8) : hex(0xF2EEE2));
  fill(img, dl + 96, top - 15, 40, 1, hex(0x5A5A5A));
  int mx = dr - 86;
  vgrad(img, mx, top - 20, 20, 20, hex(0xC8C2B4), hex(0x8E887C));
  ellipse(img, mx + 23, top - 11, 5, 6, hex(0xA8A294));
  ellipse(img, mx + 23, top - 11, 2.5, 3.5, kPaint);
  fill(img, mx, top - 20, 20, 2, hex(0x2A1A10));
  corner_shade(img, 60, 0.55);
  return img;
}

// A side wall: the doorway at the wall's centre and a vent near the front corner.
Image wall_side(bool left) {
  Image img = wall_base(left ? 31 : 41);
  const int centre = kW / 2;
  // Local x of the front corner end: the left wall runs from the back to the front, the right the other way.
  const int vent_x = left ? office_art::kLeftVentX - static_cast<int>(kWallLeftX - kWallMargin)
                          : office_art::kRightVentX - static_cast<int>(kWallRightX - kWallMargin);
  const int vent_y = office_art::kVentY - static_cast<int>(kWallTopY);
  vent(img, vent_x, vent_y);
  doorway(img, centre);
  door_panel(img,
             left ? centre + office_art::kDoorwayHalfWidth + 22 : centre - office_art::kDoorwayHalfWidth - 58,
             250);
  if (left) {
    // A tall filing cabinet at the back (its drawers carry the challenge stickers) with drawings above.
    int cl = 12, cr = 180, ct = 240;
    fill(img, cl + 6, ct + 6, cr - cl, kH - ct - 6, hex(0x0B0D0E), 150);
    vgrad(img, cl, ct, cr - cl, kH - ct, hex(0x66727A), hex(0x4A545A), 0.06, 51);
    vgrad(img, cl, ct, cr - cl, 8, hex(0x8C989E), hex(0x6C787E));
    fill(img, cl, ct, 6, kH - ct, hex(0x3C454A));
    for (int d = 0; d < 3; ++d) {
      int dy = ct + 14 + d * 84;
      bevel(img, cl + 10, dy, cr - cl - 16, 78, hex(0x7C888E), hex(0x343C40), 2);
      fill(img, (cl + cr) / 2 - 16, dy + 12, 32, 6, hex(0xC6CAC6));
      fill(img, (cl + cr) / 2 - 16, dy + 18, 32, 2, hex(0x2C3236));
      fill(img, (cl + cr) / 2 - 10, dy + 26, 20, 10, hex(0xDCD8C8));
    }
    fill(img, cl, kH - 8, cr - cl, 8, hex(0x1E2225));
    drawing(img, 34, 112, 72, 84, 1);
    drawing(img, 118, 134, 56, 70, 4);
  } else {
    // A shelf by the door and a side table at the back.
    fill(img, 100, 226, 76, 8, kWood);
    fill(img, 100, 226, 76, 2, kWoodLight);
    fill(img, 106, 234, 4, 12, kMetalDark);
    fill(img, 166, 234, 4, 12, kMetalDark);
    int tl = 404, tr = 548;
    fill(img, tl + 6, 302, tr - tl - 4, 6, hex(0x0B0D0E), 110);
    vgrad(img, tl, 290, tr - tl, 12, kWoodLight, kWood);
    fill(img, tl, 302, tr - tl, 2, kWoodDark);
    for (int lx : {tl + 8, tr - 16}) vgrad(img, lx, 304, 8, 196, kWood, kWoodDark);
    fill(img, tl + 4, 430, tr - tl - 8, 7, kWood);
    drawing(img, 428, 118, 68, 78, 2);
    drawing(img, 506, 150, 52, 64, 5);
  }
  corner_shade(img, 60, 0.55);
  return img;
}

// The back wall, painted as seen from the guard's chair and then mirrored: the box shows this side
// mirrored left to right, so its writing reads the right way round.
Image wall_back() {
  Image img = wall_base(61);
  // A notice board with notes, a shift rota and a banner above it.
  int bl = 170, br = 400, bt = 118, bb = 262;
  fill(img, bl + 5, bt + 5, br - bl, bb - bt, hex(0x0B0D0E), 140);
  fill(img, bl, bt, br - bl, bb - bt, kWood);
  bevel(img, bl, bt, br - bl, bb - bt, kWoodLight, kWoodDark, 3);
  for (int y = bt + 8; y < bb - 8; ++y)
    for (int x = bl + 8; x < br - 8; ++x)
      img.set(x, y, rgba(scale_colour(hex(0x9E7446), 0.82 + noise(x, y, 62) * 0.3)));
  const int notes[][4] = {{182, 130, 46, 56}, {236, 126, 60, 40}, {304, 134, 40, 50}, {350, 128, 40, 40},
                          {190, 196, 54, 54}, {254, 180, 70, 70}, {334, 190, 54, 56}};
  const int inks[] = {kPaper, hex(0xE8D870), kPaper, hex(0xF0B0C0), hex(0xB8E0F0), kPaper, hex(0xE8D870)};
  for (int k = 0; k < 7; ++k) {
    const int* n = notes[k];
    fill(img, n[0] + 2, n[1] + 2, n[2], n[3], hex(0x3A2814), 120);
    fill(img, n[0], n[1], n[2], n[3], inks[k]);
    for (int l = n[1] + 8; l < n[1] + n[3] - 4; l += 6)
      fill(img, n[0] + 5, l, n[2] - 10 - (l * 7 % 13), 1, hex(0x505060));
    ellipse(img, n[0] + n[2] / 2.0, n[1] + 3, 2.5, 2.5, k % 2 ? hex(0xC02020) : hex(0x2040C0));
  }
  // The shift rota: a grid.
  fill(img, 254, 180, 70, 70, kPaper);
  text(img, 260, 183, "ROTA", hex(0x303040));
  for (int r = 0; r < 5; ++r) fill(img, 258, 196 + r * 10, 62, 1, hex(0x606070));
  for (int c = 0; c < 4; ++c) fill(img, 258 + c * 20, 196, 1, 40, hex(0x606070));
  fill(img, 160, 80, 250, 28, hex(0xE2DCC8));
  bevel(img, 160, 80, 250, 28, hex(0xF4F0E4), hex(0x9A9482), 1);
  text_centred(img, 285, 85, "SMILE! YOU'RE ON CAMERA", hex(0xB0302A), 1);
  text_centred(img, 285, 96, "keep the doors clear", hex(0x404048), 1);
  // Three lockers.
  for (int k = 0; k < 3; ++k) {
    int lx = 424 + k * 46;
    vgrad(img, lx, 150, 44, 340, hex(0x4A6670), hex(0x34484F), 0.05, 63 + k);
    bevel(img, lx, 150, 44, 340, hex(0x6A8690), hex(0x1E2A2E), 2);
    for (int v = 0; v < 5; ++v) fill(img, lx + 10, 166 + v * 7, 24, 3, hex(0x1A2428));
    fill(img, lx + 34, 300, 4, 22, hex(0xB8BCB8));
    fill(img, lx + 14, 212, 16, 10, kPaper);
  }
  fill(img, 424, 490, 138, 4, hex(0x0B0D0E), 160);
  // A jacket and a cap on hooks.
  fill(img, 40, 150, 110, 6, kWoodDark);
  for (int hx : {62, 122}) fill(img, hx, 156, 4, 10, hex(0xA0A4A0));
  triangle(img, 38, 170, 88, 166, 62, 320, hex(0x1E2A4A));
  triangle(img, 86, 166, 38, 170, 92, 330, hex(0x22305A));
  fill(img, 40, 200, 50, 130, hex(0x22305A));
  ellipse(img, 64, 172, 16, 9, hex(0x2C3C6C));
  fill(img, 60, 180, 8, 120, hex(0x141C34));
  ellipse(img, 124, 176, 18, 11, hex(0x1E2A4A));
  fill(img, 106, 178, 40, 6, hex(0x141C34));
  ellipse(img, 124, 172, 5, 4, hex(0xC8A030));
  corner_shade(img, 60, 0.55);
  return mirrored(img);
}

// ---- what lies behind the openings ----

// A hallway seen through a doorway, receding to a vanishing point at eye height: a checkered floor,
// tiled walls, ceiling lights, dark at its far end.
void hallway(Image& img, int l, int t, int r, int b, double vx, double vy, int seed) {
  const double hw = std::max(vx - l, r - vx), up = vy - t, down = b - vy;
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x) {
      double dx = (x + 0.5 - vx) / hw, dy = (y + 0.5 - vy) / (y < vy ? up : down);
      double s = std::max(std::abs(dx), std::abs(dy));
      if (s < 1e-3) s = 1e-3;
      double z = 1 / s;  // distance into the hall
      int c;
      if (z > 9) {
        c = hex(0x050607);  // the far end
      } else if (std::abs(dx) >= std::abs(dy)) {
        double hgt = dy / s;  // -1 ceiling .. 1 floor
        c = hgt > 0.15 && hgt < 0.35
                ? (((static_cast<int>(z * 3) + static_cast<int>(hgt * 12)) % 2) ? hex(0x8A897E)
                                                                                : hex(0x202122))
                : hex(0x3A4448);
        if (static_cast<int>(z * 1.5) % 3 == 1 && hgt < -0.2 && hgt > -0.7 &&
            noise(static_cast<int>(z * 1.5), dx > 0, seed) > 0.4)
          c = hex(0x6A5238);  // a poster or a door further along
      } else if (dy > 0) {
        double u = dx / s;
        bool light = (static_cast<int>(std::floor(u * 3)) + static_cast<int>(std::floor(z * 2))) % 2 == 0;
        c = light ? hex(0x8E8C82) : hex(0x1C1D1F);
      } else {
        double frac = z - std::floor(z);
        c = frac < 0.18 && std::abs(dx / s) < 0.3 ? hex(0xD8D4B8) : hex(0x23292C);
      }
      double fog = std::exp(-(z - 1) * 0.32);
      img.set(x, y, rgba(scale_colour(c, fog * (0.9 + noise(x, y, seed) * 0.15))));
    }
}

// The party room beyond the front window: a far wall with a curtained stage, bunting, an exit sign.
void party_room(Image& img, int l, int t, int r, int b) {
  vgrad(img, l, t, r - l, b - t, hex(0x0C0A14), hex(0x1C1830), 0.1, 71);
  int cx = (l + r) / 2;
  // The stage and its curtains.
  fill(img, cx - 70, t + 20, 140, 70, hex(0x14080C));
  for (int x = cx - 70; x < cx + 70; ++x) {
    double fold = 0.7 + 0.3 * std::sin((x - cx) * 0.35);
    for (int y = t + 20; y < t + 78; ++y) {
      bool opening = std::abs(x - cx) < 30 - (y - t - 20) / 3;
      if (!opening) img.set(x, y, rgba(scale_colour(hex(0x5A1420), fold)));
    }
  }
  fill(img, cx - 74, t + 16, 148, 6, hex(0x3A2A10));
  fill(img, cx - 80, t + 84, 160, 12, hex(0x2A1A12));
  // Bunting across the room.
  const int flags[] = {hex(0x8A2A2A), hex(0x2A5A8A), hex(0x8A7A2A), hex(0x2A7A4A)};
  for (int k = 0; k < 22; ++k) {
    double x0 = l + 4 + k * (r - l - 8) / 22.0, sag = std::sin((k + 0.5) / 22.0 * rt::kPi) * 10;
    triangle(img, x0, t + 8 + sag, x0 + 9, t + 8 + sag, x0 + 4.5, t + 18 + sag, flags[k % 4], 0.8);
  }
  line(img, l, t + 8, r, t + 8, hex(0x3A3A3A), 0.6);
  // Party tables with their hats, dark against the wall.
  for (int k = 0; k < 4; ++k) {
    int tx = l + 20 + k * (r - l - 40) / 3;
    fill(img, tx - 18, b - 14, 36, 4, hex(0x2E2A3A));
    triangle(img, tx - 10, b - 14, tx - 4, b - 14, tx - 7, b - 24, flags[(k + 1) % 4], 0.7);
    triangle(img, tx + 4, b - 14, tx + 10, b - 14, tx + 7, b - 24, flags[(k + 2) % 4], 0.7);
  }
  // An exit sign glowing red at the side.
  fill(img, r - 36, t + 30, 24, 10, hex(0x300808));
  text(img, r - 35, t + 30, "EXIT", hex(0xF03A2A));
}

// The backdrop, drawn at twice its size from flat (544, 448): bx = (flat x - 544) / 2, by = (flat y - 448)
// / 2.
std::vector<Image> backdrop(const rt::SpriteInfo& s) {
  Image lit(s.width, s.height, rgba(hex(0x020203)));
  auto bx = [](double flat) { return static_cast<int>((flat - 544) / 2); };
  auto by = [](double flat) { return static_cast<int>((flat - 448) / 2); };
  for (double centre : {kLeftCentreX, kRightCentreX}) {
    int l = bx(centre - office_art::kDoorwayHalfWidth - 6),
        r = bx(centre + office_art::kDoorwayHalfWidth + 6);
    hallway(lit, l, by(office_art::kDoorwayTop - 8), r, s.height, (l + r) / 2.0, by(kWallCentreY),
            static_cast<int>(centre));
  }
  party_room(lit, bx(office_art::kWindowLeft - 6), by(office_art::kWindowTop - 6),
             bx(office_art::kWindowRight + 6), by(office_art::kWindowBottom + 6));
  // The rooms beyond lie in the dark; only the office has its lights on.
  for (uint32_t& p : lit.px) p = rgba(scale_colour(rt::gfx::pixel_colour(p), 0.72), rt::gfx::pixel_alpha(p));
  Image dark = lit;
  for (uint32_t& p : dark.px) p = rgba(scale_colour(rt::gfx::pixel_colour(p), 0.1), rt::gfx::pixel_alpha(p));
  return {lit, dark};
}

// The challenge stickers: frame s holds sticker s at its own place on the cabinet's drawers.
std::vector<Image> stickers(const rt::SpriteInfo& s) {
  std::vector<Image> frames;
  for (int k = 0; k < s.frames; ++k) {
    Image img(s.width, s.height);
    int cols = 4, cw = s.width / cols, ch = s.height / 5;
    int cx = (k % cols) * cw + cw / 2, cy = (k / cols) * ch + ch / 2;
    int colour = rt::make_colour_hsv(k * 255.0 / 20, 170, 230);
    double r = std::min(cw, ch) * 0.4;
    if (k % 2 == 0) {
      ellipse(img, cx, cy, r, r, hex(0x202020));
      ellipse(img, cx, cy, r - 1.5, r - 1.5, colour);
    } else {
      for (int p = 0; p < 5; ++p) {
        double a0 = (-90 + p * 72) * rt::kPi / 180, a1 = a0 + 36 * rt::kPi / 180,
               a2 = a0 - 36 * rt::kPi / 180;
        triangle(img, cx, cy, cx + std::cos(a0) * r * 1.15, cy + std::sin(a0) * r * 1.15,
                 cx + std::cos(a1) * r * 0.5, cy + std::sin(a1) * r * 0.5, colour);
        triangle(img, cx, cy, cx + std::cos(a0) * r * 1.15, cy + std::sin(a0) * r * 1.15,
                 cx + std::cos(a2) * r * 0.5, cy + std::sin(a2) * r * 0.5, colour);
      }
    }
    std::string n = std::to_string(k + 1);
    text_centred(img, cx, cy - 5, n, hex(0x101010));
    frames.push_back(img);
  }
  return frames;
}

// ---- overlays of the office view ----

// The darkness: a sheet with a soft hole at its centre, lit wide while the flashlight is on.
std::vector<Image> flashlight(const rt::SpriteInfo& s) {
  std::vector<Image> frames;
  const double cx = s.width / 2.0, cy = s.height / 2.0;
  for (int f = 0; f < 2; ++f) {
    Image img(s.width, s.height);
    double inner = f ? 70 : 10, outer = f ? 190 : 330, floor_alpha = f ? 0 : 0.55;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) {
        double d = std::hypot(x + 0.5 - cx, (y + 0.5 - cy) * 1.15);
        double t = std::clamp((d - inner) / (outer - inner), 0.0, 1.0);
        double a = floor_alpha + (0.96 - floor_alpha) * t * t * (3 - 2 * t);
        img.at(x, y) = rgba(hex(0x000000), static_cast<int>(std::lround(a * 255)));
      }
    frames.push_back(img);
  }
  return frames;
}

// The raised monitor seen from the chair: a dark tablet with a wide bezel.
Image monitor_screen(const rt::SpriteInfo& s) {
  Image img(s.width, s.height, rgba(hex(0x1B1E20)));
  bevel(img, 0, 0, s.width, s.height, hex(0x3A3F42), hex(0x0A0B0C), 4);
  int b = 16;
  fill(img, b - 2, b - 2, s.width - 2 * b + 4, s.height - 2 * b + 4, hex(0x060707));
  for (int y = b; y < s.height - b; ++y) {
    int c = mix(hex(0x0E1A16), hex(0x08100D), y / static_cast<double>(s.height));
    if (y % 3 == 0) c = scale_colour(c, 0.8);
    fill(img, b, y, s.width - 2 * b, 1, c);
  }
  text_centred(img, s.width / 2, s.height / 2 - 10, "CONNECTING...", hex(0x3A6A50), 2);
  ellipse(img, s.width / 2.0, s.height - 8, 2.5, 2.5, kKeyGreen);
  return img;
}

Image monitor_reflection(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  for (int band = 0; band < 3; ++band) {
    int x0 = 80 + band * 210, w = 40 + band * 25;
    for (int y = 0; y < s.height; ++y)
      for (int i = 0; i < w; ++i) {
        double edge = std::sin((i + 0.5) / w * rt::kPi);
        blend(img, x0 + i - y * 3 / 5, y, hex(0xFFFFFF), 0.18 * edge);
      }
  }
  return img;
}

// The guard's face in the monitor glass, two frames per built-in guard (calm, then the boss nights' fright).
std::vector<Image> guard_reflection(const rt::SpriteInfo& s) {
  std::vector<Image> frames;
  const int hair[] = {hex(0x4A3020), hex(0xC8A050), hex(0x201818), hex(0x8A3A20)};
  for (int f = 0; f < s.frames; ++f) {
    Image img(s.width, s.height);
    int g = (f / 2) % 4;
    bool scared = f % 2 == 1;
    double cx = s.width / 2.0, cy = s.height * 0.55;
    ellipse(img, cx, s.height + 40, 190, 130, hex(0x2A3A6A));  // shoulders in uniform
    ellipse(img, cx, cy, 78, 96, hex(0xC8A088));               // face
    ellipse(img, cx, cy - 70, 86, 40, hair[g]);                // hair
    ellipse(img, cx, cy - 84, 92, 26, hex(0x1E2A4A));          // cap
    fill(img, static_cast<int>(cx - 96), static_cast<int>(cy - 70), 192, 10, hex(0x162038));
    double eye = scared ? 12 : 8;
    for (int sx : {-28, 28}) {
      ellipse(img, cx + sx, cy - 8, eye, eye, hex(0xF0F0F0));
      ellipse(img, cx + sx, cy - 7, eye / 2.2, eye / 2.2, hex(0x202020));
    }
    if (scared) {
      ellipse(img, cx, cy + 44, 14, 18, hex(0x401818));
    } else {
      fill(img, static_cast<int>(cx - 20), static_cast<int>(cy + 42), 40, 4, hex(0x6A3A30));
    }
    frames.push_back(img);
  }
  return frames;
}

// The mask seen from inside: dark all round with two eye holes; the second frame with sunglasses.
std::vector<Image> mask(const rt::SpriteInfo& s) {
  std::vector<Image> frames;
  for (int f = 0; f < s.frames; ++f) {
    Image img(s.width, s.height, rgba(hex(0x0A0706)));
    bool glasses = f % 2 == 1;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) {
        double best = 9;
        for (double ex : {s.width * 0.34, s.width * 0.66}) {
          double dx = (x - ex) / 92.0, dy = (y - s.height * 0.47) / 68.0;
          best = std::min(best, std::sqrt(dx * dx + dy * dy));
        }
        if (best < 1) {
          img.at(x, y) = glasses ? rgba(hex(0x101418), 150) : 0;
        } else if (best < 1.12) {
          img.at(x, y) = rgba(mix(hex(0x7A5630), hex(0x2A1C10), (best - 1) / 0.12));  // the cut edge
        } else {
          img.at(x, y) = rgba(scale_colour(hex(0x1A120C), 0.7 + noise(x / 4, y / 4, 81) * 0.5));
        }
      }
    if (glasses) {
      for (double ex : {s.width * 0.34, s.width * 0.66})
        line(img, ex - 50, s.height * 0.47 - 30, ex - 20, s.height * 0.47 - 50, hex(0xFFFFFF), 0.35, 3);
    }
    frames.push_back(img);
  }
  return frames;
}

// Heat at the screen's edges.
Image vignette(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  double cx = s.width / 2.0, cy = s.height / 2.0;
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      double d = std::hypot((x - cx) / cx, (y - cy) / cy);
      // Drawn at three to two times its size as the heat rises, so the glow lies in its middle half.
      double t = std::clamp((d - 0.12) / 0.4, 0.0, 1.0);
      int c = mix(hex(0xFF9A30), hex(0xB01808), t);
      img.at(x, y) = rgba(c, static_cast<int>(std::lround(255 * t * t)));
    }
  return img;
}

// The upper jaw: teeth along the bottom edge (mirrored for the lower jaw).
Image jaw(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  vgrad(img, 0, 0, s.width, s.height - 40, hex(0x120404), hex(0x4A0C10), 0.1, 91);
  vgrad(img, 0, s.height - 40, s.width, 14, hex(0x6A1418), hex(0x8A2028));
  for (int k = 0; k < 12; ++k) {
    double x0 = k * s.width / 12.0, x1 = x0 + s.width / 12.0, mid = (x0 + x1) / 2;
    double len = 52 + (k % 3) * 10;
    triangle(img, x0 + 2, s.height - 28, x1 - 2, s.height - 28, mid, s.height - 28 + len, hex(0xD8D0B8));
    triangle(img, mid, s.height - 28, x1 - 2, s.height - 28, mid, s.height - 28 + len, hex(0xA89E86));
  }
  return img;
}

// The augmented-reality mask's view: tinted glass, scan lines and corner brackets.
Image ar_overlay(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  for (int y = 0; y < s.height; ++y) {
    fill(img, 0, y, s.width, 1, hex(0x40E0FF), y % 4 == 0 ? 40 : 14);
  }
  for (int cx : {30, s.width - 30})
    for (int cy : {30, s.height - 30}) {
      int dx = cx < s.width / 2 ? 1 : -1, dy = cy < s.height / 2 ? 1 : -1;
      fill(img, std::min(cx, cx + dx * 60), cy, 60, 4, hex(0x80F0FF));
      fill(img, cx, std::min(cy, cy + dy * 40), 4, 40, hex(0x80F0FF));
    }
  text(img, 40, 40, "AR MODE", hex(0x80F0FF), 2);
  return img;
}

// The handheld of the platformer boss: a body with its screen cut out at (160, 36), 320x288.
Image handheld(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  fill(img, 110, 0, s.width - 220, s.height, hex(0x8A8478));
  bevel(img, 110, 0, s.width - 220, s.height, hex(0xB0AA9C), hex(0x4A463E), 4);
  fill(img, 146, 22, 348, 316, hex(0x3A3A44));
  clear(img, 160, 36, 320, 288);
  text(img, 150, 344, "NIGHTMARE BOY", hex(0x2A2A6A), 2);
  ellipse(img, 220, 520, 40, 40, hex(0x2A2A2A));
  fill(img, 180, 508, 80, 24, hex(0x1A1A1A));
  fill(img, 208, 480, 24, 80, hex(0x1A1A1A));
  ellipse(img, 430, 500, 22, 22, hex(0x8A2040));
  ellipse(img, 380, 530, 22, 22, hex(0x8A2040));
  return img;
}

Image mini_window(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  bevel(img, 0, 0, s.width, s.height, hex(0xB0AA9C), hex(0x4A463E), 3);
  return img;
}

// The rabbit mask glitch: a leering rabbit face over static.
Image rabbit(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x)
      img.at(x, y) = rgba(scale_colour(hex(0x402A4A), noise(x / 2, y, 101) * 0.8));
  double cx = s.width / 2.0, cy = s.height * 0.6;
  ellipse(img, cx - 70, cy - 170, 30, 110, hex(0xC8C0D0));
  ellipse(img, cx + 70, cy - 170, 30, 110, hex(0xC8C0D0));
  ellipse(img, cx, cy, 150, 130, hex(0xD8D0E0));
  for (int sx : {-55, 55}) {
    ellipse(img, cx + sx, cy - 25, 30, 38, hex(0x000000));
    ellipse(img, cx + sx, cy - 25, 6, 6, hex(0xFFFFFF));
  }
  for (int k = -5; k <= 5; ++k)
    fill(img, static_cast<int>(cx + k * 14 - 6), static_cast<int>(cy + 60), 12, 22, hex(0xF0F0E0));
  fill(img, static_cast<int>(cx - 90), static_cast<int>(cy + 56), 180, 4, hex(0x300818));
  return img;
}

std::vector<Image> rabbit_lives(const rt::SpriteInfo& s) {
  std::vector<Image> frames;
  for (int f = 0; f < s.frames; ++f) {
    Image img(s.width, s.height);
    std::string t = std::to_string(f) + (f == 1 ? " FLIP LEFT" : " FLIPS LEFT");
    bf::draw_text_outlined(img, (s.width - bf::text_width(t, 3)) / 2, (s.height - bf::text_height(3)) / 2, t,
                           rgba(hex(0xFF3050)), rgba(hex(0x000000)), 3);
    frames.push_back(img);
  }
  return frames;
}

// ---- the HUD ----

const int kPanel = hex(0xC0C0C0), kPanelLight = hex(0xFFFFFF), kPanelDark = hex(0x808080),
          kPanelBlack = hex(0x202020);

void raised(Image& img, int x, int y, int w, int h) {
  fill(img, x, y, w, h, kPanel);
  bevel(img, x, y, w, h, kPanelLight, kPanelBlack);
  bevel(img, x + 1, y + 1, w - 2, h - 2, hex(0xDFDFDF), kPanelDark);
}

void sunken(Image& img, int x, int y, int w, int h) {
  fill(img, x, y, w, h, hex(0x101010));
  bevel(img, x, y, w, h, kPanelDark, kPanelLight);
}

// A lightning bolt, a gauge and a thermometer as the meters' labels.
void bolt(Image& img, int x, int y) {
  triangle(img, x + 7, y, x + 1, y + 7, x + 6, y + 7, hex(0xE8C020));
  triangle(img, x + 4, y + 6, x + 9, y + 6, x + 2, y + 13, hex(0xE8C020));
}
void gauge(Image& img, int x, int y) {
  ellipse(img, x + 5, y + 7, 5, 5, hex(0x303030));
  ellipse(img, x + 5, y + 7, 3.8, 3.8, hex(0xE8E8E0));
  line(img, x + 5, y + 7, x + 7.5, y + 4, hex(0xC02020), 1, 1.5);
}
void thermometer(Image& img, int x, int y) {
  fill(img, x + 4, y, 4, 10, hex(0x303030));
  fill(img, x + 5, y + 1, 2, 9, hex(0xE8E8E0));
  fill(img, x + 5, y + 5, 2, 5, hex(0xD02020));
  ellipse(img, x + 6, y + 11, 3.5, 3.5, hex(0xD02020));
}

// The HUD's frame: a panel for the clock and the night, one for each meter along the bottom.
Image office_ui(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  // The clock panel ends before x 88, where the monitor's title line begins.
  raised(img, 28, 2, 59, 36);
  sunken(img, 31, 5, 53, 30);
  fill(img, 32, 6, 51, 28, hex(0xD8D8D0));
  raised(img, 26, 338, 286, 18);
  raised(img, 488, 338, 148, 18);
  for (int x0 : {48, 183, 510}) sunken(img, x0, 343, 122, 8);
  bolt(img, 32, 340);
  gauge(img, 171, 340);
  thermometer(img, 494, 340);
  return img;
}

// The meter bars, 6 pixels a step: power, warm to hot, the overcharge and usage bar, and the cold bar.
std::vector<Image> meter(const rt::SpriteInfo& s) {
  const int colours[] = {hex(0x30D040), hex(0xE0D030), hex(0xF09030),
                         hex(0xE03A24), hex(0xF040A0), hex(0x40D8F0)};
  std::vector<Image> frames;
  for (int f = 0; f < s.frames; ++f) {
    Image img(s.width, s.height);
    int c = colours[f % 6];
    for (int x = 0; x < s.width; ++x) {
      bool gap = x % 6 == 5;
      for (int y = 0; y < s.height; ++y) {
        double shade = y == 0 ? 1.25 : y == s.height - 1 ? 0.7 : 1.0;
        img.at(x, y) = gap ? rgba(scale_colour(c, 0.45)) : rgba(scale_colour(c, shade));
      }
    }
    frames.push_back(img);
  }
  return frames;
}

Image window_base(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  raised(img, 0, 0, s.width, s.height);
  return img;
}

Image box_mask(const rt::SpriteInfo& s) {
  Image img(s.width, s.height, rgba(hex(0x3A4A4F), 90));
  return img;
}

Image pointer_mask(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  ellipse(img, s.width / 2.0, s.height / 2.0, s.width / 2.0, s.height / 2.0, hex(0xFFFFFF), 0.8);
  return img;
}

using Maker = std::function<std::vector<Image>(const rt::SpriteInfo&)>;

template <class F>
Maker one(F f) {
  return [f](const rt::SpriteInfo& s) { return std::vector<Image>{f(s)}; };
}

const std::unordered_map<std::string, Maker>& makers() {
  static const std::unordered_map<std::string, Maker> m = {
      {"sOfficeWallFront", one([](const rt::SpriteInfo&) { return wall_front(); })},
      {"sOfficeWallLeft", one([](const rt::SpriteInfo&) { return wall_side(true); })},
      {"sOfficeWallRight", one([](const rt::SpriteInfo&) { return wall_side(false); })},
      {"sOfficeWallBack", one([](const rt::SpriteInfo&) { return wall_back(); })},
      {"sOfficeBackground", backdrop},
      {"sCabinetStickers", stickers},
      {"sOfficeBox", one(box_mask)},
      {"s3DMouse", one(pointer_mask)},
      {"sFlashlight", flashlight},
      {"sMonitorScreen", one(monitor_screen)},
      {"sMonitorReflection", one(monitor_reflection)},
      {"sGuardReflection", guard_reflection},
      {"sMask", mask},
      {"sBurningVignette", one(vignette)},
      {"sGrumwaldJaw", one(jaw)},
      {"sMarriOverlay", one(ar_overlay)},
      {"sNightmareGameBorder", one(handheld)},
      {"sNightmareMinigameMiniWindow", one(mini_window)},
      {"sVexhop", one(rabbit)},
      {"sVexhopLives", rabbit_lives},
      {"sOfficeUI", one(office_ui)},
      {"sMeter", meter},
      {"sWindowBase", one(window_base)},
  };
  return m;
}

}  // namespace

std::vector<Image> make_office_art(const rt::SpriteInfo& sprite) {
  auto it = makers().find(sprite.name);
  if (it == makers().end()) return {};
  std::vector<Image> frames = it->second(sprite);
  // A maker that paints one picture serves every frame of its sprite.
  while (!frames.empty() && static_cast<int>(frames.size()) < sprite.frames) frames.push_back(frames.back());
  return frames;
}

void register_office_art() {
  static bool done = false;
  if (done) return;
  done = true;
  for (const auto& [name, maker] : makers()) rt::sprite_set_generated_art(name, make_office_art);
}

}  // namespace game
