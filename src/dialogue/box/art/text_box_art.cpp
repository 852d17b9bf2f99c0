// The dialogue box's pictures, in the handheld palette's base colours.
#include "dialogue/box/art/text_box_art.h"

#include "foundation/palettes.h"
#include "runtime/gfx/canvas.h"
#include "runtime/gfx/sprite_registry.h"

namespace game {

namespace {

using namespace rt::gfx::paint;

using namespace base_shade;

// Frame 0, the text box: a light page edged above and below, for dark letters; frame 1, the name box:
// a dark plate with a light rim, for a light name. Both are tiles the box stretches.
std::vector<rt::gfx::Image> text_box_tiles(const rt::SpriteInfo& info) {
  rt::gfx::Image page(info.width, info.height, px(kLightest));
  Canvas p{page};
  const int w = page.w - 1, h = page.h - 1;
  p.fill(0, 1, w, 1, kLight);
  p.fill(0, h - 1, w, h - 1, kLight);
  rt::gfx::Image plate(info.width, info.height, px(kDarkest));
  Canvas n{plate};
  n.outline(0, 0, w, h, kLightest);
  n.outline(1, 1, w - 1, h - 1, kDark);
  return {page, plate};
}

// A dark panel in the top left corner for the choices, rimmed on its right and bottom edges.
std::vector<rt::gfx::Image> option_panel(const rt::SpriteInfo& info) {
  rt::gfx::Image img(info.width, info.height, px(kDarkest));
  Canvas c{img};
  const int w = img.w - 1, h = img.h - 1;
  c.fill(w - 3, 0, w - 2, h - 2, kLight);
  c.fill(0, h - 3, w - 2, h - 2, kLight);
  c.fill(w - 1, 0, w, h, kLightest);
  c.fill(0, h - 1, w, h, kLightest);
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
