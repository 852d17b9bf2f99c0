// The final boss's outlined titles.
#include "bosses/grumwald/title_card.h"

#include <cmath>

#include "foundation/fonts.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"

namespace game {

// Builds the outline by drawing the text in black around its place before the white copy covers
// the middle, and puts the alignment back to left and top at the end.
void draw_title_card(std::string_view text, double size, double y) {
  rt::draw_set_font(global::FontHanddrawn);
  rt::draw_set_halign(rt::fa_center);
  rt::draw_set_valign(rt::fa_middle);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_black);
  for (int a = 0; a < 360; a += 45) {
    const double dx = std::round(rt::dcos(a)) * size, dy = -std::round(rt::dsin(a)) * size;
    rt::draw_text_transformed(320 + dx, y + dy, text, size, size, 0);
  }
  rt::draw_set_colour(rt::c_white);
  rt::draw_text_transformed(320, y, text, size, size, 0);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
}

}  // namespace game
