// The props' pictures, painted into CPU images at the manifest's sizes: heavy steel door leaves with
// hazard-striped edges, red laser beams between two emitter posts, a white wall clock with black hands, a
// desk fan whose blades blur when it runs, a fox poster, a gold star garland, and a brown CRT whose 26
// channels each have their own scene and colours.
#include "office/props/art/office_props_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "office/props/office_tv.h"
#include "roster/animatronic_ids.h"
#include "roster/animatronic_table.h"
#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/gfx/sprites.h"
#include "runtime/math.h"

namespace game {

namespace {

using rt::gfx::Image;
namespace bf = rt::gfx::builtin_font;

constexpr int H(int rrggbb) {
  return rt::hex_colour(rrggbb);
}

// A repeatable value in [0, 1) for a point and a seed.
double hash01(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
               static_cast<uint32_t>(seed) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

int shade(int c, double f) {
  auto s = [&](int v) { return std::clamp(static_cast<int>(std::lround(v * f)), 0, 255); };
  return rt::make_colour_rgb(s(rt::colour_get_red(c)), s(rt::colour_get_green(c)), s(rt::colour_get_blue(c)));
}

// Drawing into an image with source-over blending and soft edges.
struct Canvas {
  Image& img;

  void dot(int x, int y, int c, double a = 1) {
    if (x < 0 || y < 0 || x >= img.w || y >= img.h || a <= 0) return;
    a = std::min(a, 1.0);
    uint32_t& p = img.at(x, y);
    const double da = rt::gfx::pixel_alpha(p) / 255.0, oa = a + da * (1 - a);
    const int dc = rt::gfx::pixel_colour(p);
    auto ch = [&](int s) {
      const double v = (((c >> s) & 255) * a + ((dc >> s) & 255) * da * (1 - a)) / oa;
      return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
    };
    p = rt::gfx::rgba(ch(0) | ch(8) << 8 | ch(16) << 16, static_cast<int>(std::lround(oa * 255)));
  }
  void rect(double x, double y, double w, double h, int c, double a = 1) {
    for (int j = static_cast<int>(std::floor(y)); j < static_cast<int>(std::ceil(y + h)); ++j)
      for (int i = static_cast<int>(std::floor(x)); i < static_cast<int>(std::ceil(x + w)); ++i)
        dot(i, j, c, a);
  }
  // Replaces pixels (no blending): a see-through hole with alpha 0.
  void cut(int x, int y, int w, int h) { img.fill_rect(x, y, w, h, 0); }
  void vgrad(double x, double y, double w, double h, int top, int bottom) {
    for (int j = 0; j < static_cast<int>(h); ++j)
      rect(x, y + j, w, 1, rt::merge_colour(top, bottom, h > 1 ? j / (h - 1) : 0));
  }
  // Pixels whose centres lie inside, with a one-pixel soft edge from the signed distance.
  template <class Dist>
  void shape(double l, double t, double r, double b, int c, double a, Dist dist) {
    for (int j = static_cast<int>(std::floor(t)) - 1; j <= static_cast<int>(std::ceil(b)); ++j)
      for (int i = static_cast<int>(std::floor(l)) - 1; i <= static_cast<int>(std::ceil(r)); ++i) {
        const double d = dist(i + 0.5, j + 0.5);
        dot(i, j, c, a * std::clamp(0.5 - d, 0.0, 1.0));
      }
  }
  void disc(double cx, double cy, double r, int c, double a = 1) {
    shape(cx - r, cy - r, cx + r, cy + r, c, a,
          [&](double px, double py) { return std::hypot(px - cx, py - cy) - r; });
  }
  void ellipse(double cx, double cy, double rx, double ry, int c, double a = 1) {
    shape(cx - rx, cy - ry, cx + rx, cy + ry, c, a, [&](double px, double py) {
      return (std::hypot((px - cx) / rx, (py - cy) / ry) - 1) * std::min(rx, ry);
    });
  }
  void ring(double cx, double cy, double r, double width, int c, double a = 1) {
    shape(cx - r - width, cy - r - width, cx + r + width, cy + r + width, c, a,
          [&](double px, double py) { return std::abs(std::hypot(px - cx, py - cy) - r) - width / 2; });
  }
  void line(double x0, double y0, double x1, double y1, double width, int c, double a = 1) {
    const double w = width / 2, dx = x1 - x0, dy = y1 - y0, len2 = std::max(dx * dx + dy * dy, 1e-9);
    shape(std::min(x0, x1) - w, std::min(y0, y1) - w, std::max(x0, x1) + w, std::max(y0, y1) + w, c, a,
          [&](double px, double py) {
            const double t = std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0, 1.0);
            return std::hypot(px - x0 - t * dx, py - y0 - t * dy) - w;
          });
  }
  // A filled polygon (even-odd) without soft edges.
  void poly(const std::vector<std::pair<double, double>>& pts, int c, double a = 1) {
    double t = 1e9, b = -1e9, l = 1e9, r = -1e9;
    for (auto [x, y] : pts) t = std::min(t, y), b = std::max(b, y), l = std::min(l, x), r = std::max(r, x);
    for (int j = static_cast<int>(std::floor(t)); j <= static_cast<int>(std::ceil(b)); ++j)
      for (int i = static_cast<int>(std::floor(l)); i <= static_cast<int>(std::ceil(r)); ++i) {
        const double px = i + 0.5, py = j + 0.5;
        bool in = false;
        for (size_t k = 0, m = pts.size() - 1; k < pts.size(); m = k++) {
          auto [xi, yi] = pts[k];
          auto [xm, ym] = pts[m];
          if ((yi > py) != (ym > py) && px < (xm - xi) * (py - yi) / (ym - yi) + xi) in = !in;
        }
        if (in) dot(i, j, c, a);
      }
  }
  void star(double cx, double cy, double rx, double ry, int c, double turn = 0) {
    std::vector<std::pair<double, double>> pts;
    for (int k = 0; k < 10; ++k) {
      const double ang = rt::degtorad(-90 + k * 36 + turn), f = k % 2 ? 0.45 : 1;
      pts.emplace_back(cx + std::cos(ang) * rx * f, cy + std::sin(ang) * ry * f);
    }
    poly(pts, c);
  }
  void text(int x, int y, const std::string& s, int c, int scale = 1) {
    bf::draw_text(img, x, y, s, rt::gfx::rgba(c), scale);
  }
  void text_centred(int cx, int y, const std::string& s, int c, int scale = 1) {
    text(cx - bf::text_width(s, scale) / 2, y, s, c, scale);
  }
  void outlined_centred(int cx, int y, const std::string& s, int c, int scale = 1) {
    bf::draw_text_outlined(img, cx - bf::text_width(s, scale) / 2, y, s, rt::gfx::rgba(c), rt::gfx::rgba(0),
                           scale);
  }
};

// ---- doors ----

const int kSteel = H(0x4A5358), kSteelLight = H(0x6E7A80), kSteelDark = H(0x252A2D);
const int kHazardYellow = H(0xE8B818), kHazardBlack = H(0x1A1A1A);

void hazard_band(Canvas& c, int y, int h, int w) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) c.dot(i, y + j, ((i + j) / 12) % 2 ? kHazardBlack : kHazardYellow);
  c.rect(0, y, w, 1, shade(kHazardYellow, 1.2));
  c.rect(0, y + h - 1, w, 1, H(0x0A0A0A));
}

