// The custom-night menu's pictures, painted with the raster kit at the manifest's sizes: a dark strip
// with a red minus and a green plus (the held one sunk and lit, all greyed when the tile is not usable),
// a counter per level (white digits, the special level 21 in red), a face per built-in guard in its
// uniform with its name, and a small bevelled box with a tick.
#include "frontend/customnight/art/custom_night_art.h"

#include <string>

#include "foundation/guard_folders.h"
#include "frontend/art/menu_art.h"
#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;
namespace bf = rt::gfx::builtin_font;

constexpr int kSpecialLevel = 21;

// One button of the strip: a bevelled square with its sign, sunk and brighter while held.
void strip_button(Canvas& c, int x0, int colour, bool minus, bool held, bool grey) {
  const int face = grey ? hex(0x3A3A3A) : held ? scale_colour(colour, 1.3) : colour;
  c.fill(x0, 0, x0 + 15, 15, face);
  c.bevel(x0, 0, x0 + 15, 15, !held);
  const int sign = grey ? hex(0x707070) : hex(0xFFFFFF);
  c.fill(x0 + 4, 7, x0 + 11, 8, sign);
  if (!minus) c.fill(x0 + 7, 4, x0 + 8, 11, sign);
}

std::vector<Image> strips(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int frame) {
    const bool grey = frame == 3;
    c.fill(0, 0, c.img.w - 1, c.img.h - 1, hex(0x15171C));
    strip_button(c, 0, hex(0xA02828), true, frame == 1, grey);
    strip_button(c, 16, hex(0x28882C), false, frame == 2, grey);
    c.rim(32, 0, c.img.w - 1, c.img.h - 1, hex(0x050505), hex(0x3A3D45));
  });
}

std::vector<Image> counters(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int frame) {
    const std::string digits = std::to_string(frame);
    const int colour = frame >= kSpecialLevel ? hex(0xFF4040) : frame == 0 ? hex(0x808080) : hex(0xFFFFFF);
    const int y = (c.img.h - bf::text_height()) / 2;
    c.text_outlined(c.img.w / 2 - bf::text_width(digits) / 2, y, digits, colour, hex(0x000000));
  });
}

// A guard's face: cap, head and eyes over the uniform's collar, the name on a dark band at the bottom.
std::vector<Image> guard_faces(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int frame) {
    Pen pen{c.img};
    const double cx = c.img.w / 2.0;
    const int uniform = guard_uniform_colour(frame), skin = guard_skin_colour(frame);
    pen.box(6, 34, c.img.w - 6, c.img.h + 6, 8, uniform);
    pen.disc(cx, 22, 14, skin);
    pen.box(cx - 15, 6, cx + 15, 15, 4, hex(0x202840));
    pen.box(cx - 18, 13, cx + 18, 17, 2, hex(0x202840));
    pen.disc(cx - 5, 23, 2, hex(0x101010));
    pen.disc(cx + 5, 23, 2, hex(0x101010));
    const std::vector<std::string>& names = built_in_guard_names();
    const std::string name = frame < static_cast<int>(names.size()) ? names[static_cast<size_t>(frame)] : "";
    const int band = c.img.h - bf::text_height() - 3;
    c.fill(0, band, c.img.w - 1, c.img.h - 1, hex(0x000000), 0.55);
    c.text_outlined(static_cast<int>(cx) - bf::text_width(name) / 2, band + 2, name, hex(0xFFFFFF),
                    hex(0x000000));
  });
}

std::vector<Image> checkboxes(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int frame) {
    const int r = c.img.w - 1, b = c.img.h - 1;
    c.fill(0, 0, r, b, hex(0xFFFFFF));
    c.bevel(0, 0, r, b, false);
    if (frame == 1) {
      c.line(3, 6, 5, 9, hex(0x000000), 2);
      c.line(5, 9, 10, 3, hex(0x000000), 2);
    }
  });
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sCustomNightTile", strips},
      {"sCustomNightCounter", counters},
      {"sCustomNightGuardFaces", guard_faces},
      {"sCustomNightCheckbox", checkboxes},
  };
  return m;
}

}  // namespace

std::vector<Image> make_custom_night_art(const rt::SpriteInfo& sprite) {
  return paint_from(makers(), sprite);
}

void register_custom_night_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
