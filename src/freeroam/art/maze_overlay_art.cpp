// The salvage faces and the salvage icons of the location overlay.
#include "freeroam/art/maze_overlay_art.h"

#include <string>

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using rt::gfx::Image;
using namespace rt::gfx::paint;

constexpr int kGiftIcon = 18;

// A round head on a dark tile with two eyes and the animatronic's number below them.
std::vector<Image> faces(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const int w = s.width, h = s.height;
    c.fill(1, 1, w - 2, h - 2, base_shade::kDarkest);
    c.outline(1, 1, w - 2, h - 2, base_shade::kLight);
    const double cx = w / 2.0, cy = h / 2.0 - 2;
    c.disc(cx - 13, cy - 12, 5, base_shade::kDark);
    c.disc(cx + 13, cy - 12, 5, base_shade::kDark);
    c.disc(cx, cy, 16, base_shade::kLight);
    c.disc(cx - 6, cy - 4, 3, base_shade::kDarkest);
    c.disc(cx + 6, cy - 4, 3, base_shade::kDarkest);
    c.text_centred(static_cast<int>(cx), static_cast<int>(cy) + 5, std::to_string(f), base_shade::kDarkest);
  });
}

// The wrapped gift: a light box with a dark ribbon both ways and a bow on top.
void gift(Canvas& c, int w, int h) {
  c.fill(6, 12, w - 7, h - 4, base_shade::kLightest);
  c.outline(6, 12, w - 7, h - 4, base_shade::kDarkest);
  c.fill(5, 9, w - 6, 13, base_shade::kLight);
  c.outline(5, 9, w - 6, 13, base_shade::kDarkest);
  c.fill(w / 2 - 2, 9, w / 2 + 1, h - 4, base_shade::kDark);
  c.fill(6, 18, w - 7, 20, base_shade::kDark);
  c.ellipse(w / 2.0 - 5, 6, 4, 3, base_shade::kDark);
  c.ellipse(w / 2.0 + 5, 6, 4, 3, base_shade::kDark);
  c.disc(w / 2.0, 7, 2, base_shade::kDarkest);
}

std::vector<Image> icons(const rt::SpriteInfo& s) {
  return paint_frames(s, [&](Canvas& c, int f) {
    const int w = s.width, h = s.height;
    if (f == kGiftIcon) return gift(c, w, h);
    c.fill(3, 3, w - 4, h - 4, base_shade::kLight);
    c.outline(3, 3, w - 4, h - 4, base_shade::kDarkest);
    c.text_centred(w / 2, h / 2 - 3, std::to_string(f), base_shade::kDarkest);
  });
}

const ArtBook& makers() {
  static const ArtBook m = {{"sCustomNightFacesM", faces}, {"sShopItemSalvageIcons", icons}};
  return m;
}

}  // namespace

void register_maze_overlay_art() {
  static bool done = false;
  if (done) return;
  done = true;
  use_as_generated_art(makers());
}

}  // namespace game
