// The pixel art of the fonts' glyph strips, drawn in code while no art file replaces it: one frame per
// glyph of the strip's order, at the manifest's frame size.
#pragma once

#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// The pictures of a glyph strip: sFont (black), sFontColor (light), sFontHanddrawn (hand-lettered,
// white) and sFontGameboy (the handheld's darkest base colour). Empty for any other sprite.
std::vector<rt::gfx::Image> make_font_strip(const rt::SpriteInfo& strip);

// Hands the strips' pictures to the sprite loader.
void register_font_art();

}  // namespace game