// A leaf of riveted plate: panels, a handle bar, and the hazard band on the edge where the leaves meet.
Image door_leaf(const rt::SpriteInfo& s, bool upper) {
  Image img(s.width, s.height);
  Canvas c{img};
  const int w = s.width, h = s.height;
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) c.dot(i, j, shade(kSteel, 0.9 + hash01(i / 2, j, upper ? 3 : 4) * 0.18));
  // Two columns of recessed panels, a frame of rivets.
  const int band = 22, meet = upper ? h - band : 0;
  const int top = upper ? 50 : band + 10, bottom = upper ? h - band - 10 : h - 50;
  for (int col = 0; col < 2; ++col) {
    const int x = 16 + col * (w / 2 - 6), pw = w / 2 - 26;
    c.rect(x, top, pw, bottom - top, shade(kSteel, 0.8));
    c.rect(x, top, pw, 2, kSteelDark);
    c.rect(x, top, 2, bottom - top, kSteelDark);
    c.rect(x, bottom - 2, pw, 2, kSteelLight);
    c.rect(x + pw - 2, top, 2, bottom - top, kSteelLight);
    for (int k = 0; k < 4; ++k)
      c.line(x + 8, top + 14 + k * 12, x + pw - 8, top + 14 + k * 12, 2, kSteelDark, 0.5);
  }
  for (int y = upper ? 52 : band + 8; y < (upper ? h - band - 6 : h - 48); y += 20)
    for (int x : {6, w - 7}) {
      c.disc(x, y, 2.5, kSteelLight);
      c.disc(x + 0.6, y + 0.6, 1.2, kSteelDark);
    }
  c.rect(0, 0, 3, h, kSteelDark);
  c.rect(w - 3, 0, 3, h, kSteelDark);
  hazard_band(c, meet, band, w);
  // The heavy rubber lip where the leaves close on each other.
  c.rect(0, upper ? h - 4 : 0, w, 4, H(0x111111));
  // A warning plate and a grab bar.
  if (upper) {
    c.rect(w / 2 - 34, h - band - 40, 68, 18, H(0xD8D2C0));
    c.text_centred(w / 2, h - band - 36, "SECURITY", H(0xB02020));
  } else {
    c.rect(w / 2 - 40, band + 16, 80, 8, kSteelDark);
    c.rect(w / 2 - 40, band + 16, 80, 3, kSteelLight);
  }
  return img;
}

std::vector<Image> door(const rt::SpriteInfo& s) {
  return {door_leaf(s, true), door_leaf(s, false)};
}

