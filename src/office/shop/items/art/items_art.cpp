// The held items' pictures, painted into CPU images at the manifest's sizes: a round-eared face per
// animatronic in its own colour with its name across the lower face and its ID in the corner (and the
// same face in greys), a bevelled tile, and a grey window with a dark red title bar for the Death Coin's
// picker.
#include "office/shop/items/art/items_art.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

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
using namespace rt::gfx::paint;
namespace bf = rt::gfx::builtin_font;

// A bevelled panel: the face with light upper-left edges and dark lower-right ones; corners inclusive.
void panel(Canvas& c, int x0, int y0, int x1, int y1, int face, int light, int dark, int width = 2) {
  c.fill(x0, y0, x1, y1, face);
  c.rim(x0, y0, x1, y1, light, dark, width);
}

// The lines of a name on a face: words joined while they fit the width.
std::vector<std::string> name_lines(const std::string& name, int width) {
  std::vector<std::string> lines;
  std::string word;
  std::istringstream in(name);
  while (in >> word) {
    if (!lines.empty() && bf::text_width(lines.back() + " " + word) <= width)
      lines.back() += " " + word;
    else
      lines.push_back(word);
  }
  return lines;
}

// A line of text outlined in black, squeezed sideways to the width when it is wider, centred on cx.
void squeezed_line(Image& img, int cx, int y, const std::string& text, int width) {
  const int tw = bf::text_width(text) + 2, th = bf::text_height() + 2;
  Image line(tw, th, 0);
  Canvas{line}.text_outlined(1, 1, text, hex(0xFFFFFF), hex(0x000000));
  const int w = std::min(tw, width);
  const int x0 = cx - w / 2;
  for (int x = 0; x < w; ++x) {
    // The source columns this column covers, averaged (a plain copy when nothing is squeezed).
    const double a = x * static_cast<double>(tw) / w, b = (x + 1) * static_cast<double>(tw) / w;
    for (int yy = 0; yy < th; ++yy) {
      double r = 0, g = 0, bl = 0, al = 0, n = 0;
      for (int sx = static_cast<int>(a); sx < static_cast<int>(std::ceil(b)) && sx < tw; ++sx) {
        const uint32_t p = line.at(sx, yy);
        const double pa = rt::gfx::pixel_alpha(p) / 255.0;
        const int c = rt::gfx::pixel_colour(p);
        r += rt::colour_get_red(c) * pa;
        g += rt::colour_get_green(c) * pa;
        bl += rt::colour_get_blue(c) * pa;
        al += pa;
        n += 1;
      }
      if (al <= 0 || n <= 0) continue;
      const int colour =
          rt::make_colour_rgb(static_cast<int>(r / al), static_cast<int>(g / al), static_cast<int>(bl / al));
      Canvas{img}.over(x0 + x, y + yy - 1, colour, al / n);
    }
  }
}

