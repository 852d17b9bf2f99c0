// The stage microgames' pictures: a bevelled grey tile base in the old desktop look of the gallery, its
// grey title bar with a raised button showing a face icon, the boss standing full length (a tall purple
// bear in a top hat with yellow eyes, named under its feet), and a bundle of wires ending in a plug,
// swinging in four frames, pulled taut in the fifth and snapped in the sixth.
#include "minigames/art/microgame_stage_art.h"

#include <cmath>

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

const int kFace = hex(0xC0C0C0), kLight = hex(0xFFFFFF), kShade = hex(0x808080), kDarkest = hex(0x202020);
const int kPurple = hex(0x6A3D9A), kPurpleDark = hex(0x3E2260), kPurpleLight = hex(0x9A6BCB);
const int kEyes = hex(0xFFD21F), kHat = hex(0x1A1A24), kBand = hex(0xB0202A), kCream = hex(0xE8D8B8);
const int kWireColours[3] = {hex(0xC02020), hex(0x2050C0), hex(0x30A040)};
const int kCopper = hex(0xD08A3A), kPlug = hex(0x505050);

Image tile_base(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  c.fill(0, 0, s.width - 1, s.height - 1, kFace);
  c.bevel(0, 0, s.width - 1, s.height - 1, true);
  c.outline(3, 3, s.width - 4, s.height - 4, kShade);
  return img;
}

Image title_bar(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  c.vgrad(0, 0, s.width - 1, s.height - 1, hex(0xDADADA), kFace);
  c.fill(0, s.height - 1, s.width - 1, s.height - 1, kShade);
  c.fill(0, 0, s.width - 1, 0, kLight);
  return img;
}

// The button with a face: a round head with two eyes and a smile.
Image bar_button(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Canvas c{img};
  c.fill(0, 0, s.width - 1, s.height - 1, kFace);
  c.bevel(0, 0, s.width - 1, s.height - 1, true, false);
  const double cx = s.width / 2.0, cy = s.height / 2.0;
  c.disc(cx, cy, s.width / 2.0 - 4, kPurple);
  c.disc(cx - 3, cy - 2, 1.5, kEyes);
  c.disc(cx + 3, cy - 2, 1.5, kEyes);
  c.line(cx - 3, cy + 3, cx + 3, cy + 3, kDarkest);
  return img;
}

// The boss, full length: legs, a round belly, arms, the head with ears, a muzzle, glowing eyes and a
// grin, the top hat, and its name under its feet.
Image portrait(const rt::SpriteInfo& s) {
  Image img(s.width, s.height);
  Pen p{img};
  const double cx = s.width / 2.0;
  // Legs and feet.
  p.rod(cx - 40, 250, cx - 46, 350, 36, kPurpleDark);
  p.rod(cx + 40, 250, cx + 46, 350, 36, kPurpleDark);
  p.ellipse(cx - 52, 362, 34, 14, kPurpleDark);
  p.ellipse(cx + 52, 362, 34, 14, kPurpleDark);
  // Arms, one raised in a wave.
  p.rod(cx - 78, 150, cx - 118, 250, 30, kPurpleDark);
  p.rod(cx + 78, 150, cx + 124, 80, 30, kPurpleDark);
  p.disc(cx - 120, 256, 20, kPurple);
  p.disc(cx + 126, 72, 20, kPurple);
  // Body and belly.
  p.ellipse(cx, 200, 84, 100, kPurple);
  p.ellipse(cx, 218, 52, 64, kPurpleLight);
  p.disc(cx, 160, 6, kDarkest);
  p.disc(cx, 190, 6, kDarkest);
  // Head.
  p.disc(cx - 54, 38, 20, kPurple);
  p.disc(cx + 54, 38, 20, kPurple);
  p.disc(cx - 54, 38, 10, kPurpleLight);
  p.disc(cx + 54, 38, 10, kPurpleLight);
  p.ellipse(cx, 78, 62, 56, kPurple);
  p.ellipse(cx, 100, 34, 22, kCream);
  p.ellipse(cx, 88, 10, 7, kDarkest);
  p.disc(cx - 24, 64, 10, kDarkest);
  p.disc(cx + 24, 64, 10, kDarkest);
  p.disc(cx - 24, 64, 5, kEyes);
  p.disc(cx + 24, 64, 5, kEyes);
  p.rod(cx - 20, 110, cx + 20, 110, 4, kDarkest);
  // The top hat.
  p.box(cx - 44, 22, cx + 44, 30, 2, kHat);
  p.box(cx - 28, -4, cx + 28, 24, 2, kHat);
  p.box(cx - 28, 14, cx + 28, 20, 0, kBand);
  p.text_centred(cx, s.height - 12, "GRUMWALD", kDarkest, 1);
  return img;
}

// One frame of the wire sheet: three wires from the top down to a plug. Frames 0 to 3 swing the lower
// end from side to side, 4 hangs taut and straight with a grip band, 5 is snapped with frayed copper.
void wire(Canvas& c, int frame) {
  const int w = c.img.w, h = c.img.h;
  const double swing[4] = {-3, 0, 3, 0};
  const bool held = frame == 4, snapped = frame == 5;
  const double sway = frame < 4 ? swing[frame] : 0;
  const double plug_y = h - 20;
  for (int k = 0; k < 3; ++k) {
    const double top_x = w / 2.0 + (k - 1) * 4;
    const double end_x = w / 2.0 + (k - 1) * 3 + sway;
    const double end_y = snapped ? plug_y - 40 - k * 10 : plug_y;
    c.line(top_x, 0, end_x, end_y, kWireColours[k], 3);
    if (snapped) c.line(end_x, end_y, end_x + (k - 1) * 3, end_y + 6, kCopper, 1);
  }
  if (!snapped) {
    c.fill(static_cast<int>(w / 2.0 - 8 + sway), static_cast<int>(plug_y),
           static_cast<int>(w / 2.0 + 7 + sway), h - 6, kPlug);
    c.fill(static_cast<int>(w / 2.0 - 5 + sway), h - 6, static_cast<int>(w / 2.0 - 3 + sway), h - 1, kCopper);
    c.fill(static_cast<int>(w / 2.0 + 2 + sway), h - 6, static_cast<int>(w / 2.0 + 4 + sway), h - 1, kCopper);
  }
  if (held) c.fill(w / 2 - 9, h - 70, w / 2 + 8, h - 58, kEyes);
}

const ArtBook& makers() {
  static const ArtBook m = {
      {"sGalleryTile", one_picture(tile_base)},
      {"sGalleryBar", one_picture(title_bar)},
      {"sGalleryButton", one_picture(bar_button)},
      {"FB_Grumwald", one_picture(portrait)},
      {"sBossSalvage_OfficeWire", [](const rt::SpriteInfo& s) { return paint_frames(s, wire); }},
  };
  return m;
}

}  // namespace

void register_microgame_stage_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