// Red beams from post to post across the doorway, glowing.
std::vector<Image> laser_door(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  const int w = s.width, h = s.height;
  for (int y = 24; y < h - 16; y += 34) {
    for (int g = 6; g >= 1; --g) c.rect(10, y - g, w - 20, 2 * g + 1, H(0xFF2010), 0.07);
    c.rect(10, y - 1, w - 20, 3, H(0xFF3020));
    c.rect(10, y, w - 20, 1, H(0xFFD0C0));
  }
  for (int x : {0, w - 12}) {
    c.vgrad(x, 0, 12, h, H(0x5A6268), H(0x2A2E32));
    c.rect(x + 2, 0, 2, h, H(0x7C868C));
    for (int y = 24; y < h - 16; y += 34) c.disc(x + 6, y, 3.5, H(0xFF6040));
  }
  return {img};
}

// ---- clock ----

std::vector<Image> clock(const rt::SpriteInfo& s) {
  const double cx = s.width / 2.0, cy = s.height / 2.0, r = std::min(cx, cy) - 2;
  Image face(s.width, s.height);
  Canvas c{face};
  c.disc(cx + 1.5, cy + 2, r, H(0x000000), 0.5);
  c.disc(cx, cy, r, H(0x202428));
  c.disc(cx, cy, r - 4, H(0xF2EEE2));
  for (int k = 0; k < 12; ++k) {
    const double a = rt::degtorad(k * 30), len = k % 3 ? 4 : 7;
    c.line(cx + std::sin(a) * (r - 6), cy - std::cos(a) * (r - 6), cx + std::sin(a) * (r - 6 - len),
           cy - std::cos(a) * (r - 6 - len), k % 3 ? 1.5 : 2.5, H(0x202020));
  }
  c.text_centred(static_cast<int>(cx), static_cast<int>(cy) - 20, "12", H(0x303030));
  c.disc(cx, cy, 2.5, H(0x202020));
  // The hands point to twelve; their angles turn them.
  Image minute(s.width, s.height), hour(s.width, s.height);
  Canvas m{minute}, hr{hour};
  m.line(cx, cy + 4, cx, cy - (r - 8), 2.2, H(0x101010));
  m.disc(cx, cy, 2.5, H(0xB02020));
  hr.line(cx, cy + 3, cx, cy - (r - 17), 4, H(0x101010));
  hr.disc(cx, cy, 3.5, H(0x101010));
  return {face, face, minute, hour};
}

// ---- fan ----

std::vector<Image> fan(const rt::SpriteInfo& s) {
  std::vector<Image> frames;
  const int w = s.width, h = s.height;
  const double cx = w / 2.0, cy = 38, r = 34;
  for (int f = 0; f < 3; ++f) {
    Image img(w, h);
    Canvas c{img};
    // Base and stand.
    c.ellipse(cx, h - 7, 30, 6, H(0x2A3034));
    c.ellipse(cx, h - 9, 28, 5, H(0x4C565C));
    c.rect(cx - 4, cy + 20, 8, h - cy - 28, H(0x3A4248));
    c.rect(cx - 4, cy + 20, 2, h - cy - 28, H(0x5E686E));
    c.rect(cx - 9, h - 24, 18, 8, H(0x343C42));
    c.disc(cx - 3, h - 20, 2, f == 0 ? H(0x602020) : H(0x40FF40));  // the switch light
    // Blades: three still ones, or a blur with ghosts at two angles.
    if (f == 0) {
      for (int k = 0; k < 3; ++k) {
        const double a = rt::degtorad(k * 120 + 20);
        c.ellipse(cx + std::cos(a) * 16, cy + std::sin(a) * 16, 13, 13, H(0x9CB4C0));
        c.ellipse(cx + std::cos(a) * 16, cy + std::sin(a) * 16, 9, 9, H(0xB8CCD6));
      }
    } else {
      c.disc(cx, cy, 29, H(0x9CB4C0), 0.45);
      for (int k = 0; k < 3; ++k) {
        const double a = rt::degtorad(k * 120 + (f == 1 ? 0 : 60));
        c.line(cx, cy, cx + std::cos(a) * 27, cy + std::sin(a) * 27, 9, H(0xC8DAE2), 0.55);
      }
    }
    c.disc(cx, cy, 6, H(0x2C3438));
    c.disc(cx, cy, 3, H(0x6C7880));
    // The cage.
    c.ring(cx, cy, r - 1, 2.2, H(0x3A4248));
    c.ring(cx, cy, r - 12, 1.2, H(0x3A4248), 0.8);
    for (int k = 0; k < 12; ++k) {
      const double a = rt::degtorad(k * 30);
      c.line(cx + std::cos(a) * 7, cy + std::sin(a) * 7, cx + std::cos(a) * (r - 1),
             cy + std::sin(a) * (r - 1), 1, H(0x3A4248), 0.8);
    }
    frames.push_back(img);
  }
  return frames;
}

// ---- poster ----

