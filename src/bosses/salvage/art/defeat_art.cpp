// Placeholder pictures of the salvage boss's defeat, his summon banner and his item grab, painted with
// the raster kit. The boss is a scrap-metal animatronic: bolted grey plates, loose yellow wires, red eyes.
#include "bosses/salvage/art/defeat_art.h"

#include <algorithm>
#include <cmath>

#include "bosses/salvage/salvage_scene_tables.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

const int kInk = hex(0x101010), kMetal = hex(0x7C8078), kMetalLight = hex(0xA4A89C),
          kMetalDark = hex(0x4A4E48), kRust = hex(0x8A4A2A), kWire = hex(0xC89A28), kEye = hex(0xFF2818),
          kEyeGlow = hex(0xFFC040);

double rad(double deg) {
  return deg * M_PI / 180;
}

// A bolted metal plate: an outlined ellipse with a lighter dent and bolts round its rim.
void plate(Canvas& c, double cx, double cy, double rx, double ry, int bolts, int seed) {
  c.ellipse(cx, cy, rx + 3, ry + 3, kInk);
  c.ellipse(cx, cy, rx, ry, kMetal);
  c.ellipse(cx - rx * 0.25, cy - ry * 0.3, rx * 0.45, ry * 0.35, kMetalLight);
  for (int b = 0; b < bolts; ++b) {
    const double a = rad(360.0 * b / bolts + 20 * hash01(b, seed, 1));
    c.disc(cx + std::cos(a) * rx * 0.82, cy + std::sin(a) * ry * 0.82, std::max(2.0, rx / 22), kMetalDark);
  }
  c.ellipse(cx + rx * 0.3, cy + ry * 0.35, rx * 0.18, ry * 0.1, kRust);
}

// Loose wires hanging from a point, bent by the seed.
void wires(Canvas& c, double x, double y, int count, double length, double width, int seed) {
  for (int i = 0; i < count; ++i) {
    const double a = rad(200 + 140 * hash01(i, seed, 7));
    const double ex = x + std::cos(a) * length, ey = y - std::sin(a) * length * 0.8;
    const double mx = (x + ex) / 2 + (hash01(i, seed, 9) - 0.5) * length * 0.4, my = (y + ey) / 2;
    const int colour = i % 2 ? kInk : kWire;
    c.line(x, y, mx, my, colour, width);
    c.line(mx, my, ex, ey, colour, width);
  }
}

// ---- the window: body, head, fist, broken glass ----

// The torso with its shoulders at y 100 and the neck at (160, 90); the right arm by pose.
void paint_body(Canvas& c, int frame) {
  wires(c, 160, 110, 6, 110, 3, frame + 1);
  c.poly({{52, 96}, {268, 96}, {236, 255}, {84, 255}}, kInk);
  c.poly({{58, 102}, {262, 102}, {230, 255}, {90, 255}}, kMetal);
  c.poly({{100, 120}, {220, 120}, {206, 200}, {114, 200}}, kMetalLight);
  c.line(160, 120, 160, 200, kMetalDark, 3);
  c.rect(148, 70, 172, 102, kMetalDark);
  for (int b = 0; b < 4; ++b) c.disc(110 + 33 * b, 230, 4, kMetalDark);
  c.ellipse(200, 236, 16, 8, kRust);
  // The left arm hangs; the right one by pose: thrust at the glass, hanging, raised with the creak.
  c.line(62, 112, 34, 240, kInk, 24);
  c.line(62, 112, 34, 240, kMetal, 18);
  const double hx[] = {200, 286, 300}, hy[] = {150, 240, 18};
  c.line(258, 112, hx[frame], hy[frame], kInk, 24);
  c.line(258, 112, hx[frame], hy[frame], kMetal, 18);
  c.disc(hx[frame], hy[frame], 14, kMetalDark);
}

