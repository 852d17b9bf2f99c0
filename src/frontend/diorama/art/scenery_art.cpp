// The scenery's pictures, painted with the raster kit.
#include "frontend/diorama/art/scenery_art.h"

#include <cmath>
#include <string>

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;
using rt::gfx::Image;

// A maker whose painter gets the canvas, its size and the frame.
template <class F>
ArtMaker frames(F paint) {
  return [paint](const rt::SpriteInfo& info) {
    return paint_frames(info, [&](Canvas& c, int frame) { paint(c, c.img.w, c.img.h, frame); });
  };
}

constexpr int kBright[] = {0xE04040, 0x40A0F0, 0xF0D040, 0x40C060, 0xC060E0};

int bright(int k) {
  return hex(kBright[((k % 5) + 5) % 5]);
}

// Two posts and a sagging rope (frame 1 red, frame 0 gold).
void rope_fence(Canvas& c, int w, int h, int frame) {
  const int rope = hex(frame == 1 ? 0xB01828 : 0xD0A030);
  for (int x : {2, w - 6}) {
    c.fill(x, h / 4, x + 3, h - 1, hex(0xC0A040));
    c.fill(x - 2, h - 4, x + 5, h - 1, hex(0x806020));
  }
  for (int x = 0; x < w; ++x) {
    const double y = h / 4.0 + 6 + 10 * std::sin(rt::kPi * x / w);
    c.fill(x, static_cast<int>(y), x, static_cast<int>(y) + 3, rope);
  }
}

// Stripes and dots of a hat, a colour a frame.
void party_hat(Canvas& c, int w, int h, int frame) {
  c.fill(0, 0, w - 1, h - 1, bright(frame));
  for (int y = 0; y < h; y += 8) c.fill(0, y, w - 1, y + 2, hex(0xF8F8F0));
  for (int k = 0; k < 6; ++k)
    c.disc(hash32(k * 3 + frame) % w, (hash32(k * 5 + 1) % h), 1.5, bright(frame + 2));
}

// The carousel's body: rows from the roof (v 0) to the base (v 1): band, skirt, rim, base.
void carousel_rim(Canvas& c, int w, int h, int) {
  c.vgrad(0, 0, w - 1, h - 1, hex(0xD02030), hex(0x602010));
  const int band = h / 5;
  c.fill(0, 0, w - 1, band, hex(0xF0C030));
  for (int x = 0; x < w; x += 8) c.disc(x + 4, band / 2, 2, hex(0xF8F0D0));
  for (int x = 0; x < w; x += 16) c.fill(x, band, x + 7, h / 2, hex(0xF0F0E0));
  c.fill(0, h * 3 / 5, w - 1, h - 1, hex(0x4060C0));
  for (int x = 0; x < w; x += 12) c.fill(x, h * 3 / 5 + 4, x + 5, h - 4, hex(0x6080E0));
  // The roof's two stripes: rows 0.225 to 0.25 and 0.3 to 0.325.
  c.fill(0, static_cast<int>(h * 0.225), w - 1, static_cast<int>(h * 0.25), hex(0xF0F0E0));
  c.fill(0, static_cast<int>(h * 0.3), w - 1, static_cast<int>(h * 0.325), hex(0xD02030));
}

// A horse on a gold pole, its saddle a colour a frame.
void horse(Canvas& c, int w, int h, int frame) {
  c.fill(w / 2 - 1, 0, w / 2 + 1, h - 1, hex(0xE0C040));
  const int body = hex(0xF0ECE0), dark = hex(0x302820);
  c.ellipse(w / 2.0, h * 0.5, w * 0.38, h * 0.12, body);
  c.ellipse(w * 0.82, h * 0.34, w * 0.12, h * 0.08, body);
  c.line(w * 0.72, h * 0.42, w * 0.8, h * 0.34, body, 5);
  c.fill(static_cast<int>(w * 0.72), static_cast<int>(h * 0.28), static_cast<int>(w * 0.78),
         static_cast<int>(h * 0.42), dark);
  for (double lx : {0.25, 0.4, 0.6, 0.75}) c.line(w * lx, h * 0.55, w * lx, h * 0.72, body, 3);
  c.fill(static_cast<int>(w * 0.4), static_cast<int>(h * 0.4), static_cast<int>(w * 0.6),
         static_cast<int>(h * 0.46), bright(frame));
  c.disc(w * 0.86, h * 0.32, 1.2, dark);
}

