// The built-in pixel font: always available, needs no file, and looks the same on every machine. It is
// the fallback font of text drawing and writes the labels of placeholder art.
#pragma once

#include <string>
#include <string_view>

#include "runtime/gfx/image.h"

namespace rt::gfx::builtin_font {

constexpr int kCellW = 8, kCellH = 11;  // one glyph cell; capitals are 7 pixels high

// Every glyph, one cell each, side by side, white on transparent, in the order of glyph_order().
const Image& glyph_strip();
// The characters of the strip's frames: ASCII 32..126 then a few accented letters and signs.
const std::u32string& glyph_order();
// Characters drawn with another glyph of the strip (typographic quotes and dashes).
char32_t alias(char32_t c);

// Direct drawing into CPU images (placeholder labels): proportional, 1 pixel between glyphs, scaled by
// a whole factor. Unknown characters show as a hollow box.
int text_width(std::string_view utf8, int scale = 1);
int text_height(int scale = 1);
void draw_text(Image& img, int x, int y, std::string_view utf8, uint32_t colour, int scale = 1);
// The text with a one-pixel (times scale) dark outline, readable on any background.
void draw_text_outlined(Image& img, int x, int y, std::string_view utf8, uint32_t colour, uint32_t outline,
                        int scale = 1);

}  // namespace rt::gfx::builtin_font