// The head: a dented skull of plates; the eyes and the jaw open a little more frame by frame, the last
// two frames grinning and laughing.
void paint_head(Canvas& c, int frame) {
  const double cx = 96, cy = 96;
  wires(c, cx, cy - 10, 5, 84, 3, frame + 20);
  plate(c, cx, cy, 60, 64, 7, frame);
  const double jaw = frame >= 7 ? 24 + 10 * (frame - 7) : 6 + 2 * frame;
  c.rect(static_cast<int>(cx - 32), static_cast<int>(cy + 28), static_cast<int>(cx + 32),
         static_cast<int>(cy + 28 + jaw), kInk);
  for (int t = 0; t < 6; ++t) {
    const int tx = static_cast<int>(cx - 30 + t * 11);
    c.rect(tx, static_cast<int>(cy + 28), tx + 7, static_cast<int>(cy + 36), hex(0xE8E0C8));
    c.rect(tx, static_cast<int>(cy + 20 + jaw), tx + 7, static_cast<int>(cy + 28 + jaw), hex(0xE8E0C8));
  }
  const double narrow = frame == 8 ? 0.45 : 1;
  for (int s : {-1, 1}) {
    c.ellipse(cx + 24 * s, cy - 8, 15, 13 * narrow, kInk);
    c.ellipse(cx + 24 * s, cy - 8, 7, 7 * narrow, kEye);
    c.disc(cx + 24 * s - 2, cy - 10, 2, kEyeGlow);
  }
  c.line(cx - 44, cy - 30 - (frame >= 7 ? 6 : 0), cx - 10, cy - 24, kInk, 5);
  c.line(cx + 44, cy - 30 - (frame >= 7 ? 6 : 0), cx + 10, cy - 24, kInk, 5);
}

// A clenched metal fist, knuckles up, bolts on the back of the hand.
void paint_fist(Canvas& c) {
  c.ellipse(64, 70, 46, 40, kInk);
  c.ellipse(64, 70, 42, 36, kMetal);
  for (int k = 0; k < 4; ++k) {
    c.disc(32 + 21 * k, 42, 13, kInk);
    c.disc(32 + 21 * k, 42, 10, kMetalLight);
  }
  c.ellipse(30, 84, 16, 12, kMetalDark);  // the thumb
  c.disc(64, 80, 4, kMetalDark);
  c.disc(84, 78, 4, kMetalDark);
  c.line(90, 104, 120, 124, kWire, 3);
  c.line(72, 106, 96, 126, kInk, 3);
}

// Cracks running out from a hole, a few shards and light catching the edges.
void paint_glass(Canvas& c) {
  const double cx = 112, cy = 88;
  for (int i = 0; i < 14; ++i) {
    const double a = rad(i * 360.0 / 14 + 12 * hash01(i, 3, 5));
    const double r1 = 20 + 10 * hash01(i, 4, 5), r2 = 60 + 40 * hash01(i, 5, 5);
    const double kx = cx + std::cos(a + 0.15) * r1 * 2, ky = cy + std::sin(a + 0.15) * r1 * 2 * 0.8;
    c.line(cx + std::cos(a) * r1, cy + std::sin(a) * r1 * 0.8, kx, ky, hex(0xF0F8FF), 2, 0.85);
    c.line(kx, ky, cx + std::cos(a) * r2, cy + std::sin(a) * r2 * 0.8, hex(0xDDEEFF), 1, 0.75);
  }
  for (int ring = 1; ring <= 2; ++ring) c.ring(cx, cy, 28.0 * ring + 8, 1.5, hex(0xE8F4FF), 0.5);
  std::vector<std::array<double, 2>> hole;
  for (int i = 0; i < 12; ++i) {
    const double a = rad(i * 30), r = 18 + 10 * hash01(i, 9, 2);
    hole.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r * 0.85});
  }
  c.poly(hole, hex(0x0A0C10), 0.9);
  for (int s = 0; s < 5; ++s) {
    const double sx = 30 + 160 * hash01(s, 1, 8), sy = 20 + 130 * hash01(s, 2, 8);
    c.triangle(sx, sy, sx + 12, sy + 4, sx + 4, sy + 14, hex(0xF4FAFF), 0.7);
  }
}

