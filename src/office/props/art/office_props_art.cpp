// The props' pictures, painted into CPU images at the manifest's sizes: heavy steel door leaves with
// hazard-striped edges, red laser beams between two emitter posts, a white wall clock with black hands, a
// desk fan whose blades blur when it runs, a fox poster, a gold star garland, and a brown CRT whose 26
// channels each have their own scene and colours.
#include "office/props/art/office_props_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "foundation/animatronic_ids.h"
#include "foundation/palettes.h"
#include "office/props/office_tv.h"
#include "roster/animatronic_table.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/math.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

// ---- doors ----

const int kSteel = hex(0x4A5358), kSteelLight = hex(0x6E7A80), kSteelDark = hex(0x252A2D);
const int kHazardYellow = hex(0xE8B818), kHazardBlack = hex(0x1A1A1A);

void hazard_band(Canvas& c, int y, int h, int w) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) c.over(i, y + j, ((i + j) / 12) % 2 ? kHazardBlack : kHazardYellow);
  c.rect(0, y, w - 1, y, scale_colour(kHazardYellow, 1.2));
  c.rect(0, y + h - 1, w - 1, y + h - 1, hex(0x0A0A0A));
}

// A leaf of riveted plate: panels, a handle bar, and the hazard band on the edge where the leaves meet.
Image door_leaf(const rt::SpriteInfo& s, bool upper) {
  Image img(s.width, s.height);
  Canvas c{img, Rounding::Sum};
  Pen pen{img, 0, 0, Rounding::Sum};
  const int w = s.width, h = s.height;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      c.over(i, j, scale_colour(kSteel, 0.9 + hash01_xor(i / 2, j, upper ? 3 : 4) * 0.18));
  // Two columns of recessed panels, a frame of rivets.
  const int band = 22, meet = upper ? h - band : 0;
  const int top = upper ? 50 : band + 10, bottom = upper ? h - band - 10 : h - 50;
  for (int col = 0; col < 2; ++col) {
    const int x = 16 + col * (w / 2 - 6), pw = w / 2 - 26;
    c.rect(x, top, x + pw - 1, bottom - 1, scale_colour(kSteel, 0.8));
    c.rect(x, top, x + pw - 1, top + 1, kSteelDark);
    c.rect(x, top, x + 1, bottom - 1, kSteelDark);
    c.rect(x, bottom - 2, x + pw - 1, bottom - 1, kSteelLight);
    c.rect(x + pw - 2, top, x + pw - 1, bottom - 1, kSteelLight);
    for (int k = 0; k < 4; ++k)
      pen.rod(x + 8, top + 14 + k * 12, x + pw - 8, top + 14 + k * 12, 2, kSteelDark, 0.5);
  }
  for (int y = upper ? 52 : band + 8; y < (upper ? h - band - 6 : h - 48); y += 20)
    for (int x : {6, w - 7}) {
      pen.disc(x, y, 2.5, kSteelLight);
      pen.disc(x + 0.6, y + 0.6, 1.2, kSteelDark);
    }
  c.rect(0, 0, 2, h - 1, kSteelDark);
  c.rect(w - 3, 0, w - 1, h - 1, kSteelDark);
  hazard_band(c, meet, band, w);
  // The heavy rubber lip where the leaves close on each other.
  const int lip = upper ? h - 4 : 0;
  c.rect(0, lip, w - 1, lip + 3, hex(0x111111));
  // A warning plate and a grab bar.
  if (upper) {
    c.rect(w / 2 - 34, h - band - 40, w / 2 + 33, h - band - 23, hex(0xD8D2C0));
    c.text_centred(w / 2, h - band - 36, "SECURITY", hex(0xB02020));
  } else {
    c.rect(w / 2 - 40, band + 16, w / 2 + 39, band + 23, kSteelDark);
    c.rect(w / 2 - 40, band + 16, w / 2 + 39, band + 18, kSteelLight);
  }
  return img;
}

std::vector<Image> door(const rt::SpriteInfo& s) {
  return {door_leaf(s, true), door_leaf(s, false)};
}

// Red beams from post to post across the doorway, glowing.
std::vector<Image> laser_door(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img, Rounding::Sum};
  Pen pen{img, 0, 0, Rounding::Sum};
  const int w = s.width, h = s.height;
  for (int y = 24; y < h - 16; y += 34) {
    for (int g = 6; g >= 1; --g) c.rect(10, y - g, w - 11, y + g, hex(0xFF2010), 0.07);
    c.rect(10, y - 1, w - 11, y + 1, hex(0xFF3020));
    c.rect(10, y, w - 11, y, hex(0xFFD0C0));
  }
  for (int x : {0, w - 12}) {
    c.vgrad(x, 0, x + 11, h - 1, hex(0x5A6268), hex(0x2A2E32));
    c.rect(x + 2, 0, x + 3, h - 1, hex(0x7C868C));
    for (int y = 24; y < h - 16; y += 34) pen.disc(x + 6, y, 3.5, hex(0xFF6040));
  }
  return {img};
}

