// The extras' window pieces, drawn in the interface font over the shared window sprites.
#include "extras/hub/extras_ui.h"

#include <cmath>

#include "foundation/fonts.h"
#include "foundation/ui_functions.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"

namespace game::extras {

namespace {

// Draws the extras' windows, labels and buttons directly and keeps no state of its own between
// calls. Labels go through set_label_font, which sets font, colour, alpha and both alignments
// anew, so they don't depend on what was drawn before. Drawing and click testing are separate
// calls, so a page must give draw_back_button and back_button_clicked the same position.
const rt::SpriteRef sTextBox_Windows{"sTextBox_Windows"};
const rt::SpriteRef sButtonMini{"sButtonMini"};
const rt::SpriteRef sButtonMini_Icons{"sButtonMini_Icons"};

constexpr int kBackIcon = 0;
constexpr double kLabelX = 6, kLabelY = 1;
constexpr double kHalfScreen = 180, kScreenW = 640, kScreenH = 360;

// White leaves the font's own colours untinted; the light or dark look comes from the choice of
// font.
void set_label_font(int halign, bool light) {
  rt::draw_set_font(light ? global::FontW97White : global::FontW97Black);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(1);
  rt::draw_set_halign(halign);
  rt::draw_set_valign(rt::fa_top);
}

}  // namespace

void draw_window(int frame, double x, double y, double w, double h) {
  rt::draw_sprite_stretched(sTextBox_Windows, frame, x, y, w, h);
}

void draw_label(double x, double y, const std::string& text, bool light) {
  set_label_font(rt::fa_left, light);
  rt::draw_text(x, y, text);
}

void draw_label_right(double x, double y, const std::string& text, bool light) {
  set_label_font(rt::fa_right, light);
  rt::draw_text(x, y, text);
  // Left is put back so that later text drawn without setting an alignment isn't shifted.
  rt::draw_set_halign(rt::fa_left);
}

void draw_label_centred(double x, double y, const std::string& text, bool light) {
  set_label_font(rt::fa_center, light);
  rt::draw_text(x, y, text);
  rt::draw_set_halign(rt::fa_left);
}

void draw_button(double x, double y, double w, const std::string& label, bool pressed) {
  rt::draw_sprite_stretched(sButtonMini, pressed ? 1 : 0, x, y, w, kButtonSize);
  if (!label.empty()) draw_label(x + kLabelX, y + kLabelY, label);
}

void draw_back_button(double x, double y) {
  rt::draw_sprite_stretched(sButtonMini, 0, x, y, kButtonSize, kButtonSize);
  rt::draw_sprite(sButtonMini_Icons, kBackIcon, x + kButtonSize / 2, y + kButtonSize / 2);
}

bool back_button_clicked(double x, double y) {
  return clicked(x, y, kButtonSize, kButtonSize);
}

void draw_closing_bars(double amount) {
  // The height is rounded first: at amount 0.002 the bars would be 0.36 pixels tall, which rounds
  // to 0, and nothing is drawn. At 0.5 they cover 0 to 90 and 270 to 360.
  if (std::round(kHalfScreen * amount) <= 0) return;
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(1);
  rt::draw_rectangle(0, 0, kScreenW, kHalfScreen * amount, false);
  rt::draw_rectangle(0, kScreenH - kHalfScreen * amount, kScreenW, kScreenH, false);
  rt::draw_set_colour(rt::c_white);
}

}  // namespace game::extras
