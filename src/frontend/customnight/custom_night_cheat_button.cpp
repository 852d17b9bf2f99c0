// The cheat toggles: flipping a slot and drawing the box with its label.
#include "frontend/customnight/custom_night_cheat_button.h"

#include <cstddef>

#include "foundation/fonts.h"
#include "foundation/save_data.h"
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

// Lets a press flip one slot of global::Cheats and shows that slot as a tick. The slot itself is
// the only state: stepping and drawing both ask on(), so a cheat switched elsewhere, as by a
// challenge preset, shows without any message to the box.
const rt::SoundRef sfxBump{"sfxBump"};

// Guards both the read and the write: a slot outside the list reads as off and a press on it does
// nothing.
bool in_slots(int slot) {
  return slot >= 0 && slot < static_cast<int>(global::Cheats.size());
}

}  // namespace

void oCustomNightCheatButton::on_create() {
  sprite_index = sCustomNightCheckbox;
  // The two frames are states, not an animation, so the picture must not advance by itself.
  image_speed = 0;
}

bool oCustomNightCheatButton::on() const {
  return in_slots(CheatID) && global::Cheats[static_cast<size_t>(CheatID)];
}

void oCustomNightCheatButton::on_step() {
  // Set on each step before the press is tested, so a box under the open list cannot be flipped.
  visible = !custom_night_list_open();
  if (!visible) return;
  const double mx = mouse_room_x(), my = mouse_room_y();
  const bool over = mx >= x && mx < x + cn::kCheatBox && my >= y && my < y + cn::kCheatBox;
  if (over && rt::mouse_check_button_pressed(rt::mb::left) && in_slots(CheatID)) {
    global::Cheats[static_cast<size_t>(CheatID)] = !on();
    if (sfxBump >= 0) rt::audio_play_sound(sfxBump, 10, false);
  }
  image_index = on() ? 1 : 0;
}

void oCustomNightCheatButton::on_draw() {
  if (!visible) return;
  rt::draw_sprite(sprite_index, on() ? 1 : 0, x, y);
  rt::draw_set_font(global::FontW97Black);
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_valign(rt::fa_top);
  rt::draw_text(x + cn::kCheatLabelX, y + cn::kCheatLabelY, Text);
  rt::draw_set_colour(rt::c_white);
}

}  // namespace game