// ---- clock ----

std::vector<Image> clock(const rt::SpriteInfo& s) {
  const double cx = s.width / 2.0, cy = s.height / 2.0, r = std::min(cx, cy) - 2;
  Image face(s.width, s.height);
  Canvas c{face, Rounding::Sum};
  Pen pen{face, 0, 0, Rounding::Sum};
  pen.disc(cx + 1.5, cy + 2, r, hex(0x000000), 0.5);
  pen.disc(cx, cy, r, hex(0x202428));
  pen.disc(cx, cy, r - 4, hex(0xF2EEE2));
  for (int k = 0; k < 12; ++k) {
    const double a = rt::degtorad(k * 30), len = k % 3 ? 4 : 7;
    pen.rod(cx + std::sin(a) * (r - 6), cy - std::cos(a) * (r - 6), cx + std::sin(a) * (r - 6 - len),
            cy - std::cos(a) * (r - 6 - len), k % 3 ? 1.5 : 2.5, hex(0x202020));
  }
  c.text_centred(static_cast<int>(cx), static_cast<int>(cy) - 20, "12", hex(0x303030));
  pen.disc(cx, cy, 2.5, hex(0x202020));
  // The hands point to twelve; their angles turn them.
  Image minute(s.width, s.height), hour(s.width, s.height);
  Pen minute_pen{minute, 0, 0, Rounding::Sum}, hour_pen{hour, 0, 0, Rounding::Sum};
  minute_pen.rod(cx, cy + 4, cx, cy - (r - 8), 2.2, hex(0x101010));
  minute_pen.disc(cx, cy, 2.5, hex(0xB02020));
  hour_pen.rod(cx, cy + 3, cx, cy - (r - 17), 4, hex(0x101010));
  hour_pen.disc(cx, cy, 3.5, hex(0x101010));
  return {face, face, minute, hour};
}

// ---- fan ----

std::vector<Image> fan(const rt::SpriteInfo& s) {
  std::vector<Image> frames;
  const int w = s.width, h = s.height;
  const double cx = w / 2.0, cy = 38, r = 34;
  for (int f = 0; f < 3; ++f) {
    Image img(w, h);
    Canvas c{img, Rounding::Sum};
    Pen pen{img, 0, 0, Rounding::Sum};
    // Base and stand.
    pen.ellipse_clipped(cx, h - 7, 30, 6, hex(0x2A3034));
    pen.ellipse_clipped(cx, h - 9, 28, 5, hex(0x4C565C));
    c.rect(cx - 4, cy + 20, cx + 3, h - 9, hex(0x3A4248));
    c.rect(cx - 4, cy + 20, cx - 3, h - 9, hex(0x5E686E));
    c.rect(cx - 9, h - 24, cx + 8, h - 17, hex(0x343C42));
    pen.disc(cx - 3, h - 20, 2, f == 0 ? hex(0x602020) : hex(0x40FF40));  // the switch light
    // Blades: three still ones, or a blur with ghosts at two angles.
    if (f == 0) {
      for (int k = 0; k < 3; ++k) {
        const double a = rt::degtorad(k * 120 + 20);
        pen.ellipse_clipped(cx + std::cos(a) * 16, cy + std::sin(a) * 16, 13, 13, hex(0x9CB4C0));
        pen.ellipse_clipped(cx + std::cos(a) * 16, cy + std::sin(a) * 16, 9, 9, hex(0xB8CCD6));
      }
    } else {
      pen.disc(cx, cy, 29, hex(0x9CB4C0), 0.45);
      for (int k = 0; k < 3; ++k) {
        const double a = rt::degtorad(k * 120 + (f == 1 ? 0 : 60));
        pen.rod(cx, cy, cx + std::cos(a) * 27, cy + std::sin(a) * 27, 9, hex(0xC8DAE2), 0.55);
      }
    }
    pen.disc(cx, cy, 6, hex(0x2C3438));
    pen.disc(cx, cy, 3, hex(0x6C7880));
    // The cage.
    pen.ring(cx, cy, (r - 1) + 2.2 / 2, 2.2, hex(0x3A4248));
    pen.ring(cx, cy, (r - 12) + 1.2 / 2, 1.2, hex(0x3A4248), 0.8);
    for (int k = 0; k < 12; ++k) {
      const double a = rt::degtorad(k * 30);
      pen.rod(cx + std::cos(a) * 7, cy + std::sin(a) * 7, cx + std::cos(a) * (r - 1),
              cy + std::sin(a) * (r - 1), 1, hex(0x3A4248), 0.8);
    }
    frames.push_back(img);
  }
  return frames;
}

// ---- poster ----

