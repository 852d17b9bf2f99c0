// The golden bear at the office window as the last stage opens, oGrumwaldAttack_Window: a picture on the
// wall layer "Behind_Wall" that plays its animation once (a frame every two steps), growls from straight
// ahead as it starts, and shakes the guard's view while it stands there. It removes itself at the
// animation's end, about 213 steps after it was made.
#pragma once

#include "office/view/office_box.h"

namespace game {

class oGrumwaldAttack_Window : public oOfficeSprite {
  NG_OBJECT(oGrumwaldAttack_Window, oOfficeSprite)

 public:
  static constexpr double kX = 1163, kY = 585;  // on the flat office plan, in the front window
  static constexpr int kStartFrame = -15;
  static constexpr int kLastPicture = 99;
  static constexpr int kShakeUntil = 120;

  int Frame = kStartFrame;
  double Shakitude = 0;  // the amplitude of the view's shake, in world units
  NG_FIELDS(Frame, Shakitude)

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
};

void register_grumwald_window();

}  // namespace game
