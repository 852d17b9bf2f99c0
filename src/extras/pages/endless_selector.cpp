// The unused endless-mode picker's drawing.
#include "extras/pages/endless_selector.h"

#include "foundation/fonts.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"

namespace game {

namespace {

// Draws the instance's sprite and, below its position, one fixed name twice, so the text does not
// depend on any chosen character.
constexpr const char* kName = "Character Name";
constexpr double kNameY = 56, kWrappedY = 72, kWrapWidth = 330, kLineHeight = 15;

}  // namespace

void oEndlessMode_AnimatronicSelector::on_draw() {
  draw_self();
  // Font, colour and alignment are shared drawing state, so they are set here instead of taken
  // from whatever drew before.
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_text(x, y + kNameY, kName);
  rt::draw_text_ext(x, y + kWrappedY, kName, kLineHeight, kWrapWidth);
}

void register_endless_selector() {
  rt::register_type<oEndlessMode_AnimatronicSelector>();
}

}  // namespace game