// A fox's face on a sunny poster; its black nose sits at (32, 31), where the honk is.
Image fox_poster(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img, Rounding::Sum};
  Pen pen{img, 0, 0, Rounding::Sum};
  const int w = s.width, h = s.height;
  c.rect(0, 0, w - 1, h - 1, hex(0xF0E6C8));
  c.vgrad(2, 2, w - 3, h - 3, hex(0x7CC8E8), hex(0xF8E8A0));
  c.rect(0, 0, w - 1, 0, hex(0xB8AC90));
  c.rect(0, h - 1, w - 1, h - 1, hex(0x8C8068));
  const int fox = hex(0xE8781C), cream = hex(0xFFF4E0), dark = hex(0x5A2A0C);
  // Ears, head, cheeks and snout pointing down to the nose.
  c.poly_open({{14, 4}, {24, 12}, {16, 18}}, fox);
  c.poly_open({{50, 4}, {40, 12}, {48, 18}}, fox);
  c.poly_open({{17, 8}, {22, 12}, {18, 15}}, dark);
  c.poly_open({{47, 8}, {42, 12}, {46, 15}}, dark);
  c.poly_open({{12, 14}, {52, 14}, {44, 26}, {32, 33}, {20, 26}}, fox);
  c.poly_open({{14, 18}, {30, 22}, {32, 32}}, cream);
  c.poly_open({{50, 18}, {34, 22}, {32, 32}}, cream);
  pen.disc(25, 18, 2.2, hex(0x1A1A1A));
  pen.disc(39, 18, 2.2, hex(0x1A1A1A));
  pen.disc(32, 30.5, 3, hex(0x101010));
  pen.disc(31, 29.5, 0.9, hex(0xFFFFFF));
  c.text_centred(w / 2, 36, "HONK!", hex(0xC03020));
  // Tape at the corners.
  for (int x : {-2, w - 8}) c.rect(x, -1, x + 9, 3, hex(0xE8E0B0), 0.7);
  return img;
}

// ---- garlands ----

// The star line: a cord along the top of both halves, a gold star hanging in the left half and a bead in
// the right. Texels are twice as tall as the strip's units, so the star is drawn half as wide as tall.
Image star_line(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img, Rounding::Sum};
  Pen pen{img, 0, 0, Rounding::Sum};
  const int w = s.width, half = w / 2;
  c.rect(0, 1, w - 1, 3, hex(0x8A6A2A));
  c.rect(0, 1, w - 1, 1, hex(0xE0C070));
  pen.rod(half / 2.0, 3, half / 2.0, 8, 1, hex(0xC0A060));
  pen.star(half / 2.0 + 0.8, 19.8, 11, 12, hex(0x6A4A08));
  pen.star(half / 2.0, 19, 11, 12, hex(0xFFC820));
  pen.star(half / 2.0 - 0.5, 18, 6, 6.5, hex(0xFFF0A0));
  pen.rod(half * 1.5, 3, half * 1.5, 7, 1, hex(0xC0A060));
  pen.ellipse_clipped(half * 1.5, 10, 3.5, 4, hex(0xE03040));
  pen.ellipse_clipped(half * 1.5 - 1, 9, 1.2, 1.5, hex(0xFFC0C0));
  return img;
}

// ---- textures of the maze and the test quad ----

Image wood(const rt::SpriteInfo& s) {
  // Planks in the four base colours, which a salvage location's palette recolours: light and dark boards
  // in turn, a few dark knots of grain, darkest seams.
  Image img(s.width, s.height);
  Canvas c{img, Rounding::Sum};
  for (int j = 0; j < s.height; ++j)
    for (int i = 0; i < s.width; ++i) {
      const int plank = i / 16;
      const bool knot = hash01_xor(i / 3, j, 9 + plank) < 0.06;
      c.put(i, j, knot ? base_shade::kDark : plank % 2 ? base_shade::kDark : base_shade::kLight);
    }
  for (int x = 15; x < s.width; x += 16) c.rect(x, 0, x, s.height - 1, base_shade::kDarkest);
  return img;
}

// ---- the TV ----

const int kCase = hex(0x3A2E26), kCaseLight = hex(0x5C4A3C), kCaseDark = hex(0x1E1814);

// The bezel round the screen of a 128x128 front: the plastic case, the screen's inner lip, and the dials.
void bezel(Canvas& c, bool hole) {
  Pen pen{c.img, 0, 0, c.rounding};
  c.rect(0, 0, 127, 127, kCase);
  c.rect(0, 0, 127, 1, kCaseLight);
  c.rect(0, 126, 127, 127, kCaseDark);
  c.rect(6, 8, 121, 115, kCaseDark);
  c.rect(7, 9, 120, 114, hex(0x121010));
  if (hole) {
    c.clear(12, 15, 115, 108);
  } else {
    c.vgrad(12, 15, 115, 108, hex(0x2A3430), hex(0x161C1A));
    pen.rod(24, 26, 48, 20, 6, hex(0xFFFFFF), 0.08);
    pen.rod(22, 38, 40, 33, 3, hex(0xFFFFFF), 0.06);
  }
  for (int k = 0; k < 3; ++k) c.rect(24 + k * 8, 119, 8 * k + 28, 122, kCaseDark);
  pen.disc(98, 121, 4, kCaseLight);
  pen.disc(112, 121, 4, kCaseLight);
  pen.disc(98, 121, 1.5, kCaseDark);
  pen.disc(112, 121, 1.5, kCaseDark);
}

