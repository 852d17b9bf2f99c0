// Placeholder pictures of the salvage boss's threats, painted with the raster kit: his scrap-metal head
// with a face that burns redder phase by phase and two pictures of static for each; the cable that
// hangs into the office with its clamp, in four sways, pulled taut and sparking as it is shot away; and
// a tangle strand, a cable ending in a clamp.
#include "bosses/salvage/art/threats_art.h"

#include <cmath>

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

constexpr int kPhases = 5, kHeadPictures = 3;
constexpr int kWirePictures = 6, kWireWidth = 32;

const int kCable = hex(0x2A2A2E), kCableLight = hex(0x6A6A74), kClamp = hex(0xA8B0B8), kEye = hex(0xFF2818);

// A clamp head at (cx, cy) opening toward angle deg: a dark body, two steel jaws and a red eye.
void paint_clamp(Canvas& c, double cx, double cy, double deg, double r) {
  const double a = deg * M_PI / 180, ux = std::cos(a), uy = -std::sin(a), vx = -uy, vy = ux;
  c.disc(cx, cy, r + 2, hex(0x101010));
  c.disc(cx, cy, r, hex(0x5A2820));
  for (int s : {-1, 1}) {
    const double bx = cx + vx * s * r * 0.7, by = cy + vy * s * r * 0.7;
    c.poly({{bx, by},
            {bx + ux * r * 1.9 + vx * s * r * 0.2, by + uy * r * 1.9 + vy * s * r * 0.2},
            {cx + ux * r * 1.2, cy + uy * r * 1.2}},
           kClamp);
  }
  c.disc(cx - ux * r * 0.2, cy - uy * r * 0.2, r * 0.35, kEye);
}

// ---- the head ----

void paint_head(Canvas& c, int phase) {
  const double cx = 80, cy = 84;
  // Loose wires behind the head, more with each phase.
  for (int i = 0; i < 2 + phase * 2; ++i) {
    const double a = (200 + 140 * hash01(i, phase, 3)) * M_PI / 180;
    c.line(cx, cy, cx + std::cos(a) * 78, cy - std::sin(a) * 70, i % 2 ? kCable : hex(0xB89028), 3);
  }
  // A dented metal skull of bolted plates.
  c.ellipse(cx, cy, 58, 64, hex(0x101010));
  c.ellipse(cx, cy, 55, 61, hex(0x7C8078));
  c.ellipse(cx - 14, cy - 22, 26, 22, hex(0x989C92));
  for (int b = 0; b < 6; ++b) {
    const double a = b * 60 * M_PI / 180;
    c.disc(cx + std::cos(a) * 46, cy + std::sin(a) * 52, 3, hex(0x3A3C38));
  }
  // The jaw, hanging open wider phase by phase.
  const double jaw = 10 + phase * 3;
  c.rect(static_cast<int>(cx - 30), static_cast<int>(cy + 26), static_cast<int>(cx + 30),
         static_cast<int>(cy + 26 + jaw), hex(0x101010));
  for (int t = 0; t < 6; ++t) {
    const int tx = static_cast<int>(cx - 28 + t * 10);
    c.rect(tx, static_cast<int>(cy + 26), tx + 6, static_cast<int>(cy + 32), hex(0xE8E0C8));
    c.rect(tx, static_cast<int>(cy + 20 + jaw), tx + 6, static_cast<int>(cy + 26 + jaw), hex(0xE8E0C8));
  }
  // Eye sockets and eyes, dim at first, burning red by the last phase.
  const int eye = mix_colour(hex(0xC0C0A0), kEye, (phase - 1) / 4.0);
  for (int s : {-1, 1}) {
    c.ellipse(cx + 22 * s, cy - 6, 15, 12, hex(0x101010));
    c.disc(cx + 22 * s, cy - 6, 4 + phase, eye);
    c.disc(cx + 22 * s - 2, cy - 8, 2, hex(0xFFFFFF));
  }
  if (phase >= 3) c.line(cx - 40, cy - 44, cx + 6, cy + 10, hex(0x202020), 3);  // a crack
  if (phase >= 4) c.line(cx + 48, cy - 20, cx + 20, cy + 24, hex(0x202020), 2);
  if (phase >= 5)
    for (int s = 0; s < 4; ++s) c.disc(cx - 30 + 20 * s, cy - 52 + 8 * (s % 2), 3, hex(0xFFF0A0));
}

// Static over the face: grey snow and torn bands, on the face's own outline.
void paint_static(Canvas& c, int seed) {
  for (int y = 0; y < c.img.h; ++y) {
    const bool band = hash01(y / 6, seed, 11) < 0.35;
    for (int x = 0; x < c.img.w; ++x) {
      if (rt::gfx::pixel_alpha(c.img.at(x, y)) == 0) continue;
      const int v = static_cast<int>(255 * hash01(x, y, seed));
      const int grey = v | (v << 8) | (v << 16);
      c.over(x, y, grey, band ? 0.9 : 0.55);
    }
  }
}

std::vector<Image> head_pictures(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int frame) {
    const int phase = frame / kHeadPictures % kPhases + 1, kind = frame % kHeadPictures;
    paint_head(c, phase);
    if (kind > 0) paint_static(c, kind * 31 + phase);
  });
}

// ---- the wire hanging into the office ----

// One picture of the sheet, 32 wide: the cable from the top down to its clamp 16 px above the bottom,
// bent by sway; taut and highlighted while held, sparking while shot away.
void paint_office_wire(Canvas& c, int picture) {
  const double x0 = picture * kWireWidth, mid = x0 + kWireWidth / 2.0, h = c.img.h;
  const double end = h - 16;
  const double sway = picture < 4 ? std::sin(picture * M_PI / 2) * 5 : 0;
  const bool held = picture == 4, shot = picture == 5;
  double px = mid, py = 0;
  for (int k = 1; k <= 24; ++k) {
    const double t = k / 24.0, y = t * (end - 10);
    const double x = mid + sway * std::sin(t * M_PI);
    c.line(px, py, x, y, kCable, held ? 5 : 6);
    c.line(px - 1, py, x - 1, y, held ? hex(0xF8E030) : kCableLight, 1);
    px = x;
    py = y;
  }
  paint_clamp(c, px, end, -90, 7);
  if (shot)
    for (int k = 0; k < 6; ++k) {
      const double a = k * 60 * M_PI / 180;
      c.line(px, end, px + std::cos(a) * 12, end + std::sin(a) * 10, hex(0xFFF4A0), 1);
    }
}

std::vector<Image> office_wire_picture(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int) {
    for (int p = 0; p < kWirePictures; ++p) paint_office_wire(c, p);
  });
}

// ---- a tangle strand ----

std::vector<Image> strand_picture(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int) {
    const double w = c.img.w, cy = c.img.h / 2.0;
    double px = 0, py = cy;
    for (int k = 1; k <= 32; ++k) {
      const double x = (w - 30) * k / 32.0, y = cy + std::sin(k * 0.9) * 4;
      c.line(px, py, x, y, kCable, 7);
      c.line(px, py - 2, x, y - 2, kCableLight, 1);
      px = x;
      py = y;
    }
    paint_clamp(c, w - 22, py, 0, 9);
  });
}

}  // namespace

void register_salvage_threats_art() {
  use_as_generated_art({{"sBossSalvage_Head", head_pictures},
                        {"sBossSalvage_OfficeWire", office_wire_picture},
                        {"sBossSalvage_Strand", strand_picture}});
}

}  // namespace game