// ---- the close-up: body (frames 0 to 5) and head (frame 6), faces and overlays ----

constexpr double kFaceX = 240, kFaceY = 200;

void paint_closeup(Canvas& c, int frame) {
  if (frame < 6) {  // the shoulders below the head
    wires(c, 240, 300, 10, 200, 5, 40 + frame);
    c.poly({{20, 330}, {460, 330}, {480, 420}, {0, 420}}, kInk);
    c.poly({{28, 336}, {452, 336}, {472, 420}, {8, 420}}, kMetal);
    c.poly({{120, 350}, {360, 350}, {340, 420}, {140, 420}}, kMetalLight);
    for (int b = 0; b < 6; ++b) c.disc(60 + 72 * b, 352, 6, kMetalDark);
    c.rect(200, 290, 280, 340, kMetalDark);
    return;
  }
  wires(c, kFaceX, kFaceY - 60, 9, 220, 5, 77);
  plate(c, kFaceX, kFaceY, 170, 180, 10, 6);
  plate(c, kFaceX - 168, kFaceY + 10, 26, 44, 4, 7);  // the ear plates
  plate(c, kFaceX + 168, kFaceY + 10, 26, 44, 4, 8);
  c.ellipse(kFaceX, kFaceY + 40, 120, 100, kMetalDark, 0.35);
}

// One face: eyes and mouth by expression. 0 calm, 1 grin, 2 laugh, 3 snarl, 4 smug, 5 furious,
// 6 cackling with the eyes shut, 7 wide-eyed and manic.
void paint_face(Canvas& c, int face) {
  const double ex = 62, ey = kFaceY - 30;
  for (int s : {-1, 1}) {
    const double x = kFaceX + ex * s;
    const bool shut = face == 6, narrow = face == 4 && s == 1, wide = face == 7;
    if (shut) {
      c.line(x - 26, ey, x, ey - 14, kInk, 8);
      c.line(x, ey - 14, x + 26, ey, kInk, 8);
      continue;
    }
    const double r = wide ? 40 : 32, ry = narrow ? 10 : r;
    c.ellipse(x, ey, r, ry, kInk);
    c.ellipse(x, ey, r * 0.45, ry * 0.45, kEye);
    c.disc(x - 4, ey - 4, wide ? 6 : 4, kEyeGlow);
    if (face == 3 || face == 5) c.line(x - 40 * s, ey - 50, x + 14 * s, ey - 30, kInk, 10);  // brows down
  }
  const double my = kFaceY + 80;
  const double open[] = {10, 22, 70, 30, 16, 44, 90, 56};
  const double width[] = {90, 130, 120, 110, 100, 120, 140, 130};
  const double h = open[face], w = width[face];
  c.ellipse(kFaceX, my + h / 2, w / 2 + 6, h / 2 + 6, kInk);
  c.ellipse(kFaceX, my + h / 2, w / 2, h / 2, hex(0x3A0808));
  for (int t = 0; t < 7; ++t) {
    const double tx = kFaceX - w / 2 + 8 + t * (w - 16) / 6;
    c.rect(static_cast<int>(tx - 6), static_cast<int>(my - 2), static_cast<int>(tx + 6),
           static_cast<int>(my + 10), hex(0xECE4CC));
    if (h > 20)
      c.rect(static_cast<int>(tx - 6), static_cast<int>(my + h - 10), static_cast<int>(tx + 6),
             static_cast<int>(my + h + 2), hex(0xECE4CC));
  }
  if (face == 4) c.line(kFaceX + w / 2, my, kFaceX + w / 2 + 24, my - 18, kInk, 6);  // the smirk
}

