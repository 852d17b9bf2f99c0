// The custom-night menu's pictures, painted with the raster kit at the manifest's sizes: a dark strip
// with a red minus and a green plus (the held one sunk and lit, all greyed when the tile is not usable),
// a counter per level (white digits, the special level 21 in red), a face per built-in guard in its
// uniform with its name, a small bevelled box with a tick, raised grey buttons that sink while pressed,
// the challenge rows (the chosen one lit), round stickers (a gold star for a clear, a coin crossed out,
// a bag crossed out, a padlock) and the selectors (a clock or a note between a minus and a plus).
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
      c.line(3.5, 8, 6.5, 11.5, hex(0x000000), 2);
      c.line(6.5, 11.5, 12.5, 4, hex(0x000000), 2);
    }
  });
}

// A raised grey button that sinks, darker, while pressed.
std::vector<Image> buttons(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int frame) {
    const int r = c.img.w - 1, b = c.img.h - 1;
    c.vgrad(0, 0, r, b, frame == 1 ? hex(0xA8A8A8) : hex(0xD8D8D8),
            frame == 1 ? hex(0x989898) : hex(0xB8B8B8));
    c.bevel(0, 0, r, b, frame == 0);
  });
}

// A challenge row: a pale strip, lit yellow while it is the chosen one.
std::vector<Image> challenge_rows(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int frame) {
    const int r = c.img.w - 1, b = c.img.h - 1;
    c.vgrad(0, 0, r, b, frame == 1 ? hex(0xFFF0A0) : hex(0xE4E4E4),
            frame == 1 ? hex(0xE8C850) : hex(0xC4C4C4));
    c.bevel(0, 0, r, b, frame == 0, false);
  });
}

// The stickers: cleared (a gold star), cleared without the death coin (a coin crossed out), without any
// shop item (a bag crossed out), and the padlock of a locked row.
std::vector<Image> stickers(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int frame) {
    Pen pen{c.img};
    const double cx = c.img.w / 2.0, cy = c.img.h / 2.0, rad = c.img.w / 2.0 - 0.5;
    const int ground[] = {hex(0x2050C0), hex(0x208040), hex(0x8030A0), hex(0x505050)};
    pen.disc(cx, cy, rad, hex(0x000000));
    pen.disc(cx, cy, rad - 1, ground[frame]);
    const int cross = hex(0xFF3030);
    switch (frame) {
      case 0:
        pen.star(cx, cy + 0.5, rad - 2.5, rad - 2.5, hex(0xFFD020));
        break;
      case 1:
        pen.disc(cx, cy, rad - 4, hex(0xE0B030));
        pen.disc(cx, cy, rad - 6, hex(0xC09020));
        pen.rod(cx - 4, cy + 4, cx + 4, cy - 4, 2, cross);
        break;
      case 2:
        pen.box(cx - 4, cy - 2, cx + 4, cy + 5, 1, hex(0xE0E0E0));
        pen.ring(cx, cy - 2, 2.5, 1, hex(0xE0E0E0));
        pen.rod(cx - 5, cy + 5, cx + 5, cy - 5, 2, cross);
        break;
      default:
        pen.ring(cx, cy - 2, 3, 1.5, hex(0xD0D0D0));
        pen.box(cx - 5, cy - 1, cx + 5, cy + 6, 1, hex(0xE8C040));
        pen.disc(cx, cy + 2, 1.2, hex(0x202020));
        break;
    }
  });
}

// A selector: minus and plus buttons at the ends and a white field between them with the setting's icon
// (a clock for the length, frames 0 to 2; a note for the music, frames 3 to 5). The second frame of each
// three sinks the minus, the third the plus.
std::vector<Image> selectors(const rt::SpriteInfo& s) {
  return paint_frames(s, [](Canvas& c, int frame) {
    const int r = c.img.w - 1, b = c.img.h - 1;
    const int state = frame % 3;
    const bool music = frame >= 3;
    c.fill(0, 0, r, b, hex(0xC8C8C8));
    c.fill(17, 1, r - 17, b - 1, hex(0xFFFFFF));
    c.bevel(17, 1, r - 17, b - 1, false, false);
    const auto end_button = [&](int x0, bool minus, bool sunk) {
      c.fill(x0, 0, x0 + 15, b, sunk ? hex(0x909090) : hex(0xD0D0D0));
      c.bevel(x0, 0, x0 + 15, b, !sunk);
      const int sign = sunk ? hex(0x606060) : hex(0x101010);
      const int mid = b / 2;
      c.fill(x0 + 4, mid, x0 + 11, mid + 1, sign);
      if (!minus) c.fill(x0 + 7, mid - 3, x0 + 8, mid + 4, sign);
    };
    end_button(0, true, state == 1);
    end_button(r - 15, false, state == 2);
    Pen pen{c.img};
    const double ix = 26, iy = b / 2.0 + 0.5;
    if (music) {
      pen.disc(ix - 2, iy + 3, 3, hex(0x203080));
      pen.rod(ix + 0.5, iy + 3, ix + 0.5, iy - 6, 1.2, hex(0x203080));
      pen.rod(ix + 0.5, iy - 6, ix + 4, iy - 4, 1.2, hex(0x203080));
    } else {
      pen.ring(ix, iy, 6, 1.3, hex(0x203080));
      pen.rod(ix, iy, ix, iy - 4, 1.2, hex(0x203080));
      pen.rod(ix, iy, ix + 3, iy, 1.2, hex(0x203080));
    }
  });
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sCustomNightTile", strips},
      {"sCustomNightCounter", counters},
      {"sCustomNightGuardFaces", guard_faces},
      {"sCustomNightCheckbox", checkboxes},
      {"sCustomNightSetButton", buttons},
      {"sCustomNightSetButtonWide", buttons},
      {"sCustomNightChallengeButton", challenge_rows},
      {"sCustomNightChallengeSticker", stickers},
      {"sCustomNightSelector", selectors},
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
