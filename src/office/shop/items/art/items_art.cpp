// The held items' pictures, painted into CPU images at the manifest's sizes: a round-eared face per
// animatronic in its own colour with its ID large on the muzzle (and the same face in greys), a bevelled
// tile, and a grey window with a dark red title bar for the Death Coin's picker.
#include "office/shop/items/art/items_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

#include "roster/animatronic_table.h"
#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/placeholder.h"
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

int shade(int c, double f) {
  auto s = [&](int v) { return std::clamp(static_cast<int>(std::lround(v * f)), 0, 255); };
  return rt::make_colour_rgb(s(rt::colour_get_red(c)), s(rt::colour_get_green(c)), s(rt::colour_get_blue(c)));
}

uint32_t opaque(int c) {
  return rt::gfx::rgba(c, 255);
}

// Pixels whose centres lie inside the ellipse, with a soft one-pixel rim, painted over what is there.
void disc(Image& img, double cx, double cy, double rx, double ry, int colour) {
  rt::gfx::paint::Pen{img}.ellipse(cx, cy, rx, ry, colour);
}

// A bevelled panel: light upper-left edges, dark lower-right edges.
void bevel(Image& img, int x, int y, int w, int h, int face, int light, int dark, int width = 2) {
  img.fill_rect(x, y, w, h, opaque(face));
  for (int k = 0; k < width; ++k) {
    img.fill_rect(x + k, y + k, w - 2 * k, 1, opaque(light));
    img.fill_rect(x + k, y + k, 1, h - 2 * k, opaque(light));
    img.fill_rect(x + k, y + h - 1 - k, w - 2 * k, 1, opaque(dark));
    img.fill_rect(x + w - 1 - k, y + k, 1, h - 2 * k, opaque(dark));
  }
}

// One face: ears, head, eyes, and a muzzle plate carrying the ID in large digits.
Image face(const rt::SpriteInfo& s, int id) {
  Image img(s.width, s.height);
  const double cx = s.width / 2.0;
  const int body = id < anim::kCount ? animatronic_colour(id) : rt::gfx::name_colour(s.name);
  const int rim = shade(body, 0.45);
  disc(img, cx - 13, 10, 6.5, 6.5, rim);
  disc(img, cx + 13, 10, 6.5, 6.5, rim);
  disc(img, cx - 13, 10, 5, 5, body);
  disc(img, cx + 13, 10, 5, 5, body);
  disc(img, cx, 25, 20.5, 20.5, rim);
  disc(img, cx, 25, 19, 19, body);
  for (double side : {-1.0, 1.0}) {
    disc(img, cx + side * 7.5, 18, 4.5, 5, H(0xFFFFFF));
    disc(img, cx + side * 7.5 + side * 0.8, 19, 2, 2.5, H(0x101010));
  }
  // The muzzle plate and the number: two digits at double size fit its width.
  const std::string digits = std::to_string(id);
  const int scale = digits.size() <= 2 ? 2 : 1;
  const int tw = bf::text_width(digits, scale), th = bf::text_height(scale);
  const int px = static_cast<int>(cx) - tw / 2 - 3, py = 26;
  bevel(img, px, py, tw + 6, th + 2, shade(body, 0.3), shade(body, 0.55), shade(body, 0.15), 1);
  bf::draw_text_outlined(img, px + 3, py + 2, digits, opaque(H(0xFFFFFF)), opaque(H(0x000000)), scale);
  return img;
}

// The same face greyed and dimmed: the entry is not chosen.
Image inactive_face(const rt::SpriteInfo& s, int id) {
  Image img = face(s, id);
  for (uint32_t& p : img.px) {
    const int c = rt::gfx::pixel_colour(p);
    const int grey = static_cast<int>(std::lround(
        (rt::colour_get_red(c) * 0.3 + rt::colour_get_green(c) * 0.59 + rt::colour_get_blue(c) * 0.11) * 0.6 +
        30));
    p = rt::gfx::rgba(rt::make_colour_rgb(grey, grey, grey), rt::gfx::pixel_alpha(p));
  }
  return img;
}

std::vector<Image> faces(const rt::SpriteInfo& s, bool active) {
  std::vector<Image> out;
  for (int f = 0; f < s.frames; ++f) out.push_back(active ? face(s, f) : inactive_face(s, f));
  return out;
}

// Frame 0 a raised tile, frame 1 the same tile sunk and darkened (a locked entry).
std::vector<Image> tiles(const rt::SpriteInfo& s) {
  std::vector<Image> out;
  for (int f = 0; f < s.frames; ++f) {
    Image img(s.width, s.height);
    if (f == 0)
      bevel(img, 1, 1, s.width - 2, s.height - 2, H(0x3C4A66), H(0x7A8BB0), H(0x1A2133));
    else
      bevel(img, 1, 1, s.width - 2, s.height - 2, H(0x24262C), H(0x101114), H(0x3A3D45));
    out.push_back(img);
  }
  return out;
}

// A grey window with a dark red title bar marked by a coin; the title text and the tiles are drawn over it.
Image window(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  bevel(img, 0, 0, s.width, s.height, H(0xC0C0C0), H(0xFFFFFF), H(0x404040));
  const int bar = 16;
  for (int y = 3; y < 3 + bar; ++y) {
    const double t = (y - 3) / static_cast<double>(bar - 1);
    img.fill_rect(3, y, s.width - 6, 1, opaque(rt::merge_colour(H(0x9A1A1A), H(0x4A0808), t)));
  }
  disc(img, 12, 3 + bar / 2.0, 5.5, 5.5, H(0x6B4A0A));
  disc(img, 12, 3 + bar / 2.0, 4.5, 4.5, H(0xE8B830));
  disc(img, 12, 3 + bar / 2.0, 2, 2, H(0xA07818));
  bf::draw_text(img, 22, 6, "DEATHCOIN", opaque(H(0xFFFFFF)));
  return img;
}

using Maker = rt::gfx::paint::ArtMaker;

const rt::gfx::paint::ArtBook& makers() {
  static const rt::gfx::paint::ArtBook m = {
      {"sCustomNightFaces", [](const rt::SpriteInfo& s) { return faces(s, true); }},
      {"sCustomNightFacesInactive", [](const rt::SpriteInfo& s) { return faces(s, false); }},
      {"sTileBase", tiles},
      {"sDeathcoinWindow", [](const rt::SpriteInfo& s) { return std::vector<Image>{window(s)}; }},
  };
  return m;
}

}  // namespace

std::vector<Image> make_items_art(const rt::SpriteInfo& sprite) {
  return rt::gfx::paint::paint_from(makers(), sprite);
}

void register_items_art() {
  static bool done = false;
  if (done) return;
  done = true;
  rt::gfx::paint::use_as_generated_art(makers());
}

}  // namespace game
