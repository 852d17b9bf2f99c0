// The shop's, the vent map's and the games page's pictures, painted pixel by pixel.
#include "office/shop/art/shop_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/palettes.h"
#include "roster/animatronic_table.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"

namespace game {

namespace {

using rt::kPi;
using rt::gfx::Image;
using namespace rt::gfx::paint;

// ---- the vent map ----

// A grate of the shaft; with the lure a speaker on it sends out its waves.
void vent_cell(Canvas& c, int f) {
  int w = c.img.w, h = c.img.h;
  c.rect(0, 0, w - 1, h - 1, hex(0x1C2228));
  c.outline(0, 0, w - 1, h - 1, hex(0x6A7884));
  c.outline(2, 2, w - 3, h - 3, hex(0x303A44));
  for (int y = 8; y < h - 6; y += 7) {
    c.rect(7, y, w - 8, y + 2, hex(0x0A0E12));
    c.rect(7, y + 3, w - 8, y + 3, hex(0x4A5660));
  }
  for (auto [bx, by] : {std::pair{4, 4}, std::pair{w - 5, 4}, std::pair{4, h - 5}, std::pair{w - 5, h - 5}})
    c.disc(bx + 0.5, by + 0.5, 1.6, hex(0x8A98A4));
  if (f != 1) return;
  // The audio lure: a yellow speaker with its sound waves.
  double cx = w / 2.0, cy = h / 2.0;
  c.rect(static_cast<int>(cx) - 14, static_cast<int>(cy) - 6, static_cast<int>(cx) - 8,
         static_cast<int>(cy) + 5, hex(0xF8D030));
  c.poly({{cx - 8, cy - 6}, {cx - 1, cy - 13}, {cx - 1, cy + 13}, {cx - 8, cy + 6}}, hex(0xF8D030));
  for (int k = 0; k < 3; ++k) {
    double r = 8 + 6 * k;
    for (double a = -50; a <= 50; a += 2) {
      double rad = a * kPi / 180;
      c.disc(cx + 2 + r * std::cos(rad), cy - r * std::sin(rad), 1.3, hex(0xF8E070));
    }
  }
}

std::vector<Image> vent_cells(const rt::SpriteInfo& s) {
  return paint_frames(s, vent_cell);
}

// The face of each crawler of the map's slot table, in its owner's colour, with its initials.
std::vector<Image> crawler_marks(const rt::SpriteInfo& s) {
  static const int ids[6] = {14, 15, 7, 12, 33, 32};
  static const char* initials[6] = {"BB", "JJ", "TZ", "WV", "SN", "MG"};
  return paint_frames(s, [&](Canvas& c, int f) {
    double cx = c.img.w / 2.0, cy = c.img.h / 2.0, r = std::min(cx, cy) - 1;
    int colour = animatronic_colour(ids[f % 6]);
    c.disc(cx, cy, r, 0x000000);
    c.disc(cx, cy, r - 2, colour);
    c.disc(cx - r * 0.35, cy - r * 0.3, r * 0.18, 0xFFFFFF);
    c.disc(cx + r * 0.35, cy - r * 0.3, r * 0.18, 0xFFFFFF);
    c.disc(cx - r * 0.35, cy - r * 0.28, r * 0.08, 0x000000);
    c.disc(cx + r * 0.35, cy - r * 0.28, r * 0.08, 0x000000);
    c.text_outlined_centred(static_cast<int>(cx), static_cast<int>(cy + r * 0.1), initials[f % 6], 0xFFFFFF);
  });
}

// The salvage boss's wire: a thick cable, its claw of a head at the cell's centre facing right (0 degrees).
// Frame 1 the head, 3 straight across, 5 a corner from the left edge down to the bottom edge; the even
// frames are the same pieces fading away.
void wire_cable(Canvas& c, double x0, double y0, double x1, double y1, double alpha) {
  c.line(x0, y0, x1, y1, hex(0x101010), 12, alpha);
  c.line(x0, y0, x1, y1, hex(0x606870), 8, alpha);
  c.line(x0, y0 - 2, x1, y1 - 2, hex(0xA8B0B8), 2, alpha);
}

void wire_piece(Canvas& c, int f) {
  double w = c.img.w, h = c.img.h, cx = w / 2, cy = h / 2;
  double alpha = f % 2 == 0 ? 0.45 : 1;
  int kind = f / 2;
  if (kind == 1) {
    wire_cable(c, 0, cy, w, cy, alpha);
    for (double x = 6; x < w; x += 14)
      c.rect(static_cast<int>(x), static_cast<int>(cy) - 6, static_cast<int>(x) + 1, static_cast<int>(cy) + 5,
             hex(0x303438), alpha);
  } else if (kind == 2) {
    // A quarter circle joins the left edge to the bottom edge around the lower-left corner.
    for (double a = 0; a <= 90; a += 2) {
      double r1 = a * kPi / 180, r2 = (a + 2) * kPi / 180;
      wire_cable(c, cx * std::sin(r1), h - cy * std::cos(r1), cx * std::sin(r2), h - cy * std::cos(r2),
                 alpha);
    }
    wire_cable(c, 0, cy, 2, cy, alpha);
  } else {
    wire_cable(c, 0, cy, cx, cy, alpha);
    // The head: a red-eyed clamp with two jaws pointing right.
    c.disc(cx, cy, 12, hex(0x101010), alpha);
    c.disc(cx, cy, 10, hex(0x7A2A20), alpha);
    c.poly({{cx + 4, cy - 10}, {cx + 22, cy - 12}, {cx + 14, cy - 3}}, hex(0xB8C0C8), alpha);
    c.poly({{cx + 4, cy + 10}, {cx + 22, cy + 12}, {cx + 14, cy + 3}}, hex(0xB8C0C8), alpha);
    c.disc(cx - 2, cy, 4, hex(0xFF3020), alpha);
  }
}

std::vector<Image> wire_pieces_art(const rt::SpriteInfo& s) {
  return paint_frames(s, wire_piece);
}

// ---- the shop ----

void clock_face(Canvas& c, int rim, int face, bool back) {
  c.disc(16, 17, 13, 0x000000);
  c.disc(16, 17, 12, rim);
  c.disc(16, 17, 9.5, face);
  for (int k = 0; k < 12; ++k) {
    double a = k * 30 * kPi / 180;
    c.disc(16 + 7.8 * std::cos(a), 17 - 7.8 * std::sin(a), 0.8, 0x000000);
  }
  c.line(16, 17, 16, 10, 0x000000, 1.6);
  c.line(16, 17, 20.5, 19.5, 0x000000, 1.6);
  // The arrow round the rim: back (anticlockwise) or forward.
  int arrow = back ? hex(0x2060F0) : hex(0xC040F0);
  double tip = back ? 150 : 30, tail = back ? 40 : 140;
  for (double a = std::min(tip, tail); a <= std::max(tip, tail); a += 3) {
    double r = a * kPi / 180;
    c.disc(16 + 14 * std::cos(r), 17 - 14 * std::sin(r), 1.4, arrow);
  }
  double r = tip * kPi / 180, tx = 16 + 14 * std::cos(r), ty = 17 - 14 * std::sin(r);
  double side = back ? -1 : 1;
  c.poly({{tx + side * 4, ty - 1}, {tx - side * 1, ty - 4}, {tx - side * 1, ty + 3}}, arrow);
}

void icon(Canvas& c, int f) {
  switch (f) {
    case 1:  // Snowcone
      c.poly({{8, 15}, {24, 15}, {16, 31}}, 0x000000);
      c.poly({{9.5, 16}, {22.5, 16}, {16, 29}}, hex(0xE0A050));
      for (int k = 0; k < 3; ++k) c.line(11 + 3 * k, 17, 16, 27, hex(0xB07830), 1);
      c.disc(16, 11, 10, 0x000000);
      c.disc(16, 11, 9, hex(0x60C8F8));
      c.disc(13, 8, 3, hex(0xD8F4FF));
      c.disc(20, 13, 2, hex(0x3090E0));
      break;
    case 2:  // Deathcoin
      c.disc(16, 16, 14, 0x000000);
      c.disc(16, 16, 13, hex(0xE8B828));
      c.ring(16, 16, 10, 1.5, hex(0xA07810));
      c.disc(16, 14, 6, hex(0xF8F0E0));
      c.rect(13, 18, 19, 21, hex(0xF8F0E0));
      c.disc(13.5, 14, 1.8, 0x000000);
      c.disc(18.5, 14, 1.8, 0x000000);
      c.rect(14, 20, 14, 21, 0x000000);
      c.rect(16, 20, 16, 21, 0x000000);
      c.rect(18, 20, 18, 21, 0x000000);
      break;
    case 3:  // Laser Doors
      c.rect(3, 3, 8, 29, 0x000000);
      c.rect(4, 4, 7, 28, hex(0x8890A0));
      c.rect(23, 3, 28, 29, 0x000000);
      c.rect(24, 4, 27, 28, hex(0x8890A0));
      for (int y : {8, 13, 18, 23}) {
        c.rect(8, y - 1, 23, y + 1, hex(0xFF6060), 0.6);
        c.rect(8, y, 23, y, hex(0xFF1010));
      }
      break;
    case 4:  // Distortion Clock
      clock_face(c, hex(0x8040C0), hex(0xF0E8FF), false);
      break;
    case 5:  // King's Prize
      c.poly({{3, 26}, {3, 9}, {10, 16}, {16, 5}, {22, 16}, {29, 9}, {29, 26}}, 0x000000);
      c.poly({{4.5, 25}, {4.5, 12}, {10, 18}, {16, 8}, {22, 18}, {27.5, 12}, {27.5, 25}}, hex(0xF8C820));
      c.rect(4, 22, 28, 26, hex(0xC89010));
      c.disc(16, 19, 2.2, hex(0xE02040));
      c.disc(9, 21, 1.6, hex(0x20A0E0));
      c.disc(23, 21, 1.6, hex(0x20C060));
      break;
    case 6:  // Battery Pack
      c.rect(5, 8, 25, 26, 0x000000);
      c.rect(25, 13, 28, 21, 0x000000);
      c.rect(6, 9, 24, 25, hex(0x303840));
      c.rect(7, 10, 18, 24, hex(0x40E060));
      c.rect(26, 14, 27, 20, hex(0xC0C8D0));
      c.poly({{14, 11}, {10, 18}, {14, 18}, {12, 24}, {18, 16}, {14, 16}, {16, 11}}, hex(0xF8F040));
      break;
    case 10:  // Golden Cupcake
      c.poly({{7, 17}, {25, 17}, {22, 30}, {10, 30}}, 0x000000);
      c.poly({{8.5, 18}, {23.5, 18}, {21, 29}, {11, 29}}, hex(0xD89818));
      for (int x = 11; x <= 21; x += 3) c.rect(x, 19, x, 28, hex(0xA06808));
      c.ellipse(16, 13, 11, 7, 0x000000);
      c.ellipse(16, 13, 10, 6, hex(0xF8D850));
      c.disc(16, 6, 3, 0x000000);
      c.disc(16, 6, 2, hex(0xF83040));
      c.disc(12, 11, 1.5, hex(0xFFF8D0));
      break;
    case 11:  // Beartrap
      c.ellipse(16, 22, 14, 6, 0x000000);
      c.ellipse(16, 22, 13, 5, hex(0x707880));
      c.ellipse(16, 22, 8, 3, hex(0x404850));
      for (int k = 0; k < 7; ++k) {
        double x = 5 + k * 3.6;
        c.poly({{x, 20}, {x + 1.8, 11}, {x + 3.6, 20}}, 0x000000);
        c.poly({{x + 0.8, 19.5}, {x + 1.8, 13}, {x + 2.8, 19.5}}, hex(0xD0D8E0));
      }
      break;
    case 12:  // Mimic Ball: a glossy sphere of swirling colours with a question mark
      c.disc(16, 16, 14, 0x000000);
      for (int y = 2; y < 30; ++y)
        for (int x = 2; x < 30; ++x) {
          double dx = x + 0.5 - 16, dy = y + 0.5 - 16;
          if (dx * dx + dy * dy > 13 * 13) continue;
          double swirl = std::sin((std::atan2(dy, dx) + std::hypot(dx, dy) / 4) * 2);
          c.over(x, y, mix_colour(hex(0x8A3CE0), hex(0x30C8A0), 0.5 + 0.5 * swirl));
        }
      c.ellipse(11, 9, 4, 2.5, 0xFFFFFF, 0.7);
      c.text_outlined_centred(16, 11, "?", 0xFFFFFF, 1);
      break;
    case 13:  // Pickles
      c.rect(8, 4, 24, 8, 0x000000);
      c.rect(9, 5, 23, 7, hex(0xD0A040));
      c.rect(6, 8, 26, 30, 0x000000);
      c.rect(7, 9, 25, 29, hex(0xB8E0C0));
      for (auto [x, y] :
           {std::pair{11, 14}, std::pair{17, 12}, std::pair{21, 19}, std::pair{12, 22}, std::pair{18, 25}})
        c.ellipse(x, y, 2.5, 4.5, hex(0x3A8A2A));
      c.rect(8, 10, 9, 27, hex(0xF0FFF0));
      break;
    case 14:  // High-Quality Lumber
      for (int k = 0; k < 3; ++k) {
        int y = 6 + k * 8;
        c.rect(2, y, 29, y + 7, 0x000000);
        c.rect(3, y + 1, 28, y + 6, hex(0xC08850));
        c.rect(3, y + 3, 28, y + 3, hex(0x906030));
        c.ring(6, y + 3.5, 2.5, 1, hex(0x805020));
      }
      break;
    case 15:  // AR Mask
      c.ellipse(16, 17, 14, 12, 0x000000);
      c.ellipse(16, 17, 13, 11, hex(0xF0E8D8));
      c.rect(4, 11, 28, 19, 0x000000);
      c.rect(5, 12, 27, 18, hex(0x20E0F0));
      c.rect(6, 13, 14, 14, hex(0xC0FFFF));
      c.ellipse(16, 25, 4, 2, hex(0xC04040));
      break;
    case 16:  // Rewind Clock
      clock_face(c, hex(0x3070E0), hex(0xF0F8FF), true);
      break;
    case 17:  // the final boss's heart
      c.poly({{16, 29}, {3, 15}, {4, 8}, {9, 4}, {14, 6}, {16, 9}, {18, 6}, {23, 4}, {28, 8}, {29, 15}},
             0x000000);
      c.poly({{16, 27}, {5, 15}, {6, 9}, {9.5, 6}, {14, 8}, {16, 11}, {18, 8}, {22.5, 6}, {26, 9}, {27, 15}},
             hex(0xE02838));
      c.disc(10, 11, 2.2, hex(0xFF9098));
      break;
    default:
      c.rect(4, 4, 27, 27, 0x000000);
      c.rect(5, 5, 26, 26, hex(0xB0B8C0));
      c.text_centred(16, 11, "?", 0x000000, 1);
      break;
  }
}

std::vector<Image> item_icons(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    if (s.width == 32 && s.height == 32) {
      icon(c, f);
    } else {
      c.rect(0, 0, s.width - 1, s.height - 1, hex(0xB0B8C0));
    }
  });
}