// The exterior atlas, 15 x 22 tiles of 8: the sign header (rows 0 to 7), the walls with windows (rows 7
// to 14), the entrance (rows 14 to 22, columns 0 to 13), the pillars (columns 13 to 15, rows 7 to 15).
// Frame 1 is the final route's: the same building gone dark and red.
void exterior(Canvas& c, int w, int h, int frame) {
  const int t = w / 15;
  const bool dark = frame == 1;
  const int wall = hex(dark ? 0x301818 : 0xB89070), trim = hex(dark ? 0x200808 : 0x704830);
  const int glow = hex(dark ? 0x801010 : 0xF0D070), sign = hex(dark ? 0x400000 : 0x2040A0);
  c.fill(0, 0, w - 1, h - 1, wall);
  // The header with the building's name.
  c.fill(0, 0, w - 1, 7 * t - 1, sign);
  c.rim(0, 0, w - 1, 7 * t - 1, glow, trim, 2);
  c.text_outlined_centred(w / 2, t * 2, dark ? "CLOSED" : "PIZZERIA", glow, 1);
  for (int k = 0; k < 7; ++k) c.disc(t + k * 2 * t, 5 * t + 2, 2, bright(k));
  // Walls: bricks with two windows a wall tile.
  for (int y = 7 * t; y < 14 * t; y += 4)
    for (int x = (y / 4 % 2) * 4; x < 13 * t; x += 8) c.fill(x, y, x + 6, y + 2, scale_colour(wall, 0.85));
  for (int k = 0; k < 3; ++k) {
    const int x0 = t + k * 4 * t;
    c.fill(x0, 8 * t, x0 + 2 * t, 11 * t, glow);
    c.outline(x0, 8 * t, x0 + 2 * t, 11 * t, trim);
    c.fill(x0 + t - 1, 8 * t, x0 + t, 11 * t, trim);
  }
  c.fill(0, 13 * t, 13 * t - 1, 14 * t - 1, trim);
  // The entrance: glass doors lit from inside under an awning.
  c.fill(0, 14 * t, 13 * t - 1, h - 1, scale_colour(wall, 0.7));
  c.fill(0, 14 * t, 13 * t - 1, 15 * t, hex(dark ? 0x500000 : 0xD02030));
  for (int x = 0; x < 13 * t; x += 8) c.fill(x, 15 * t, x + 3, 15 * t + 2, hex(0xF8F0E0));
  c.fill(3 * t, 16 * t, 10 * t, h - 1, glow);
  c.outline(3 * t, 16 * t, 10 * t, h - 1, trim);
  c.fill(13 * t / 2, 16 * t, 13 * t / 2 + 1, h - 1, trim);
  // The pillars.
  c.fill(13 * t, 7 * t, w - 1, 15 * t - 1, hex(dark ? 0x281010 : 0xE0D0C0));
  for (int x = 13 * t + 2; x < w; x += 4) c.fill(x, 7 * t, x, 15 * t - 1, hex(dark ? 0x180808 : 0xB0A090));
}

// The ground the building stands on, one pixel a local unit: the kerb round the outside of its walls and
// the step before the entrance; inside the walls it is clear, so the rooms' own floors show there.
void exterior_ground(Canvas& c, int w, int h, int) {
  c.each(0, 0, w - 1, h - 1, [&](int x, int y, uint32_t& p) {
    const bool outside = x < 1 || x > w - 2 || y > h - 2;
    p = outside ? px(scale_colour(hex(0x606064), 0.8 + 0.3 * hash01(x, y, 4))) : 0;
  });
  c.fill(17, h - 1, 29, h - 1, hex(0x908878));
}

