// The right column's controls: their labels and how they look.
#include "frontend/customnight/custom_night_controls.h"

#include "foundation/fonts.h"
#include "foundation/save_data.h"
#include "foundation/tables.h"
#include "frontend/customnight/art/custom_night_art.h"
#include "frontend/customnight/custom_night_layout.h"
#include "runtime/assets.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

namespace cn = custom_night;

// Draws the right column's buttons and cheat boxes from a role or slot number, and registers the
// column's types. A button finds its label by role in a table read from a data file, while a cheat
// box takes its tick from global::Cheats. Both write their text through black_text.
const rt::SpriteRef sWindowBase{"sWindowBase"};

struct ButtonLabel {
  int role = -1;
  std::string label;
};

const tables::Registry<ButtonLabel>& button_labels() {
  // Read once, on the first call, and kept for the rest of the process; roles are read with the
  // bounds 0 and 7.
  static const auto rows =
      tables::load_rows<ButtonLabel>("src/frontend/customnight/data/set_buttons.json", [](tables::Row& row) {
        return ButtonLabel{row.integer("role", 0, 7), row.text("label")};
      });
  return rows;
}

void black_text(double x, double y, const std::string& text) {
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_text(x, y, text);
  // White is put back so that the black does not carry over into what is drawn next.
  rt::draw_set_colour(rt::c_white);
}

}  // namespace

std::string oCustomNightSetButton::label() const {
  for (const ButtonLabel& b : button_labels().records())
    if (b.role == ButtonVal) return b.label;
  // A role without a row is not an error: its button is drawn with no text.
  return "";
}

void oCustomNightSetButton::on_draw() {
  // The list toggle and the start span the column; the bulk changes take half of it each.
  const bool wide = ButtonVal == 0 || ButtonVal == 7;
  rt::draw_sprite_stretched(sWindowBase, 0, x, y, wide ? cn::kScreenW - cn::kColumnX : 80, 32);
  black_text(x + 6, y + 6, label());
}

void oCustomNightCheatButton::on_draw() {
  // The bounds come first, so a slot beyond the list draws an empty box.
  const bool on = CheatID >= 0 && CheatID < static_cast<int>(global::Cheats.size()) &&
                  global::Cheats[static_cast<size_t>(CheatID)];
  rt::draw_sprite(sCustomNightCheckbox, on ? 1 : 0, x, y);
  black_text(x + 19, y - 3, Text);
}

void register_custom_night_controls() {
  // Called for its side effect: the labels are loaded at registration and not during the first
  // draw.
  button_labels();
  rt::register_type<oCustomNightSetButton>();
  rt::register_type<oCustomNightChallengeButton>();
  rt::register_type<oCustomNightCheatButton>();
  rt::register_type<oCustomNightSelector>();
  rt::register_type<oCustomNightDurationSelector>();
  rt::register_type<oCustomNightMusicSelector>();
}

}  // namespace game