// A fox's face on a sunny poster; its black nose sits at (32, 31), where the honk is.
Image fox_poster(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  const int w = s.width, h = s.height;
  c.rect(0, 0, w, h, H(0xF0E6C8));
  c.vgrad(2, 2, w - 4, h - 4, H(0x7CC8E8), H(0xF8E8A0));
  c.rect(0, 0, w, 1, H(0xB8AC90));
  c.rect(0, h - 1, w, 1, H(0x8C8068));
  const int fox = H(0xE8781C), cream = H(0xFFF4E0), dark = H(0x5A2A0C);
  // Ears, head, cheeks and snout pointing down to the nose.
  c.poly({{14, 4}, {24, 12}, {16, 18}}, fox);
  c.poly({{50, 4}, {40, 12}, {48, 18}}, fox);
  c.poly({{17, 8}, {22, 12}, {18, 15}}, dark);
  c.poly({{47, 8}, {42, 12}, {46, 15}}, dark);
  c.poly({{12, 14}, {52, 14}, {44, 26}, {32, 33}, {20, 26}}, fox);
  c.poly({{14, 18}, {30, 22}, {32, 32}}, cream);
  c.poly({{50, 18}, {34, 22}, {32, 32}}, cream);
  c.disc(25, 18, 2.2, H(0x1A1A1A));
  c.disc(39, 18, 2.2, H(0x1A1A1A));
  c.disc(32, 30.5, 3, H(0x101010));
  c.disc(31, 29.5, 0.9, H(0xFFFFFF));
  c.text_centred(w / 2, 36, "HONK!", H(0xC03020));
  // Tape at the corners.
  for (int x : {-2, w - 8}) c.rect(x, -1, 10, 5, H(0xE8E0B0), 0.7);
  return img;
}

// ---- garlands ----

// The star line: a cord along the top of both halves, a gold star hanging in the left half and a bead in
// the right. Texels are twice as tall as the strip's units, so the star is drawn half as wide as tall.
Image star_line(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  const int w = s.width, half = w / 2;
  c.rect(0, 1, w, 3, H(0x8A6A2A));
  c.rect(0, 1, w, 1, H(0xE0C070));
  c.line(half / 2.0, 3, half / 2.0, 8, 1, H(0xC0A060));
  c.star(half / 2.0 + 0.8, 19.8, 11, 12, H(0x6A4A08));
  c.star(half / 2.0, 19, 11, 12, H(0xFFC820));
  c.star(half / 2.0 - 0.5, 18, 6, 6.5, H(0xFFF0A0));
  c.line(half * 1.5, 3, half * 1.5, 7, 1, H(0xC0A060));
  c.ellipse(half * 1.5, 10, 3.5, 4, H(0xE03040));
  c.ellipse(half * 1.5 - 1, 9, 1.2, 1.5, H(0xFFC0C0));
  return img;
}

// ---- textures of the maze and the test quad ----

Image wood(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  for (int j = 0; j < s.height; ++j)
    for (int i = 0; i < s.width; ++i) {
      const int plank = i / 16;
      const double grain =
          0.85 + 0.15 * std::sin(j * 0.5 + plank * 2 + hash01(i, plank, 9) * 2) + hash01(i, j, 5) * 0.1;
      c.dot(i, j, shade(H(0x8A5A32), grain * (plank % 2 ? 0.9 : 1)));
    }
  for (int x = 15; x < s.width; x += 16) c.rect(x, 0, 1, s.height, H(0x3A2412));
  return img;
}

// ---- the TV ----

const int kCase = H(0x3A2E26), kCaseLight = H(0x5C4A3C), kCaseDark = H(0x1E1814);

// The bezel round the screen of a 128x128 front: the plastic case, the screen's inner lip, and the dials.
void bezel(Canvas& c, bool hole) {
  c.rect(0, 0, 128, 128, kCase);
  c.rect(0, 0, 128, 2, kCaseLight);
  c.rect(0, 126, 128, 2, kCaseDark);
  c.rect(6, 8, 116, 108, kCaseDark);
  c.rect(7, 9, 114, 106, H(0x121010));
  if (hole) {
    c.cut(12, 15, 104, 94);
  } else {
    c.vgrad(12, 15, 104, 94, H(0x2A3430), H(0x161C1A));
    c.line(24, 26, 48, 20, 6, H(0xFFFFFF), 0.08);
    c.line(22, 38, 40, 33, 3, H(0xFFFFFF), 0.06);
  }
  for (int k = 0; k < 3; ++k) c.rect(24 + k * 8, 119, 5, 4, kCaseDark);
  c.disc(98, 121, 4, kCaseLight);
  c.disc(112, 121, 4, kCaseLight);
  c.disc(98, 121, 1.5, kCaseDark);
  c.disc(112, 121, 1.5, kCaseDark);
}

Image tv_body(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  bezel(c, false);
  // The side panels (u 0.5 to 0.75) with vent slots, the top and bottom (0.75 to 1) with a grille.
  c.rect(128, 0, 64, 128, kCase);
  for (int y = 20; y < 108; y += 10) c.rect(140, y, 40, 3, kCaseDark);
  c.rect(128, 0, 2, 128, kCaseLight);
  c.rect(192, 0, 64, 128, shade(kCase, 0.9));
  for (int x = 200; x < 250; x += 6) c.rect(x, 20, 2, 88, kCaseDark);
  return img;
}

Image tv_bezel(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  bezel(c, true);
  return img;
}