// The salvage locations' plain wall, also the default picture of signs and garlands that name none:
// panels with a rail and a dark skirting, in the four base colours that a location's palette recolours.
void maze_wall(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, base_shade::kLight);
  for (int x = 0; x < w; x += w / 2) c.fill(x, 0, x, h - 1, base_shade::kDark);
  c.fill(0, h / 3, w - 1, h / 3 + 1, base_shade::kLightest);
  c.fill(0, h - h / 8, w - 1, h - 1, base_shade::kDarkest);
}

// Night blocks: black with a scatter of dim lit windows.
void black(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, hex(0x060608));
  for (int y = 2; y < h - 2; y += 6)
    for (int x = 2; x < w - 2; x += 6)
      if (hash01(x, y, 9) < 0.25) c.fill(x, y, x + 2, y + 2, hex(0x403818));
}

void block_roof(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, hex(0x101014));
  c.outline(0, 0, w - 1, h - 1, hex(0x202028));
  c.fill(w / 4, h / 4, w / 4 + 5, h / 4 + 4, hex(0x202028));
}

// A cloudy night sky, seen from below: dark blue with grey clouds and a few stars.
void sky(Canvas& c, int w, int h, int) {
  c.each(0, 0, w - 1, h - 1, [&](int x, int y, uint32_t& p) {
    const double cloud = 0.5 + 0.25 * std::sin(x * 0.2 + y * 0.07) + 0.25 * std::sin(y * 0.23 - x * 0.05);
    p = px(mix_colour(hex(0x080C20), hex(0x303848), cloud * cloud));
  });
  for (int k = 0; k < 10; ++k) c.put(hash32(k) % w, hash32(k + 40) % h, hex(0xC0C8E0));
}

// A round dark-green tree on a brown trunk.
void tree(Canvas& c, int w, int h, int) {
  c.fill(w / 2 - w / 12, h * 3 / 5, w / 2 + w / 12, h - 1, hex(0x403020));
  const int leaf = hex(0x204020);
  c.ellipse(w / 2.0, h * 0.38, w * 0.46, h * 0.3, leaf);
  c.ellipse(w * 0.35, h * 0.5, w * 0.3, h * 0.14, leaf);
  c.ellipse(w * 0.65, h * 0.5, w * 0.3, h * 0.14, leaf);
  c.each(0, 0, w - 1, h * 3 / 5, [&](int x, int y, uint32_t& p) {
    if ((p >> 24) && hash01(x / 4, y / 4, 2) < 0.3) p = px(hex(0x2C5A2C));
  });
}

// A cupcake with pink icing and a candle.
void cupcake(Canvas& c, int w, int h, int) {
  c.poly({{w * 0.15, h * 0.55}, {w * 0.85, h * 0.55}, {w * 0.72, h - 1.0}, {w * 0.28, h - 1.0}},
         hex(0xC08040));
  for (int x = static_cast<int>(w * 0.2); x < w * 0.8; x += 6)
    c.line(x, h * 0.58, x + 2, h - 2, hex(0xA06030), 2);
  c.ellipse(w / 2.0, h * 0.5, w * 0.42, h * 0.14, hex(0xF080B0));
  c.ellipse(w / 2.0, h * 0.4, w * 0.3, h * 0.12, hex(0xF8A0C8));
  c.fill(w / 2 - 2, static_cast<int>(h * 0.12), w / 2 + 2, static_cast<int>(h * 0.3), hex(0xF0F0F0));
  c.ellipse(w / 2.0, h * 0.08, 3, 5, hex(0xF0C030));
  c.disc(w * 0.7, h * 0.22, w * 0.1, hex(0x000000));
  c.disc(w * 0.7, h * 0.22, w * 0.06, hex(0xF8F8F8));
}

// A garland strip: a band with stars, its halves told apart by their colour.
void stars_garland(Canvas& c, int w, int h, int) {
  for (int half = 0; half < 2; ++half) {
    const int x0 = half * w / 2;
    c.fill(x0, h / 2 - 1, x0 + w / 2 - 1, h / 2 + 1, hex(0xC0C0C0));
    Pen{c.img}.star(x0 + w / 4.0, h / 2.0, h / 3.0, h / 3.0, bright(half * 2 + 2));
  }
}

