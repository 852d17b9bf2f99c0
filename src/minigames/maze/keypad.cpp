// INPUT!'s numbers, pad, entry and judging.
#include "minigames/maze/keypad.h"

#include "dialogue/box/text_box_grumwald.h"
#include "foundation/compositing.h"
#include "minigames/maze/boss_talk.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/gfx/draw.h"
#include "runtime/gfx/surface.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/world.h"

namespace game {

namespace {

// Sets a target number at creation, then judges clicks on nine digit buttons against it. on_create
// begins the turn before it reads the level, builds the answer as text and keeps the id of the
// instruction box for the win. Each step moves the pad's two offsets and hands a click through
// button_at to press, which compares the entry once it is full. Drawing adds both offsets to the
// resting places that button_at tests.
const rt::SpriteRef sMicrogameKeypad{"sMicrogameKeypad"};  // digits 1 to 9 up, then 1 to 9 pressed
const rt::SoundRef sfxCamSwitch{"sfxCamSwitch"};
const rt::SoundRef sfxError{"sfxError"};
const rt::SoundRef sfxSparkleImpact{"sfxSparkleImpact"};

constexpr double kPadX = 224, kPadY = 20;
constexpr int kColumns = 3, kDigits = 9;
constexpr double kDropFactor = 0.2;
constexpr double kSpringPull = -0.8, kSpringFactor = 0.2;
// The digits asked for at levels 0 and 1.
constexpr int kDigitsByLevel[2] = {3, 5};

void play(int sound) {
  if (sound >= 0) rt::audio_play_sound(sound, 10, false);
}

std::string random_digits(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>('0' + rt::irandom_range(1, 9));
  return s;
}

}  // namespace

std::array<double, 2> oMicrogame_Keypad::button_place(int digit) {
  // Digit 6 gives index 5, so column 2 and row 1: x is 224 + 128 = 352 and y is 20 + 64 = 84.
  const int i = digit - 1;
  return {kPadX + kButtonSide * (i % kColumns), kPadY + kButtonSide * (i / kColumns)};
}

int oMicrogame_Keypad::button_at(double gx, double gy) {
  for (int d = 1; d <= kDigits; ++d) {
    const auto [bx, by] = button_place(d);
    if (gx >= bx && gx < bx + kButtonSide && gy >= by && gy < by + kButtonSide) return d;
  }
  return 0;
}

void oMicrogame_Keypad::on_create() {
  turn_.begin(object_name());
  // A sum without a zero digit, 21 to 99, split in two parts of at least 10.
  const int sum = 10 * static_cast<int>(rt::irandom_range(2, 9)) + static_cast<int>(rt::irandom_range(1, 9));
  // For a sum of 57 the draw runs from 11 to 46, which leaves the other part between 11 and 46 as
  // well.
  ValueA = static_cast<int>(rt::irandom_range(11, sum - 11));
  ValueB = sum - ValueA;
  const int level = turn_.level();
  Answer = level < 2 ? random_digits(kDigitsByLevel[level]) : std::to_string(sum);
  String.clear();
  Offset = OffsetSpeed = 0;
  IntroOffset = kIntroStart;
  const std::string instruction =
      level < 2 ? "Enter: " + Answer : "Enter: " + std::to_string(ValueA) + " + " + std::to_string(ValueB);
  box_ = open_instruction_box(instruction)->id();
  face_the_boss();
}

void oMicrogame_Keypad::press(int digit) {
  play(sfxCamSwitch);
  pressed_ = digit;
  String += static_cast<char>('0' + digit);
  // A short entry waits for more digits. A full one is cleared below whatever the outcome, so the
  // entry never grows past the answer's length.
  if (String.size() < Answer.size()) return;
  const bool right = String == Answer;
  String.clear();
  if (!right) {
    play(sfxError);
    OffsetSpeed = kShake;
    return;
  }
  turn_.decide(true);
  play(sfxSparkleImpact);
  show_cracked(box_);
  rt::instance_destroy(this);
}

void oMicrogame_Keypad::on_step() {
  // Cleared before the click is read, so a button shows as pressed only in the frame of its click.
  pressed_ = 0;
  IntroOffset += (0 - IntroOffset) * kDropFactor;
  // The spring pulls the speed against the offset. After a wrong entry the speed of 5 becomes 4
  // and the offset 4; the next step gives 2.56 and 6.56.
  OffsetSpeed = rt::lerp(OffsetSpeed, kSpringPull * Offset, kSpringFactor);
  Offset += OffsetSpeed;
  if (!rt::mouse_check_button_pressed(rt::mb::left)) return;
  const int digit = button_at(rt::mouse_gui_x(), rt::mouse_gui_y());
  if (digit > 0) press(digit);
}

void oMicrogame_Keypad::on_post_draw() {
  set_target_to_ui();
  for (int d = 1; d <= kDigits; ++d) {
    const auto [bx, by] = button_place(d);
    // Digit 4 uses frame 3 at rest and frame 12 while pressed.
    const int frame = d - 1 + (d == pressed_ ? kDigits : 0);
    rt::draw_sprite(sMicrogameKeypad, frame, bx, by + IntroOffset + Offset);
  }
  rt::surface_reset_target();
}

void register_keypad() {
  rt::register_type<oMicrogame_Keypad>();
}

}  // namespace game
