// The settings panel's selectors: placing, the two press areas and drawing.
#include "frontend/customnight/custom_night_selector.h"

#include "foundation/fonts.h"
#include "foundation/ui_functions.h"
#include "frontend/customnight/art/custom_night_art.h"
#include "frontend/customnight/custom_night_layout.h"
#include "frontend/customnight/custom_night_menu.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/sprites.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

namespace cn = custom_night;

// Keeps one index into a list of [label, value] entries and moves it by presses on the two ends of
// the control. Derived selectors supply the entries, the height, the first frame and apply; choose
// ties these together, so every change of index also updates the label and the global behind it.
// The list does not wrap: it stops at both ends.
const rt::SoundRef sfxBump{"sfxBump"};

// The frames after the normal one: the minus side lit (the first entry, or a press on minus) and the
// plus side lit (the last entry, or a press on plus).
constexpr int kMinusFrame = 1, kPlusFrame = 2;

}  // namespace

// An index out of range is ignored and the former choice stands, which also covers an empty list.
// An entry holding only a label passes an empty value to apply.
void oCustomNightSelector::choose(int i) {
  if (i < 0 || i >= entries()) return;
  TimeSetting = i;
  const rt::ValueArray& entry = SettingsArray[static_cast<size_t>(i)].array();
  Text = entry.empty() ? "" : entry[0].str();
  apply(entry.size() > 1 ? entry[1] : rt::Value());
}

void oCustomNightSelector::on_step() {
  x = cn::kSelectorX;
  y = home_y();
  if (const oCustomNightMenu* menu = rt::instance_first<oCustomNightMenu>()) {
    depth = menu->control_depth();
    visible = !menu->ChallengesOpen;
  } else {
    visible = true;
  }
  if (!visible) return;
  const int last = entries() - 1;
  // Each selector owns three consecutive frames: with first_frame() at 3, the music selector uses
  // 3 in the middle, 4 at the first entry and 5 at the last. With a single entry the minus frame
  // wins, since that test comes first.
  image_index = first_frame() + (TimeSetting <= 0 ? kMinusFrame : TimeSetting >= last ? kPlusFrame : 0);
  if (!rt::mouse_check_button_pressed(rt::mb::left)) return;
  const double mx = mouse_room_x(), my = mouse_room_y();
  if (my < y || my >= y + cn::kSelectorH) return;
  int step = 0;
  // With x at 484, minus covers 484 up to but not including 500, and plus 572 up to 588. A press
  // on the label between them does nothing.
  if (mx >= x && mx < x + cn::kSelectorButtonW) {
    image_index = first_frame() + kMinusFrame;
    if (TimeSetting > 0) step = -1;
  } else if (mx >= x + cn::kSelectorPlusX && mx < x + cn::kSelectorW) {
    image_index = first_frame() + kPlusFrame;
    if (TimeSetting < last) step = 1;
  }
  // A press at the end of the list lights its side but leaves here, so it neither applies the
  // value again nor plays the sound.
  if (step == 0) return;
  choose(TimeSetting + step);
  if (sfxBump >= 0) rt::audio_play_sound(sfxBump, 10, false);
}

void oCustomNightSelector::on_draw() {
  if (!visible) return;
  rt::draw_sprite(sCustomNightSelector, image_index, x, y);
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_halign(rt::fa_right);
  rt::draw_set_valign(rt::fa_top);
  // Right-aligned at x + 82, so a longer label grows to the left and stays clear of the plus area
  // starting at x + 88.
  rt::draw_text(x + cn::kSelectorLabelX, y + cn::kSelectorLabelY, Text);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_colour(rt::c_white);
}

}  // namespace game