void wire_line(Canvas& c, int w, int h, int) {
  c.fill(0, h / 2 - 1, w - 1, h / 2, hex(0x202020));
  for (int x = 4; x < w; x += 16) c.disc(x, h / 2 + 3, 2.5, bright(x / 16));
}

// Toys on a shelf: a ball, a block, a bear, a rocket.
void toys(Canvas& c, int w, int h, int frame) {
  const double cx = w / 2.0, cy = h * 0.6;
  switch (frame) {
    case 0:
      c.disc(cx, cy, w * 0.3, hex(0xE04040));
      c.fill(static_cast<int>(cx - w * 0.3), static_cast<int>(cy - 2), static_cast<int>(cx + w * 0.3),
             static_cast<int>(cy + 2), hex(0xF8F8F0));
      break;
    case 1:
      c.fill(w / 5, h / 3, w * 4 / 5, h - 2, hex(0x40A0F0));
      c.text_centred(w / 2, h / 2, "A", hex(0xF8F8F0), 2);
      break;
    case 2:
      c.disc(cx, cy, w * 0.25, hex(0xA07040));
      c.disc(cx, cy - w * 0.3, w * 0.18, hex(0xA07040));
      c.disc(cx - w * 0.14, cy - w * 0.44, w * 0.07, hex(0xA07040));
      c.disc(cx + w * 0.14, cy - w * 0.44, w * 0.07, hex(0xA07040));
      break;
    default:
      c.poly({{cx, h * 0.15},
              {cx + w * 0.15, h * 0.4},
              {cx + w * 0.15, h * 0.85},
              {cx - w * 0.15, h * 0.85},
              {cx - w * 0.15, h * 0.4}},
             hex(0xE0E0E8));
      c.disc(cx, h * 0.5, w * 0.07, hex(0x4080E0));
      c.triangle(cx - w * 0.15, h * 0.7, cx - w * 0.3, h * 0.95, cx - w * 0.15, h * 0.95, hex(0xE04040));
      c.triangle(cx + w * 0.15, h * 0.7, cx + w * 0.3, h * 0.95, cx + w * 0.15, h * 0.95, hex(0xE04040));
  }
}

// Cables hanging down from the ceiling (frame 1 loose ends, frame 0 taped).
void wires_dangling(Canvas& c, int w, int h, int frame) {
  for (int k = 0; k < 4; ++k) {
    const double x = w * (0.2 + 0.2 * k);
    const double end = h * (0.5 + 0.12 * ((k * 7 + frame) % 4));
    Pen{c.img}.rod(x, 0, x + 4 * std::sin(k + frame), end, 2, hex(k % 2 ? 0x202020 : 0x803020));
    if (frame == 1) c.disc(x + 4 * std::sin(k + frame), end, 2, hex(0xC0A040));
  }
}

// Bundles of cable along the ceiling, three ways.
void wires(Canvas& c, int w, int h, int frame) {
  for (int k = 0; k < 3; ++k) {
    const int colour = hex(k == 0 ? 0x202020 : k == 1 ? 0x603020 : 0x204060);
    for (int x = 0; x < w; ++x) {
      const double y = h * 0.3 + k * 5 + (4 + 3 * frame) * std::sin(rt::kPi * x / w * (1 + frame));
      c.fill(x, static_cast<int>(y), x, static_cast<int>(y) + 2, colour);
    }
  }
}

void pipe(Canvas& c, int w, int h, int) {
  c.vgrad(0, h / 4, w - 1, h * 3 / 4, hex(0xA0A0A8), hex(0x505058));
  for (int x = 0; x < w; x += 32) c.fill(x, h / 4 - 2, x + 3, h * 3 / 4 + 2, hex(0x707078));
}