Image tv_body(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img, Rounding::Sum};
  bezel(c, false);
  // The side panels (u 0.5 to 0.75) with vent slots, the top and bottom (0.75 to 1) with a grille.
  c.rect(128, 0, 191, 127, kCase);
  for (int y = 20; y < 108; y += 10) c.rect(140, y, 179, y + 2, kCaseDark);
  c.rect(128, 0, 129, 127, kCaseLight);
  c.rect(192, 0, 255, 127, scale_colour(kCase, 0.9));
  for (int x = 200; x < 250; x += 6) c.rect(x, 20, x + 1, 107, kCaseDark);
  return img;
}

Image tv_bezel(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img, Rounding::Sum};
  bezel(c, true);
  return img;
}

// Scan lines over a channel's picture.
void scanlines(Canvas& c) {
  for (int y = 0; y < c.img.h; y += 2) c.rect(0, y, c.img.w - 1, y, hex(0x000000), 0.12);
}

// The channels, two frames each: each a scene of its own colours, so channels tell apart at a glance.

void colour_bars(Canvas& c, Pen&, int f) {
  const int bars[] = {hex(0xC0C0C0), hex(0xC0C000), hex(0x00C0C0), hex(0x00C000),
                      hex(0xC000C0), hex(0xC00000), hex(0x0000C0)};
  // Each bar a pixel wider than a seventh, so that no seam shows between them.
  for (int k = 0; k < 7; ++k) {
    const double x = k * 108 / 7.0;
    c.rect(static_cast<int>(std::floor(x)), 0, static_cast<int>(std::ceil(x + 108 / 7.0 + 1)) - 1, 69,
           bars[k]);
  }
  c.rect(0, 70, 107, 99, hex(0x101010));
  if (f) c.text_outlined_centred(54, 78, "STAND BY", hex(0xFFFFFF));
}

// A smiling sun in a blue sky.
void sunny_sky(Canvas& c, Pen& pen, int f) {
  c.vgrad(0, 0, 107, 99, hex(0x3080E0), hex(0x90D0FF));
  c.rect(0, 80, 107, 99, hex(0x40A040));
  const double y = 40 - f * 4;
  for (int k = 0; k < 12; ++k) {
    const double a = rt::degtorad(k * 30 + f * 15);
    pen.rod(54 + std::cos(a) * 20, y + std::sin(a) * 20, 54 + std::cos(a) * 30, y + std::sin(a) * 30, 3,
            hex(0xFFD020));
  }
  pen.disc(54, y, 17, hex(0xFFE040));
  pen.disc(48, y - 4, 2, hex(0x202020));
  pen.disc(60, y - 4, 2, hex(0x202020));
  pen.rod(47, y + 6, 54, y + 10, 2, hex(0x202020));
  pen.rod(54, y + 10, 61, y + 6, 2, hex(0x202020));
}

// The news: an anchor at a desk and a ticker.
void news(Canvas& c, Pen& pen, int f) {
  c.vgrad(0, 0, 107, 99, hex(0x102050), hex(0x2040A0));
  pen.disc(54, 36, 11, hex(0xE0B090));
  c.rect(36, 48, 71, 77, hex(0x303038));
  c.rect(50, 48, 57, 61, hex(0xFFFFFF));
  c.rect(53, 50, 54, 61, hex(0xC02020));
  c.rect(10, 66, 97, 79, hex(0x604020));
  c.rect(0, 84, 107, 99, hex(0xC01818));
  c.text(f ? -20 : 4, 86, "NEWS NEWS NEWS NEWS", hex(0xFFFFFF));
  c.rect(6, 6, 31, 17, hex(0xC01818));
  c.text(8, 7, "LIVE", hex(0xFFFFFF));
}

// The weather map.
void weather_map(Canvas& c, Pen& pen, int f) {
  c.rect(0, 0, 107, 99, hex(0x2060C0));
  c.poly_open({{10, 20}, {70, 10}, {98, 40}, {80, 88}, {30, 92}, {6, 60}}, hex(0x50A050));
  pen.disc(34, 40, 10, hex(0xFFD020));
  pen.ellipse_clipped(70 + f * 4, 60, 16, 9, hex(0xE8E8F0));
  pen.ellipse_clipped(62 + f * 4, 56, 10, 8, hex(0xFFFFFF));
  for (int k = 0; k < 4; ++k) pen.rod(62 + k * 6 + f * 4, 70, 59 + k * 6 + f * 4, 78, 2, hex(0x80C0FF));
  c.text_outlined_centred(54, 86, "72F", hex(0xFFFFFF));
}

