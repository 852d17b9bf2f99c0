// The wall keypad of location 3: a 3 x 3 grid of digit tiles 1 to 9 painted over the location while its
// scene holds the view. Six digits are compared with the answer; a wrong code shakes the grid and clears
// it, the right one opens "Keypad_Cracked". The confirm action closes it.
#pragma once

#include <string>

#include "runtime/instance.h"

namespace game {

class oKeypad : public rt::Instance {
  NG_OBJECT(oKeypad, rt::Instance)

 public:
  static constexpr double kGridX = 224, kGridY = 20;  // the grid's resting top-left corner
  static constexpr double kCell = 64;
  static constexpr int kColumns = 3, kRows = 3;
  static constexpr size_t kCodeLength = 6;

  std::string String;        // digits entered since the last comparison
  double Offset = 0;         // the shake's vertical displacement
  double OffsetSpeed = 0;    // the shake's velocity
  double IntroOffset = -256;  // the slide-in from above the screen
  NG_FIELDS(String, Offset, OffsetSpeed, IntroOffset)

  // Reads the click, paints the grid on the UI surface, moves the shake and the slide; the confirm
  // action removes it.
  void on_post_draw() override;
};

}  // namespace game
