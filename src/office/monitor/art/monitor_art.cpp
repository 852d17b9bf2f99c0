// The monitor's pictures, painted pixel by pixel: a grey panel frame with the building map, rooms of the
// building seen from high security cameras at night, rolling static, and the buttons and marks of the
// map.
#include "office/monitor/art/monitor_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "foundation/palettes.h"
#include "office/monitor/monitor.h"
#include "roster/animatronic_table.h"
#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"

namespace game {

namespace {

using rt::gfx::Image;
namespace bf = rt::gfx::builtin_font;

using namespace rt::gfx::paint;

// ---- the camera rooms ----

constexpr int kViewW = 400, kViewH = 300;

// A room seen from a camera high in its front: the back wall's rectangle, the walls, floor and ceiling
// around it, and the eye line on which the floor's tiles converge.
struct Room {
  double bx0, by0, bx1, by1;  // back wall
  int wall, side_wall, floor_a, floor_b, ceiling;
  double tile = 40;     // floor tile size (0: plain floor)
  bool planks = false;  // floor boards in place of tiles
};

void paint_room(Canvas& c, const Room& r) {
  const double W = kViewW, H = kViewH;
  c.poly({{0, 0}, {W, 0}, {r.bx1, r.by0}, {r.bx0, r.by0}}, r.ceiling);
  c.poly({{0, 0}, {r.bx0, r.by0}, {r.bx0, r.by1}, {0, H}}, r.side_wall);
  c.poly({{W, 0}, {W, H}, {r.bx1, r.by1}, {r.bx1, r.by0}}, scale_colour(r.side_wall, 0.85));
  c.rect(static_cast<int>(r.bx0), static_cast<int>(r.by0), static_cast<int>(r.bx1) - 1,
         static_cast<int>(r.by1) - 1, r.wall);
  // The floor as a plane below the eye: a row's distance grows as it nears the eye line, a column's
  // sideways offset with that distance. Four tiles stand on each side at the front; far rows blend into
  // the floor's mean colour instead of flickering.
  const double horizon = r.by0 + (r.by1 - r.by0) * 0.35, cx = (r.bx0 + r.bx1) / 2, focal = 320;
  const double near_depth = 1.0 / (H - horizon), far_depth = 1.0 / (r.by1 - horizon);
  const double tile = r.tile > 0 ? r.tile : 40;
  const double height = tile * 4 / (W / 2 * near_depth);
  const int mean = mix_colour(r.floor_a, r.floor_b, 0.5);
  for (int y = static_cast<int>(r.by1); y < kViewH; ++y) {
    double depth = 1.0 / (y + 0.5 - horizon);
    double t = (y - r.by1) / (H - r.by1);
    double left = r.bx0 * (1 - t), right = r.bx1 + (W - r.bx1) * t;
    double haze = std::pow(std::clamp((depth - near_depth) / (far_depth - near_depth), 0.0, 1.0), 1.5) * 0.85;
    for (int x = static_cast<int>(left); x <= static_cast<int>(right) && x < kViewW; ++x) {
      double side = (x + 0.5 - cx) * depth * height, ahead = depth * height * focal;
      int colour = r.floor_a;
      if (r.planks) {
        double along = side / tile;
        colour = (static_cast<int>(std::floor(along)) & 1) ? r.floor_a : r.floor_b;
        if (along - std::floor(along) < 0.06) colour = scale_colour(r.floor_b, 0.6);
      } else if (r.tile > 0) {
        int k = static_cast<int>(std::floor(side / tile) + std::floor(ahead / tile));
        colour = (k & 1) ? r.floor_a : r.floor_b;
      }
      c.over(x, y, mix_colour(colour, mean, haze));
    }
  }
  // The room's edges.
  int edge = scale_colour(r.side_wall, 0.55);
  c.line(0, 0, r.bx0, r.by0, edge);
  c.line(W, 0, r.bx1, r.by0, edge);
  c.line(0, H, r.bx0, r.by1, edge);
  c.line(W, H, r.bx1, r.by1, edge);
  c.outline(static_cast<int>(r.bx0), static_cast<int>(r.by0), static_cast<int>(r.bx1) - 1,
            static_cast<int>(r.by1) - 1, edge);
}

// A point on a side wall: u from the picture's edge (0) to the back wall (1), v from the wall's top (0)
// to its foot (1).
std::array<double, 2> left_wall(const Room& r, double u, double v) {
  double top = r.by0 * u, bottom = kViewH + (r.by1 - kViewH) * u;
  return {r.bx0 * u, top + (bottom - top) * v};
}
std::array<double, 2> right_wall(const Room& r, double u, double v) {
  double top = r.by0 * u, bottom = kViewH + (r.by1 - kViewH) * u;
  return {kViewW + (r.bx1 - kViewW) * u, top + (bottom - top) * v};
}
// A quad on a side wall between depths u0..u1 and heights v0..v1.
void wall_quad(Canvas& c, const Room& r, bool left, double u0, double u1, double v0, double v1, int colour,
               double a = 1) {
  auto at = [&](double u, double v) { return left ? left_wall(r, u, v) : right_wall(r, u, v); };
  c.poly({at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)}, colour, a);
}

void star(Canvas& c, double x, double y, double r, int colour, double a = 1) {
  std::vector<std::array<double, 2>> p;
  for (int i = 0; i < 10; ++i) {
    double ang = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
    p.push_back({x + std::cos(ang) * rr, y + std::sin(ang) * rr});
  }
  c.poly(p, colour, a);
}

// A hanging lamp and the pool of light it throws.
void lamp(Canvas& c, double x, double y, double reach, double spread) {
  c.line(x, 0, x, y - 4, 0x303030, 1);
  c.poly({{x - 9, y}, {x + 9, y}, {x + 5, y - 6}, {x - 5, y - 6}}, 0x404040);
  c.poly({{x - 8, y}, {x + 8, y}, {x + spread, y + reach}, {x - spread, y + reach}}, hex(0xFFF2C0), 0.10);
  c.ellipse(x, y + reach, spread, spread * 0.22, hex(0xFFF2C0), 0.12);
  c.disc(x, y + 1, 3, hex(0xFFF8D8));
}

void table_with_hats(Canvas& c, double x0, double x1, double y, double depth_scale, int seed) {
  double h = 10 * depth_scale, top = 16 * depth_scale;
  c.poly({{x0 + top, y - top}, {x1 - top, y - top}, {x1, y}, {x0, y}}, hex(0xE8E8F0));
  c.rect(static_cast<int>(x0), static_cast<int>(y), static_cast<int>(x1), static_cast<int>(y + h),
         hex(0xB8B8C8));
  c.line(x0, y, x1, y, hex(0x9090A0));
  const int hats[4] = {hex(0xE04040), hex(0x40A0E0), hex(0xF0C030), hex(0x50C050)};
  int n = static_cast<int>((x1 - x0) / (28 * depth_scale));
  for (int i = 0; i < n; ++i) {
    double hx = x0 + top + (i + 0.5) * (x1 - x0 - 2 * top) / n, hy = y - top * 0.45;
    c.ellipse(hx, hy + 2 * depth_scale, 6 * depth_scale, 2 * depth_scale, 0xFFFFFF);
    if ((i + seed) % 2 == 0) {
      int col = hats[(i + seed) % 4];
      c.poly({{hx - 4 * depth_scale, hy}, {hx + 4 * depth_scale, hy}, {hx, hy - 12 * depth_scale}}, col);
      c.disc(hx, hy - 12 * depth_scale, 1.5 * depth_scale, 0xFFFFFF);
    }
  }
}

void figure_poster(Canvas& c, int x0, int y0, int x1, int y1, int colour) {
  c.rect(x0, y0, x1, y1, hex(0xF4F0E0));
  c.outline(x0, y0, x1, y1, hex(0x605040));
  double cx = (x0 + x1) / 2.0, cy = y0 + (y1 - y0) * 0.45, r = (x1 - x0) * 0.25;
  c.disc(cx - r * 0.8, cy - r * 0.9, r * 0.4, colour);
  c.disc(cx + r * 0.8, cy - r * 0.9, r * 0.4, colour);
  c.disc(cx, cy, r, colour);
  c.disc(cx - r * 0.35, cy - r * 0.2, r * 0.15, 0x000000);
  c.disc(cx + r * 0.35, cy - r * 0.2, r * 0.15, 0x000000);
  c.rect(x0 + 3, y1 - 6, x1 - 3, y1 - 4, colour);
}

void draw_showroom(Canvas& c) {
  Room r{90, 55, 310, 165, hex(0x2C2A48), hex(0x24223C), hex(0x1C1C1C), hex(0x8C8C8C), hex(0x14141E)};
  paint_room(c, r);
  // Stars on the back wall.
  for (int i = 0; i < 12; ++i)
    star(c, 140 + hash01(i, 1, 3) * 120, 102 + hash01(i, 2, 3) * 40, 3 + hash01(i, 3, 3) * 3, hex(0xE8D050),
         0.9);
  // Curtains and their valance.
  for (int side = 0; side < 2; ++side) {
    int x0 = side ? 266 : 90, x1 = side ? 309 : 133;
    c.rect(x0, 55, x1, 150, hex(0x8C1420));
    for (int x = x0 + 4; x < x1; x += 8) c.line(x, 62, x + (side ? -3 : 3), 150, hex(0x5C0A14), 2);
  }
  c.rect(90, 55, 309, 66, hex(0xA01828));
  for (int x = 90; x < 310; x += 20) c.ellipse(x + 10, 66, 10, 5, hex(0xA01828));
  c.text_centred(200, 78, "SHOWTIME!", hex(0xF0E070), 2);
  // The stage: its top and its front.
  c.poly({{92, 148}, {308, 148}, {340, 176}, {60, 176}}, hex(0x6A4424));
  for (int k = 1; k < 6; ++k)
    c.line(92 - 32 * k / 6.0, 148 + 28 * k / 6.0, 308 + 32 * k / 6.0, 148 + 28 * k / 6.0, hex(0x553518));
  c.rect(60, 176, 340, 204, hex(0x3E2612));
  c.line(60, 176, 340, 176, hex(0x8A5A30), 2);
  // Three marks where the band stands, and the spotlights on them.
  for (int k = 0; k < 3; ++k) {
    double sx = 140 + 60 * k;
    c.poly({{sx - 6, 0}, {sx + 6, 0}, {sx + 34, 168}, {sx - 34, 168}}, hex(0xFFF0B0), 0.08);
    c.ellipse(sx, 164, 30, 7, hex(0xFFF0B0), 0.18);
    c.ellipse(sx, 164, 8, 2, hex(0xD8C070));
  }
  c.rect(132, 0, 268, 6, 0x202020);
  for (int k = 0; k < 3; ++k) c.disc(140 + 60 * k, 6, 5, 0x404040);
}

void draw_dining(Canvas& c) {
  Room r{55, 70, 345, 150, hex(0x3A3A30), hex(0x323228), hex(0x181818), hex(0x6C6C6C), hex(0x16161A)};
  paint_room(c, r);
  // A band of checked tiles across the walls, posters, a banner.
  for (int x = 55; x < 345; x += 8) c.rect(x, 128, x + 3, 133, ((x / 8) % 2) ? hex(0xB03030) : hex(0xE0E0E0));
  c.rect(55, 134, 344, 136, hex(0x101010));
  figure_poster(c, 70, 82, 104, 122, hex(0x9A6A3A));
  figure_poster(c, 296, 82, 330, 122, hex(0x6A5AB0));
  c.rect(130, 78, 270, 100, hex(0xE0D0A0));
  c.outline(130, 78, 270, 100, hex(0x705A30));
  c.text_centred(200, 84, "PIZZA PARTY!", hex(0xB02020), 1);
  for (int k = 0; k < 8; ++k)
    c.disc(140 + k * 17, 106 + (k % 2) * 3, 3, (k % 2) ? hex(0x40A0E0) : hex(0xF0C030));
  // Two rows of long tables.
  table_with_hats(c, 90, 310, 178, 0.8, 0);
  table_with_hats(c, 40, 360, 238, 1.15, 1);
  // Chairs along the front row.
  for (int k = 0; k < 6; ++k) {
    double x = 60 + k * 56;
    c.rect(static_cast<int>(x), 262, static_cast<int>(x + 22), 268, hex(0x4050A0));
    c.rect(static_cast<int>(x + 2), 268, static_cast<int>(x + 4), 290, hex(0x303040));
    c.rect(static_cast<int>(x + 18), 268, static_cast<int>(x + 20), 290, hex(0x303040));
  }
}

void draw_pirates_cove(Canvas& c) {
  Room r{105, 60, 295, 180, hex(0x1E2A3A), hex(0x18222E), hex(0x4A3018), hex(0x3A2410), hex(0x101418)};
  r.planks = true;
  r.tile = 28;
  paint_room(c, r);
  // The cove's curtains, drawn almost shut, with stars.
  c.rect(105, 60, 295, 178, hex(0x3E1A5C));
  for (int x = 109; x < 295; x += 10) c.line(x, 60, x + 2, 178, hex(0x2A0E40), 2);
  c.rect(196, 60, 204, 178, hex(0x0A0610));
  for (int i = 0; i < 12; ++i)
    star(c, 115 + hash01(i, 4, 7) * 170, 70 + hash01(i, 5, 7) * 95, 4, hex(0xD0C060), 0.85);
  c.rect(100, 176, 300, 188, hex(0x5A3A1C));
  c.line(100, 176, 300, 176, hex(0x8A6030), 2);
  // The sign over the cove.
  c.rect(118, 20, 282, 50, hex(0x6A4220));
  c.outline(118, 20, 282, 50, hex(0x2A1808));
  c.line(140, 0, 140, 20, 0x303030);
  c.line(260, 0, 260, 20, 0x303030);
  c.text_centred(200, 27, "PIRATE'S COVE", hex(0xF0D060), 2);
  // A treasure chest on the left and a ship's wheel on the right wall.
  c.rect(30, 222, 96, 262, hex(0x6A4018));
  c.poly({{30, 222}, {96, 222}, {90, 206}, {36, 206}}, hex(0x7E5020));
  c.rect(30, 230, 96, 233, hex(0xC0A040));
  c.rect(58, 228, 68, 242, hex(0xC0A040));
  for (int k = 0; k < 4; ++k) c.disc(44 + k * 12, 208, 3, hex(0xF0D050));
  double wx = 350, wy = 150;
  for (int k = 0; k < 8; ++k) {
    double a = k * M_PI / 4;
    c.line(wx, wy, wx + std::cos(a) * 34, wy + std::sin(a) * 34, hex(0x7A5028), 4);
  }
  c.disc(wx, wy, 24, hex(0x7A5028));
  c.disc(wx, wy, 18, hex(0x18222E));
  c.disc(wx, wy, 6, hex(0x5A3818));
}

// A corridor seen down its length, with its far end and the lamps along it.
Room corridor(int wall, int side_wall, int floor_a, int floor_b) {
  Room r{165, 95, 235, 170, wall, side_wall, floor_a, floor_b, hex(0x101014)};
  r.tile = 30;
  return r;
}

void door_on_wall(Canvas& c, const Room& r, bool left, double u0, double u1, int colour,
                  const std::string& sign) {
  wall_quad(c, r, left, u0, u1, 0.18, 1.0, colour);
  wall_quad(c, r, left, u0 + (u1 - u0) * 0.1, u1 - (u1 - u0) * 0.1, 0.24, 1.0, scale_colour(colour, 0.75));
  auto knob = left ? left_wall(r, u1 - (u1 - u0) * 0.2, 0.62) : right_wall(r, u1 - (u1 - u0) * 0.2, 0.62);
  c.disc(knob[0], knob[1], 2 + 2 * (1 - u0), hex(0xC0B060));
  if (sign.empty()) return;
  auto a = left ? left_wall(r, (u0 + u1) / 2, 0.3) : right_wall(r, (u0 + u1) / 2, 0.3);
  int w = bf::text_width(sign) + 4;
  c.rect(static_cast<int>(a[0]) - w / 2, static_cast<int>(a[1]) - 2, static_cast<int>(a[0]) + w / 2,
         static_cast<int>(a[1]) + 10, hex(0xE8E0C8));
  c.text_centred(static_cast<int>(a[0]), static_cast<int>(a[1]), sign, hex(0x802020));
}

void draw_staff_hallway(Canvas& c) {
  Room r = corridor(hex(0x2A2A2A), hex(0x3A3428), hex(0x202020), hex(0x686058));
  paint_room(c, r);
  // A red stripe along both walls, the far door, two side doors and posters.
  wall_quad(c, r, true, 0, 1, 0.55, 0.6, hex(0x802020));
  wall_quad(c, r, false, 0, 1, 0.55, 0.6, hex(0x802020));
  c.rect(185, 112, 215, 170, hex(0x4A3A2A));
  c.rect(193, 120, 207, 136, hex(0x101828));
  door_on_wall(c, r, true, 0.25, 0.5, hex(0x5A4A38), "STAFF");
  door_on_wall(c, r, false, 0.55, 0.72, hex(0x5A4A38), "");
  wall_quad(c, r, false, 0.15, 0.35, 0.25, 0.5, hex(0xE8E0D0));
  wall_quad(c, r, false, 0.18, 0.32, 0.29, 0.46, hex(0x9A6A3A));
  wall_quad(c, r, true, 0.62, 0.8, 0.28, 0.48, hex(0xE0D8C0));
  // Lamps down the ceiling, and a sign hanging before them that points to the office.
  lamp(c, 200, 40, 150, 70);
  lamp(c, 200, 88, 50, 24);
  c.rect(150, 62, 250, 80, hex(0x1A5A2A));
  c.text_centred(200, 66, "< OFFICE", hex(0xE0F0E0));
}

void draw_restroom_hallway(Canvas& c) {
  Room r = corridor(hex(0x28303A), hex(0x2C3844), hex(0x1C2024), hex(0x5C6870));
  paint_room(c, r);
  // Blue tiles up to waist height, the two restroom doors with their signs, a drinking fountain.
  wall_quad(c, r, true, 0, 1, 0.55, 1.0, hex(0x2A4A6A));
  wall_quad(c, r, false, 0, 1, 0.55, 1.0, hex(0x2A4A6A));
  c.rect(185, 112, 215, 170, hex(0x303A48));
  door_on_wall(c, r, false, 0.2, 0.45, hex(0x4A5A70), "MEN");
  door_on_wall(c, r, false, 0.55, 0.75, hex(0x4A5A70), "WOMEN");
  wall_quad(c, r, true, 0.3, 0.45, 0.5, 0.62, hex(0xA8B0B8));
  wall_quad(c, r, true, 0.32, 0.43, 0.62, 0.7, hex(0x808890));
  lamp(c, 200, 40, 150, 70);
  lamp(c, 200, 88, 50, 24);
  c.rect(140, 58, 260, 78, hex(0x203A6A));
  c.outline(140, 58, 260, 78, hex(0xB0C0E0));
  c.text_centred(200, 63, "RESTROOMS", hex(0xE8F0FF));
  // Stick figures beside the word.
  for (int k = 0; k < 2; ++k) {
    double fx = k ? 250 : 150;
    c.disc(fx, 63, 2, hex(0xE8F0FF));
    c.rect(static_cast<int>(fx) - 2, 66, static_cast<int>(fx) + 2, 73, hex(0xE8F0FF));
  }
}

void draw_entrance(Canvas& c) {
  Room r{70, 60, 330, 190, hex(0x3A2E2A), hex(0x30262A), hex(0x2A2020), hex(0x504040), hex(0x161214)};
  paint_room(c, r);
  // The glass doors to the street at night.
  c.rect(135, 80, 265, 190, hex(0x0A1428));
  for (int i = 0; i < 14; ++i)
    c.disc(140 + hash01(i, 8, 9) * 120, 86 + hash01(i, 9, 9) * 50, 0.8, hex(0xE0E8FF));
  c.disc(235, 96, 10, hex(0xE8E4C0));
  c.rect(148, 150, 152, 188, hex(0x202830));
  c.disc(150, 148, 6, hex(0xFFE890), 0.9);
  c.disc(150, 148, 16, hex(0xFFE890), 0.15);
  c.outline(135, 80, 265, 190, hex(0x909090));
  c.rect(198, 80, 202, 190, hex(0x909090));
  c.rect(185, 130, 196, 134, hex(0xC0C0C0));
  c.rect(204, 130, 215, 134, hex(0xC0C0C0));
  c.rect(120, 62, 280, 76, hex(0xB02828));
  c.text_centred(200, 64, "WELCOME!", hex(0xFFF0C0));
  // A mat in front of the doors.
  c.poly({{150, 196}, {250, 196}, {268, 220}, {132, 220}}, hex(0x6A2020));
  c.text_centred(200, 203, "HELLO", hex(0xD0A040));
  // A prize counter with gift boxes on the right, a plant on the left.
  c.poly({{300, 200}, {372, 210}, {372, 262}, {300, 246}}, hex(0x705030));
  c.poly({{300, 200}, {372, 210}, {390, 202}, {318, 193}}, hex(0x8A6840));
  const int gifts[3] = {hex(0x3070C0), hex(0xC03070), hex(0x30A050)};
  for (int k = 0; k < 3; ++k) {
    double gx = 316 + k * 22, gy = 186 + k * 2;
    c.rect(static_cast<int>(gx), static_cast<int>(gy), static_cast<int>(gx + 16), static_cast<int>(gy + 14),
           gifts[k]);
    c.rect(static_cast<int>(gx + 7), static_cast<int>(gy), static_cast<int>(gx + 9),
           static_cast<int>(gy + 14), hex(0xF0E060));
  }
  c.rect(30, 232, 62, 262, hex(0x7A4A2A));
  for (int k = 0; k < 7; ++k)
    c.ellipse(46 + std::cos(k * 0.9) * 14, 214 + std::sin(k * 1.3) * 12, 9, 5, hex(0x2A6A30));
}

void draw_arcade(Canvas& c) {
  Room r{45, 65, 355, 170, hex(0x1E1430), hex(0x1A1028), hex(0x120E20), hex(0x120E20), hex(0x0C0A14)};
  r.tile = 0;
  paint_room(c, r);
  // Carpet confetti.
  c.each(0, 170, kViewW - 1, kViewH - 1, [&](int x, int y, uint32_t& p) {
    if (rt::gfx::pixel_alpha(p) == 0) return;
    double h = hash01(x / 3, y / 3, 11);
    if (h > 0.965) p = px(h > 0.985 ? hex(0x30C0E0) : h > 0.975 ? hex(0xE040A0) : hex(0xE0D040));
  });
  // The neon sign with its glow.
  c.rect(140, 72, 260, 96, hex(0xE040A0), 0.18);
  c.text_centred(200, 76, "ARCADE", hex(0xFF70D0), 2);
  // A row of cabinets with lit screens and a claw machine on the right.
  const int screens[4] = {hex(0x40E080), hex(0x4080F0), hex(0xF06040), hex(0xE0E040)};
  for (int k = 0; k < 4; ++k) {
    int x0 = 62 + k * 62, x1 = x0 + 44;
    c.rect(x0, 108, x1, 196, hex(0x2A2A4A));
    c.outline(x0, 108, x1, 196, hex(0x4A4A7A));
    c.rect(x0 + 6, 118, x1 - 6, 146, screens[k]);
    c.rect(x0 - 6, 112, x1 + 6, 150, screens[k], 0.10);
    for (int s = 0; s < 6; ++s)
      c.rect(x0 + 10 + (s * 7) % 24, 124 + (s * 5) % 16, x0 + 13 + (s * 7) % 24, 127 + (s * 5) % 16, 0x000000,
             0.5);
    c.rect(x0 + 4, 152, x1 - 4, 164, hex(0x3A3A5A));
    c.disc(x0 + 14, 158, 3, hex(0xE03030));
    c.disc(x0 + 28, 158, 3, hex(0x30A0E0));
    c.text(x0 + 8, 170, "PLAY", hex(0xC0C0E0));
  }
  c.rect(318, 120, 388, 282, hex(0x2A3A5A));
  c.rect(324, 128, 382, 220, hex(0x90C0E0), 0.35);
  c.outline(324, 128, 382, 220, hex(0xC0E0F0));
  c.line(353, 128, 353, 162, hex(0xC0C0C0));
  c.poly({{346, 162}, {360, 162}, {364, 172}, {342, 172}}, hex(0xC0C0C0));
  for (int k = 0; k < 5; ++k) c.disc(332 + k * 11, 212, 6, screens[k % 4]);
}

void draw_parts_service(Canvas& c) {
  Room r{75, 50, 325, 175, hex(0x383C40), hex(0x30343A), hex(0x2A2C2E), hex(0x2E3032), hex(0x18191B)};
  r.tile = 0;
  paint_room(c, r);
  c.each(0, 175, kViewW - 1, kViewH - 1, [&](int x, int y, uint32_t& p) {
    if (rt::gfx::pixel_alpha(p) == 0) return;
    double h = hash01(x / 6, y / 4, 13);
    if (h > 0.9) p = px(scale_colour(hex(0x2A2C2E), 0.7));
  });
  // Metal shelves along the back wall, with boxes and spare heads on them.
  for (int s = 0; s < 3; ++s) {
    int y = 80 + s * 34;
    c.rect(85, y, 315, y + 3, hex(0x80868C));
    for (int k = 0; k < 7; ++k) {
      int x = 92 + k * 32;
      if ((k + s) % 3 == 0) {
        int col = (k % 2) ? hex(0x8A6A4A) : hex(0x5A6A8A);
        c.disc(x + 12, y - 12, 10, col);
        c.disc(x + 5, y - 22, 4, col);
        c.disc(x + 19, y - 22, 4, col);
        c.disc(x + 8, y - 13, 2.5, hex(0xE0E0E0));
        c.disc(x + 16, y - 13, 2.5, hex(0xE0E0E0));
      } else {
        c.rect(x + 2, y - 18, x + 24, y - 1, hex(0x9A7A50));
        c.line(x + 2, y - 10, x + 24, y - 10, hex(0x6A5030));
      }
    }
  }
  for (int x : {85, 315}) c.rect(x - 2, 60, x + 1, 175, hex(0x60666C));
  // A workbench with tools, a spare arm, and the bulb over it.
  c.poly({{70, 210}, {330, 210}, {350, 232}, {50, 232}}, hex(0x6A5A40));
  c.rect(50, 232, 350, 244, hex(0x4A3E2A));
  c.rect(60, 244, 66, 298, hex(0x3A3020));
  c.rect(334, 244, 340, 298, hex(0x3A3020));
  c.line(110, 220, 150, 214, hex(0xB0B0B0), 3);
  c.disc(150, 214, 4, hex(0xB0B0B0));
  c.line(180, 224, 240, 220, hex(0x8A6A4A), 7);
  c.disc(244, 220, 6, hex(0x8A6A4A));
  c.rect(270, 212, 300, 224, hex(0xA03030));
  lamp(c, 200, 120, 110, 60);
}

// The CCTV look of every feed: falloff toward the corners, a cold tint, scan lines, grain and the
// camera's caption.
void finish_feed(Canvas& c, int cam) {
  c.each(0, 0, kViewW - 1, kViewH - 1, [&](int x, int y, uint32_t& p) {
    int col = rt::gfx::pixel_colour(p);
    double dx = (x - kViewW / 2.0) / (kViewW / 2.0), dy = (y - kViewH / 2.0) / (kViewH / 2.0);
    double light = 1.0 - 0.45 * std::min(1.0, (dx * dx + dy * dy) * 0.55);
    if (y % 2) light *= 0.9;
    light *= 0.92 + 0.16 * hash01(x, y, cam);
    col = mix_colour(scale_colour(col, light), hex(0x203848), 0.12);
    p = px(col);
  });
  c.text(8, 6, "CAM " + std::to_string(cam), 0xFFFFFF);
  c.text(8, kViewH - 16, camera_table_name(cam), 0xFFFFFF);
  c.disc(kViewW - 40, 11, 3.5, hex(0xE02020));
  c.text(kViewW - 32, 6, "REC", 0xFFFFFF);
}

std::vector<Image> camera_views(const rt::SpriteInfo& s) {
  using Painter = void (*)(Canvas&);
  const Painter painters[kCameraCount] = {draw_showroom,      draw_dining,           draw_pirates_cove,
                                          draw_staff_hallway, draw_restroom_hallway, draw_entrance,
                                          draw_arcade,        draw_parts_service};
  std::vector<Image> frames;
  for (int f = 0; f < s.frames; ++f) {
    // Past the eighth room: the bare panel behind the pages of the other systems.
    Image img(s.width, s.height, px(kPanelColour));
    Canvas c{img};
    if (f < kCameraCount && s.width == kViewW && s.height == kViewH) {
      painters[f](c);
      finish_feed(c, f + 1);
    }
    frames.push_back(std::move(img));
  }
  return frames;
}

// ---- static ----

std::vector<Image> static_sheet(const rt::SpriteInfo& s) {
  std::vector<Image> frames;
  for (int f = 0; f < s.frames; ++f) {
    Image img(s.width, s.height);
    Canvas c{img};
    int band = static_cast<int>(hash01(f, 0, 21) * s.height);
    for (int y = 0; y < s.height; ++y) {
      double row = 0.85 + 0.3 * hash01(0, y, f + 40);
      bool in_band = std::abs(y - band) < 10;
      for (int x = 0; x < s.width; ++x) {
        // Opaque, so that frame 0 blended to black is a solid shock flash.
        double v = std::min(1.0, hash01(x, y, f + 1) * row + (in_band ? 0.25 : 0));
        int g = static_cast<int>(v * 255);
        c.put(x, y, g | (g << 8) | (g << 16));
      }
    }
    frames.push_back(std::move(img));
  }
  return frames;
}

// ---- the monitor frame ----

constexpr int kMapLeft = 8, kMapTop = 44, kMapRight = 233, kMapBottom = 299;

void map_room(Canvas& c, int x0, int y0, int x1, int y1) {
  int ink = hex(0x58C080), fill = hex(0x0E2A1A);
  c.rect(x0, y0, x1, y1, fill);
  c.outline(x0, y0, x1, y1, ink);
}

void building_map(Canvas& c) {
  c.rect(kMapLeft, kMapTop, kMapRight, kMapBottom, hex(0x06140C));
  // Faint grid lines of the map screen.
  for (int x = kMapLeft + 8; x < kMapRight; x += 16) c.rect(x, kMapTop + 1, x, kMapBottom - 1, hex(0x0C2216));
  for (int y = kMapTop + 8; y < kMapBottom; y += 16) c.rect(kMapLeft + 1, y, kMapRight - 1, y, hex(0x0C2216));
  // Rooms around their cameras' buttons (monitor positions of the button table).
  map_room(c, 84, 54, 152, 100);    // Parts & Service (8)
  map_room(c, 158, 56, 228, 106);   // Arcade (7)
  map_room(c, 70, 106, 156, 154);   // Showroom (1)
  map_room(c, 10, 112, 66, 166);    // Pirate's Cove (3)
  map_room(c, 162, 112, 228, 196);  // Entrance (6)
  map_room(c, 40, 160, 156, 238);   // Dining Area (2)
  map_room(c, 40, 244, 96, 296);    // Staff Hallway (4)
  map_room(c, 140, 244, 196, 296);  // Restroom Hallway (5)
  map_room(c, 100, 262, 136, 296);  // the office between the halls
  int ink = hex(0x58C080), fill = hex(0x0E2A1A);
  // Doorways: gaps in the walls between neighbouring rooms.
  c.rect(104, 100, 132, 106, fill);  // parts - showroom
  c.rect(156, 120, 162, 146, fill);  // showroom - entrance
  c.rect(66, 124, 70, 150, fill);    // cove - showroom
  c.rect(90, 154, 140, 160, fill);   // showroom - dining
  c.rect(156, 170, 162, 190, fill);  // dining - entrance
  c.rect(52, 238, 84, 244, fill);    // dining - left hall
  c.rect(148, 238, 180, 244, fill);  // dining - right hall... through a short passage
  c.rect(156, 236, 184, 240, fill);
  c.rect(96, 270, 100, 290, fill);   // left hall - office
  c.rect(136, 270, 140, 290, fill);  // office - right hall
  c.rect(180, 106, 206, 112, fill);  // arcade - entrance
  c.text_centred(118, 268, "YOU", ink);
  c.disc(118, 287, 3, hex(0xE0E050));
}

void special_hole(Canvas& c, double x, double y, double w) {
  c.clear(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w) - 1,
          static_cast<int>(y) + kSpecialButtonHeight - 1);
}

