// The wall keypad.
#include "freeroam/locks/keypad.h"

#include "foundation/compositing.h"
#include "foundation/input_slots.h"
#include "foundation/ui_functions.h"
#include "freeroam/lock_answers.h"
#include "freeroam/locks/lock_result.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/input.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SpriteRef sKeypad{"sKeypad"};  // frame 0 up, 1 pressed
const rt::SoundRef sfxCamSwitch{"sfxCamSwitch"};
const rt::SoundRef sfxSparkleImpact{"sfxSparkleImpact"};
const rt::SoundRef sfxError{"sfxError"};
constexpr double kSoundPriority = 5;
constexpr double kShakeKick = 5, kSpringK = 0.2, kSpringC = -0.8, kSlide = 5;

}  // namespace

void oKeypad::on_post_draw() {
  set_target_to_ui();
  const bool clicked_now = rt::mouse_check_button_pressed(rt::mb::left);
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      int frame = 0;
      // The hit squares stay where the cells rest, whatever the slide and the shake.
      if (clicked_now && mouse_in_zone(kGridX + kCell * c, kGridY + kCell * r, kCell, kCell)) {
        rt::audio_play_sound(sfxCamSwitch, kSoundPriority, false);
        // Cells count row by row from 1: column 2 of row 1 gives '0' + 2 + 3 + 1, the character
        // '6'.
        String += static_cast<char>('0' + c + kColumns * r + 1);
        frame = 1;
        // The sixth digit triggers the comparison by itself, and the clear below runs for right
        // and wrong codes alike, so the next press starts a new code.
        if (String.size() == kCodeLength) {
          if (String == kKeypadAnswer) {
            rt::audio_play_sound(sfxSparkleImpact, kSoundPriority, false);
            open_lock_result("Keypad_Cracked");
          } else {
            rt::audio_play_sound(sfxError, kSoundPriority, false);
            // Sets the speed instead of adding to it, so repeated wrong codes do not stack into a
            // larger kick.
            OffsetSpeed = kShakeKick;
          }
          String.clear();
        }
      }
      rt::draw_sprite(sKeypad, frame, kGridX + kCell * c, kGridY + IntroOffset + Offset + kCell * r);
    }
  }
  rt::surface_reset_target();
  // A damped spring: from rest, a kick of 5 gives speed 4 and Offset 4 in this draw, then speed
  // 2.56 and Offset 6.56 in the next.
  OffsetSpeed += kSpringK * (kSpringC * Offset - OffsetSpeed);
  Offset += OffsetSpeed;
  // A fifth of the remaining distance goes per draw: -256 becomes -204.8, then -163.84.
  IntroOffset -= IntroOffset / kSlide;
  // The same press moves the dialogue box on to its closing page.
  if (input_check_pressed(slot::Confirm)) rt::instance_destroy(this);
}

}  // namespace game
