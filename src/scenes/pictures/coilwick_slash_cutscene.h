// The slash card of the flashback: a picture (frames 0 and 1 of sQVECoilwickSlashCutscene) shoots down
// from above on a spring and swings back to rest over a red screen, while five letters (frames 2 to 6)
// jitter ever less; where the letters cross the picture they turn it red. After 120 frames a black cover
// rises over everything, and at 240 frames, full black, the card removes itself. Its slash sounds as it
// is created. The picture is put together on an off-screen surface of its own, made on first use and
// whenever lost, freed when the card ends.
#pragma once

#include <array>

#include "runtime/instance.h"

namespace game {

class oCoilwickSlashCutscene : public rt::Instance {
  NG_OBJECT(oCoilwickSlashCutscene, rt::Instance)

 public:
  static constexpr int kLetters = 5;
  static constexpr int kFirstLetterFrame = 2;

  double LetterVibrate = 30;
  double YOffset = 0;
  double YSpeed = 40;
  double Alpha = -1;  // the black cover's opacity; nothing shows while it is negative
  int Surface = -1;
  NG_FIELDS(LetterVibrate, YOffset, YSpeed, Alpha)

  void on_create() override;
  void on_draw() override;
  void on_clean_up() override;

 private:
  std::array<double, kLetters> letter_x_{}, letter_y_{};
};

}  // namespace game
