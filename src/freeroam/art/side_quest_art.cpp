// The side quest's pictures.
#include "freeroam/art/side_quest_art.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/palettes.h"
#include "runtime/gfx/builtin_font.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;
using namespace base_shade;

constexpr int kTile = 32;

// ---- the Dazuvodezo's atlas: each painter draws one 32-pixel tile at its top-left corner ----

// The pale puppet face: rosy cheeks, dark eyes with a light glint, a wide smile; once the mask is taken
// the eyes go hollow and the mouth turns down.
void face(Canvas& c, int x, int y, bool roused) {
  c.ellipse(x + 16, y + 16, 14, 15, kLightest);
  c.disc(x + 8, y + 20, 3, kLight);
  c.disc(x + 24, y + 20, 3, kLight);
  if (!roused) {
    c.ellipse(x + 10, y + 12, 3, 4, kDarkest);
    c.ellipse(x + 22, y + 12, 3, 4, kDarkest);
    c.put(x + 10, y + 11, kLightest);
    c.put(x + 22, y + 11, kLightest);
    c.line(x + 9, y + 24, x + 16, y + 27, kDarkest);
    c.line(x + 16, y + 27, x + 23, y + 24, kDarkest);
  } else {
    c.ellipse(x + 10, y + 12, 4, 5, kDarkest);
    c.ellipse(x + 22, y + 12, 4, 5, kDarkest);
    c.disc(x + 10, y + 12, 1, kLightest);
    c.disc(x + 22, y + 12, 1, kLightest);
    c.line(x + 9, y + 27, x + 16, y + 23, kDarkest, 2);
    c.line(x + 16, y + 23, x + 23, y + 27, kDarkest, 2);
  }
  // Tear lines down from the eyes.
  c.line(x + 10, y + 17, x + 10, y + 22, kDark);
  c.line(x + 22, y + 17, x + 22, y + 22, kDark);
}

// The head's second layer, just behind the face: its dark rim, a shade darker once roused.
void head_back(Canvas& c, int x, int y, bool roused) {
  c.ellipse(x + 16, y + 16, 16, 16, roused ? kDarkest : kDark);
  c.ring(x + 16, y + 16, 16, 2, kDarkest);
}

// The striped body and arm segments: dark cloth with light bands across.
void stripes(Canvas& c, int x, int y, int across) {
  c.fill(x, y, x + kTile - 1, y + kTile - 1, kDarkest);
  for (int i = 0; i < kTile; i += 8) c.fill(x, y + i + 2, x + kTile - 1, y + i + 3, kLightest);
  c.fill(x + across, y, x + across + 1, y + kTile - 1, kDark);
}

// A taut string down the middle of the tile.
void string_tile(Canvas& c, int x, int y) {
  c.fill(x + 15, y, x + 16, y + kTile - 1, kLightest);
}

// The four masks it hands over, one per location: a bear, a rabbit, a bird and a fox.
void mask(Canvas& c, int x, int y, int which) {
  const int skin = which % 2 == 0 ? kLight : kLightest;
  switch (which) {
    case 0:  // round ears
      c.disc(x + 7, y + 7, 5, skin);
      c.disc(x + 25, y + 7, 5, skin);
      break;
    case 1:  // long ears
      c.ellipse(x + 10, y + 6, 3, 7, skin);
      c.ellipse(x + 22, y + 6, 3, 7, skin);
      break;
    case 3:  // pointed ears
      c.triangle(x + 3, y + 12, x + 7, y + 1, x + 13, y + 9, skin);
      c.triangle(x + 29, y + 12, x + 25, y + 1, x + 19, y + 9, skin);
      break;
    default:
      break;
  }
  c.ellipse(x + 16, y + 18, 13, 12, skin);
  c.ellipse(x + 11, y + 15, 3, 3, kDarkest);
  c.ellipse(x + 21, y + 15, 3, 3, kDarkest);
  if (which == 2) {  // a beak
    c.triangle(x + 12, y + 20, x + 20, y + 20, x + 16, y + 28, kDark);
  } else {
    c.disc(x + 16, y + 22, 2, kDarkest);
    c.line(x + 12, y + 26, x + 20, y + 26, kDarkest);
  }
  c.text(x + 1, y + 1, std::to_string(which + 1), kDarkest);
}

