// The title card's pictures: the built-in letters four times their size, white with a dark rim so that
// they read over any picture; and the pizzeria under the night sky, the sky darker and redder as the week
// goes on, teal for a custom night and blood red for the final night.
#include "office/screens/art/night_opening_art.h"

#include <string>

#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"

namespace game {

namespace {

using rt::make_colour_rgb;
using rt::gfx::Image;
using namespace rt::gfx::paint;
namespace bf = rt::gfx::builtin_font;

// Each glyph centred in its frame on one baseline.
std::vector<Image> title_glyphs(const rt::SpriteInfo& info) {
  constexpr int kScale = 4;
  const std::string order = night_opening_art::kGlyphOrder;
  std::vector<Image> frames;
  for (int f = 0; f < info.frames; ++f) {
    Image img(info.width, info.height);
    if (f < static_cast<int>(order.size()) && order[f] != ' ') {
      std::string c(1, order[f]);
      Canvas{img}.text_outlined((info.width - bf::text_width(c, kScale)) / 2, kScale, c, 0xFFFFFF,
                                make_colour_rgb(14, 16, 34), kScale);
    }
    frames.push_back(std::move(img));
  }
  return frames;
}

// A frame a night; a small name label as on every placeholder.
std::vector<Image> night_renders(const rt::SpriteInfo& info) {
  struct Sky {
    int top, horizon, window;
  };
  static const Sky skies[8] = {
      {make_colour_rgb(8, 12, 38), make_colour_rgb(44, 56, 104), make_colour_rgb(250, 214, 120)},
      {make_colour_rgb(10, 10, 42), make_colour_rgb(56, 48, 108), make_colour_rgb(250, 206, 112)},
      {make_colour_rgb(12, 8, 44), make_colour_rgb(72, 42, 106), make_colour_rgb(248, 196, 104)},
      {make_colour_rgb(16, 6, 40), make_colour_rgb(90, 36, 92), make_colour_rgb(246, 184, 96)},
      {make_colour_rgb(20, 4, 32), make_colour_rgb(108, 30, 70), make_colour_rgb(244, 170, 90)},
      {make_colour_rgb(22, 2, 22), make_colour_rgb(122, 24, 44), make_colour_rgb(240, 150, 80)},
      {make_colour_rgb(4, 22, 28), make_colour_rgb(26, 84, 86), make_colour_rgb(190, 250, 220)},
      {make_colour_rgb(26, 0, 0), make_colour_rgb(150, 8, 8), make_colour_rgb(255, 60, 40)},
  };
  const int w = info.width, h = info.height, ground = h * 5 / 6;
  std::vector<Image> frames;
  for (int f = 0; f < info.frames; ++f) {
    const Sky& sky = skies[f % 8];
    Image img(w, h);
    Canvas c{img};
    for (int y = 0; y < h; ++y)
      c.fill(0, y, w - 1, y,
             y < ground ? mix_colour(sky.top, sky.horizon, static_cast<double>(y) / ground, Rounding::Sum)
                        : make_colour_rgb(10, 10, 14));
    // Stars, fewer towards the horizon; none on the final night.
    if (f % 8 != 7)
      for (uint32_t k = 0; k < 140; ++k) {
        int x = static_cast<int>(hash32(k * 2 + 1) % static_cast<uint32_t>(w));
        int y = static_cast<int>(hash32(k * 2 + 2) % static_cast<uint32_t>(ground * 2 / 3));
        c.put(x, y,
              mix_colour(make_colour_rgb(255, 255, 240), sky.top, static_cast<double>(y) / ground,
                         Rounding::Sum));
      }
    // The moon, waxing through the week.
    const double mx = w * 0.82, my = h * 0.18, r = h * 0.07;
    int moon = f % 8 == 7 ? make_colour_rgb(210, 30, 20) : make_colour_rgb(236, 232, 206);
    for (int y = static_cast<int>(my - r); y <= static_cast<int>(my + r); ++y)
      for (int x = static_cast<int>(mx - r); x <= static_cast<int>(mx + r); ++x) {
        double dx = x - mx, dy = y - my;
        if (dx * dx + dy * dy > r * r) continue;
        // A shadow disc slides off the moon night by night; the custom and final nights have it full.
        double off = f % 8 >= 6 ? 1e9 : r * (0.45 + 0.25 * (f % 8)), sx = dx + off;
        bool lit = sx * sx + dy * dy > r * r;
        if (lit) c.put(x, y, moon);
      }
    // The building: a long hall with a tower and a sign board, on the right so the title stays clear.
    const int hall_l = w * 9 / 16, hall_r = w * 15 / 16, hall_t = h * 9 / 16;
    const int wall = make_colour_rgb(18, 16, 24), rim = make_colour_rgb(34, 30, 44);
    c.fill(hall_l, hall_t, hall_r - 1, ground - 1, wall);
    c.fill(hall_l + 20, hall_t - 50, hall_l + 89, hall_t - 1, wall);
    c.fill(hall_l - 4, hall_t - 4, hall_r + 3, hall_t - 1, rim);
    c.fill(hall_l + 110, hall_t - 34, hall_l + 229, hall_t - 9,
           mix_colour(sky.window, wall, 0.55, Rounding::Sum));
    c.fill(hall_l + 112, hall_t - 32, hall_l + 227, hall_t - 11,
           mix_colour(sky.window, wall, 0.25, Rounding::Sum));
    c.fill(hall_l + 150, hall_t - 8, hall_l + 153, hall_t - 1, rim);
    c.fill(hall_l + 186, hall_t - 8, hall_l + 189, hall_t - 1, rim);
    // Windows, some lit: the guard is not alone in there.
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 9; ++col) {
        int x = hall_l + 14 + col * 26, y = hall_t + 12 + row * 22;
        bool lit = hash32(static_cast<uint32_t>(f * 97 + row * 13 + col)) % 3 != 0;
        c.fill(x, y, x + 13, y + 11, lit ? sky.window : make_colour_rgb(28, 26, 38));
      }
    c.fill(hall_l + 112, ground - 36, hall_l + 139, ground - 1, make_colour_rgb(6, 6, 10));
    // The lot in front, with a lamp.
    c.fill(0, ground, w - 1, ground + 1, make_colour_rgb(30, 30, 38));
    c.fill(w / 2 - 2, ground - 90, w / 2 + 1, ground - 1, make_colour_rgb(40, 40, 48));
    c.fill(w / 2 - 14, ground - 94, w / 2 + 13, ground - 89,
           mix_colour(sky.window, make_colour_rgb(40, 40, 48), 0.3, Rounding::Sum));
    std::string label =
        rt::gfx::short_name(info.name) + " #" + std::to_string(f) + "/" + std::to_string(info.frames);
    c.text(6, 6, label, mix_colour(sky.horizon, make_colour_rgb(255, 255, 255), 0.35, Rounding::Sum));
    frames.push_back(std::move(img));
  }
  return frames;
}

}  // namespace

void register_night_opening_art() {
  use_as_generated_art({{"sFontNightOpening", title_glyphs}, {"sNightOpeningRenders", night_renders}});
}

}  // namespace game