// Scan lines over a channel's picture.
void scanlines(Canvas& c) {
  for (int y = 0; y < c.img.h; y += 2) c.rect(0, y, c.img.w, 1, H(0x000000), 0.12);
}

// One channel, two frames: each a scene of its own colours, so channels tell apart at a glance.
using Channel = std::function<void(Canvas&, int)>;

const std::vector<Channel>& channels() {
  static const std::vector<Channel> list = {
      // 0 colour bars
      [](Canvas& c, int f) {
        const int bars[] = {H(0xC0C0C0), H(0xC0C000), H(0x00C0C0), H(0x00C000),
                            H(0xC000C0), H(0xC00000), H(0x0000C0)};
        for (int k = 0; k < 7; ++k) c.rect(k * 108 / 7.0, 0, 108 / 7.0 + 1, 70, bars[k]);
        c.rect(0, 70, 108, 30, H(0x101010));
        if (f) c.outlined_centred(54, 78, "STAND BY", H(0xFFFFFF));
      },
      // 1 a smiling sun in a blue sky
      [](Canvas& c, int f) {
        c.vgrad(0, 0, 108, 100, H(0x3080E0), H(0x90D0FF));
        c.rect(0, 80, 108, 20, H(0x40A040));
        const double y = 40 - f * 4;
        for (int k = 0; k < 12; ++k) {
          const double a = rt::degtorad(k * 30 + f * 15);
          c.line(54 + std::cos(a) * 20, y + std::sin(a) * 20, 54 + std::cos(a) * 30, y + std::sin(a) * 30, 3,
                 H(0xFFD020));
        }
        c.disc(54, y, 17, H(0xFFE040));
        c.disc(48, y - 4, 2, H(0x202020));
        c.disc(60, y - 4, 2, H(0x202020));
        c.line(47, y + 6, 54, y + 10, 2, H(0x202020));
        c.line(54, y + 10, 61, y + 6, 2, H(0x202020));
      },
      // 2 the news: an anchor at a desk and a ticker
      [](Canvas& c, int f) {
        c.vgrad(0, 0, 108, 100, H(0x102050), H(0x2040A0));
        c.disc(54, 36, 11, H(0xE0B090));
        c.rect(36, 48, 36, 30, H(0x303038));
        c.rect(50, 48, 8, 14, H(0xFFFFFF));
        c.rect(53, 50, 2, 12, H(0xC02020));
        c.rect(10, 66, 88, 14, H(0x604020));
        c.rect(0, 84, 108, 16, H(0xC01818));
        c.text(f ? -20 : 4, 86, "NEWS NEWS NEWS NEWS", H(0xFFFFFF));
        c.rect(6, 6, 26, 12, H(0xC01818));
        c.text(8, 7, "LIVE", H(0xFFFFFF));
      },
      // 3 the weather map
      [](Canvas& c, int f) {
        c.rect(0, 0, 108, 100, H(0x2060C0));
        c.poly({{10, 20}, {70, 10}, {98, 40}, {80, 88}, {30, 92}, {6, 60}}, H(0x50A050));
        c.disc(34, 40, 10, H(0xFFD020));
        c.ellipse(70 + f * 4, 60, 16, 9, H(0xE8E8F0));
        c.ellipse(62 + f * 4, 56, 10, 8, H(0xFFFFFF));
        for (int k = 0; k < 4; ++k) c.line(62 + k * 6 + f * 4, 70, 59 + k * 6 + f * 4, 78, 2, H(0x80C0FF));
        c.outlined_centred(54, 86, "72F", H(0xFFFFFF));
      },
      // 4 football on a green pitch
      [](Canvas& c, int f) {
        for (int k = 0; k < 6; ++k) c.rect(0, k * 17, 108, 17, k % 2 ? H(0x2E8A2E) : H(0x38A038));
        c.rect(52, 0, 2, 100, H(0xFFFFFF));
        c.ring(53, 50, 16, 2, H(0xFFFFFF));
        c.disc(30 + f * 30, 60 - f * 10, 5, H(0xFFFFFF));
        c.disc(30 + f * 30, 60 - f * 10, 2, H(0x202020));
        c.rect(4, 4, 40, 11, H(0x101010));
        c.text(6, 4, "2 - 1", H(0xFFFF60));
      },
      // 5 a fish tank
      [](Canvas& c, int f) {
        c.vgrad(0, 0, 108, 100, H(0x40B0E0), H(0x1050A0));
        c.rect(0, 88, 108, 12, H(0xD8C080));
        for (int k = 0; k < 3; ++k) c.line(14 + k * 30, 88, 18 + k * 30 + f * 3, 60, 4, H(0x30A040));
        const double fx = 30 + f * 16;
        c.ellipse(fx, 40, 14, 8, H(0xFF8020));
        c.poly({{fx + 12, 40}, {fx + 24, 32}, {fx + 24, 48}}, H(0xFF8020));
        c.disc(fx - 7, 38, 2, H(0x101010));
        c.disc(80 - f * 6, 24 - f * 8, 3, H(0xFFFFFF), 0.6);
      },
      // 6 a cooking show: a pot with steam
      [](Canvas& c, int f) {
        c.rect(0, 0, 108, 100, H(0xF0E0C0));
        for (int k = 0; k < 9; ++k) c.rect(k * 12, 60, 6, 40, H(0xE0C8A0));
        c.rect(24, 50, 60, 36, H(0x808890));
        c.rect(18, 50, 72, 6, H(0x60686E));
        for (int k = 0; k < 3; ++k) c.line(38 + k * 16, 44, 34 + k * 16 + f * 8, 14, 5, H(0xFFFFFF), 0.7);
        c.outlined_centred(54, 88, "YUM!", H(0xFF6040));
      },
      // 7 outer space with a ringed planet
      [](Canvas& c, int f) {
        c.rect(0, 0, 108, 100, H(0x080818));
        for (int k = 0; k < 40; ++k)
          c.dot(static_cast<int>(hash01(k, 1, 7) * 108), static_cast<int>(hash01(k, 2, 7) * 100),
                (k + f) % 3 ? H(0xFFFFFF) : H(0x6060A0));
        c.disc(54, 50, 20, H(0xD09050));
        c.ellipse(54, 50, 36, 7, H(0xE8D0A0), 0.8);
        c.disc(54, 46, 18, H(0xD8A060));
      },
      // 8 snow
      [](Canvas& c, int f) {
        for (int j = 0; j < 100; ++j)
          for (int i = 0; i < 108; ++i) c.dot(i, j, shade(H(0xFFFFFF), hash01(i, j, 40 + f)));
      },
      // 9 a countdown leader
      [](Canvas& c, int f) {
        c.rect(0, 0, 108, 100, H(0xB0A890));
        c.ring(54, 50, 34, 3, H(0x302820));
        c.line(54, 0, 54, 100, 2, H(0x302820));
        c.line(0, 50, 108, 50, 2, H(0x302820));
        c.text_centred(54, 36, f ? "2" : "3", H(0x201810), 3);
      },
      // 10 a sunset over the sea
      [](Canvas& c, int f) {
        c.vgrad(0, 0, 108, 60, H(0x602080), H(0xFF8040));
        c.disc(54, 60, 22, H(0xFFD060));
        c.vgrad(0, 60, 108, 40, H(0x402060), H(0x100820));
        for (int k = 0; k < 5; ++k)
          c.rect(30 + (k * 7 + f * 5) % 40, 64 + k * 7, 48 - k * 6, 2, H(0xFFB060), 0.7);
      },
      // 11 a pizza advert
      [](Canvas& c, int f) {
        c.rect(0, 0, 108, 100, f ? H(0xFFE020) : H(0xFF3020));
        c.poly({{20, 20}, {88, 20}, {54, 86}}, H(0xF0B040));
        c.poly({{24, 24}, {84, 24}, {54, 80}}, H(0xFFD860));
        for (auto [x, y] : {std::pair{40, 32}, {64, 34}, {54, 52}}) c.disc(x, y, 6, H(0xC02820));
        c.outlined_centred(54, 86, "PIZZA!", H(0xFFFFFF));
      },
      // 12 a music video: an equaliser
      [](Canvas& c, int f) {
        c.vgrad(0, 0, 108, 100, H(0xA020C0), H(0x400060));
        for (int k = 0; k < 9; ++k) {
          const int h = 14 + static_cast<int>(hash01(k, f, 12) * 60);
          for (int j = 0; j < h; j += 6)
            c.rect(6 + k * 11, 92 - j - 4, 9, 4, j > 48 ? H(0xFF3030) : j > 30 ? H(0xFFE030) : H(0x30FF60));
        }
      },
      // 13 the pizzeria's stage show: a bear on stage under a spotlight
      [](Canvas& c, int f) {
        c.rect(0, 0, 108, 100, H(0x300808));
        for (int k = 0; k < 6; ++k) c.rect(k * 18, 0, 9, 70, H(0x801818));
        c.poly({{54, 0}, {20 + f * 6, 100}, {88 + f * 6, 100}}, H(0xFFF0C0), 0.25);
        c.rect(0, 78, 108, 22, H(0x5A3A20));
        c.ellipse(54, 58, 14, 18, H(0x8A5A30));
        c.disc(54, 34, 12, H(0x9A6A3A));
        c.disc(44, 24, 5, H(0x9A6A3A));
        c.disc(64, 24, 5, H(0x9A6A3A));
        c.rect(46, 20, 16, 6, H(0x101010));
        c.disc(50, 33, 2, H(0x60C0FF));
        c.disc(58, 33, 2, H(0x60C0FF));
        c.line(48, 40, 60, 40 + f * 3, 2, H(0x301808));
      },
      // 14 a city skyline at night
      [](Canvas& c, int f) {
        c.vgrad(0, 0, 108, 100, H(0x203080), H(0xF08040));
        c.disc(84, 18, 8, H(0xF0F0D0));
        for (int k = 0; k < 8; ++k) {
          const int bw = 12, bh = 30 + static_cast<int>(hash01(k, 0, 14) * 50), bx = k * 14;
          c.rect(bx, 100 - bh, bw, bh, H(0x181828));
          for (int j = 100 - bh + 4; j < 96; j += 8)
            for (int i = bx + 2; i < bx + bw - 2; i += 4)
              if (hash01(i, j, 15 + f) > 0.45) c.rect(i, j, 2, 3, H(0xFFE080));
        }
      },
      // 15 a platform game
      [](Canvas& c, int f) {
        c.rect(0, 0, 108, 100, H(0x6888FF));
        c.rect(0, 84, 108, 16, H(0xC06020));
        for (int i = 0; i < 108; i += 8) c.rect(i, 84, 7, 7, H(0xE08040));
        c.rect(60, 56, 24, 8, H(0xC06020));
        c.rect(70, 40, 8, 8, H(0xFFC000));
        c.text(72, 40, "?", H(0x803000));
        const int px = 24 + f * 8, py = f ? 58 : 68;
        c.rect(px, py, 10, 16, H(0xE02020));
        c.rect(px + 2, py - 4, 6, 6, H(0xFFC090));
        c.ellipse(30, 20, 12, 6, H(0xFFFFFF));
      },
      // 16 a romance show: hearts on pink
      [](Canvas& c, int f) {
        c.rect(0, 0, 108, 100, H(0xFFA0C8));
        auto heart = [&](double x, double y, double s, int col) {
          c.disc(x - s * 0.5, y, s * 0.55, col);
          c.disc(x + s * 0.5, y, s * 0.55, col);
          c.poly({{x - s * 1.02, y + s * 0.15}, {x + s * 1.02, y + s * 0.15}, {x, y + s * 1.3}}, col);
        };
        heart(54, 38, f ? 22 : 18, H(0xE01848));
        heart(20, 76, 8, H(0xFF5080));
        heart(88, 70, 10, H(0xFF5080));
      },
      // 17 a nature film: mountains and a bird
      [](Canvas& c, int f) {
        c.vgrad(0, 0, 108, 100, H(0xA0D0FF), H(0xE0F0FF));
        c.poly({{0, 90}, {30, 30}, {56, 90}}, H(0x607080));
        c.poly({{30, 90}, {70, 20}, {108, 90}}, H(0x506070));
        c.poly({{62, 34}, {70, 20}, {78, 34}}, H(0xFFFFFF));
        c.rect(0, 86, 108, 14, H(0x408040));
        const double bx = 30 + f * 10;
        c.line(bx - 8, 30 + f * 3, bx, 34, 2, H(0x202020));
        c.line(bx, 34, bx + 8, 30 + f * 3, 2, H(0x202020));
      },
      // 18 the shopping channel
      [](Canvas& c, int f) {
        c.vgrad(0, 0, 108, 100, H(0xFFF0A0), H(0xFFB020));
        c.rect(20, 16, 40, 40, H(0x4060C0));
        c.rect(26, 22, 28, 20, H(0x90C0FF));
        c.outlined_centred(54, 66, "$9.99", f ? H(0xFF2020) : H(0x20C020), 2);
      },
      // 19 a cartoon cat
      [](Canvas& c, int f) {
        c.rect(0, 0, 108, 100, H(0xA0E0A0));
        c.poly({{28, 30}, {36, 8}, {48, 26}}, H(0x606060));
        c.poly({{80, 30}, {72, 8}, {60, 26}}, H(0x606060));
        c.disc(54, 50, 30, H(0x707070));
        c.ellipse(42, 46, 6, f ? 1.5 : 7, H(0xF0F060));
        c.ellipse(66, 46, 6, f ? 1.5 : 7, H(0xF0F060));
        c.poly({{50, 58}, {58, 58}, {54, 63}}, H(0xFF90A0));
        for (int k = -1; k <= 1; ++k) {
          c.line(22, 60 + k * 5, 42, 62, 1, H(0x202020));
          c.line(86, 60 + k * 5, 66, 62, 1, H(0x202020));
        }
      },
      // 20 an emergency broadcast
      [](Canvas& c, int f) {
        c.rect(0, 0, 108, 100, f ? H(0xE01010) : H(0x600000));
        c.poly({{54, 12}, {90, 76}, {18, 76}}, H(0xFFE020));
        c.rect(51, 30, 6, 28, H(0x101010));
        c.rect(51, 62, 6, 6, H(0x101010));
        c.outlined_centred(54, 84, "ALERT", H(0xFFFFFF));
      },
      // 21 a car race
      [](Canvas& c, int f) {
        c.rect(0, 0, 108, 100, H(0x30A030));
        c.poly({{40, 0}, {68, 0}, {108, 100}, {0, 100}}, H(0x505058));
        for (int k = 0; k < 5; ++k) c.rect(52, (k * 22 + f * 11) % 100, 4, 10, H(0xFFFFFF));
        const int cx = 30 + f * 12;
        c.rect(cx, 62, 22, 30, H(0x2050FF));
        c.rect(cx + 4, 68, 14, 8, H(0x90D0FF));
        for (int dx : {-3, 21}) {
          c.rect(cx + dx, 64, 4, 8, H(0x101010));
          c.rect(cx + dx, 82, 4, 8, H(0x101010));
        }
      },
      // 22 a fireplace
      [](Canvas& c, int f) {
        c.rect(0, 0, 108, 100, H(0x5A2A1A));
        for (int j = 0; j < 100; j += 10)
          for (int i = (j / 10) % 2 * 10; i < 108; i += 20) c.rect(i, j, 18, 8, H(0x7A3A22));
        c.rect(16, 30, 76, 70, H(0x100806));
        c.rect(26, 86, 56, 8, H(0x6A4020));
        c.poly({{30, 88}, {42, f ? 44 : 52}, {54, 88}}, H(0xFF6010));
        c.poly({{46, 88}, {60, f ? 50 : 40}, {76, 88}}, H(0xFF8020));
        c.poly({{38, 88}, {52, f ? 58 : 64}, {66, 88}}, H(0xFFE040));
      },
      // 23 a clown's face
      [](Canvas& c, int f) {
        c.rect(0, 0, 108, 100, H(0x8040C0));
        c.disc(28, 40, 14, H(0xFF5010));
        c.disc(80, 40, 14, H(0xFF5010));
        c.disc(54, 52, 32, H(0xFFFFFF));
        c.disc(54, 56, 7, H(0xFF1010));
        c.ellipse(42, 42, 5, 6, H(0x202080));
        c.ellipse(66, 42, 5, 6, H(0x202080));
        c.ellipse(54, 72, 16, f ? 8 : 4, H(0xD01030));
        c.poly({{40, 20}, {54, -6}, {68, 20}}, H(0x20C0FF));
      },
      // 24 the deep sea: a glowing angler fish
      [](Canvas& c, int f) {
        c.vgrad(0, 0, 108, 100, H(0x10A0A0), H(0x003040));
        c.line(46, 46, 58, 24, 1.5, H(0x406080));
        c.disc(60, 22, f ? 5 : 4, H(0xC0FFF0));
        c.disc(60, 22, 10, H(0xC0FFF0), 0.15);
        c.ellipse(42, 56, 22, 16, H(0x304050));
        c.poly({{22, 62}, {36, 58}, {28, 68}}, H(0xE0E0E0));
        c.disc(48, 50, 3, H(0xF0F060));
        c.poly({{62, 56}, {82, 44}, {82, 68}}, H(0x304050));
      },
      // 25 no signal
      [](Canvas& c, int f) {
        c.rect(0, 0, 108, 100, H(0x1030D0));
        c.outlined_centred(54, 40, "NO SIGNAL", H(0xFFFFFF));
        if (f) c.rect(30, 56, 48, 3, H(0xFFFFFF));
      },
  };
  return list;
}