Image dazuvodezo_atlas(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  const auto at = [](int col, int row) { return std::array<int, 2>{col * kTile, row * kTile}; };
  auto p = at(0, 0);
  face(c, p[0], p[1], false);
  p = at(1, 0);
  face(c, p[0], p[1], true);
  p = at(2, 0);
  head_back(c, p[0], p[1], false);
  p = at(3, 0);
  head_back(c, p[0], p[1], true);
  for (int row = 1; row <= 3; ++row) {
    p = at(0, row);
    stripes(c, p[0], p[1], 15);
  }
  for (int col = 1; col <= 3; ++col) {
    p = at(col, 1);
    stripes(c, p[0], p[1], 4 + col * 6);
  }
  p = at(1, 2);
  string_tile(c, p[0], p[1]);
  const std::array<std::array<int, 2>, 4> masks = {{{2, 2}, {3, 2}, {1, 3}, {2, 3}}};
  for (int m = 0; m < 4; ++m) {
    p = at(masks[static_cast<size_t>(m)][0], masks[static_cast<size_t>(m)][1]);
    mask(c, p[0], p[1], m);
  }
  return img;
}

// ---- the locks ----

// A keypad cell: a raised light tile, or pressed in, darker and sunken.
std::vector<Image> keypad_cells(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const int w = s.width, h = s.height;
    c.fill(0, 0, w - 1, h - 1, kDarkest);
    const bool pressed = f == 1;
    const int inset = pressed ? 6 : 4;
    c.fill(inset, inset, w - 1 - inset, h - 1 - inset, pressed ? kDark : kLight);
    c.rim(inset, inset, w - 1 - inset, h - 1 - inset, pressed ? kDarkest : kLightest, pressed ? kLight : kDark,
          2);
    c.disc(w / 2.0, h / 2.0, pressed ? 6 : 8, pressed ? kLight : kDark);
  });
}

Image keyboard_base(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  c.fill(0, 0, s.width - 1, s.height - 1, kDarkest);
  c.rim(0, 0, s.width - 1, s.height - 1, kDark, kDarkest, 3);
  return img;
}

// A key: a light cap with its label; "Enter" shortened when it does not fit.
std::vector<Image> keyboard_keys(const rt::SpriteInfo& s) {
  static const std::array<const char*, 27> labels = {"Q", "W", "E", "R", "T", "Y", "U", "I", "O",
                                                     "P", "A", "S", "D", "F", "G", "H", "J", "K",
                                                     "L", "Z", "X", "C", "V", "B", "N", "M", "Enter"};
  return paint_frames(s, [&](Canvas& c, int f) {
    const int w = s.width, h = s.height;
    c.fill(0, 0, w - 1, h - 1, kLightest);
    c.fill(0, h - 4, w - 1, h - 1, kLight);
    c.outline(0, 0, w - 1, h - 1, kDark);
    std::string label = f >= 0 && f < 27 ? labels[static_cast<size_t>(f)] : "?";
    if (rt::gfx::builtin_font::text_width(label) > w - 4) label = "ENT";
    c.text_centred(w / 2, h / 2 - 7, label, kDarkest);
  });
}

// ---- the figures ----