// Paper stars on strings.
void stars_hanging(Canvas& c, int w, int h, int) {
  for (int k = 0; k < 3; ++k) {
    const double x = w * (0.2 + 0.3 * k), y = h * (0.4 + 0.2 * (k % 2));
    c.fill(static_cast<int>(x), 0, static_cast<int>(x), static_cast<int>(y), hex(0xD0D0D0));
    Pen{c.img}.star(x, y, w * 0.12, w * 0.12, bright(k + 2));
  }
}

// Children's drawings pinned up: a house and sun, or a smiling animatronic.
void kid_drawings(Canvas& c, int w, int h, int frame) {
  c.fill(2, 2, w - 3, h - 3, hex(0xF8F8F0));
  c.fill(w / 2 - 2, 0, w / 2 + 2, 4, hex(0xE04040));
  if (frame == 0) {
    c.fill(w / 4, h / 2, w * 3 / 4, h - 10, hex(0xE08040));
    c.triangle(w / 5.0, h / 2.0, w * 0.8, h / 2.0, w / 2.0, h * 0.28, hex(0xC03030));
    c.disc(w * 0.8, h * 0.2, 6, hex(0xF0D040));
  } else {
    c.disc(w / 2.0, h / 2.0, w * 0.25, hex(0xA06030));
    c.disc(w * 0.42, h * 0.45, 2, hex(0x101010));
    c.disc(w * 0.58, h * 0.45, 2, hex(0x101010));
    c.line(w * 0.4, h * 0.6, w * 0.6, h * 0.6, hex(0x101010), 2);
  }
}

// Life-size cardboard cut-outs of the cast, one a frame, on a stand.
void cutouts(Canvas& c, int w, int h, int frame) {
  const int fur = hex(frame == 0 ? 0x805030 : frame == 1 ? 0x6080C0 : frame == 2 ? 0xE0C040 : 0xC04060);
  c.fill(w / 2 - w / 6, h * 3 / 5, w / 2 + w / 6, h - 8, fur);
  c.fill(w / 4, h - 8, w * 3 / 4, h - 1, hex(0x806040));
  c.ellipse(w / 2.0, h * 0.45, w * 0.3, h * 0.18, fur);
  c.disc(w / 2.0, h * 0.22, w * 0.22, fur);
  c.disc(w * 0.32, h * 0.1, w * 0.08, fur);
  c.disc(w * 0.68, h * 0.1, w * 0.08, fur);
  c.disc(w * 0.42, h * 0.2, w * 0.05, hex(0xF8F8F8));
  c.disc(w * 0.58, h * 0.2, w * 0.05, hex(0xF8F8F8));
  c.disc(w * 0.42, h * 0.2, w * 0.025, hex(0x101010));
  c.disc(w * 0.58, h * 0.2, w * 0.025, hex(0x101010));
  c.line(w * 0.4, h * 0.29, w * 0.6, h * 0.29, hex(0x301010), 3);
}

// Notes pinned to a board.
void papers(Canvas& c, int w, int h, int) {
  c.fill(0, 0, w - 1, h - 1, hex(0x806040));
  for (int k = 0; k < 4; ++k) {
    const int x0 = 4 + (k % 2) * w / 2, y0 = 4 + (k / 2) * h / 2;
    c.fill(x0, y0, x0 + w / 2 - 8, y0 + h / 2 - 8, hex(0xF0F0E0));
    for (int y = y0 + 4; y < y0 + h / 2 - 10; y += 4) c.fill(x0 + 3, y, x0 + w / 2 - 11, y, hex(0x606080));
    c.disc(x0 + w / 4 - 4, y0 + 1, 1.5, bright(k));
  }
}

// Folded paper figures standing up, three kinds.
void foldkin(Canvas& c, int w, int h, int frame) {
  const int paper = bright(frame + 1);
  c.poly(
      {{w * 0.5, h * 0.05}, {w * 0.9, h * 0.5}, {w * 0.75, h - 1.0}, {w * 0.25, h - 1.0}, {w * 0.1, h * 0.5}},
      paper);
  c.line(w * 0.5, h * 0.05, w * 0.5, h - 1.0, scale_colour(paper, 0.7), 2);
  c.disc(w * 0.38, h * 0.4, 4, hex(0x101010));
  c.disc(w * 0.62, h * 0.4, 4, hex(0x101010));
}

