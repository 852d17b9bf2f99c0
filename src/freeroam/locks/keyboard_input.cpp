// The letter box lock's keyboard.
#include "freeroam/locks/keyboard_input.h"

#include "foundation/compositing.h"
#include "foundation/fonts.h"
#include "foundation/palettes.h"
#include "foundation/ui_functions.h"
#include "freeroam/lock_answers.h"
#include "freeroam/locks/lock_result.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/gfx/text.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sKeyboardBase{"sKeyboardBase"};
const rt::SpriteRef sKeyboardKeys{"sKeyboardKeys"};  // one frame a key, in the order of KeysList
const rt::SpriteRef sTextBox{"sTextBox"};
const rt::SoundRef sfxClick{"sfxClick"};
const rt::SoundRef sfxSparkleImpact{"sfxSparkleImpact"};
const rt::SoundRef sfxError{"sfxError"};
constexpr double kSoundPriority = 5;
constexpr double kPressTravel = 5, kEase = 5;
// Keys 0 to 9 form the top row, 10 to 18 the middle, and 19 onwards the bottom.
constexpr int kTopRow = 10, kMiddleRow = 19;  // the first keys of the middle and bottom rows
constexpr double kFieldX = 60, kFieldY = 32, kFieldW = 520, kFieldH = 64;
constexpr double kTextX = 80, kTextY = 52;

}  // namespace

// Each lower row is shifted half a key further right: key 10 starts at half a key, key 19 at a
// whole one.
double oKeyboardInput::key_x(int k) {
  if (k < kTopRow) return kBaseX + kKey * k;
  if (k < kMiddleRow) return kBaseX + kKey / 2 + kKey * (k - kTopRow);
  return kBaseX + kKey + kKey * (k - kMiddleRow);
}

double oKeyboardInput::key_y(int k) {
  return kBaseY + kKey * (k < kTopRow ? 0 : k < kMiddleRow ? 1 : 2);
}

// Drawing and input share one pass: each key is drawn, then tested for a click, then eased back. A
// pressed key therefore moves from the next frame on.
void oKeyboardInput::on_post_draw() {
  set_target_to_ui();
  rt::draw_sprite(sKeyboardBase, 0, kBaseX, kBaseY + Offset);
  // Read once, so that every key is tested against the same click.
  const bool clicked_now = rt::mouse_check_button_pressed(rt::mb::left);
  for (int k = 0; k < kKeys; ++k) {
    const auto i = static_cast<size_t>(k);
    rt::draw_sprite(sKeyboardKeys, k, key_x(k) + 2, key_y(k) + Offset + KeyOffset[i] - 2);
    // The hit squares stay where the keys rest, whatever the slide.
    if (clicked_now && mouse_in_zone(key_x(k), key_y(k), kKey, kKey)) {
      rt::audio_play_sound(sfxClick, kSoundPriority, false);
      KeyOffset[i] = kPressTravel;
      // Enter adds no letter; it compares the whole entry with the answer. A wrong entry is
      // cleared, so the player starts again from nothing.
      if (k != kEnter) {
        String += KeysList[i];
      } else if (String == kBoxAnswer) {
        rt::audio_play_sound(sfxSparkleImpact, kSoundPriority, false);
        open_lock_result("Box_Cracked");
      } else {
        rt::audio_play_sound(sfxError, kSoundPriority, false);
        String.clear();
      }
    }
    // Also runs on the frame of the press, so a travel of 5 is first seen as 4, then 3.2.
    KeyOffset[i] -= KeyOffset[i] / kEase;
  }
  // Slides the keyboard and the text field to rest together, a fifth of the remaining way each
  // frame.
  Offset -= Offset / kEase;
  rt::draw_sprite_stretched(sTextBox, 1, kFieldX, kFieldY + Offset, kFieldW, kFieldH);
  rt::draw_set_font(global::FontHanddrawn);
  rt::draw_set_halign(rt::fa_left);
  rt::draw_set_colour(base_shade::kLightest);
  rt::draw_text(kTextX, kTextY + Offset, String);
  rt::draw_set_colour(rt::c_white);
  rt::surface_reset_target();
  // Kept as it always was: the joke word needs no Enter.
  if (String == kJokeWord) rt::game_restart();
}

}  // namespace game