// The icons with the white outline a row's pile draws round each one: the icon stamped in white one
// pixel off on each diagonal, then the icon over it, in a frame a pixel larger on every side.
std::vector<Image> outlined_item_icons(const rt::SpriteInfo& s) {
  rt::SpriteInfo plain = s;
  plain.width = s.width - 2;
  plain.height = s.height - 2;
  std::vector<Image> out;
  for (const Image& icon : item_icons(plain)) {
    Image white = icon;
    for (uint32_t& p : white.px) p = (p & 0xFF000000u) | 0x00FFFFFFu;
    Image framed(s.width, s.height);
    for (auto [dx, dy] : {std::pair{1, 1}, std::pair{1, -1}, std::pair{-1, -1}, std::pair{-1, 1}})
      framed.blend(white, 1 + dx, 1 + dy);
    framed.blend(icon, 1, 1);
    out.push_back(std::move(framed));
  }
  return out;
}

// Seven-segment digits, white on the black price tag.
std::vector<Image> counter_digits(const rt::SpriteInfo& s) {
  static const int segs[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
  return paint_frames(s, [&](Canvas& c, int f) {
    int w = c.img.w - 1, h = c.img.h - 1, mid = h / 2, on = 0xFFFFFF;
    int m = segs[f % 10];
    if (m & 0x01) c.rect(1, 0, w - 1, 1, on);          // top
    if (m & 0x02) c.rect(w - 1, 1, w, mid, on);        // upper right
    if (m & 0x04) c.rect(w - 1, mid, w, h - 1, on);    // lower right
    if (m & 0x08) c.rect(1, h - 1, w - 1, h, on);      // bottom
    if (m & 0x10) c.rect(0, mid, 1, h - 1, on);        // lower left
    if (m & 0x20) c.rect(0, 1, 1, mid, on);            // upper left
    if (m & 0x40) c.rect(1, mid - 1, w - 1, mid, on);  // middle
  });
}

void grid_backdrop(Canvas& c, int ink, int paper, int shift) {
  c.rect(0, 0, c.img.w - 1, c.img.h - 1, paper);
  for (int x = (shift % 24); x < c.img.w; x += 24) c.rect(x, 0, x, c.img.h - 1, ink);
  for (int y = (shift % 24); y < c.img.h; y += 24) c.rect(0, y, c.img.w - 1, y, ink);
}

// The shopkeeper's slot while he is gone: a dark screen with a blinking "OFFLINE" sign.
std::vector<Image> offline_sign(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    int w = c.img.w, h = c.img.h;
    grid_backdrop(c, hex(0x181C20), hex(0x0A0C0E), 0);
    int lit = f == 0 ? hex(0xF03030) : hex(0x5A1010);
    c.rect(w / 2 - 110, h / 2 - 34, w / 2 + 110, h / 2 + 30, 0x000000);
    c.outline(w / 2 - 110, h / 2 - 34, w / 2 + 110, h / 2 + 30, lit);
    c.outline(w / 2 - 107, h / 2 - 31, w / 2 + 107, h / 2 + 27, lit);
    c.text_centred(w / 2, h / 2 - 22, "OFFLINE", lit, 4);
    c.text_centred(w / 2, h / 2 + 50, "THE SHOPKEEPER IS AWAY", hex(0x808890), 1);
  });
}

