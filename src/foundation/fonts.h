// The four sprite fonts every screen writes with, built at start-up from their glyph strips, and the glyph
// orders of the strips (their pictures drawn in code are in foundation/art/font_art.h).
#pragma once

#include <string>

namespace game {

// Order W (109 glyphs): "!" to "~" in code order, the space, then ¡ ¿ á é í ó ú ™ ∎ Ͼ Ⅰ Ⅱ Ⅲ Ⅳ.
const std::string& glyph_order_w();
// The interface faces' order (110 glyphs): order W, then ñ for the Spanish lines of the subtitles.
const std::string& glyph_order_w97();
// Order H (80 glyphs): A-Z ( ) : ; [ ] a-z ' ? ! . , - 0-9 / ' " : ~ and the space. The apostrophe
// and the colon stand twice; both frames of each draw the same glyph.
const std::string& glyph_order_h();

// Hands the strips' art to the sprite loader and registers the font globals.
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