// Football on a green pitch.
void football(Canvas& c, Pen& pen, int f) {
  for (int k = 0; k < 6; ++k) c.rect(0, k * 17, 107, 17 * k + 16, k % 2 ? hex(0x2E8A2E) : hex(0x38A038));
  c.rect(52, 0, 53, 99, hex(0xFFFFFF));
  pen.ring(53, 50, 17, 2, hex(0xFFFFFF));
  pen.disc(30 + f * 30, 60 - f * 10, 5, hex(0xFFFFFF));
  pen.disc(30 + f * 30, 60 - f * 10, 2, hex(0x202020));
  c.rect(4, 4, 43, 14, hex(0x101010));
  c.text(6, 4, "2 - 1", hex(0xFFFF60));
}

// A fish tank.
void fish_tank(Canvas& c, Pen& pen, int f) {
  c.vgrad(0, 0, 107, 99, hex(0x40B0E0), hex(0x1050A0));
  c.rect(0, 88, 107, 99, hex(0xD8C080));
  for (int k = 0; k < 3; ++k) pen.rod(14 + k * 30, 88, 18 + k * 30 + f * 3, 60, 4, hex(0x30A040));
  const double fx = 30 + f * 16;
  pen.ellipse_clipped(fx, 40, 14, 8, hex(0xFF8020));
  c.poly_open({{fx + 12, 40}, {fx + 24, 32}, {fx + 24, 48}}, hex(0xFF8020));
  pen.disc(fx - 7, 38, 2, hex(0x101010));
  pen.disc(80 - f * 6, 24 - f * 8, 3, hex(0xFFFFFF), 0.6);
}

// A cooking show: a pot with steam.
void cooking_show(Canvas& c, Pen& pen, int f) {
  c.rect(0, 0, 107, 99, hex(0xF0E0C0));
  for (int k = 0; k < 9; ++k) c.rect(k * 12, 60, 12 * k + 5, 99, hex(0xE0C8A0));
  c.rect(24, 50, 83, 85, hex(0x808890));
  c.rect(18, 50, 89, 55, hex(0x60686E));
  for (int k = 0; k < 3; ++k) pen.rod(38 + k * 16, 44, 34 + k * 16 + f * 8, 14, 5, hex(0xFFFFFF), 0.7);
  c.text_outlined_centred(54, 88, "YUM!", hex(0xFF6040));
}

// Outer space with a ringed planet.
void ringed_planet(Canvas& c, Pen& pen, int f) {
  c.rect(0, 0, 107, 99, hex(0x080818));
  for (int k = 0; k < 40; ++k)
    c.over(static_cast<int>(hash01_xor(k, 1, 7) * 108), static_cast<int>(hash01_xor(k, 2, 7) * 100),
           (k + f) % 3 ? hex(0xFFFFFF) : hex(0x6060A0));
  pen.disc(54, 50, 20, hex(0xD09050));
  pen.ellipse_clipped(54, 50, 36, 7, hex(0xE8D0A0), 0.8);
  pen.disc(54, 46, 18, hex(0xD8A060));
}

// Snow: static without a picture.
void snow(Canvas& c, Pen&, int f) {
  for (int j = 0; j < 100; ++j)
    for (int i = 0; i < 108; ++i) c.over(i, j, scale_colour(hex(0xFFFFFF), hash01_xor(i, j, 40 + f)));
}

// A countdown leader.
void countdown_leader(Canvas& c, Pen& pen, int f) {
  c.rect(0, 0, 107, 99, hex(0xB0A890));
  pen.ring(54, 50, 35.5, 3, hex(0x302820));
  pen.rod(54, 0, 54, 100, 2, hex(0x302820));
  pen.rod(0, 50, 108, 50, 2, hex(0x302820));
  c.text_centred(54, 36, f ? "2" : "3", hex(0x201810), 3);
}

// A sunset over the sea.
void sunset(Canvas& c, Pen& pen, int f) {
  c.vgrad(0, 0, 107, 59, hex(0x602080), hex(0xFF8040));
  pen.disc(54, 60, 22, hex(0xFFD060));
  c.vgrad(0, 60, 107, 99, hex(0x402060), hex(0x100820));
  for (int k = 0; k < 5; ++k)
    c.rect(30 + (k * 7 + f * 5) % 40, 64 + k * 7, 30 + (k * 7 + f * 5) % 40 + 48 - k * 6 - 1, 7 * k + 65,
           hex(0xFFB060), 0.7);
}

