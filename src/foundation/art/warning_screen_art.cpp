// The warning screen's background, painted pixel by pixel.
#include "foundation/art/warning_screen_art.h"

#include <algorithm>

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/placeholder.h"
#include "runtime/gfx/sprite_registry.h"
#include "runtime/math.h"

namespace game {

namespace {

using rt::make_colour_rgb;
using namespace rt::gfx::paint;

std::vector<rt::gfx::Image> warning_background(const rt::SpriteInfo& info) {
  rt::gfx::Image img(info.width, info.height, px(make_colour_rgb(22, 24, 32)));
  Canvas c{img};
  const int w = img.w, h = img.h;
  // A dim wall, darker towards the edges.
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx) {
      double dx = (xx - w / 2.0) / (w / 2.0), dy = (yy - h / 2.0) / (h / 2.0);
      double f = std::max(0.45, 1.0 - 0.35 * (dx * dx + dy * dy));
      c.put(xx, yy,
            make_colour_rgb(static_cast<int>(30 * f), static_cast<int>(32 * f), static_cast<int>(44 * f)));
    }
  // Hazard stripes along the top and the bottom.
  for (int band : {0, h - 10})
    for (int yy = band; yy < band + 10; ++yy)
      for (int xx = 0; xx < w; ++xx)
        c.put(xx, yy, ((xx + yy) / 10) % 2 ? make_colour_rgb(18, 18, 18) : make_colour_rgb(232, 184, 24));
  // The notice: a cream sheet with a shadow, a rim and two strips of tape.
  const int left = 184, top = 22, right = left + 271, bottom = top + 323;
  c.fill(left + 5, top + 5, right + 5, bottom + 5, make_colour_rgb(8, 8, 12));
  c.fill(left, top, right, bottom, make_colour_rgb(176, 164, 140));
  c.fill(left + 1, top + 1, right - 1, bottom - 1, make_colour_rgb(242, 234, 216));
  c.fill(left + 12, top + 36, right - 12, top + 36, make_colour_rgb(228, 170, 160));
  for (int tx : {left - 10, right - 37})
    c.fill(tx, top - 6, tx + 47, top + 7, make_colour_rgb(214, 204, 170));
  // Its name, small, as every placeholder shows it.
  c.text(6, h - 24, rt::gfx::short_name(info.name), make_colour_rgb(90, 96, 116));
  return {img};
}

}  // namespace

void register_warning_screen_art() {
  use_as_generated_art({{"sWarningScreen", warning_background}});
}

}  // namespace game