// One face: ears, head and eyes in the ID's colour, and its name across the lower face (the ID in large
// digits for a frame past the table).
Image face(const rt::SpriteInfo& s, int id) {
  Image img(s.width, s.height);
  Canvas c{img};
  Pen pen{img};
  const double cx = s.width / 2.0;
  const int body = id < anim::kCount ? animatronic_colour(id) : rt::gfx::name_colour(s.name);
  const int rim = scale_colour(body, 0.45);
  pen.ellipse(cx - 13, 10, 6.5, 6.5, rim);
  pen.ellipse(cx + 13, 10, 6.5, 6.5, rim);
  pen.ellipse(cx - 13, 10, 5, 5, body);
  pen.ellipse(cx + 13, 10, 5, 5, body);
  pen.ellipse(cx, 25, 20.5, 20.5, rim);
  pen.ellipse(cx, 25, 19, 19, body);
  for (double side : {-1.0, 1.0}) {
    pen.ellipse(cx + side * 7.5, 18, 4.5, 5, hex(0xFFFFFF));
    pen.ellipse(cx + side * 7.5 + side * 0.8, 19, 2, 2.5, hex(0x101010));
  }
  if (id < anim::kCount) {
    const int width = s.width - 2, lh = bf::text_height() - 1;
    std::vector<std::string> lines = name_lines(animatronic_table_name(id), width);
    if (lines.size() > 3) lines.resize(3);
    const int n = static_cast<int>(lines.size());
    const int top = s.height - 1 - n * lh;
    c.fill(0, top - 1, s.width - 1, s.height - 1, scale_colour(body, 0.3), 0.6);
    for (int k = 0; k < n; ++k) squeezed_line(img, static_cast<int>(cx), top + k * lh, lines[k], width);
    // The ID in the upper corner, so that a face can be matched to its number at a glance.
    c.text_outlined(1, 1, std::to_string(id), hex(0xFFFFFF), hex(0x000000));
    return img;
  }
  // The muzzle plate and the number: two digits at double size fit its width.
  const std::string digits = std::to_string(id);
  const int scale = digits.size() <= 2 ? 2 : 1;
  const int tw = bf::text_width(digits, scale), th = bf::text_height(scale);
  const int px = static_cast<int>(cx) - tw / 2 - 3, py = 26;
  panel(c, px, py, px + tw + 5, py + th + 1, scale_colour(body, 0.3), scale_colour(body, 0.55),
        scale_colour(body, 0.15), 1);
  c.text_outlined(px + 3, py + 2, digits, hex(0xFFFFFF), hex(0x000000), scale);
  return img;
}

// The same face greyed and dimmed: the entry is not chosen.
Image inactive_face(const rt::SpriteInfo& s, int id) {
  Image img = face(s, id);
  Canvas{img}.each(0, 0, img.w - 1, img.h - 1, [](int, int, uint32_t& p) {
    const int c = rt::gfx::pixel_colour(p);
    const int grey = static_cast<int>(std::lround(
        (rt::colour_get_red(c) * 0.3 + rt::colour_get_green(c) * 0.59 + rt::colour_get_blue(c) * 0.11) * 0.6 +
        30));
    p = rt::gfx::rgba(rt::make_colour_rgb(grey, grey, grey), rt::gfx::pixel_alpha(p));
  });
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
    Canvas c{img};
    if (f == 0)
      panel(c, 1, 1, s.width - 2, s.height - 2, hex(0x3C4A66), hex(0x7A8BB0), hex(0x1A2133));
    else
      panel(c, 1, 1, s.width - 2, s.height - 2, hex(0x24262C), hex(0x101114), hex(0x3A3D45));
    out.push_back(img);
  }
  return out;
}

// A grey window with a dark red title bar marked by a coin; the title text and the tiles are drawn over it.
Image window(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  Pen pen{img};
  panel(c, 0, 0, s.width - 1, s.height - 1, hex(0xC0C0C0), hex(0xFFFFFF), hex(0x404040));
  const int bar = 16;
  c.vgrad(3, 3, s.width - 4, 2 + bar, hex(0x9A1A1A), hex(0x4A0808));
  pen.ellipse(12, 3 + bar / 2.0, 5.5, 5.5, hex(0x6B4A0A));
  pen.ellipse(12, 3 + bar / 2.0, 4.5, 4.5, hex(0xE8B830));
  pen.ellipse(12, 3 + bar / 2.0, 2, 2, hex(0xA07818));
  c.text(22, 6, "DEATHCOIN", hex(0xFFFFFF));
  return img;
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sCustomNightFaces", [](const rt::SpriteInfo& s) { return faces(s, true); }},
      {"sCustomNightFacesInactive", [](const rt::SpriteInfo& s) { return faces(s, false); }},
      {"sTileBase", tiles},
      {"sDeathcoinWindow", one_picture(window)},
  };
  return m;
}

}  // namespace

std::vector<Image> make_items_art(const rt::SpriteInfo& sprite) {
  return paint_from(makers(), sprite);
}

void register_items_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