std::vector<Image> monitor_frames(const rt::SpriteInfo& s) {
  std::vector<Image> frames;
  for (int f = 0; f < s.frames; ++f) {
    Image img(s.width, s.height, px(kPanelColour));
    Canvas c{img};
    c.bevel(0, 0, s.width - 1, s.height - 1, true);
    // The top left corner stays bare: the office's clock and night lines stand there.
    // The title field (the title line is written into it).
    int title_right = f == 0 ? 236 : 304;
    c.rect(88, 21, title_right, 39, 0xFFFFFF);
    c.bevel(86, 19, title_right + 2, 41, false);

    if (f == 0) {
      // The feed and its sunken edge; the map with its buttons' places open.
      c.bevel(kFeedLeft - 2, kFeedTop - 2, s.width + 1, kFeedTop + kFeedHeight + 1, false);
      c.clear(kFeedLeft, kFeedTop, kFeedLeft + kFeedWidth - 1, kFeedTop + kFeedHeight - 1);
      c.bevel(kMapLeft - 2, kMapTop - 2, kMapRight + 2, kMapBottom + 2, false);
      building_map(c);
      for (int n = 1; n <= kCameraCount; ++n) {
        MapSpot b = camera_button_spot(n);
        c.clear(static_cast<int>(b.x), static_cast<int>(b.y), static_cast<int>(b.x) + kCamButtonWidth - 1,
                static_cast<int>(b.y) + kCamButtonHeight - 1);
      }
      // "Reset Music" and "Controlled Shock" above the feed come and go; they stand nearer than the frame
      // and cover it where they are.
    } else {
      // The page's window: everything between the title and the tabs (the games page's handheld window
      // reaches higher and lower on the right).
      c.bevel(4, 42, s.width - 5, 303, false);
      if (f == 3) c.bevel(310, 34, s.width - 5, 328, false);
      c.clear(6, 44, s.width - 7, 301);
      if (f == 3) c.clear(312, 36, s.width - 7, 326);
      if (f == 1) special_hole(c, 264, 305, kSpecialButtonWidth);
    }
    for (double tx : {4.0, 62.0, 120.0, 178.0}) special_hole(c, tx, 306, 58);
    frames.push_back(std::move(img));
  }
  return frames;
}