std::vector<Image> tv_channels(const rt::SpriteInfo& s) {
  std::vector<Image> frames;
  for (int k = 0; k < s.frames; ++k) {
    Image img(s.width, s.height, rt::gfx::rgba(0));
    Canvas c{img};
    const auto& list = channels();
    list[static_cast<size_t>(k / 2) % list.size()](c, k % 2);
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
    Canvas c{img};
    c.vgrad(0, 0, s.width, s.height, shade(colour, 0.55), shade(colour, 0.25));
    for (int k = 0; k < 5; ++k) {
      const double x = 14 + k * 20, y = k % 2 == f ? 14 : 82;
      c.poly({{x - 12, y - 5}, {x - 6, y}, {x - 12, y + 5}}, H(0xFFFFFF));
      c.poly({{x + 12, y - 5}, {x + 6, y}, {x + 12, y + 5}}, H(0xFFFFFF));
      c.ellipse(x, y, 7, 5, k % 2 ? H(0xFF4080) : H(0x40D0FF));
    }
    // The text stands at (8, 31) of this picture.
    c.rect(2, 26, 104, 22, H(0x000000), 0.75);
    scanlines(c);
    frames.push_back(img);
  }
  return frames;
}

using Maker = rt::gfx::paint::ArtMaker;

template <class F>
Maker one(F f) {
  return [f](const rt::SpriteInfo& s) { return std::vector<Image>{f(s)}; };
}

const rt::gfx::paint::ArtBook& makers() {
  static const rt::gfx::paint::ArtBook m = {
      {"sOfficeDoor", door},
      {"sLaserDoor", laser_door},
      {"sSearchesUpTobbinClockForgetsTheL", clock},
      {"sOfficeFan", fan},
      {"sOfficeFoxPoster", one(fox_poster)},
      {"sTitleTex_StarLine", one(star_line)},
      {"sMazeTex_Wood", one(wood)},
      {"sTitleTex_TV", one(tv_body)},
      {"sTitleTex_TVAlt", one(tv_bezel)},
      {"sTVAnimations", tv_channels},
      {"sTVCandy", tv_candy},
  };
  return m;
}

}  // namespace

std::vector<Image> make_office_props_art(const rt::SpriteInfo& sprite) {
  return rt::gfx::paint::paint_from(makers(), sprite);
}

void register_office_props_art() {
  static bool done = false;
  if (done) return;
  done = true;
  rt::gfx::paint::use_as_generated_art(makers());
}

}  // namespace game
