// Pictures drawn in code for the night title card while it has no art files: the title's glyphs and the
// pizzeria under each night's sky. Each maker paints at the manifest's size.
#pragma once

namespace game {

namespace night_opening_art {
// The characters of the title's glyph strip, one frame each in this order (a space leaves its frame blank).
constexpr const char* kGlyphOrder = "NECimndlesghtuo1234567890 PaF";
}  // namespace night_opening_art

// Hands the pictures (sFontNightOpening, sNightOpeningRenders) to the sprite loader.
void register_night_opening_art();

}  // namespace game
