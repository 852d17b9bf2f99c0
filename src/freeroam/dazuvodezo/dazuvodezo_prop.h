// The Dazuvodezo of locations 1 to 4: a puppet that waits outside the map, pulled up to the ceiling, until
// the visit's quota is met and the earlier locations' masks were taken, then lowers itself at its spot.
// Given the gift it rises with it and comes back down holding the location's mask; once the mask is taken
// (Activated) its face changes and the escape phase runs. The guard talks to it as an interaction point.
#pragma once

#include "freeroam/interaction/interaction_point.h"

namespace game {

class oDazuvodezoProp : public oInteractionPoint {
  NG_OBJECT(oDazuvodezoProp, oInteractionPoint)

 public:
  static constexpr int kHoldingNothing = 0, kHoldingRising = 1, kHoldingMask = 2;
  static constexpr double kAway = -512;     // where it waits, outside the map
  static constexpr double kPulledUp = 128;  // HeightOffset at the ceiling

  int Holding = kHoldingNothing;  // 0 nothing given, 1 rising with the gift, 2 back with the mask
  bool Checked = false;           // examined once
  bool Activated = false;         // the mask was taken
  double HeightOffset = kPulledUp;
  int Timer = 0;                  // frames drawn, for the hover
  double OriginalX = 0, OriginalY = 0;  // its spot
  NG_FIELDS(Holding, Checked, Activated, HeightOffset, Timer, OriginalX, OriginalY)

  oDazuvodezoProp() { Height = 0; }
  // Remembers its spot and waits outside the map.
  void on_create() override;
  // The mesh at its hovering height, then the move toward the ceiling or the floor.
  void on_draw() override;

  // Whether it may come down now: the quota met (or back with the mask) and the earlier masks taken.
  bool can_appear() const;
  // Its height in this frame's draw: the hover over HeightOffset.
  double hover_height() const;
};

}  // namespace game