// The overlays over the face: 0 soot and a sheen, 1 sweat and strain lines, 2 cracks and burning eyes.
void paint_overlay(Canvas& c, int overlay) {
  c.ellipse(kFaceX - 70, kFaceY - 110, 50, 18, hex(0xFFFFFF), 0.25);
  for (int s = 0; s < 8; ++s)
    c.disc(kFaceX - 120 + 240 * hash01(s, 1, 3), kFaceY - 60 + 200 * hash01(s, 2, 3), 6 + 8 * hash01(s, 3, 3),
           hex(0x202020), 0.3);
  if (overlay >= 1) {
    for (int s : {-1, 1}) {
      c.line(kFaceX + 130 * s, kFaceY - 120, kFaceX + 150 * s, kFaceY - 90, kInk, 4);
      c.line(kFaceX + 110 * s, kFaceY - 130, kFaceX + 124 * s, kFaceY - 100, kInk, 4);
    }
    c.ellipse(kFaceX + 140, kFaceY - 20, 8, 14, hex(0x9AD0FF), 0.85);
  }
  if (overlay >= 2) {
    c.line(kFaceX - 40, kFaceY - 170, kFaceX - 10, kFaceY - 90, kInk, 5);
    c.line(kFaceX - 10, kFaceY - 90, kFaceX - 40, kFaceY - 40, kInk, 4);
    c.line(kFaceX + 90, kFaceY + 20, kFaceX + 150, kFaceY + 70, kInk, 4);
    for (int s : {-1, 1}) c.ring(kFaceX + 62 * s, kFaceY - 30, 44, 6, hex(0xFF6020), 0.9);
  }
}

// ---- the summon banner ----

struct Screen {
  int x0, y0, x1, y1;
};
// The screen around the face at (fx, fy) (a 48x48 face, its top-left there).
Screen screen_of(const salvage::BannerPoint& p) {
  const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
  return {x - 8, y - 6, x + 56, y + 54};
}

void paint_tv_frame(Canvas& c, int frame) {
  const int n = frame % 5 + 1, kind = frame / 5;
  const std::vector<salvage::BannerPoint>& layout = salvage::banner_layout(n);
  for (size_t i = 0; i < layout.size(); ++i) {
    const Screen s = screen_of(layout[i]);
    if (kind == 0) {  // the sets, their knobs and antennas
      c.line((s.x0 + s.x1) / 2.0, s.y0 - 8, s.x0 + 6, s.y0 - 26, kInk, 3);
      c.line((s.x0 + s.x1) / 2.0, s.y0 - 8, s.x1 - 6, s.y0 - 24, kInk, 3);
      c.rect(s.x0 - 10, s.y0 - 10, s.x1 + 22, s.y1 + 10, kInk);
      c.vgrad(s.x0 - 8, s.y0 - 8, s.x1 + 20, s.y1 + 8, hex(0x8A6A48), hex(0x5A4028), 0.15,
              static_cast<int>(i) + 1);
      c.rect(s.x0 - 2, s.y0 - 2, s.x1 + 2, s.y1 + 2, hex(0x202020));
      c.disc(s.x1 + 12, s.y0 + 10, 5, kMetalLight);
      c.disc(s.x1 + 12, s.y0 + 28, 5, kMetalLight);
      c.rect(s.x1 + 8, s.y1 - 12, s.x1 + 16, s.y1 - 4, kEye);
    } else if (kind == 1) {  // the cables they hang from
      const double x = (s.x0 + s.x1) / 2.0 + 6;
      c.line(x, 0, x, std::max(0, s.y0 - 10), kInk, 4);
      c.line(x - 1, 0, x - 1, std::max(0, s.y0 - 10), kWire, 1);
    } else {  // the screen shapes: where tape, faces and static show
      c.rect(s.x0, s.y0, s.x1, s.y1, hex(0x18242C));
    }
  }
}

// Yellow and black tape whose stripes repeat every 37.8 px, so that scrolled 189 px at a fifth of its
// scale the pattern meets itself.
void paint_tape(Canvas& c) {
  constexpr double kPeriod = 189.0 / 5;
  c.each(0, 0, c.img.w - 1, c.img.h - 1, [&](int x, int y, uint32_t& p) {
    const bool black = std::fmod(x + y, kPeriod) < kPeriod / 2;
    p = px(black ? kInk : hex(0xF4C818));
  });
  c.rect(0, 0, c.img.w - 1, 1, hex(0x8A7010));
  c.rect(0, c.img.h - 2, c.img.w - 1, c.img.h - 1, hex(0x8A7010));
}

