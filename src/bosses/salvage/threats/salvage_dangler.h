// The salvage boss's wire hanging into the office around the guard, drawn in the office's 3D view: with
// the monitor down the guard grabs its end, drags it down and lets go to shoot it away; left too long it
// jerks up and the wire tangle follows.
#pragma once

#include <array>

#include "runtime/instance.h"

namespace game {

class oCamera;

// What the dangler's end is doing.
namespace dangler {
constexpr int kTimedOut = -1, kFree = 0, kHeld = 1, kShot = 2;
}

class oSalvage_Dangler : public rt::Instance {
  NG_OBJECT(oSalvage_Dangler, rt::Instance)

  double Frame = 0;  // seconds of age; it starts moving at 0 (a negative start is a delay)
  double Timer = 9;  // seconds it allows
  double Height = 512, HeightTarget = 256, HeightSpeed = 0;  // its lower end's height in the office
  int Grabbed = dangler::kFree;
  bool Tutorialize = false;  // shows the bubble that explains it (the fight's first dangler)
  double TutorialSize = 0;   // the bubble's scale
  int Image = 0;             // picture of the office wire sheet, 0 to 5
  NG_FIELDS(Frame, Timer, Height, HeightTarget, HeightSpeed, Grabbed, Tutorialize, TutorialSize)
  NG_READ_FIELDS(Image)

  void on_draw() override;       // the grab, the timeout, the motion and the wire, in the world draw
  void on_post_draw() override;  // the tutorial bubble into the UI surface

 private:
  // Follows the mouse into and out of the guard's hand; false once the wire is gone.
  bool grab_and_move(const oCamera& guard);
  void draw_wire() const;
};

// The signed angle in (-180, 180] from the guard's view to the direction of a dangler at angle a.
double dangler_view_angle(double camera_rotation, double a);
// The bubble is drawn while the wire lies at most 120 degrees on the one side of the view.
bool dangler_bubble_shown(double view_angle);

void register_salvage_dangler();

}  // namespace game