void bush(Canvas& c, int w, int h, int frame) {
  const int leaf = hex(frame ? 0x306020 : 0x285018);
  for (int k = 0; k < 5; ++k) c.disc(w * (0.2 + 0.15 * k), h * (0.55 - 0.1 * (k % 2)), h * 0.35, leaf);
  c.fill(0, h - 6, w - 1, h - 1, leaf);
  if (frame)
    for (int k = 0; k < 6; ++k) c.disc(hash32(k) % w, h / 3 + hash32(k + 9) % (h / 2), 2.5, hex(0xE04060));
}

void cloud(Canvas& c, int w, int h, int) {
  for (int k = 0; k < 4; ++k)
    c.disc(w * (0.25 + 0.17 * k), h * (0.55 - 0.12 * (k % 2)), h * 0.3, hex(0xF0F4FF));
  c.fill(static_cast<int>(w * 0.2), h / 2, static_cast<int>(w * 0.8), static_cast<int>(h * 0.8),
         hex(0xF0F4FF));
}

// The restroom signs: frame 0 the men's, frame 1 the women's.
void bathroom_signs(Canvas& c, int w, int h, int frame) {
  c.fill(0, 0, w - 1, h - 1, hex(frame ? 0xC03060 : 0x2050A0));
  c.disc(w / 2.0, h * 0.25, w * 0.1, hex(0xF8F8F8));
  if (frame)
    c.triangle(w / 2.0, h * 0.38, w * 0.72, h * 0.8, w * 0.28, h * 0.8, hex(0xF8F8F8));
  else
    c.fill(w * 3 / 8, static_cast<int>(h * 0.38), w * 5 / 8, static_cast<int>(h * 0.85), hex(0xF8F8F8));
}

void sun(Canvas& c, int w, int h, int) {
  for (int k = 0; k < 12; ++k) {
    const double a = k * rt::kPi / 6;
    c.line(w / 2.0, h / 2.0, w / 2.0 + std::cos(a) * w * 0.48, h / 2.0 + std::sin(a) * h * 0.48,
           hex(0xF0A020), 3);
  }
  c.disc(w / 2.0, h / 2.0, w * 0.3, hex(0xF8D040));
  c.disc(w * 0.4, h * 0.45, 3, hex(0x302010));
  c.disc(w * 0.6, h * 0.45, 3, hex(0x302010));
  c.line(w * 0.38, h * 0.6, w * 0.62, h * 0.6, hex(0x302010), 2);
}

// The mascot's emblem: a bear's face in a gold ring.
void emblem(Canvas& c, int w, int h, int) {
  c.disc(w / 2.0, h / 2.0, w * 0.48, hex(0xE0B030));
  c.disc(w / 2.0, h / 2.0, w * 0.42, hex(0x2040A0));
  c.disc(w * 0.32, h * 0.3, w * 0.1, hex(0x805030));
  c.disc(w * 0.68, h * 0.3, w * 0.1, hex(0x805030));
  c.disc(w / 2.0, h * 0.52, w * 0.26, hex(0x805030));
  c.disc(w * 0.42, h * 0.46, 4, hex(0x101010));
  c.disc(w * 0.58, h * 0.46, 4, hex(0x101010));
  c.ellipse(w / 2.0, h * 0.62, w * 0.1, h * 0.06, hex(0xC09070));
}

// A board with words on it.
void lettered(Canvas& c, int w, int h, int ground, int ink, const std::string& text) {
  c.fill(0, 0, w - 1, h - 1, hex(ground));
  c.rim(0, 0, w - 1, h - 1, scale_colour(hex(ground), 1.4), scale_colour(hex(ground), 0.5), 2);
  c.text_outlined_centred(w / 2, h / 2 - 4, text, hex(ink), 1);
}