// A pizza advert.
void pizza_advert(Canvas& c, Pen& pen, int f) {
  c.rect(0, 0, 107, 99, f ? hex(0xFFE020) : hex(0xFF3020));
  c.poly_open({{20, 20}, {88, 20}, {54, 86}}, hex(0xF0B040));
  c.poly_open({{24, 24}, {84, 24}, {54, 80}}, hex(0xFFD860));
  for (auto [x, y] : {std::pair{40, 32}, {64, 34}, {54, 52}}) pen.disc(x, y, 6, hex(0xC02820));
  c.text_outlined_centred(54, 86, "PIZZA!", hex(0xFFFFFF));
}

// A music video: an equaliser.
void equaliser(Canvas& c, Pen&, int f) {
  c.vgrad(0, 0, 107, 99, hex(0xA020C0), hex(0x400060));
  for (int k = 0; k < 9; ++k) {
    const int h = 14 + static_cast<int>(hash01_xor(k, f, 12) * 60);
    for (int j = 0; j < h; j += 6)
      c.rect(6 + k * 11, 92 - j - 4, 11 * k + 14, -j + 91,
             j > 48   ? hex(0xFF3030)
             : j > 30 ? hex(0xFFE030)
                      : hex(0x30FF60));
  }
}

// The pizzeria's stage show: a bear on stage under a spotlight.
void stage_show(Canvas& c, Pen& pen, int f) {
  c.rect(0, 0, 107, 99, hex(0x300808));
  for (int k = 0; k < 6; ++k) c.rect(k * 18, 0, 18 * k + 8, 69, hex(0x801818));
  c.poly_open({{54, 0}, {20.0 + f * 6, 100}, {88.0 + f * 6, 100}}, hex(0xFFF0C0), 0.25);
  c.rect(0, 78, 107, 99, hex(0x5A3A20));
  pen.ellipse_clipped(54, 58, 14, 18, hex(0x8A5A30));
  pen.disc(54, 34, 12, hex(0x9A6A3A));
  pen.disc(44, 24, 5, hex(0x9A6A3A));
  pen.disc(64, 24, 5, hex(0x9A6A3A));
  c.rect(46, 20, 61, 25, hex(0x101010));
  pen.disc(50, 33, 2, hex(0x60C0FF));
  pen.disc(58, 33, 2, hex(0x60C0FF));
  pen.rod(48, 40, 60, 40 + f * 3, 2, hex(0x301808));
}

// A city skyline at night.
void city_skyline(Canvas& c, Pen& pen, int f) {
  c.vgrad(0, 0, 107, 99, hex(0x203080), hex(0xF08040));
  pen.disc(84, 18, 8, hex(0xF0F0D0));
  for (int k = 0; k < 8; ++k) {
    const int bw = 12, bh = 30 + static_cast<int>(hash01_xor(k, 0, 14) * 50), bx = k * 14;
    c.rect(bx, 100 - bh, bx + bw - 1, 99, hex(0x181828));
    for (int j = 100 - bh + 4; j < 96; j += 8)
      for (int i = bx + 2; i < bx + bw - 2; i += 4)
        if (hash01_xor(i, j, 15 + f) > 0.45) c.rect(i, j, i + 1, j + 2, hex(0xFFE080));
  }
}

// A platform game.
void platform_game(Canvas& c, Pen& pen, int f) {
  c.rect(0, 0, 107, 99, hex(0x6888FF));
  c.rect(0, 84, 107, 99, hex(0xC06020));
  for (int i = 0; i < 108; i += 8) c.rect(i, 84, i + 6, 90, hex(0xE08040));
  c.rect(60, 56, 83, 63, hex(0xC06020));
  c.rect(70, 40, 77, 47, hex(0xFFC000));
  c.text(72, 40, "?", hex(0x803000));
  const int px = 24 + f * 8, py = f ? 58 : 68;
  c.rect(px, py, px + 9, py + 15, hex(0xE02020));
  c.rect(px + 2, py - 4, px + 7, py + 1, hex(0xFFC090));
  pen.ellipse_clipped(30, 20, 12, 6, hex(0xFFFFFF));
}

// A romance show: hearts on pink.
void romance_show(Canvas& c, Pen& pen, int f) {
  c.rect(0, 0, 107, 99, hex(0xFFA0C8));
  auto heart = [&](double x, double y, double s, int col) {
    pen.disc(x - s * 0.5, y, s * 0.55, col);
    pen.disc(x + s * 0.5, y, s * 0.55, col);
    c.poly_open({{x - s * 1.02, y + s * 0.15}, {x + s * 1.02, y + s * 0.15}, {x, y + s * 1.3}}, col);
  };
  heart(54, 38, f ? 22 : 18, hex(0xE01848));
  heart(20, 76, 8, hex(0xFF5080));
  heart(88, 70, 10, hex(0xFF5080));
}