// ---- buttons and marks ----

std::vector<Image> buttons(const rt::SpriteInfo& s, bool camera) {
  std::vector<Image> frames;
  for (int f = 0; f < s.frames; ++f) {
    int face = f == 0 ? kPanelColour : camera ? hex(0x88E098) : hex(0xA8A8A8);
    Image img(s.width, s.height, px(face));
    Canvas c{img};
    c.bevel(0, 0, s.width - 1, s.height - 1, f == 0);
    frames.push_back(std::move(img));
  }
  return frames;
}

// The owner of each radar icon (icon 0 is the plain mark); -1 for the unused icons.
int radar_owner(int icon) {
  static const int owners[25] = {-1, 0,  1,  2,  3,  9,  -1, -1, 19, 19, 19, 19, 19,
                                 19, 20, 23, 26, 26, 27, 27, 29, 35, 43, 45, 49};
  return icon >= 0 && icon < 25 ? owners[icon] : -1;
}

std::vector<Image> radar_icons(const rt::SpriteInfo& s) {
  std::vector<Image> frames;
  for (int f = 0; f < s.frames; ++f) {
    Image img(s.width, s.height);
    Canvas c{img};
    // The icon sits at the foot of its frame, under the button's label.
    double cx = s.width / 2.0, cy = s.height - s.width / 2.0, r = s.width / 2.0 - 0.5;
    int owner = radar_owner(f);
    if (f == 0) {
      c.disc(cx, cy, r, 0x000000);
      c.disc(cx, cy, r - 1, hex(0xE02020));
    } else if (owner >= 0) {
      int colour = animatronic_colour(owner);
      if (owner == 19) colour = scale_colour(colour, 0.55 + 0.09 * (f - 8));  // one shade per phantom
      if (f == 17 || f == 19) colour = mix_colour(colour, 0xFFFFFF, 0.45);    // the minion, the true side
      c.disc(cx, cy, r, 0x000000);
      c.disc(cx, cy, r - 1, colour);
      c.disc(cx - 1.5, cy - 1, 0.9, 0x000000);
      c.disc(cx + 1.5, cy - 1, 0.9, 0x000000);
    }
    frames.push_back(std::move(img));
  }
  return frames;
}