// Animatronic 25 behind the counter: three frames of each state (idle; a grab; a long giggle; a wave).
std::vector<Image> snerkle_shop(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    int w = c.img.w, h = c.img.h;
    int state = f / 3, step = f % 3;
    int body = animatronic_colour(anim::Snerkle), dark = mix_colour(body, 0x000000, 0.45),
        light = mix_colour(body, 0xFFFFFF, 0.45);
    grid_backdrop(c, hex(0x2A1A38), hex(0x160C20), step * 8);
    double bob = state == 2 ? (step == 1 ? -6 : 0) : (state == 0 ? step * 1.5 : 0);
    double cx = w / 2.0, head_y = 105 + bob;
    // Ears and head of a fox, body below.
    c.poly({{cx - 60, head_y - 30}, {cx - 42, head_y - 90}, {cx - 18, head_y - 40}}, 0x000000);
    c.poly({{cx + 60, head_y - 30}, {cx + 42, head_y - 90}, {cx + 18, head_y - 40}}, 0x000000);
    c.poly({{cx - 56, head_y - 32}, {cx - 42, head_y - 82}, {cx - 22, head_y - 40}}, body);
    c.poly({{cx + 56, head_y - 32}, {cx + 42, head_y - 82}, {cx + 22, head_y - 40}}, body);
    c.ellipse(cx, head_y + 150, 78, 90, 0x000000);
    c.ellipse(cx, head_y + 150, 75, 87, dark);
    c.ellipse(cx, head_y, 64, 54, 0x000000);
    c.ellipse(cx, head_y, 61, 51, body);
    c.ellipse(cx, head_y + 22, 34, 24, light);
    c.ellipse(cx, head_y + 8, 9, 6, 0x000000);  // nose
    double grin = state == 0 ? 4 : 10;
    c.ellipse(cx, head_y + 30, 22, grin, 0x000000);
    c.rect(static_cast<int>(cx) - 12, static_cast<int>(head_y + 26), static_cast<int>(cx) + 12,
           static_cast<int>(head_y + 28), 0xFFFFFF);
    bool squint = state == 2;
    for (int side : {-1, 1}) {
      double ex = cx + side * 26, ey = head_y - 14;
      if (squint) {
        c.line(ex - 10, ey + 2, ex, ey - 5, 0x000000, 3);
        c.line(ex, ey - 5, ex + 10, ey + 2, 0x000000, 3);
      } else {
        c.ellipse(ex, ey, 11, 9, 0xFFFFFF);
        c.disc(ex + side * 2, ey + 1, 4.5, hex(0x20A040));
        c.disc(ex + side * 2, ey + 1, 2, 0x000000);
      }
    }
    // Its paws on the counter, or up: grabbing the purchase, waving it off.
    double paw_y = state == 1 ? 170 - step * 10 : state == 3 ? 150 + (step - 1) * 12 : 210;
    c.rect(0, 232, w - 1, h - 1, 0x000000);
    c.rect(0, 235, w - 1, h - 1, hex(0x6A4428));
    for (int x = 0; x < w; x += 30) c.rect(x, 235, x + 1, h - 1, hex(0x4A2C18));
    for (int side : {-1, 1}) {
      double paw_x = cx + side * (state == 3 && side == 1 ? 110 : 70);
      double py = side == 1 || state == 1 ? paw_y : 210;
      c.ellipse(paw_x, py, 20, 16, 0x000000);
      c.ellipse(paw_x, py, 17, 13, light);
    }
    if (state == 1) {
      c.rect(static_cast<int>(cx) + 52, static_cast<int>(paw_y) - 40, static_cast<int>(cx) + 88,
             static_cast<int>(paw_y) - 16, 0x000000);
      c.rect(static_cast<int>(cx) + 54, static_cast<int>(paw_y) - 38, static_cast<int>(cx) + 86,
             static_cast<int>(paw_y) - 18, hex(0xF8E060));
      c.text_centred(static_cast<int>(cx) + 70, static_cast<int>(paw_y) - 33, "$", 0x000000, 1);
    }
    static const char* captions[4] = {"SNERKLE'S SHOP", "MINE NOW!", "HEE HEE HEE", "THANKS!"};
    c.text_outlined_centred(w / 2, 250, captions[state % 4], 0xFFFFFF, 2);
  });
}

