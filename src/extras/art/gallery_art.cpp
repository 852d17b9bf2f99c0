// The extras' "new" marks (frame 0 over a tile, frame 1 beside a list row) and the gallery viewer's frame,
// painted with the raster kit.
#include "extras/art/gallery_art.h"

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

constexpr int kFace = 0xC8C8D0, kDark = 0x505060;

// The mark's origin: a tile's top-left corner lies this far into the picture.
constexpr int kOrigin = 5;

// Frame 0: a red tag with "NEW" in the tile's top-right corner; the rest of the tile stays clear.
rt::gfx::Image badge(const rt::SpriteInfo& info) {
  rt::gfx::Image img(info.width, info.height);
  Canvas c{img};
  Pen p{img};
  const int top = kOrigin + 1;
  p.box(img.w - 27, top, img.w - 2, top + 12, 3, hex(0xE02030));
  c.outline(img.w - 27, top, img.w - 2, top + 12, hex(0x600010));
  c.text(img.w - 24, top + 3, "NEW", hex(0xFFFFFF));
  return img;
}

// Frame 1, the "new" mark of the extras' lists: a red disc with a white bang, 10 pixels across, centred on
// the origin (the lists draw it at a point beside the row's text).
rt::gfx::Image list_badge(const rt::SpriteInfo& info) {
  rt::gfx::Image img(info.width, info.height);
  Pen p{img};
  const double r = kOrigin;
  p.disc(r, r, r, hex(0xFFFFFF));
  p.disc(r, r, r - 1.5, hex(0xE02020));
  p.rod(r, 2.5, r, r + 1, 1.5, hex(0xFFFFFF));
  p.disc(r, 2 * r - 3, 0.9, hex(0xFFFFFF));
  return img;
}

// The viewer's panel: a raised window 220 wide with a title strip under the name, the text window and
// the voice window left open (the page draws their contents under the frame, which hides what scrolls
// out), and the track of the progress bar, which the page covers in black beyond the played part.
rt::gfx::Image frame(const rt::SpriteInfo& info) {
  rt::gfx::Image img(info.width, info.height);
  Canvas c{img};
  const int w = img.w, h = img.h;
  c.fill(0, 0, w - 1, h - 1, hex(kFace));
  c.bevel(0, 0, w - 1, h - 1, true);
  c.fill(28, 4, 169, 25, hex(0xF0F0F4));
  c.bevel(28, 4, 169, 25, false, false);
  // The text window (6..197 x 30..187) and the voice window (6..197 x 272..335), sunken.
  c.bevel(5, 29, 198, 188, false, false);
  c.clear(6, 30, 197, 187);
  c.bevel(5, 271, 198, 336, false, false);
  c.clear(6, 272, 197, 335);
  // The scroll bars stand right of the windows; their gutters are dark.
  c.fill(198, 30, 214, 187, hex(kDark));
  c.fill(198, 272, 214, 335, hex(kDark));
  // Labels' strips for the replay buttons and the voice lines.
  c.fill(4, 219, 215, 240, hex(0xB0B0BC));
  c.fill(4, 246, 215, 267, hex(0xB0B0BC));
  // The progress bar's track: green where played.
  c.fill(26, 344, 211, 351, hex(0x30B040));
  c.outline(25, 343, 212, 352, hex(kDark));
  return img;
}

}  // namespace

void register_gallery_art() {
  use_as_generated_art(
      {{"sExtrasNotification",
        [](const rt::SpriteInfo& info) { return std::vector<rt::gfx::Image>{badge(info), list_badge(info)}; }},
       {"sExtras_Gallery", one_picture(frame)}});
}

}  // namespace game
