// The interaction reticle the location camera carries: each frame it marches a short way ahead of the
// guard along the view (stopped by barriers, not by walls), and while it rests on an interaction point
// it shows a prompt and a spinning marker on the point; confirm opens the point's scene in a dialogue
// box and turns the camera to the point.
#pragma once

#include <string>

#include "runtime/instance.h"

namespace game {

class oInteractionPoint;

class oCamera3DMaze_Cursor : public rt::Instance {
  NG_OBJECT(oCamera3DMaze_Cursor, rt::Instance)

 public:
  double NotificationOffset = 96;    // the prompt's drop: 0 shown, 96 below the screen
  double ReticleSize = 0;            // the marker's scale, 0 to 1
  std::string Text = "Investigate";  // the prompt: "Talk", "ESCAPE!" or "Investigate"
  int Frame = 0;                     // frames spent on a point (turns the marker); 0 off one
  rt::InstanceId LastObject = rt::noone;  // the point the marker belongs to, kept after the reticle leaves it
  NG_FIELDS(NotificationOffset, ReticleSize, Text, Frame, LastObject)

  // Takes its box and the nearest point as its marker's.
  void on_create() override;
  // Follows the guard, marches ahead and opens the point under it on confirm (after every step).
  void on_draw() override;
  // The marker on the last point and the prompt, onto the UI surface.
  void on_post_draw() override;

  // The units a march takes at pitch v degrees: round(72 cos v).
  static int reach_steps(double pitch);
  // The point nearest to the reticle, or null when none is left.
  oInteractionPoint* nearest_point() const;
  // True while the reticle's box meets the point's.
  bool overlaps(const rt::Instance& point) const;
  // Where the marker was last drawn on the UI surface; [-1, -1] when it was not drawn in the last frame.
  double marker_x() const { return marker_x_; }
  double marker_y() const { return marker_y_; }

 private:
  double marker_x_ = -1, marker_y_ = -1;
};

}  // namespace game
