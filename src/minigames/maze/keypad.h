// INPUT!: a do-it turn of the boss's 3D room. The boss asks for a number (three digits, five digits, or
// at level 2 the sum of two numbers shown) and a 3 x 3 pad of the digits 1 to 9 drops in. The entry is
// judged once it is as long as the answer: the right one wins, cracks the lock and takes the pad away; a
// wrong one shakes the pad. Either way the entry starts again. The hit areas stay at the buttons'
// resting places while the pad drops in or shakes.
#pragma once

#include <array>
#include <string>

#include "minigames/micro/microgame.h"
#include "runtime/instance.h"

namespace game {

class oMicrogame_Keypad : public rt::Instance {
  NG_OBJECT(oMicrogame_Keypad, rt::Instance)
 public:
  static constexpr double kButtonSide = 64;
  static constexpr double kIntroStart = -256;
  static constexpr double kShake = 5;

  std::string String;  // the digits entered
  std::string Answer;
  int ValueA = 0, ValueB = 0;  // the two parts of the sum
  double Offset = 0, OffsetSpeed = 0;
  double IntroOffset = kIntroStart;
  NG_FIELDS(String, Answer, ValueA, ValueB)
  NG_READ_FIELDS(Offset, OffsetSpeed, IntroOffset)

  void on_create() override;
  void on_step() override;
  void on_post_draw() override;

  // Where the button of a digit (1 to 9) rests: its square's top-left corner in interface space.
  static std::array<double, 2> button_place(int digit);
  // The digit whose button at rest holds an interface point, or 0.
  static int button_at(double gx, double gy);

 private:
  void press(int digit);

  MicrogameTurn turn_;
  rt::InstanceId box_ = rt::noone;
  int pressed_ = 0;  // the digit clicked this frame
};

void register_keypad();

}  // namespace game
