// Placeholder parking lot: a night sky with stars over the dark building, one lamp post whose cone of
// light falls on the asphalt and its painted bays, and the guard's car parked under it.
#include "run/art/parking_lot_art.h"

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

constexpr int kHorizon = 200;  // where the building meets the lot

void parking_lot(Canvas& c) {
  const int w = c.img.w, h = c.img.h;
  c.vgrad(0, 0, w, kHorizon, hex(0x0A0E24), hex(0x283058), 0.02, 7);
  for (int i = 0; i < 60; ++i) {
    const int x = static_cast<int>(hash01(i, 3, 1) * w),
              y = static_cast<int>(hash01(i, 5, 2) * (kHorizon - 80));
    c.fill(x, y, x + 2, y + 2, hex(0xE8E8F0), 0.4 + 0.6 * hash01(i, 9, 3));
  }
  // The building: a long dark block with a few lit windows and its sign.
  c.fill(60, 96, 580, kHorizon, hex(0x181828));
  for (int i = 0; i < 8; ++i) {
    const int x = 90 + i * 62;
    c.fill(x, 130, x + 30, 156, i % 3 == 1 ? hex(0xD8C060) : hex(0x30304A));
  }
  c.fill(250, 70, 390, 96, hex(0x401828));
  c.rect(250, 70, 390, 96, hex(0xC04860));
  // The lot: asphalt, the painted bays and the lamp's pool of light.
  c.vgrad(0, kHorizon, w, h, hex(0x30303A), hex(0x1A1A20), 0.05, 11);
  for (int i = 0; i <= 8; ++i) {
    const double top = 40 + i * 70, bottom = -120 + i * 110;
    c.line(top, kHorizon + 20, bottom, h, hex(0xC8C8B0), 3, 0.7);
  }
  Pen p{c.img};
  p.ellipse(470, 318, 150, 34, hex(0xE8D890), 0.18);
  c.triangle(470, 70, 330, 330, 610, 330, hex(0xF0E0A0), 0.08);
  // The lamp post and its head.
  c.fill(466, 70, 474, 330, hex(0x505060));
  c.fill(452, 62, 488, 74, hex(0x606070));
  p.disc(470, 76, 8, hex(0xFFF4C0));
  // The car, parked in the light: body, cabin, windows and wheels.
  p.box(380, 262, 590, 316, 16, hex(0x8A2A2A));
  p.box(420, 230, 550, 272, 14, hex(0x7A2424));
  c.fill(432, 240, 480, 264, hex(0x6A90B0));
  c.fill(488, 240, 538, 264, hex(0x6A90B0));
  p.disc(425, 318, 20, hex(0x101014));
  p.disc(548, 318, 20, hex(0x101014));
  p.disc(425, 318, 8, hex(0x808088));
  p.disc(548, 318, 8, hex(0x808088));
}

}  // namespace

void register_parking_lot_art() {
  use_as_generated_art({
      {"sParkingLotBG",
       [](const rt::SpriteInfo& info) { return paint_frames(info, [](Canvas& c, int) { parking_lot(c); }); }},
  });
}

}  // namespace game
