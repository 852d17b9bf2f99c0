// The salvage boss fight's placeholder pictures, painted with the raster kit: the boss on each camera in
// his five phase states, the sparking breakers he siphons from, and his HP bar.
#include "bosses/salvage/art/salvage_art.h"

#include <cmath>
#include <string>

#include "foundation/animatronic_ids.h"
#include "roster/art/roster_figures.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

constexpr int kPhases = 5, kBoss = 40;
constexpr int kBreakerCams[] = {3, 6, 7, 8};

// Where he stands in each camera's picture: the middle of his feet, and his height (nearer is taller,
// as his drawing depth on that camera says).
struct Stance {
  int cx, feet, height;
};
constexpr Stance kStances[8] = {{200, 286, 220}, {150, 270, 170}, {260, 296, 260}, {220, 250, 110},
                                {180, 260, 150}, {120, 290, 230}, {280, 284, 220}, {200, 298, 270}};

// Loose wires hanging from the frame, more and redder with each phase, and the sparks where they end.
void paint_damage(Canvas& c, const ArtBox& b, int phase, int seed) {
  const int w = b.x1 - b.x0, h = b.y1 - b.y0;
  const int wires = (phase - 1) * 3;
  for (int i = 0; i < wires; ++i) {
    const double fx = b.x0 + w * (0.15 + 0.7 * hash01(i, phase, seed));
    const double fy = b.y0 + h * (0.25 + 0.3 * hash01(phase, i, seed + 1));
    const double tx = fx + (hash01(i, i, seed + 2) - 0.5) * w * 0.6,
                 ty = fy + h * (0.2 + 0.3 * hash01(i, 3, seed));
    const int colour = i % 2 ? hex(0x202020) : mix_colour(hex(0xC0A020), hex(0xD02010), phase / 5.0);
    c.line(fx, fy, tx, ty, colour, phase >= 4 ? 3 : 2);
    if (phase >= 3) c.disc(tx, ty, 3, hex(0xFFF0A0));
  }
  // The eyes: dim at first, burning red by the last phase.
  const int eye = mix_colour(hex(0xA0A0A0), hex(0xFF2010), (phase - 1) / 4.0);
  const double ey = b.y0 + h * 0.13, ex = (b.x0 + b.x1) / 2.0, gap = w * 0.12;
  c.disc(ex - gap, ey, std::max(2.0, w * 0.04), eye);
  c.disc(ex + gap, ey, std::max(2.0, w * 0.04), eye);
  if (phase >= 4)  // a crack across the face
    c.line(ex - gap * 2, ey - h * 0.06, ex + gap, ey + h * 0.08, hex(0x101010), 2);
}

void paint_boss(Canvas& c, int cam, int phase) {
  const Stance& s = kStances[cam - 1];
  const int width = s.height * 11 / 20;
  const ArtBox box{s.cx - width / 2, s.feet - s.height, s.cx + width / 2, s.feet};
  paint_roster_figure(c.img, box, anim::Salvage, "CAM " + std::to_string(cam));
  paint_damage(c, box, phase, cam * 7);
  c.text_outlined(6, 284, "PHASE " + std::to_string(phase), hex(0x60FF40), hex(0x101010));
}

// A breaker box on the wall with its cover torn off, cables running into it and sparks at its switches,
// on the side of the picture away from where he stands.
void paint_breaker(Canvas& c, int cam) {
  const int cx = kStances[cam - 1].cx < 200 ? 290 : 110;
  const int x0 = cx - 70, y0 = 60, x1 = cx + 70, y1 = 230;
  c.rect(x0, y0, x1, y1, hex(0x707878));
  c.bevel(x0, y0, x1, y1, true);
  c.rect(x0 + 12, y0 + 30, x1 - 12, y1 - 14, hex(0x202428));
  for (int i = 0; i < 6; ++i) {
    const int sx = x0 + 22 + i * 20;
    c.rect(sx, y0 + 50, sx + 10, y0 + 90, hex(0x505050));
    c.rect(sx + 2, y0 + (i % 2 ? 54 : 74), sx + 8, y0 + (i % 2 ? 66 : 86), hex(0xE0E0E0));
  }
  const double bx = cx;
  c.poly(
      {{bx, 165.0}, {bx - 14, 195.0}, {bx - 2, 195.0}, {bx - 10, 222.0}, {bx + 14, 186.0}, {bx + 2, 186.0}},
      hex(0xF8E030));
  for (int i = 0; i < 3; ++i) c.line(x0 + 40 + 30 * i, y1, x0 + 20 + 45 * i, 300, hex(0x181818), 5);
  for (int i = 0; i < 8; ++i) {
    const double a = i * 45.0 * M_PI / 180;
    c.line(bx, 130, bx + std::cos(a) * 34, 130 + std::sin(a) * 26, hex(0xFFF4B0), 2);
  }
  c.disc(bx, 130, 9, hex(0xFFFFFF));
  c.text_outlined_centred(cx, y0 + 10, "BREAKER", hex(0xF8E030), 2);
  c.text_outlined(6, 284, "SIPHON - CAM " + std::to_string(cam), hex(0xFF4030), hex(0x101010));
}

std::vector<Image> camera_pictures(const rt::SpriteInfo& info) {
  return paint_frames(info, [](Canvas& c, int frame) {
    if (frame < kBoss) {
      paint_boss(c, frame / kPhases + 1, frame % kPhases + 1);
    } else if (frame - kBoss < 4) {
      paint_breaker(c, kBreakerCams[frame - kBoss]);
    }
  });
}

// The bar's frame with the boss's name over a light slot, which his black (or flashing red) segments fill.
std::vector<Image> hp_bar(const rt::SpriteInfo& info) {
  return paint_frames(info, [](Canvas& c, int) {
    const int w = c.img.w - 1, h = c.img.h - 1;
    c.rect(0, 0, w, h, hex(0x1C2418));
    c.outline(0, 0, w, h, hex(0x60D030));
    c.text_outlined(8, 5, "SALVAGE", hex(0x70E040), hex(0x000000));
    c.rect(7, 22, 202, 29, hex(0xD8D8C8));
    for (int b = 1; b < 5; ++b) c.rect(7 + 39 * b, 22, 7 + 39 * b, 29, hex(0x1C2418));
  });
}

}  // namespace

void register_salvage_art() {
  use_as_generated_art({{"sCameras_Salvage", camera_pictures}, {"sBossSalvage_HPBar", hp_bar}});
}

}  // namespace game