// Five children in a row, each 48 pixels wide: a round head, a body of its own shade, and one telling
// feature (a cap, bunches, a bow, a hood, a balloon).
Image kids(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  const int w = s.width / 5;
  for (int k = 0; k < 5; ++k) {
    const double cx = k * w + w / 2.0;
    const int body = k % 2 == 0 ? kDark : kLight;
    c.poly({{cx - 14, 124}, {cx + 14, 124}, {cx + 10, 60}, {cx - 10, 60}}, body);
    c.fill(static_cast<int>(cx) - 9, 124, static_cast<int>(cx) - 4, 127, kDarkest);
    c.fill(static_cast<int>(cx) + 4, 124, static_cast<int>(cx) + 9, 127, kDarkest);
    c.disc(cx, 42, 16, kLightest);
    c.disc(cx - 6, 40, 3, kDarkest);
    c.disc(cx + 6, 40, 3, kDarkest);
    c.line(cx - 4, 51, cx + 4, 51, kDarkest);
    switch (k) {
      case 0:  // a cap
        c.ellipse(cx, 28, 16, 6, kDarkest);
        c.fill(static_cast<int>(cx), 26, static_cast<int>(cx) + 20, 29, kDarkest);
        break;
      case 1:  // bunches
        c.disc(cx - 18, 36, 6, kDarkest);
        c.disc(cx + 18, 36, 6, kDarkest);
        break;
      case 2:  // a bow
        c.triangle(cx, 26, cx - 10, 20, cx - 10, 32, kDarkest);
        c.triangle(cx, 26, cx + 10, 20, cx + 10, 32, kDarkest);
        break;
      case 3:  // a hood
        c.ring(cx, 42, 19, 4, kDarkest);
        break;
      default:  // a balloon on a string
        c.line(cx + 14, 80, cx + 20, 18, kDarkest);
        c.ellipse(cx + 20, 12, 4, 8, kDark);
        break;
    }
  }
  return img;
}

// The gag: a bear's face filling the screen, mouth wide open, on a shouting burst.
Image klonkle_jumpscare(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  const double cx = s.width / 2.0, cy = s.height / 2.0 + 10;
  c.fill(0, 0, s.width - 1, s.height - 1, kDarkest);
  for (int i = 0; i < 16; ++i) {
    const double a = i * 3.14159265358979 / 8;
    c.line(cx, cy, cx + 400 * std::cos(a), cy + 400 * std::sin(a), kDark, 18);
  }
  c.disc(cx - 150, cy - 140, 60, kLight);
  c.disc(cx + 150, cy - 140, 60, kLight);
  c.disc(cx - 150, cy - 140, 30, kDark);
  c.disc(cx + 150, cy - 140, 30, kDark);
  c.ellipse(cx, cy, 210, 170, kLight);
  c.ellipse(cx - 80, cy - 60, 34, 40, kLightest);
  c.ellipse(cx + 80, cy - 60, 34, 40, kLightest);
  c.disc(cx - 80, cy - 56, 14, kDarkest);
  c.disc(cx + 80, cy - 56, 14, kDarkest);
  c.ellipse(cx, cy + 10, 30, 20, kDarkest);
  c.ellipse(cx, cy + 90, 110, 70, kDarkest);
  c.ellipse(cx, cy + 120, 60, 30, kDark);
  for (int t = -4; t <= 4; ++t)
    c.triangle(cx + t * 22 - 10, cy + 40, cx + t * 22 + 10, cy + 40, cx + t * 22, cy + 62, kLightest);
  return img;
}

// The zone's shape is never drawn: an outline only, for the editor's eyes.
Image zone_shape(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  c.outline(0, 0, s.width - 1, s.height - 1, kLight);
  return img;
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sMazeTex_Dazuvodezo", one_picture(dazuvodezo_atlas)},
      {"sKeypad", keypad_cells},
      {"sKeyboardBase", one_picture(keyboard_base)},
      {"sKeyboardKeys", keyboard_keys},
      {"sMaze_Kids", one_picture(kids)},
      {"sKlonkleJumpscare", one_picture(klonkle_jumpscare)},
      {"sDisappearZone", one_picture(zone_shape)},
  };
  return m;
}

}  // namespace

void register_side_quest_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