// ---- the games page ----

// The handheld's idle screen, in its four base colours: the maker's name and the call to pick a game.
// The maker's screen: the games page's idle picture (frame 0), and the splash the boss night's handheld
// opens with (frame 1).
std::vector<Image> idle_screen(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    int w = c.img.w, h = c.img.h;
    const PaletteRow& p = kBaseColours;
    c.rect(0, 0, w - 1, h - 1, p[0]);
    c.rect(0, 0, w - 1, 3, p[2]);
    c.rect(0, h - 4, w - 1, h - 1, p[2]);
    c.ellipse(w / 2.0, 52, 30, 30, p[1]);
    c.ellipse(w / 2.0, 52, 22, 22, p[0]);
    c.poly({{w / 2.0 - 8, 40}, {w / 2.0 + 12, 52}, {w / 2.0 - 8, 64}}, p[3]);
    c.text_centred(w / 2, 90, "TESSALY", p[3], 1);
    c.text_centred(w / 2, 102, "SOFT", p[2], 1);
    c.text_centred(w / 2, 122, f == 0 ? "PICK A GAME" : "PRESENTS", p[3], 1);
  });
}

// A row of the games list: bare while idle, lit while the pointer is on it.
std::vector<Image> game_rows(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    int w = c.img.w, h = c.img.h;
    if (f == 1) c.rect(0, 0, w - 1, h - 1, hex(0xFFFFFF), 0.55);
    c.rect(0, h - 1, w - 1, h - 1, hex(0x909090), 0.6);
  });
}