// A nature film: mountains and a bird.
void nature_film(Canvas& c, Pen& pen, int f) {
  c.vgrad(0, 0, 107, 99, hex(0xA0D0FF), hex(0xE0F0FF));
  c.poly_open({{0, 90}, {30, 30}, {56, 90}}, hex(0x607080));
  c.poly_open({{30, 90}, {70, 20}, {108, 90}}, hex(0x506070));
  c.poly_open({{62, 34}, {70, 20}, {78, 34}}, hex(0xFFFFFF));
  c.rect(0, 86, 107, 99, hex(0x408040));
  const double bx = 30 + f * 10;
  pen.rod(bx - 8, 30 + f * 3, bx, 34, 2, hex(0x202020));
  pen.rod(bx, 34, bx + 8, 30 + f * 3, 2, hex(0x202020));
}

// The shopping channel.
void shopping_channel(Canvas& c, Pen&, int f) {
  c.vgrad(0, 0, 107, 99, hex(0xFFF0A0), hex(0xFFB020));
  c.rect(20, 16, 59, 55, hex(0x4060C0));
  c.rect(26, 22, 53, 41, hex(0x90C0FF));
  c.text_outlined_centred(54, 66, "$9.99", f ? hex(0xFF2020) : hex(0x20C020), 2);
}

// A cartoon cat.
void cartoon_cat(Canvas& c, Pen& pen, int f) {
  c.rect(0, 0, 107, 99, hex(0xA0E0A0));
  c.poly_open({{28, 30}, {36, 8}, {48, 26}}, hex(0x606060));
  c.poly_open({{80, 30}, {72, 8}, {60, 26}}, hex(0x606060));
  pen.disc(54, 50, 30, hex(0x707070));
  pen.ellipse_clipped(42, 46, 6, f ? 1.5 : 7, hex(0xF0F060));
  pen.ellipse_clipped(66, 46, 6, f ? 1.5 : 7, hex(0xF0F060));
  c.poly_open({{50, 58}, {58, 58}, {54, 63}}, hex(0xFF90A0));
  for (int k = -1; k <= 1; ++k) {
    pen.rod(22, 60 + k * 5, 42, 62, 1, hex(0x202020));
    pen.rod(86, 60 + k * 5, 66, 62, 1, hex(0x202020));
  }
}

// An emergency broadcast.
void emergency_broadcast(Canvas& c, Pen&, int f) {
  c.rect(0, 0, 107, 99, f ? hex(0xE01010) : hex(0x600000));
  c.poly_open({{54, 12}, {90, 76}, {18, 76}}, hex(0xFFE020));
  c.rect(51, 30, 56, 57, hex(0x101010));
  c.rect(51, 62, 56, 67, hex(0x101010));
  c.text_outlined_centred(54, 84, "ALERT", hex(0xFFFFFF));
}

// A car race.
void car_race(Canvas& c, Pen&, int f) {
  c.rect(0, 0, 107, 99, hex(0x30A030));
  c.poly_open({{40, 0}, {68, 0}, {108, 100}, {0, 100}}, hex(0x505058));
  for (int k = 0; k < 5; ++k)
    c.rect(52, (k * 22 + f * 11) % 100, 55, (k * 22 + f * 11) % 100 + 10 - 1, hex(0xFFFFFF));
  const int cx = 30 + f * 12;
  c.rect(cx, 62, cx + 21, 91, hex(0x2050FF));
  c.rect(cx + 4, 68, cx + 17, 75, hex(0x90D0FF));
  for (int dx : {-3, 21}) {
    c.rect(cx + dx, 64, cx + dx + 3, 71, hex(0x101010));
    c.rect(cx + dx, 82, cx + dx + 3, 89, hex(0x101010));
  }
}

// A fireplace.
void fireplace(Canvas& c, Pen&, int f) {
  c.rect(0, 0, 107, 99, hex(0x5A2A1A));
  for (int j = 0; j < 100; j += 10)
    for (int i = (j / 10) % 2 * 10; i < 108; i += 20) c.rect(i, j, i + 17, j + 7, hex(0x7A3A22));
  c.rect(16, 30, 91, 99, hex(0x100806));
  c.rect(26, 86, 81, 93, hex(0x6A4020));
  c.poly_open({{30, 88}, {42, f ? 44.0 : 52.0}, {54, 88}}, hex(0xFF6010));
  c.poly_open({{46, 88}, {60, f ? 50.0 : 40.0}, {76, 88}}, hex(0xFF8020));
  c.poly_open({{38, 88}, {52, f ? 58.0 : 64.0}, {66, 88}}, hex(0xFFE040));
}

