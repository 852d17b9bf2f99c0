// The four sprite fonts every screen writes with, built at start-up from their glyph strips, the glyph
// orders of the strips, and the strips' own pixel art, drawn in code while no art file replaces it.
#pragma once

#include <string>
#include <vector>

#include "runtime/gfx/image.h"

namespace rt {
struct SpriteInfo;
}

namespace game {

// Order W (109 glyphs): "!" to "~" in code order, the space, then ¡ ¿ á é í ó ú ™ ∎ Ͼ Ⅰ Ⅱ Ⅲ Ⅳ.
const std::string& glyph_order_w();
// Order H (80 glyphs): A-Z ( ) : ; [ ] a-z ' ? ! . , - 0-9 / ' " : ~ and the space. The apostrophe
// and the colon stand twice; both frames of each draw the same glyph.
const std::string& glyph_order_h();

// The pictures of a glyph strip, one frame per glyph of its order, at the manifest's frame size:
// sFont (black), sFontColor (light), sFontHanddrawn (hand-lettered, white) and sFontGameboy (the
// handheld's darkest base colour). Empty for any other sprite.
std::vector<rt::gfx::Image> make_font_strip(const rt::SpriteInfo& strip);

// Hands the strips' art to the sprite loader (once per process).
void register_fonts();
// The font unit's start-up: the four fonts from their strips, then the black font as the current font
// with left alignment.
void font_generator_init();

}  // namespace game

namespace global {

extern int FontW97Black;   // the default interface font: black glyphs, proportional
extern int FontW97White;   // its light twin
extern int FontHanddrawn;  // hand-lettered, white glyphs that take the drawing colour
extern int FontGameboy;    // the handheld screen's face, fixed width

}  // namespace global
