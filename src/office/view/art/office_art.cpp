// The office's pictures, painted pixel by pixel: a dim security office of grimy teal walls with a band of
// checker tiles, a wide front window over the desk, a doorway with a hazard-striped door track on each
// side wall, vents high near the front corners, a filing cabinet at the back left, lockers and a notice
// board on the back wall; behind the openings two receding hallways and the dark party room. The overlays
// (darkness, monitor, mask, reflections, vignettes) and the HUD's frame and meters are drawn here too.
#include "office/view/art/office_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "office/view/office_box.h"
#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/math.h"

namespace game {

namespace {

using rt::gfx::Image;
using rt::gfx::rgba;
using namespace rt::gfx::paint;
namespace bf = rt::gfx::builtin_font;

// Darkens the picture toward its left and right edges (the shade in the room's corners).
void corner_shade(Canvas& c, int reach, double darkest) {
  const int w = c.img.w;
  c.each(0, 0, w - 1, c.img.h - 1, [&](int x, int, uint32_t& p) {
    int d = std::min(x, w - 1 - x);
    if (d >= reach) return;
    double f = darkest + (1 - darkest) * std::pow(d / static_cast<double>(reach), 0.7);
    p = rgba(scale_colour(rt::gfx::pixel_colour(p), f), rt::gfx::pixel_alpha(p));
  });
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
  Canvas c{img};
  Pen pen{img};
  c.vgrad(0, 0, kW - 1, kTrimBottom - 1, hex(0x15191B), hex(0x252D30), 0.1, seed);
  c.fill(0, kTrimBottom - 1, kW - 1, kTrimBottom - 1, hex(0x3C474B));
  c.vgrad(0, kTrimBottom, kW - 1, kBandTop - 1, kPaintDark, kPaint, 0.09, seed);
  // Grime running down from the ceiling and water stains.
  for (int s = 0; s < 14; ++s) {
    int x = static_cast<int>(hash01(s, 1, seed) * kW), w = 3 + static_cast<int>(hash01(s, 2, seed) * 12);
    int len = 40 + static_cast<int>(hash01(s, 3, seed) * 200);
    for (int y = kTrimBottom; y < kTrimBottom + len; ++y)
      for (int i = 0; i < w; ++i)
        c.over(
            x + i, y, hex(0x1C2224),
            0.18 * (1 - (y - kTrimBottom) / static_cast<double>(len)) * (0.6 + 0.4 * hash01(x + i, y, seed)));
  }
  for (int s = 0; s < 5; ++s) {
    double cx = hash01(s, 7, seed) * kW, cy = 40 + hash01(s, 8, seed) * 300, r = 10 + hash01(s, 9, seed) * 26;
    pen.ellipse(cx, cy, r, r * 0.8, hex(0x2A3538), 0.25);
  }
  // The tile band: two rows of checkers between thin dark rails.
  c.fill(0, kBandTop, kW - 1, kBandBottom - 1, hex(0x1E2325));
  for (int y = kBandTop + 2; y < kBandBottom - 2; ++y)
    for (int x = 0; x < kW; ++x) {
      bool light = ((x / 14) + ((y - kBandTop - 2) / 14)) % 2 == 0;
      c.put(x, y, scale_colour(light ? kTileLight : kTileDark, 0.92 + hash01(x, y, seed + 5) * 0.12));
    }
  c.vgrad(0, kBandBottom, kW - 1, kSkirtTop - 1, kLower, hex(0x242C2F), 0.08, seed + 3);
  c.vgrad(0, kSkirtTop, kW - 1, kH - 1, hex(0x1A1E20), hex(0x0C0E0F), 0.05, seed);
  c.fill(0, kSkirtTop, kW - 1, kSkirtTop, hex(0x3A4245));
  return img;
}

// A doorway in a side wall: a hole to the floor under a door track with hazard stripes.
void doorway(Canvas& c, int cx) {
  int l = cx - office_art::kDoorwayHalfWidth, r = cx + office_art::kDoorwayHalfWidth;
  int top = office_art::kDoorwayTop - static_cast<int>(kWallTopY);
  // Frame and door track.
  c.fill(l - 14, top - 30, r + 13, kH - 1, kMetal);
  c.rim(l - 14, top - 30, r + 13, kH - 1, kMetalLight, kMetalDark, 2);
  for (int y = top - 26; y < top - 6; ++y)
    for (int x = l - 10; x < r + 10; ++x) {
      bool yellow = ((x + y) / 8) % 2 == 0;
      c.put(x, y, scale_colour(yellow ? hex(0xC99A1E) : hex(0x1A1A18), 0.9 + hash01(x, y, 77) * 0.15));
    }
  c.fill(l - 10, top - 6, r + 9, top - 5, kMetalDark);
  // Inner edge in shadow, then the opening.
  c.fill(l - 4, top - 4, r + 3, kH - 1, kMetalDark);
  c.clear(l, top, r - 1, kH - 1);
}

// The panel beside a doorway: the door switch (red), the hall light (white) and two status lights.
void door_panel(Canvas& c, int x, int y) {
  Pen pen{c.img};
  c.fill(x, y, x + 35, y + 79, hex(0x4B5458));
  c.rim(x, y, x + 35, y + 79, hex(0x6C777C), hex(0x23292B), 2);
  pen.ellipse(x + 18, y + 26, 10, 10, hex(0x2A0A0A));
  pen.ellipse(x + 18, y + 25, 8.5, 8.5, hex(0xB42222));
  pen.ellipse(x + 15.5, y + 22, 3, 2.5, hex(0xF06060), 0.8);
  pen.ellipse(x + 18, y + 58, 10, 10, hex(0x202020));
  pen.ellipse(x + 18, y + 57, 8.5, 8.5, hex(0xD6D4C8));
  pen.ellipse(x + 15.5, y + 54, 3, 2.5, hex(0xFFFFFF), 0.8);
  pen.ellipse(x + 9, y + 8, 2, 2, kKeyGreen);
  pen.ellipse(x + 27, y + 8, 2, 2, hex(0x5A1010));
}

// A vent opening high on a wall: a frame round slats with gaps one can look through.
void vent(Canvas& c, int cx, int cy) {
  Pen pen{c.img};
  int l = cx - 44, t = cy - 32;
  c.fill(l, t, l + 87, t + 63, hex(0x2A3033));
  c.rim(l, t, l + 87, t + 63, hex(0x4A5458), hex(0x121517), 3);
  c.clear(l + 8, t + 8, l + 79, t + 55);
  for (int y = t + 10; y < t + 56; y += 9) {
    c.fill(l + 8, y, l + 79, y + 2, hex(0x3C4448));
    c.fill(l + 8, y + 3, l + 79, y + 3, hex(0x1A1E20));
  }
  // Screws.
  for (int sx : {l + 4, l + 83})
    for (int sy : {t + 4, t + 59}) pen.ellipse(sx, sy, 1.6, 1.6, hex(0x8A9498));
}

// A child's drawing taped to the wall: paper, crayon scribbles, tape.
void drawing(Canvas& c, int x, int y, int w, int h, int seed) {
  Pen pen{c.img};
  c.fill(x + 2, y + 2, x + w + 1, y + h + 1, hex(0x101416), 120 / 255.0);
  c.vgrad(x, y, x + w - 1, y + h - 1, kPaper, hex(0xD4CDBA), 0.06, seed);
  const int crayons[] = {hex(0xD8342A), hex(0x2A62C8), hex(0xE8B020),
                         hex(0x3A9A3A), hex(0x9A40B0), hex(0xE07020)};
  // A sun, a face or a house, and scribbled grass.
  int c1 = crayons[seed % 6], c2 = crayons[(seed + 2) % 6], c3 = crayons[(seed + 4) % 6];
  double sx = x + w * 0.3, sy = y + h * 0.3, r = std::min(w, h) * 0.14;
  for (int k = 0; k < 12; ++k) {
    double a = k * 30 * rt::kPi / 180;
    pen.trace(sx + std::cos(a) * r, sy + std::sin(a) * r, sx + std::cos(a) * r * 1.7,
              sy + std::sin(a) * r * 1.7, c1, 0.9);
  }
  pen.ellipse(sx, sy, r, r, c1, 0.9);
  double fx = x + w * 0.64, fy = y + h * 0.55, fr = std::min(w, h) * 0.2;
  for (int k = 0; k < 40; ++k) {
    double a = k * 9 * rt::kPi / 180;
    c.over(static_cast<int>(fx + std::cos(a) * fr), static_cast<int>(fy + std::sin(a) * fr), c2, 1);
  }
  pen.ellipse(fx - fr * 0.35, fy - fr * 0.2, 1.5, 1.5, hex(0x202020));
  pen.ellipse(fx + fr * 0.35, fy - fr * 0.2, 1.5, 1.5, hex(0x202020));
  for (int k = -6; k <= 6; ++k)
    c.over(static_cast<int>(fx + k), static_cast<int>(fy + fr * 0.35 + k * k / 12.0), c2, 1);
  for (int k = 0; k < w - 6; k += 2)
    pen.trace(x + 3 + k, y + h - 4, x + 4 + k, y + h - 9 - hash01(k, 0, seed) * 6, c3, 0.85);
  c.rect(x + w / 2 - 8, y - 3, x + w / 2 + 7, y + 3, hex(0xE8DFB0), 0.55);
}

Image wall_front() {
  Image img = wall_base(11);
  Canvas c{img};
  Pen pen{img};
  const int ox = static_cast<int>(kWallFrontX - kWallMargin), oy = static_cast<int>(kWallTopY);
  int wl = office_art::kWindowLeft - ox, wr = office_art::kWindowRight - ox;
  int wt = office_art::kWindowTop - oy, wb = office_art::kWindowBottom - oy;
  // The window: a thick metal frame, the glass (see-through, with faint streaks), the sill.
  c.fill(wl - 10, wt - 10, wr + 9, wb + 9, kMetal);
  c.rim(wl - 10, wt - 10, wr + 9, wb + 9, kMetalLight, kMetalDark, 3);
  c.fill(wl - 3, wt - 3, wr + 2, wb + 2, kMetalDark);
  c.clear(wl, wt, wr - 1, wb - 1);
  for (int s = 0; s < 5; ++s) {
    int x0 = wl + 30 + s * 95 + static_cast<int>(hash01(s, 0, 3) * 30), width = 8 + s % 3 * 7;
    for (int y = wt; y < wb; ++y)
      for (int i = 0; i < width; ++i) c.over(x0 + i - (y - wt) / 2, y, hex(0xCFE4EA), 0.07);
  }
  c.vgrad(wl - 14, wb + 10, wr + 13, wb + 21, hex(0x7C888E), hex(0x495257));
  c.fill(wl - 14, wb + 22, wr + 13, wb + 24, hex(0x161A1C), 170 / 255.0);
  // The desk against the wall under the window.
  int dl = office_art::kDeskLeft - ox, dr = office_art::kDeskRight - ox, dt = office_art::kDeskTop - oy;
  c.fill(dl + 4, dt + 8, dr + 3, kH + 7, hex(0x0A0C0D), 150 / 255.0);
  c.vgrad(dl, dt, dr - 1, dt + 13, kWoodLight, kWood, 0.08, 21);
  c.fill(dl, dt + 14, dr - 1, dt + 16, kWoodDark);
  c.vgrad(dl, dt + 17, dr - 1, kH - 1, hex(0x4E3322), hex(0x2F1F14), 0.12, 22);
  for (int y = dt + 17; y < kH; ++y)
    for (int x = dl; x < dr; ++x)
      if (hash01(x / 3, y, 23) > 0.93) c.over(x, y, kWoodDark, 0.5);  // grain
  // Two pedestals of drawers and the dark kneehole between them.
  int knee_l = dl + 130, knee_r = dr - 130;
  c.fill(knee_l, dt + 24, knee_r - 1, kH - 1, hex(0x160F0A));
  c.vgrad(knee_l, dt + 24, knee_r - 1, dt + 53, hex(0x2A1C12), hex(0x160F0A));
  for (int side = 0; side < 2; ++side) {
    int px = side == 0 ? dl + 10 : knee_r + 10, pw = 110;
    for (int d = 0; d < 3; ++d) {
      int py = dt + 26 + d * 44;
      c.fill(px, py, px + pw - 1, py + 39, hex(0x56392A));
      c.rim(px, py, px + pw - 1, py + 39, hex(0x6E4B36), hex(0x24170F), 2);
      c.fill(px + pw / 2 - 14, py + 17, px + pw / 2 + 13, py + 21, hex(0xB8A57A));
      c.fill(px + pw / 2 - 14, py + 21, px + pw / 2 + 13, py + 21, hex(0x4A3C24));
    }
  }
  // Things on the desk: the phone, a stack of papers, a mug.
  int top = dt;
  c.fill(dl + 28, top - 22, dl + 83, top - 1, hex(0x26282A));
  c.rim(dl + 28, top - 22, dl + 83, top - 1, hex(0x44484B), hex(0x111213), 1);
  c.vgrad(dl + 22, top - 30, dl + 89, top - 22, hex(0x3A3D40), hex(0x1E2022));
  for (int k = 0; k < 9; ++k) {
    int kx = dl + 58 + (k % 3) * 7, ky = top - 18 + (k / 3) * 5;
    c.fill(kx, ky, kx + 3, ky + 2, hex(0x9CA2A6));
  }
  pen.ellipse(dl + 40, top - 11, 5, 5, hex(0xB02020));
  for (int k = 0; k < 6; ++k)
    c.fill(dl + 96 - k, top - 3 - k * 2, dl + 153 - k, top - 2 - k * 2,
           k % 2 ? hex(0xDDD8C8) : hex(0xF2EEE2));
  c.fill(dl + 96, top - 15, dl + 135, top - 15, hex(0x5A5A5A));
  int mx = dr - 86;
  c.vgrad(mx, top - 20, mx + 19, top - 1, hex(0xC8C2B4), hex(0x8E887C));
  pen.ellipse(mx + 23, top - 11, 5, 6, hex(0xA8A294));
  pen.ellipse(mx + 23, top - 11, 2.5, 3.5, kPaint);
  c.fill(mx, top - 20, mx + 19, top - 19, hex(0x2A1A10));
  corner_shade(c, 60, 0.55);
  return img;
}

// A side wall: the doorway at the wall's centre and a vent near the front corner.
Image wall_side(bool left) {
  Image img = wall_base(left ? 31 : 41);
  Canvas c{img};
  const int centre = kW / 2;
  // Local x of the front corner end: the left wall runs from the back to the front, the right the other way.
  const int vent_x = left ? office_art::kLeftVentX - static_cast<int>(kWallLeftX - kWallMargin)
                          : office_art::kRightVentX - static_cast<int>(kWallRightX - kWallMargin);
  const int vent_y = office_art::kVentY - static_cast<int>(kWallTopY);
  vent(c, vent_x, vent_y);
  doorway(c, centre);
  door_panel(c,
             left ? centre + office_art::kDoorwayHalfWidth + 22 : centre - office_art::kDoorwayHalfWidth - 58,
             250);
  if (left) {
    // A tall filing cabinet at the back (its drawers carry the challenge stickers) with drawings above.
    int cl = 12, cr = 180, ct = 240;
    c.fill(cl + 6, ct + 6, cr + 5, kH - 1, hex(0x0B0D0E), 150 / 255.0);
    c.vgrad(cl, ct, cr - 1, kH - 1, hex(0x66727A), hex(0x4A545A), 0.06, 51);
    c.vgrad(cl, ct, cr - 1, ct + 7, hex(0x8C989E), hex(0x6C787E));
    c.fill(cl, ct, cl + 5, kH - 1, hex(0x3C454A));
    for (int d = 0; d < 3; ++d) {
      int dy = ct + 14 + d * 84;
      c.rim(cl + 10, dy, cr - 7, dy + 77, hex(0x7C888E), hex(0x343C40), 2);
      const int mid = (cl + cr) / 2;
      c.fill(mid - 16, dy + 12, mid + 15, dy + 17, hex(0xC6CAC6));
      c.fill(mid - 16, dy + 18, mid + 15, dy + 19, hex(0x2C3236));
      c.fill(mid - 10, dy + 26, mid + 9, dy + 35, hex(0xDCD8C8));
    }
    c.fill(cl, kH - 8, cr - 1, kH - 1, hex(0x1E2225));
    drawing(c, 34, 112, 72, 84, 1);
    drawing(c, 118, 134, 56, 70, 4);
  } else {
    // A shelf by the door and a side table at the back.
    c.fill(100, 226, 175, 233, kWood);
    c.fill(100, 226, 175, 227, kWoodLight);
    c.fill(106, 234, 109, 245, kMetalDark);
    c.fill(166, 234, 169, 245, kMetalDark);
    int tl = 404, tr = 548;
    c.fill(tl + 6, 302, tr + 1, 307, hex(0x0B0D0E), 110 / 255.0);
    c.vgrad(tl, 290, tr - 1, 301, kWoodLight, kWood);
    c.fill(tl, 302, tr - 1, 303, kWoodDark);
    for (int lx : {tl + 8, tr - 16}) c.vgrad(lx, 304, lx + 7, 499, kWood, kWoodDark);
    c.fill(tl + 4, 430, tr - 5, 436, kWood);
    drawing(c, 428, 118, 68, 78, 2);
    drawing(c, 506, 150, 52, 64, 5);
  }
  corner_shade(c, 60, 0.55);
  return img;
}

// The back wall, painted as seen from the guard's chair and then mirrored: the box shows this side
// mirrored left to right, so its writing reads the right way round.
Image wall_back() {
  Image img = wall_base(61);
  Canvas c{img};
  Pen pen{img};
  // A notice board with notes, a shift rota and a banner above it.
  int bl = 170, br = 400, bt = 118, bb = 262;
  c.fill(bl + 5, bt + 5, br + 4, bb + 4, hex(0x0B0D0E), 140 / 255.0);
  c.fill(bl, bt, br - 1, bb - 1, kWood);
  c.rim(bl, bt, br - 1, bb - 1, kWoodLight, kWoodDark, 3);
  for (int y = bt + 8; y < bb - 8; ++y)
    for (int x = bl + 8; x < br - 8; ++x)
      c.put(x, y, scale_colour(hex(0x9E7446), 0.82 + hash01(x, y, 62) * 0.3));
  const int notes[][4] = {{182, 130, 46, 56}, {236, 126, 60, 40}, {304, 134, 40, 50}, {350, 128, 40, 40},
                          {190, 196, 54, 54}, {254, 180, 70, 70}, {334, 190, 54, 56}};
  const int inks[] = {kPaper, hex(0xE8D870), kPaper, hex(0xF0B0C0), hex(0xB8E0F0), kPaper, hex(0xE8D870)};
  for (int k = 0; k < 7; ++k) {
    const int* n = notes[k];
    const int x0 = n[0], y0 = n[1], x1 = n[0] + n[2] - 1, y1 = n[1] + n[3] - 1;
    c.fill(x0 + 2, y0 + 2, x1 + 2, y1 + 2, hex(0x3A2814), 120 / 255.0);
    c.fill(x0, y0, x1, y1, inks[k]);
    for (int l = y0 + 8; l < y1 - 3; l += 6) c.fill(x0 + 5, l, x1 - 5 - (l * 7 % 13), l, hex(0x505060));
    pen.ellipse(n[0] + n[2] / 2.0, n[1] + 3, 2.5, 2.5, k % 2 ? hex(0xC02020) : hex(0x2040C0));
  }
  // The shift rota: a grid.
  c.fill(254, 180, 323, 249, kPaper);
  c.text(260, 183, "ROTA", hex(0x303040));
  for (int r = 0; r < 5; ++r) c.fill(258, 196 + r * 10, 319, 196 + r * 10, hex(0x606070));
  for (int col = 0; col < 4; ++col) c.fill(258 + col * 20, 196, 258 + col * 20, 235, hex(0x606070));
  c.fill(160, 80, 409, 107, hex(0xE2DCC8));
  c.rim(160, 80, 409, 107, hex(0xF4F0E4), hex(0x9A9482), 1);
  c.text_centred(285, 85, "SMILE! YOU'RE ON CAMERA", hex(0xB0302A), 1);
  c.text_centred(285, 96, "keep the doors clear", hex(0x404048), 1);
  // Three lockers.
  for (int k = 0; k < 3; ++k) {
    int lx = 424 + k * 46;
    c.vgrad(lx, 150, lx + 43, 489, hex(0x4A6670), hex(0x34484F), 0.05, 63 + k);
    c.rim(lx, 150, lx + 43, 489, hex(0x6A8690), hex(0x1E2A2E), 2);
    for (int v = 0; v < 5; ++v) c.fill(lx + 10, 166 + v * 7, lx + 33, 168 + v * 7, hex(0x1A2428));
    c.fill(lx + 34, 300, lx + 37, 321, hex(0xB8BCB8));
    c.fill(lx + 14, 212, lx + 29, 221, kPaper);
  }
  c.fill(424, 490, 561, 493, hex(0x0B0D0E), 160 / 255.0);
  // A jacket and a cap on hooks.
  c.fill(40, 150, 149, 155, kWoodDark);
  for (int hx : {62, 122}) c.fill(hx, 156, hx + 3, 165, hex(0xA0A4A0));
  c.triangle(38, 170, 88, 166, 62, 320, hex(0x1E2A4A));
  c.triangle(86, 166, 38, 170, 92, 330, hex(0x22305A));
  c.fill(40, 200, 89, 329, hex(0x22305A));
  pen.ellipse(64, 172, 16, 9, hex(0x2C3C6C));
  c.fill(60, 180, 67, 299, hex(0x141C34));
  pen.ellipse(124, 176, 18, 11, hex(0x1E2A4A));
  c.fill(106, 178, 145, 183, hex(0x141C34));
  pen.ellipse(124, 172, 5, 4, hex(0xC8A030));
  corner_shade(c, 60, 0.55);
  return mirrored(img);
}

// ---- what lies behind the openings ----

// A hallway seen through a doorway, receding to a vanishing point at eye height: a checkered floor,
// tiled walls, ceiling lights, dark at its far end.
void hallway(Canvas& c, int l, int t, int r, int b, double vx, double vy, int seed) {
  const double hw = std::max(vx - l, r - vx), up = vy - t, down = b - vy;
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x) {
      double dx = (x + 0.5 - vx) / hw, dy = (y + 0.5 - vy) / (y < vy ? up : down);
      double s = std::max(std::abs(dx), std::abs(dy));
      if (s < 1e-3) s = 1e-3;
      double z = 1 / s;  // distance into the hall
      int colour;
      if (z > 9) {
        colour = hex(0x050607);  // the far end
      } else if (std::abs(dx) >= std::abs(dy)) {
        double hgt = dy / s;  // -1 ceiling .. 1 floor
        colour = hgt > 0.15 && hgt < 0.35
                     ? (((static_cast<int>(z * 3) + static_cast<int>(hgt * 12)) % 2) ? hex(0x8A897E)
                                                                                     : hex(0x202122))
                     : hex(0x3A4448);
        if (static_cast<int>(z * 1.5) % 3 == 1 && hgt < -0.2 && hgt > -0.7 &&
            hash01(static_cast<int>(z * 1.5), dx > 0, seed) > 0.4)
          colour = hex(0x6A5238);  // a poster or a door further along
      } else if (dy > 0) {
        double u = dx / s;
        bool light = (static_cast<int>(std::floor(u * 3)) + static_cast<int>(std::floor(z * 2))) % 2 == 0;
        colour = light ? hex(0x8E8C82) : hex(0x1C1D1F);
      } else {
        double frac = z - std::floor(z);
        colour = frac < 0.18 && std::abs(dx / s) < 0.3 ? hex(0xD8D4B8) : hex(0x23292C);
      }
      double fog = std::exp(-(z - 1) * 0.32);
      c.put(x, y, scale_colour(colour, fog * (0.9 + hash01(x, y, seed) * 0.15)));
    }
}

// The party room beyond the front window: a far wall with a curtained stage, bunting, an exit sign.
void party_room(Canvas& c, int l, int t, int r, int b) {
  Pen pen{c.img};
  c.vgrad(l, t, r - 1, b - 1, hex(0x0C0A14), hex(0x1C1830), 0.1, 71);
  int cx = (l + r) / 2;
  // The stage and its curtains.
  c.fill(cx - 70, t + 20, cx + 69, t + 89, hex(0x14080C));
  for (int x = cx - 70; x < cx + 70; ++x) {
    double fold = 0.7 + 0.3 * std::sin((x - cx) * 0.35);
    for (int y = t + 20; y < t + 78; ++y) {
      bool opening = std::abs(x - cx) < 30 - (y - t - 20) / 3;
      if (!opening) c.put(x, y, scale_colour(hex(0x5A1420), fold));
    }
  }
  c.fill(cx - 74, t + 16, cx + 73, t + 21, hex(0x3A2A10));
  c.fill(cx - 80, t + 84, cx + 79, t + 95, hex(0x2A1A12));
  // Bunting across the room.
  const int flags[] = {hex(0x8A2A2A), hex(0x2A5A8A), hex(0x8A7A2A), hex(0x2A7A4A)};
  for (int k = 0; k < 22; ++k) {
    double x0 = l + 4 + k * (r - l - 8) / 22.0, sag = std::sin((k + 0.5) / 22.0 * rt::kPi) * 10;
    c.triangle(x0, t + 8 + sag, x0 + 9, t + 8 + sag, x0 + 4.5, t + 18 + sag, flags[k % 4], 0.8);
  }
  pen.trace(l, t + 8, r, t + 8, hex(0x3A3A3A), 0.6);
  // Party tables with their hats, dark against the wall.
  for (int k = 0; k < 4; ++k) {
    int tx = l + 20 + k * (r - l - 40) / 3;
    c.fill(tx - 18, b - 14, tx + 17, b - 11, hex(0x2E2A3A));
    c.triangle(tx - 10, b - 14, tx - 4, b - 14, tx - 7, b - 24, flags[(k + 1) % 4], 0.7);
    c.triangle(tx + 4, b - 14, tx + 10, b - 14, tx + 7, b - 24, flags[(k + 2) % 4], 0.7);
  }
  // An exit sign glowing red at the side.
  c.fill(r - 36, t + 30, r - 13, t + 39, hex(0x300808));
  c.text(r - 35, t + 30, "EXIT", hex(0xF03A2A));
}

// Every pixel's colour times f, its alpha kept.
void dim(Canvas& c, double f) {
  c.each(0, 0, c.img.w - 1, c.img.h - 1, [f](int, int, uint32_t& p) {
    p = rgba(scale_colour(rt::gfx::pixel_colour(p), f), rt::gfx::pixel_alpha(p));
  });
}

// The backdrop, drawn at twice its size from flat (544, 448): bx = (flat x - 544) / 2, by = (flat y - 448)
// / 2.
std::vector<Image> backdrop(const rt::SpriteInfo& s) {
  Image lit(s.width, s.height, rgba(hex(0x020203)));
  Canvas c{lit};
  auto bx = [](double flat) { return static_cast<int>((flat - 544) / 2); };
  auto by = [](double flat) { return static_cast<int>((flat - 448) / 2); };
  for (double centre : {kLeftCentreX, kRightCentreX}) {
    int l = bx(centre - office_art::kDoorwayHalfWidth - 6),
        r = bx(centre + office_art::kDoorwayHalfWidth + 6);
    hallway(c, l, by(office_art::kDoorwayTop - 8), r, s.height, (l + r) / 2.0, by(kWallCentreY),
            static_cast<int>(centre));
  }
  party_room(c, bx(office_art::kWindowLeft - 6), by(office_art::kWindowTop - 6),
             bx(office_art::kWindowRight + 6), by(office_art::kWindowBottom + 6));
  // The rooms beyond lie in the dark; only the office has its lights on.
  dim(c, 0.72);
  Image dark = lit;
  Canvas d{dark};
  dim(d, 0.1);
  return {lit, dark};
}

// The challenge stickers: frame s holds sticker s at its own place on the cabinet's drawers.
std::vector<Image> stickers(const rt::SpriteInfo& s) {
  std::vector<Image> frames;
  for (int k = 0; k < s.frames; ++k) {
    Image img(s.width, s.height);
    Canvas c{img};
    Pen pen{img};
    int cols = 4, cw = s.width / cols, ch = s.height / 5;
    int cx = (k % cols) * cw + cw / 2, cy = (k / cols) * ch + ch / 2;
    int colour = rt::make_colour_hsv(k * 255.0 / 20, 170, 230);
    double r = std::min(cw, ch) * 0.4;
    if (k % 2 == 0) {
      pen.ellipse(cx, cy, r, r, hex(0x202020));
      pen.ellipse(cx, cy, r - 1.5, r - 1.5, colour);
    } else {
      for (int p = 0; p < 5; ++p) {
        double a0 = (-90 + p * 72) * rt::kPi / 180, a1 = a0 + 36 * rt::kPi / 180,
               a2 = a0 - 36 * rt::kPi / 180;
        c.triangle(cx, cy, cx + std::cos(a0) * r * 1.15, cy + std::sin(a0) * r * 1.15,
                   cx + std::cos(a1) * r * 0.5, cy + std::sin(a1) * r * 0.5, colour);
        c.triangle(cx, cy, cx + std::cos(a0) * r * 1.15, cy + std::sin(a0) * r * 1.15,
                   cx + std::cos(a2) * r * 0.5, cy + std::sin(a2) * r * 0.5, colour);
      }
    }
    std::string n = std::to_string(k + 1);
    c.text_centred(cx, cy - 5, n, hex(0x101010));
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
    Canvas{img}.each(0, 0, s.width - 1, s.height - 1, [&](int x, int y, uint32_t& p) {
      double d = std::hypot(x + 0.5 - cx, (y + 0.5 - cy) * 1.15);
      double t = std::clamp((d - inner) / (outer - inner), 0.0, 1.0);
      double a = floor_alpha + (0.96 - floor_alpha) * t * t * (3 - 2 * t);
      p = rgba(hex(0x000000), static_cast<int>(std::lround(a * 255)));
    });
    frames.push_back(img);
  }
  return frames;
}

// The raised monitor seen from the chair: a dark tablet with a wide bezel.
Image monitor_screen(const rt::SpriteInfo& s) {
  Image img(s.width, s.height, rgba(hex(0x1B1E20)));
  Canvas c{img};
  Pen pen{img};
  c.rim(0, 0, s.width - 1, s.height - 1, hex(0x3A3F42), hex(0x0A0B0C), 4);
  int b = 16;
  c.fill(b - 2, b - 2, s.width - b + 1, s.height - b + 1, hex(0x060707));
  for (int y = b; y < s.height - b; ++y) {
    int row = mix_colour(hex(0x0E1A16), hex(0x08100D), y / static_cast<double>(s.height));
    if (y % 3 == 0) row = scale_colour(row, 0.8);
    c.fill(b, y, s.width - b - 1, y, row);
  }
  c.text_centred(s.width / 2, s.height / 2 - 10, "CONNECTING...", hex(0x3A6A50), 2);
  pen.ellipse(s.width / 2.0, s.height - 8, 2.5, 2.5, kKeyGreen);
  return img;
}

Image monitor_reflection(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  for (int band = 0; band < 3; ++band) {
    int x0 = 80 + band * 210, w = 40 + band * 25;
    for (int y = 0; y < s.height; ++y)
      for (int i = 0; i < w; ++i) {
        double edge = std::sin((i + 0.5) / w * rt::kPi);
        c.over(x0 + i - y * 3 / 5, y, hex(0xFFFFFF), 0.18 * edge);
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
    Canvas c{img};
    Pen pen{img};
    int g = (f / 2) % 4;
    bool scared = f % 2 == 1;
    double cx = s.width / 2.0, cy = s.height * 0.55;
    pen.ellipse(cx, s.height + 40, 190, 130, hex(0x2A3A6A));  // shoulders in uniform
    pen.ellipse(cx, cy, 78, 96, hex(0xC8A088));               // face
    pen.ellipse(cx, cy - 70, 86, 40, hair[g]);                // hair
    pen.ellipse(cx, cy - 84, 92, 26, hex(0x1E2A4A));          // cap
    const int peak_x = static_cast<int>(cx - 96), peak_y = static_cast<int>(cy - 70);
    c.fill(peak_x, peak_y, peak_x + 191, peak_y + 9, hex(0x162038));
    double eye = scared ? 12 : 8;
    for (int sx : {-28, 28}) {
      pen.ellipse(cx + sx, cy - 8, eye, eye, hex(0xF0F0F0));
      pen.ellipse(cx + sx, cy - 7, eye / 2.2, eye / 2.2, hex(0x202020));
    }
    if (scared) {
      pen.ellipse(cx, cy + 44, 14, 18, hex(0x401818));
    } else {
      const int mouth_x = static_cast<int>(cx - 20), mouth_y = static_cast<int>(cy + 42);
      c.fill(mouth_x, mouth_y, mouth_x + 39, mouth_y + 3, hex(0x6A3A30));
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
    Canvas c{img};
    Pen pen{img};
    bool glasses = f % 2 == 1;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) {
        double best = 9;
        for (double ex : {s.width * 0.34, s.width * 0.66}) {
          double dx = (x - ex) / 92.0, dy = (y - s.height * 0.47) / 68.0;
          best = std::min(best, std::sqrt(dx * dx + dy * dy));
        }
        if (best < 1 && glasses) {
          c.put(x, y, hex(0x101418), 150 / 255.0);
        } else if (best < 1) {
          c.clear(x, y, x, y);  // the eye hole
        } else if (best < 1.12) {
          c.put(x, y, mix_colour(hex(0x7A5630), hex(0x2A1C10), (best - 1) / 0.12));  // the cut edge
        } else {
          c.put(x, y, scale_colour(hex(0x1A120C), 0.7 + hash01(x / 4, y / 4, 81) * 0.5));
        }
      }
    if (glasses) {
      for (double ex : {s.width * 0.34, s.width * 0.66})
        pen.trace(ex - 50, s.height * 0.47 - 30, ex - 20, s.height * 0.47 - 50, hex(0xFFFFFF), 0.35, 3);
    }
    frames.push_back(img);
  }
  return frames;
}

// Heat at the screen's edges.
Image vignette(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  double cx = s.width / 2.0, cy = s.height / 2.0;
  c.each(0, 0, s.width - 1, s.height - 1, [&](int x, int y, uint32_t& p) {
    double d = std::hypot((x - cx) / cx, (y - cy) / cy);
    // Drawn at three to two times its size as the heat rises, so the glow lies in its middle half.
    double t = std::clamp((d - 0.12) / 0.4, 0.0, 1.0);
    p = rgba(mix_colour(hex(0xFF9A30), hex(0xB01808), t), static_cast<int>(std::lround(255 * t * t)));
  });
  return img;
}

// The upper jaw: teeth along the bottom edge (mirrored for the lower jaw).
Image jaw(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  c.vgrad(0, 0, s.width - 1, s.height - 41, hex(0x120404), hex(0x4A0C10), 0.1, 91);
  c.vgrad(0, s.height - 40, s.width - 1, s.height - 27, hex(0x6A1418), hex(0x8A2028));
  for (int k = 0; k < 12; ++k) {
    double x0 = k * s.width / 12.0, x1 = x0 + s.width / 12.0, mid = (x0 + x1) / 2;
    double len = 52 + (k % 3) * 10;
    c.triangle(x0 + 2, s.height - 28, x1 - 2, s.height - 28, mid, s.height - 28 + len, hex(0xD8D0B8));
    c.triangle(mid, s.height - 28, x1 - 2, s.height - 28, mid, s.height - 28 + len, hex(0xA89E86));
  }
  return img;
}

// The augmented-reality mask's view: tinted glass, scan lines and corner brackets.
Image ar_overlay(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  for (int y = 0; y < s.height; ++y)
    c.fill(0, y, s.width - 1, y, hex(0x40E0FF), (y % 4 == 0 ? 40 : 14) / 255.0);
  for (int cx : {30, s.width - 30})
    for (int cy : {30, s.height - 30}) {
      int dx = cx < s.width / 2 ? 1 : -1, dy = cy < s.height / 2 ? 1 : -1;
      const int bx = std::min(cx, cx + dx * 60), by = std::min(cy, cy + dy * 40);
      c.fill(bx, cy, bx + 59, cy + 3, hex(0x80F0FF));
      c.fill(cx, by, cx + 3, by + 39, hex(0x80F0FF));
    }
  c.text(40, 40, "AR MODE", hex(0x80F0FF), 2);
  return img;
}

// The handheld of the platformer boss: a body with its screen cut out at (160, 36), 320x288.
Image handheld(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  Pen pen{img};
  c.fill(110, 0, s.width - 111, s.height - 1, hex(0x8A8478));
  c.rim(110, 0, s.width - 111, s.height - 1, hex(0xB0AA9C), hex(0x4A463E), 4);
  c.fill(146, 22, 493, 337, hex(0x3A3A44));
  c.clear(160, 36, 479, 323);
  c.text(150, 344, "NIGHTMARE BOY", hex(0x2A2A6A), 2);
  pen.ellipse(220, 520, 40, 40, hex(0x2A2A2A));
  c.fill(180, 508, 259, 531, hex(0x1A1A1A));
  c.fill(208, 480, 231, 559, hex(0x1A1A1A));
  pen.ellipse(430, 500, 22, 22, hex(0x8A2040));
  pen.ellipse(380, 530, 22, 22, hex(0x8A2040));
  return img;
}

Image mini_window(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  c.rim(0, 0, s.width - 1, s.height - 1, hex(0xB0AA9C), hex(0x4A463E), 3);
  return img;
}

// The rabbit mask glitch: a leering rabbit face over static.
Image rabbit(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  Pen pen{img};
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) c.put(x, y, scale_colour(hex(0x402A4A), hash01(x / 2, y, 101) * 0.8));
  double cx = s.width / 2.0, cy = s.height * 0.6;
  pen.ellipse(cx - 70, cy - 170, 30, 110, hex(0xC8C0D0));
  pen.ellipse(cx + 70, cy - 170, 30, 110, hex(0xC8C0D0));
  pen.ellipse(cx, cy, 150, 130, hex(0xD8D0E0));
  for (int sx : {-55, 55}) {
    pen.ellipse(cx + sx, cy - 25, 30, 38, hex(0x000000));
    pen.ellipse(cx + sx, cy - 25, 6, 6, hex(0xFFFFFF));
  }
  const int teeth_y = static_cast<int>(cy + 60);
  for (int k = -5; k <= 5; ++k) {
    const int tooth_x = static_cast<int>(cx + k * 14 - 6);
    c.fill(tooth_x, teeth_y, tooth_x + 11, teeth_y + 21, hex(0xF0F0E0));
  }
  const int lip_x = static_cast<int>(cx - 90), lip_y = static_cast<int>(cy + 56);
  c.fill(lip_x, lip_y, lip_x + 179, lip_y + 3, hex(0x300818));
  return img;
}

std::vector<Image> rabbit_lives(const rt::SpriteInfo& s) {
  std::vector<Image> frames;
  for (int f = 0; f < s.frames; ++f) {
    Image img(s.width, s.height);
    Canvas c{img};
    std::string t = std::to_string(f) + (f == 1 ? " FLIP LEFT" : " FLIPS LEFT");
    c.text_outlined((s.width - bf::text_width(t, 3)) / 2, (s.height - bf::text_height(3)) / 2, t,
                    hex(0xFF3050), hex(0x000000), 3);
    frames.push_back(img);
  }
  return frames;
}

// ---- the HUD ----

const int kPanel = hex(0xC0C0C0), kPanelLight = hex(0xFFFFFF), kPanelDark = hex(0x808080),
          kPanelBlack = hex(0x202020);

void raised(Canvas& c, int x, int y, int w, int h) {
  c.fill(x, y, x + w - 1, y + h - 1, kPanel);
  c.rim(x, y, x + w - 1, y + h - 1, kPanelLight, kPanelBlack);
  c.rim(x + 1, y + 1, x + w - 2, y + h - 2, hex(0xDFDFDF), kPanelDark);
}

void sunken(Canvas& c, int x, int y, int w, int h) {
  c.fill(x, y, x + w - 1, y + h - 1, hex(0x101010));
  c.rim(x, y, x + w - 1, y + h - 1, kPanelDark, kPanelLight);
}

// A lightning bolt, a gauge and a thermometer as the meters' labels.
void bolt(Canvas& c, int x, int y) {
  c.triangle(x + 7, y, x + 1, y + 7, x + 6, y + 7, hex(0xE8C020));
  c.triangle(x + 4, y + 6, x + 9, y + 6, x + 2, y + 13, hex(0xE8C020));
}
void gauge(Canvas& c, int x, int y) {
  Pen pen{c.img};
  pen.ellipse(x + 5, y + 7, 5, 5, hex(0x303030));
  pen.ellipse(x + 5, y + 7, 3.8, 3.8, hex(0xE8E8E0));
  pen.trace(x + 5, y + 7, x + 7.5, y + 4, hex(0xC02020), 1, 1.5);
}
void thermometer(Canvas& c, int x, int y) {
  Pen pen{c.img};
  c.fill(x + 4, y, x + 7, y + 9, hex(0x303030));
  c.fill(x + 5, y + 1, x + 6, y + 9, hex(0xE8E8E0));
  c.fill(x + 5, y + 5, x + 6, y + 9, hex(0xD02020));
  pen.ellipse(x + 6, y + 11, 3.5, 3.5, hex(0xD02020));
}

// The HUD's frame: a panel for the clock and the night, one for each meter along the bottom.
Image office_ui(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  // The clock panel ends before x 88, where the monitor's title line begins.
  raised(c, 28, 2, 59, 36);
  sunken(c, 31, 5, 53, 30);
  c.fill(32, 6, 82, 33, hex(0xD8D8D0));
  raised(c, 26, 338, 286, 18);
  raised(c, 488, 338, 148, 18);
  for (int x0 : {48, 183, 510}) sunken(c, x0, 343, 122, 8);
  bolt(c, 32, 340);
  gauge(c, 171, 340);
  thermometer(c, 494, 340);
  return img;
}

// The meter bars, 6 pixels a step: power, warm to hot, the overcharge and usage bar, and the cold bar.
std::vector<Image> meter(const rt::SpriteInfo& s) {
  const int colours[] = {hex(0x30D040), hex(0xE0D030), hex(0xF09030),
                         hex(0xE03A24), hex(0xF040A0), hex(0x40D8F0)};
  std::vector<Image> frames;
  for (int f = 0; f < s.frames; ++f) {
    Image img(s.width, s.height);
    Canvas c{img};
    const int bar = colours[f % 6];
    for (int x = 0; x < s.width; ++x) {
      bool gap = x % 6 == 5;
      for (int y = 0; y < s.height; ++y) {
        double shade = y == 0 ? 1.25 : y == s.height - 1 ? 0.7 : 1.0;
        c.put(x, y, scale_colour(bar, gap ? 0.45 : shade));
      }
    }
    frames.push_back(img);
  }
  return frames;
}

Image window_base(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  raised(c, 0, 0, s.width, s.height);
  return img;
}

Image box_mask(const rt::SpriteInfo& s) {
  return Image(s.width, s.height, rgba(hex(0x3A4A4F), 90));
}

Image pointer_mask(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Pen pen{img};
  pen.ellipse(s.width / 2.0, s.height / 2.0, s.width / 2.0, s.height / 2.0, hex(0xFFFFFF), 0.8);
  return img;
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sOfficeWallFront", one_picture([](const rt::SpriteInfo&) { return wall_front(); })},
      {"sOfficeWallLeft", one_picture([](const rt::SpriteInfo&) { return wall_side(true); })},
      {"sOfficeWallRight", one_picture([](const rt::SpriteInfo&) { return wall_side(false); })},
      {"sOfficeWallBack", one_picture([](const rt::SpriteInfo&) { return wall_back(); })},
      {"sOfficeBackground", backdrop},
      {"sCabinetStickers", stickers},
      {"sOfficeBox", one_picture(box_mask)},
      {"s3DMouse", one_picture(pointer_mask)},
      {"sFlashlight", flashlight},
      {"sMonitorScreen", one_picture(monitor_screen)},
      {"sMonitorReflection", one_picture(monitor_reflection)},
      {"sGuardReflection", guard_reflection},
      {"sMask", mask},
      {"sBurningVignette", one_picture(vignette)},
      {"sGrumwaldJaw", one_picture(jaw)},
      {"sMarriOverlay", one_picture(ar_overlay)},
      {"sNightmareGameBorder", one_picture(handheld)},
      {"sNightmareMinigameMiniWindow", one_picture(mini_window)},
      {"sVexhop", one_picture(rabbit)},
      {"sVexhopLives", rabbit_lives},
      {"sOfficeUI", one_picture(office_ui)},
      {"sMeter", meter},
      {"sWindowBase", one_picture(window_base)},
  };
  return m;
}

}  // namespace

std::vector<Image> make_office_art(const rt::SpriteInfo& sprite) {
  return paint_from(makers(), sprite);
}

void register_office_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
