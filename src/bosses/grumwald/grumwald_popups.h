// "CLOSE!": the golden bear's pop-up ads over the office. The spawner oGrumwaldAttack_PopUps opens three
// oGrumwald_OfficePopup windows a few frames apart, each newer one in front, and then ends. A window
// drifts diagonally, bouncing off the screen's edges, until its close box is clicked. They cannot strike;
// they only cover the screen.
#pragma once

#include "bosses/grumwald/grumwald_attack_parent.h"

namespace game {

class oGrumwaldAttack_PopUps : public oGrumwaldAttack_Parent {
  NG_OBJECT(oGrumwaldAttack_PopUps, oGrumwaldAttack_Parent)

 public:
  int AdsToCreate = 3;
  int Delay = 0;  // frames to the next window
  NG_FIELDS(AdsToCreate, Delay)

  void on_step() override;
  void on_draw() override {}
};

class oGrumwald_OfficePopup : public oGrumwaldAttack_Parent {
  NG_OBJECT(oGrumwald_OfficePopup, oGrumwaldAttack_Parent)

 public:
  static constexpr double kSpeed = 3;                   // px a frame
  static constexpr double kCloseX = 182, kCloseY = 6;   // the close box's corner in the window
  static constexpr double kCloseW = 16, kCloseH = 14;
  static constexpr double kSlack = 6;                   // the box answers this far outside it
  static constexpr double kAdX = 6, kAdY = 26;

  int Ad = 0;
  double Direction = 45;
  double XSpeed = 0, YSpeed = 0;
  NG_FIELDS(Ad, Direction, XSpeed, YSpeed)

  // True when a GUI point is on the close box or within its slack.
  bool on_close_box(double gx, double gy) const;
  // Moves the window by its speed, bouncing it inside the screen.
  void movement();

  void on_create() override;
  void on_draw() override {}
  // Drawn into the UI surface; a click on its close box shuts it.
  void on_post_draw() override;
};

void register_grumwald_popups();

}  // namespace game