std::vector<Image> warning_mark(const rt::SpriteInfo& s) {
  std::vector<Image> frames;
  for (int f = 0; f < s.frames; ++f) {
    Image img(s.width, s.height);
    Canvas c{img};
    double w = s.width, h = s.height;
    c.poly({{w / 2, 0}, {w, h}, {0, h}}, 0x000000);
    c.poly({{w / 2, 1.8}, {w - 1.5, h - 1}, {1.5, h - 1}}, f ? hex(0xF8D020) : hex(0x808080));
    int mid = s.width / 2;
    c.rect(mid - 1, static_cast<int>(h * 0.35), mid, static_cast<int>(h * 0.7), 0x000000);
    c.rect(mid - 1, static_cast<int>(h * 0.78), mid, static_cast<int>(h * 0.86), 0x000000);
    frames.push_back(std::move(img));
  }
  return frames;
}

std::vector<Image> hitbox(const rt::SpriteInfo& s) {
  return std::vector<Image>(static_cast<size_t>(s.frames), Image(s.width, s.height, px(0xFFFFFF)));
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sCameraUI", monitor_frames},
      {"sCameraViews", camera_views},
      {"sStatic", static_sheet},
      {"sCamButton", [](const rt::SpriteInfo& s) { return buttons(s, true); }},
      {"sCamButtonSpecial", [](const rt::SpriteInfo& s) { return buttons(s, false); }},
      {"sCamRadarIcons", radar_icons},
      {"sDazuvodezoWarning", warning_mark},
      {"sMouseHitbox", hitbox},
  };
  return m;
}

}  // namespace

const std::vector<std::string>& monitor_art_names() {
  static const std::vector<std::string> names = names_of(makers());
  return names;
}

std::vector<Image> make_monitor_art(const rt::SpriteInfo& sprite) {
  return paint_from(makers(), sprite);
}

void register_monitor_art() {
  use_as_generated_art(makers());
}

}  // namespace game