// ---- the item grab ----

void paint_claw(Canvas& c) {
  const double end = c.img.w - 40;
  for (int k = 0; k < 36; ++k) {
    const double x0 = end * k / 36, x1 = end * (k + 1) / 36;
    const double y0 = 12 + std::sin(k * 0.8) * 2, y1 = 12 + std::sin((k + 1) * 0.8) * 2;
    c.line(x0, y0, x1, y1, hex(0x2A2A2E), 7);
    c.line(x0, y0 - 2, x1, y1 - 2, hex(0x6A6A74), 1);
  }
  c.disc(end + 6, 14, 12, kInk);
  c.disc(end + 6, 14, 9, hex(0x5A2820));
  for (int s : {-1, 1})
    c.poly({{end + 10, 14.0 + 6 * s}, {end + 38, 14.0 + 16 * s}, {end + 24, 14}}, hex(0xA8B0B8));
  c.disc(end + 4, 14, 4, kEye);
}

// Loops of wire wound round a carried item, from the cable above it down its sides.
void paint_coil(Canvas& c) {
  c.line(16, 0, 16, 5, hex(0x2A2A2E), 3);
  for (int k = 0; k < 3; ++k) {
    const double y = 6 + 9 * k;
    c.line(1, y + 4, 31, y, hex(0x2A2A2E), 3);
    c.line(1, y + 3, 31, y - 1, hex(0xA8B0B8), 1);
  }
}

// ---- the leftover fists: idle and punching ----

void paint_fists(Canvas& c, int frame) {
  const double s = frame == 1 ? 1.15 : 1;
  c.ellipse(48, 52, 30 * s, 26 * s, kInk);
  c.ellipse(48, 52, 27 * s, 23 * s, kMetal);
  for (int k = 0; k < 4; ++k) c.disc(48 - 21 * s + 14 * s * k, 34, 8 * s, kMetalLight);
  if (frame == 1)
    for (int l = 0; l < 3; ++l) c.line(6, 30 + 18 * l, 16, 30 + 18 * l, hex(0xFFFFFF), 2, 0.8);
}

std::vector<Image> cutscene_body(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) { paint_body(c, f); });
}
std::vector<Image> cutscene_head(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) { paint_head(c, f); });
}
std::vector<Image> closeup(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) { paint_closeup(c, f); });
}
std::vector<Image> faces(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    if (f < 8)
      paint_face(c, f);
    else
      paint_overlay(c, f - 8);
  });
}

}  // namespace

void register_salvage_defeat_art() {
  use_as_generated_art({
      {"sBossSalvage_CutsceneBody", cutscene_body},
      {"sBossSalvage_CutsceneHead", cutscene_head},
      {"sBossSalvage_CutsceneFist",
       [](const rt::SpriteInfo& s) { return paint_frames(s, [](Canvas& c, int) { paint_fist(c); }); }},
      {"sBrokenGlass",
       [](const rt::SpriteInfo& s) { return paint_frames(s, [](Canvas& c, int) { paint_glass(c); }); }},
      {"sBossSalvage_CloseUp", closeup},
      {"sBossSalvage_JumpscareFaces", faces},
      {"sBossSalvage_SummonerTVs", [](const rt::SpriteInfo& s) { return paint_frames(s, paint_tv_frame); }},
      {"sBossSalvage_WarningTape",
       [](const rt::SpriteInfo& s) { return paint_frames(s, [](Canvas& c, int) { paint_tape(c); }); }},
      {"sBossSalvage_ItemGrabber",
       [](const rt::SpriteInfo& s) { return paint_frames(s, [](Canvas& c, int) { paint_claw(c); }); }},
      {"sBossSalvage_ItemGrabber_Coil",
       [](const rt::SpriteInfo& s) { return paint_frames(s, [](Canvas& c, int) { paint_coil(c); }); }},
      {"sFists", [](const rt::SpriteInfo& s) { return paint_frames(s, paint_fists); }},
  });
}

}  // namespace game
