// The dialogue box's pictures, in the handheld palette's base colours.
#include "dialogue/box/art/text_box_art.h"

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

const int kLightest = kBaseColours[0], kLight = kBaseColours[1], kDark = kBaseColours[2],
          kDarkest = kBaseColours[3];

// Frame 0, the text box: a light page with a soft rim, for dark letters; frame 1, the name box: a dark
// plate with a light rim, for a light name. Both are tiles the box stretches.
std::vector<rt::gfx::Image> text_box_tiles(const rt::SpriteInfo& info) {
  std::vector<rt::gfx::Image> frames;
  for (int f = 0; f < 2; ++f) {
    rt::gfx::Image img(info.width, info.height, px(f == 0 ? kLightest : kDarkest));
    Canvas c{img};
    const int w = img.w - 1, h = img.h - 1;
    c.outline(0, 0, w, h, f == 0 ? kDark : kLight);
    c.outline(1, 1, w - 1, h - 1, f == 0 ? kLight : kDark);
    frames.push_back(img);
  }
  return frames;
}

// A dark strip along the left edge for the choices, its right edge rimmed.
std::vector<rt::gfx::Image> option_panel(const rt::SpriteInfo& info) {
  rt::gfx::Image img(info.width, info.height, px(kDarkest));
  Canvas c{img};
  const int w = img.w - 1, h = img.h - 1;
  c.fill(w - 3, 0, w - 2, h, kLight);
  c.fill(w - 1, 0, w, h, kLightest);
  return {img};
}

// A light hand pointing right, outlined dark.
std::vector<rt::gfx::Image> selection_hand(const rt::SpriteInfo& info) {
  rt::gfx::Image img(info.width, info.height, 0);
  Canvas c{img};
  c.fill(1, 3, 9, 10, kDarkest);   // the fist's outline
  c.fill(9, 3, 15, 6, kDarkest);   // the finger's outline
  c.fill(2, 4, 8, 9, kLightest);   // the fist
  c.fill(9, 4, 14, 5, kLightest);  // the pointing finger
  c.fill(3, 6, 7, 6, kLight);      // the curled fingers' crease
  c.fill(3, 8, 7, 8, kLight);
  return {img};
}

// No box art: nothing to see.
std::vector<rt::gfx::Image> nothing(const rt::SpriteInfo& info) {
  return {rt::gfx::Image(info.width, info.height, 0)};
}

}  // namespace

void register_text_box_art() {
  use_as_generated_art({{"sTextBox", text_box_tiles},
                        {"sOptionBG", option_panel},
                        {"sSelectionHand", selection_hand},
                        {"sNOTHING", nothing}});
}

}  // namespace game