// The cupcake's value tag under the pointer: a small light panel with a dark edge.
std::vector<Image> wide_button(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int) {
    int w = c.img.w, h = c.img.h;
    c.rect(0, 0, w - 1, h - 1, hex(0xFFF8D8));
    c.bevel(0, 0, w - 1, h - 1, true);
  });
}

// The first-item pointer: an arrow pointing up at the row, with a ring behind it (frame 2 is the one
// shown; the others are its duller twins).
// The up arrow of the held items' hint, 32 x 32.
void up_arrow(Canvas& c) {
  double w = c.img.w, h = c.img.h, cx = w / 2;
  const int fill = hex(0xF8E030);
  c.poly({{cx, 1},
          {w - 3, h * 0.5},
          {cx + 5, h * 0.5},
          {cx + 5, h - 2},
          {cx - 5, h - 2},
          {cx - 5, h * 0.5},
          {3, h * 0.5}},
         0x000000);
  c.poly({{cx, 4},
          {w - 7, h * 0.5 - 1},
          {cx + 3, h * 0.5 - 1},
          {cx + 3, h - 4},
          {cx - 3, h - 4},
          {cx - 3, h * 0.5 - 1},
          {7, h * 0.5 - 1}},
         fill);
}

// The bubble that explains the salvage boss's dangling wire: grab it and pull it down, then let go.
void dangler_bubble(Canvas& c, bool let_go) {
  const int w = c.img.w - 1, h = c.img.h - 1;
  const int paper = let_go ? hex(0xF8E030) : hex(0xF4F4EC);
  c.rect(2, 2, w - 2, h - 2, 0x000000);
  c.rect(4, 4, w - 4, h - 4, paper);
  if (let_go) {
    c.text_centred(w / 2, h / 2 - 4, "LET GO!", 0x000000, 1);
    return;
  }
  c.text_centred(w / 2 - 8, 12, "GRAB IT AND", 0x000000, 1);
  c.text_centred(w / 2 - 8, 24, "PULL DOWN", 0x000000, 1);
  const double ax = w - 16;
  c.rect(static_cast<int>(ax - 2), 10, static_cast<int>(ax + 2), 30, 0x000000);
  c.poly({{ax - 8, 28}, {ax + 8, 28}, {ax, 40}}, 0x000000);
}

std::vector<Image> dangler(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int f) {
    if (f < 2) {
      dangler_bubble(c, f == 1);
      return;
    }
    Image arrow(32, 32);
    Canvas a{arrow};
    up_arrow(a);
    c.img.blend(arrow, (c.img.w - 32) / 2, (c.img.h - 32) / 2);
  });
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sVentButton", vent_cells},
      {"sVentAnimatronic", crawler_marks},
      {"sBossSalvage_Wires", wire_pieces_art},
      {"sShopItemIcons", item_icons},
      {"sShopItemIconsOutlined", outlined_item_icons},
      {"sCounterNumbers", counter_digits},
      {"sCogwellOffline", offline_sign},
      {"sSnerkleShop", snerkle_shop},
      {"sTessalySoftScreen", idle_screen},
      {"sCamButtonMinigame", game_rows},
      {"sCamButtonWide", wide_button},
      {"sDanglerTutorial", dangler},
  };
  return m;
}

}  // namespace

const std::vector<std::string>& shop_art_names() {
  static const std::vector<std::string> names = names_of(makers());
  return names;
}

std::vector<Image> make_shop_art(const rt::SpriteInfo& sprite) {
  return paint_from(makers(), sprite);
}

void register_shop_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