// A clown's face.
void clown_face(Canvas& c, Pen& pen, int f) {
  c.rect(0, 0, 107, 99, hex(0x8040C0));
  pen.disc(28, 40, 14, hex(0xFF5010));
  pen.disc(80, 40, 14, hex(0xFF5010));
  pen.disc(54, 52, 32, hex(0xFFFFFF));
  pen.disc(54, 56, 7, hex(0xFF1010));
  pen.ellipse_clipped(42, 42, 5, 6, hex(0x202080));
  pen.ellipse_clipped(66, 42, 5, 6, hex(0x202080));
  pen.ellipse_clipped(54, 72, 16, f ? 8 : 4, hex(0xD01030));
  c.poly_open({{40, 20}, {54, -6}, {68, 20}}, hex(0x20C0FF));
}

// The deep sea: a glowing angler fish.
void angler_fish(Canvas& c, Pen& pen, int f) {
  c.vgrad(0, 0, 107, 99, hex(0x10A0A0), hex(0x003040));
  pen.rod(46, 46, 58, 24, 1.5, hex(0x406080));
  pen.disc(60, 22, f ? 5 : 4, hex(0xC0FFF0));
  pen.disc(60, 22, 10, hex(0xC0FFF0), 0.15);
  pen.ellipse_clipped(42, 56, 22, 16, hex(0x304050));
  c.poly_open({{22, 62}, {36, 58}, {28, 68}}, hex(0xE0E0E0));
  pen.disc(48, 50, 3, hex(0xF0F060));
  c.poly_open({{62, 56}, {82, 44}, {82, 68}}, hex(0x304050));
}

// The blue screen of a channel without a signal.
void no_signal(Canvas& c, Pen&, int f) {
  c.rect(0, 0, 107, 99, hex(0x1030D0));
  c.text_outlined_centred(54, 40, "NO SIGNAL", hex(0xFFFFFF));
  if (f) c.rect(30, 56, 77, 58, hex(0xFFFFFF));
}

using Channel = void (*)(Canvas&, Pen&, int frame);
constexpr Channel kChannels[] = {
    colour_bars,      sunny_sky,     news,
    weather_map,      football,      fish_tank,
    cooking_show,     ringed_planet, snow,
    countdown_leader, sunset,        pizza_advert,
    equaliser,        stage_show,    city_skyline,
    platform_game,    romance_show,  nature_film,
    shopping_channel, cartoon_cat,   emergency_broadcast,
    car_race,         fireplace,     clown_face,
    angler_fish,      no_signal,
};

std::vector<Image> tv_channels(const rt::SpriteInfo& s) {
  std::vector<Image> frames;
  for (int k = 0; k < s.frames; ++k) {
    Image img(s.width, s.height, px(0x000000));
    Canvas c{img, Rounding::Sum};
    Pen pen{img, 0, 0, Rounding::Sum};
    kChannels[static_cast<size_t>(k / 2) % std::size(kChannels)](c, pen, k % 2);
    scanlines(c);
    frames.push_back(img);
  }
  return frames;
}

// Zidav's countdown: wrapped sweets tumbling round a dark band that holds the timer text.
std::vector<Image> tv_candy(const rt::SpriteInfo& s) {
  const int colour = animatronic_colour(anim::Zidav);
  std::vector<Image> frames;
  for (int f = 0; f < 2; ++f) {
    Image img(s.width, s.height);
    Canvas c{img, Rounding::Sum};
    Pen pen{img, 0, 0, Rounding::Sum};
    c.vgrad(0, 0, s.width - 1, s.height - 1, scale_colour(colour, 0.55), scale_colour(colour, 0.25));
    for (int k = 0; k < 5; ++k) {
      const double x = 14 + k * 20, y = k % 2 == f ? 14 : 82;
      c.poly_open({{x - 12, y - 5}, {x - 6, y}, {x - 12, y + 5}}, hex(0xFFFFFF));
      c.poly_open({{x + 12, y - 5}, {x + 6, y}, {x + 12, y + 5}}, hex(0xFFFFFF));
      pen.ellipse_clipped(x, y, 7, 5, k % 2 ? hex(0xFF4080) : hex(0x40D0FF));
    }
    // The text stands at (8, 31) of this picture.
    c.rect(2, 26, 105, 47, hex(0x000000), 0.75);
    scanlines(c);
    frames.push_back(img);
  }
  return frames;
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sOfficeDoor", door},
      {"sLaserDoor", laser_door},
      {"sSearchesUpTobbinClockForgetsTheL", clock},
      {"sOfficeFan", fan},
      {"sOfficeFoxPoster", one_picture(fox_poster)},
      {"sTitleTex_StarLine", one_picture(star_line)},
      {"sMazeTex_Wood", one_picture(wood)},
      {"sTitleTex_TV", one_picture(tv_body)},
      {"sTitleTex_TVAlt", one_picture(tv_bezel)},
      {"sTVAnimations", tv_channels},
      {"sTVCandy", tv_candy},
  };
  return m;
}

}  // namespace

std::vector<Image> make_office_props_art(const rt::SpriteInfo& sprite) {
  return paint_from(makers(), sprite);
}

void register_office_props_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