void menu_board(Canvas& c, int w, int h, int) {
  lettered(c, w, h, 0x183020, 0xF0F0E0, "MENU");
  for (int y = h / 2 + 10; y < h - 8; y += 8) {
    c.fill(8, y, w / 2, y + 1, hex(0xC0C0B0));
    c.fill(w - 24, y, w - 10, y + 1, hex(0xF0D040));
  }
}

// A blueprint of the building (frame 1 with the vents drawn in red).
void blueprint(Canvas& c, int w, int h, int frame) {
  c.fill(0, 0, w - 1, h - 1, hex(0x1840A0));
  for (int x = 0; x < w; x += 8) c.fill(x, 0, x, h - 1, hex(0x2850B0));
  for (int y = 0; y < h; y += 8) c.fill(0, y, w - 1, y, hex(0x2850B0));
  c.outline(8, 12, w - 9, h - 13, hex(0xE0E8FF));
  c.outline(8, 12, w / 2, h / 2, hex(0xE0E8FF));
  c.outline(w / 2, h / 2, w - 9, h - 13, hex(0xE0E8FF));
  if (frame) c.line(12, h - 20.0, w - 14, 18, hex(0xE04040), 2);
}

// The ball pit's net: a dark mesh.
void ballpit_net(Canvas& c, int w, int h, int) {
  for (int x = 0; x < w; x += 8) c.line(x, 0, x + h / 2.0, h - 1.0, hex(0x202020));
  for (int x = 0; x < w; x += 8) c.line(x, 0, x - h / 2.0, h - 1.0, hex(0x202020));
  c.fill(0, 0, w - 1, 3, hex(0x303030));
}

}  // namespace

void register_scenery_art() {
  use_as_generated_art({
      {"sTitleTex_RopeFence", frames(rope_fence)},
      {"sTitleTex_PartyHat", frames(party_hat)},
      {"sTitleTex_CarouselRim", frames(carousel_rim)},
      {"sTitleTex_CarouselHorse", frames(horse)},
      {"sTitleTex_Exterior", frames(exterior)},
      {"sTitle_ExteriorGround", frames(exterior_ground)},
      {"sTitleTex_BLACK", frames(black)},
      {"sMazeWall", frames(maze_wall)},
      {"sTitle_BlockRoof", frames(block_roof)},
      {"sTitle_Sky", frames(sky)},
      {"sTitleTex_Tree", frames(tree)},
      {"sMazeDecor_Cupcake", frames(cupcake)},
      {"sTitleTex_StarsGarland", frames(stars_garland)},
      {"sTitleTex_WireLine", frames(wire_line)},
      {"sTitleTex_Toys", frames(toys)},
      {"sTitleTex_WiresDangling", frames(wires_dangling)},
      {"sTitleTex_Wires", frames(wires)},
      {"sTitleTex_Pipe", frames(pipe)},
      {"sTitleTex_StarsHanging", frames(stars_hanging)},
      {"sTitleTex_KidDrawings", frames(kid_drawings)},
      {"sTitleTex_CharacterCutouts", frames(cutouts)},
      {"sTitleTex_Papers", frames(papers)},
      {"sTitleTex_Foldkin", frames(foldkin)},
      {"sTitleTex_Bush", frames(bush)},
      {"sTitleTex_Cloud", frames(cloud)},
      {"sTitleTex_BathroomSigns", frames(bathroom_signs)},
      {"sTitleTex_Sun", frames(sun)},
      {"sTitleTex_TobbinEmblem", frames(emblem)},
      {"sTitleTex_OOOSign",
       frames([](Canvas& c, int w, int h, int) { lettered(c, w, h, 0xF0F0E0, 0xD02020, "OUT OF ORDER"); })},
      {"sTitleTex_Menu", frames(menu_board)},
      {"sTitleTex_BlueprintPoster", frames(blueprint)},
      {"sTitleTex_PolliballSign",
       frames([](Canvas& c, int w, int h, int) { lettered(c, w, h, 0xE08020, 0xF8F8F0, "POLLIBALL"); })},
      {"sTitleTex_BallpitNet", frames(ballpit_net)},
  });
}

}  // namespace game
