// The gallery turn's pictures: a bevelled grey tile base in the old desktop look of the gallery, and its
// grey title bar with a raised button showing a face icon.
#include "minigames/art/microgame_stage_art.h"

#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

const int kFace = hex(0xC0C0C0), kLight = hex(0xFFFFFF), kShade = hex(0x808080), kDarkest = hex(0x202020);
const int kPurple = hex(0x6A3D9A), kEyes = hex(0xFFD21F);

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

const ArtBook& makers() {
  static const ArtBook m = {
      {"sGalleryTile", one_picture(tile_base)},
      {"sGalleryBar", one_picture(title_bar)},
      {"sGalleryButton", one_picture(bar_button)},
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
