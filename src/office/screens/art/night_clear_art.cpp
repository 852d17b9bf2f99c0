// The 6 AM card and the results layers: big letters on a dark band, a panel for the result lines and an
// orange dawn with the sun's rim at the horizon, transparent elsewhere so the frozen office shows through.
#include "office/screens/art/night_clear_art.h"

#include <algorithm>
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

// "6 AM" in big letters on a dark band across the upper screen (the card and the results both show it,
// so the change from one to the other does not show).
void six_am(Canvas& c) {
  constexpr int kScale = 9;
  const int band_top = 64, band_h = 112;
  for (int y = band_top; y < band_top + band_h; ++y) {
    double edge = std::min(y - band_top, band_top + band_h - 1 - y) / 12.0;
    int a = static_cast<int>(150 * std::min(1.0, edge));
    c.fill(0, y, c.img.w - 1, y, 0x000000, a / 255.0);
  }
  const std::string text = "6 AM";
  int x = (c.img.w - bf::text_width(text, kScale)) / 2,
      y = band_top + (band_h - bf::text_height(kScale)) / 2 + 8;
  c.text_outlined(x, y, text, make_colour_rgb(255, 246, 214), make_colour_rgb(20, 14, 8), kScale);
}

// Frame 0 the card; frame 1 the results layer (the card and a panel behind the four result lines);
// frame 2 the dawn that rises behind them.
std::vector<Image> six_am_frames(const rt::SpriteInfo& info) {
  return paint_frames(info, [&](Canvas& c, int f) {
    const int w = c.img.w, h = c.img.h;
    if (f % 3 == 0 || f % 3 == 1) six_am(c);
    if (f % 3 == 1) {
      const int l = 184, t = 220, r = 416, b = 310;
      c.fill(l, t, r - 1, b - 1, make_colour_rgb(6, 6, 14), 190 / 255.0);
      c.fill(l, t, r - 1, t, make_colour_rgb(255, 214, 140), 220 / 255.0);
      c.fill(l, b - 1, r - 1, b - 1, make_colour_rgb(255, 214, 140), 220 / 255.0);
    }
    if (f % 3 == 2) {
      // The sky turning orange from the bottom up, with the sun's rim at the horizon.
      for (int y = 180; y < h; ++y) {
        double t = (y - 180) / static_cast<double>(h - 180);
        int colour = make_colour_rgb(255, static_cast<int>(150 - 70 * t), static_cast<int>(60 - 40 * t));
        c.fill(0, y, w - 1, y, colour, static_cast<int>(170 * t * t) / 255.0);
      }
      const double cx = w / 2.0, cy = h + 80.0, r = 120;
      for (int y = static_cast<int>(cy - r); y < h; ++y)
        for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x)
          if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
            c.put(x, y, make_colour_rgb(255, 196, 92), 230 / 255.0);
    }
    std::string label =
        rt::gfx::short_name(info.name) + " #" + std::to_string(f) + "/" + std::to_string(info.frames);
    c.text(6, h - 16 - 12 * (f % 3), label, make_colour_rgb(200, 200, 200), 1, 160 / 255.0);
  });
}

}  // namespace

void register_night_clear_art() {
  use_as_generated_art({{"s6AM", six_am_frames}});
}

}  // namespace game
