// The sprite fonts, built from their glyph strips, and the strips' glyph orders.
#include "foundation/fonts.h"

#include "foundation/art/font_art.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/text.h"
#include "runtime/reflect.h"

namespace global {

// Holding the built-in font until start-up keeps text drawable and tells font_generator_init that
// there is nothing of its own to delete.
int FontW97Black = rt::kBuiltinFont;
int FontW97White = rt::kBuiltinFont;
int FontHanddrawn = rt::kBuiltinFont;
int FontGameboy = rt::kBuiltinFont;

}  // namespace global

namespace game {

namespace {

const rt::SpriteRef sFont{"sFont"};
const rt::SpriteRef sFontColor{"sFontColor"};
const rt::SpriteRef sFontHanddrawn{"sFontHanddrawn"};
const rt::SpriteRef sFontGameboy{"sFontGameboy"};

}  // namespace

// A character's place in the string picks its frame in the strip: "A" (65) minus "!" (33) is frame
// 32, so inserting a glyph shifts all later ones.
const std::string& glyph_order_w() {
  static const std::string order = [] {
    std::string s;
    // Ends at 126, so the increment to 127 still fits a signed char.
    for (char c = '!'; c <= '~'; ++c) s += c;
    s += ' ';
    // These glyphs take several bytes each, so the string's size() is not the glyph count.
    s += "\u00A1\u00BF\u00E1\u00E9\u00ED\u00F3\u00FA\u2122\u220E\u03FE\u2160\u2161\u2162\u2163";
    return s;
  }();
  return order;
}

const std::string& glyph_order_w97() {
  // Appending leaves order W's frames 0 to 108 in place; the new glyph is frame 109.
  static const std::string order = glyph_order_w() + "\u00F1";
  return order;
}

const std::string& glyph_order_h() {
  static const std::string order =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZ():;[]abcdefghijklmnopqrstuvwxyz'?!.,-0123456789/'\":~ ";
  return order;
}

void register_fonts() {
  register_font_art();
  NG_GLOBAL_ACCESS(FontW97Black, rt::kRead);
  NG_GLOBAL_ACCESS(FontW97White, rt::kRead);
  NG_GLOBAL_ACCESS(FontHanddrawn, rt::kRead);
  NG_GLOBAL_ACCESS(FontGameboy, rt::kRead);
}

void font_generator_init() {
  // A launch in the same process (the test rig) builds the fonts again: the old ones go first.
  for (int* font :
       {&global::FontW97Black, &global::FontW97White, &global::FontHanddrawn, &global::FontGameboy})
    if (*font != rt::kBuiltinFont && rt::font_exists(*font)) rt::font_delete(*font);
  global::FontW97Black = rt::font_add_sprite_ext(sFont, glyph_order_w97(), true, 1);
  global::FontW97White = rt::font_add_sprite_ext(sFontColor, glyph_order_w97(), true, 1);
  // Uses order W without the extra letter, unlike the two interface fonts.
  global::FontHanddrawn = rt::font_add_sprite_ext(sFontHanddrawn, glyph_order_w(), true, 1);
  global::FontGameboy = rt::font_add_sprite_ext(sFontGameboy, glyph_order_h(), false, 1);
  // After a rebuild the previous current font may be one just deleted, so a new one is selected
  // here.
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_halign(rt::fa_left);
}

}  // namespace game
