// Puppet Patrol's own objects: the kids that walk the lanes and hop when clicked, and the playground,
// unlit and lit. Both are drawn by the game, not by themselves.
#pragma once

#include "runtime/instance.h"

namespace game {

// Where a press picks a kid, around its feet at (x, y): from kKidBoxLeft to kKidBoxRight (exclusive)
// across and from kKidBoxTop up to the feet (exclusive) down.
constexpr double kKidBoxLeft = -6, kKidBoxRight = 6, kKidBoxTop = -16;

// One kid: walks at a quarter pixel a frame toward the far side, and after a click shows its reaction,
// hops and goes 61 frames later.
class oPP_Kids : public rt::Instance {
  NG_OBJECT(oPP_Kids, rt::Instance)

  int Direction = 1;  // 1 walks right, -1 left (drawn mirrored)
  int Color = 0;      // 0 to 2, or 3 for a crying kid
  bool Stunned = false;
  bool RightKid = false;
  int Frame = 0;  // unpaused frames since the click
  double YOffset = 0, YSpeed = 0;
  NG_READ_FIELDS(Direction, Color, Stunned, RightKid)

  void on_create() override;
  void on_step() override;
  void on_draw() override {}

  // The frame the dark playground shows: the walking silhouette, or the reaction once clicked.
  int unlit_frame() const;
  // The frame the light shows: the kid's colour walking, or the reaction once clicked.
  int lit_frame() const;
  // True when a screen point lies in the kid's pick box.
  bool holds(double px, double py) const;
};

// The playground: frame 0 unlit, frame 1 lit.
class oPP_Background : public rt::Instance {
  NG_OBJECT(oPP_Background, rt::Instance)

  void on_draw() override {}
};

}  // namespace game
