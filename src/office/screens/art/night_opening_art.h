// Pictures drawn in code for the night title card while it has no art files: the title's glyphs and the
// pizzeria under each night's sky. Each maker paints at the manifest's size.
#pragma once

#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

namespace night_opening_art {
// The characters of the title's glyph strip, one frame each in this order (a space leaves its frame blank).
constexpr const char* kGlyphOrder = "NECimndlesghtuo1234567890 PaF";
}  // namespace night_opening_art

// The generated pictures of one sprite (empty for a sprite this module does not draw).
std::vector<rt::gfx::Image> make_night_opening_art(const rt::SpriteInfo& sprite);

// Hands the pictures to the sprite loader.
void register_night_opening_art();

}  // namespace game
