// The control module (solid over its body): a machine 128 square and 128 tall with its front towards -y,
// its sides stepping in as they rise, a fan turning 10 degrees in every drawn frame on its front, and the
// walls of the 160-wide, 640-long hall it stands in. It is world-aligned: its angle and scales change
// nothing of what it draws.
#pragma once

#include "freeroam/props/prop_sets.h"

namespace game {

class oMazeProp_ControlModule : public oMaze_PropSolid {
  NG_OBJECT(oMazeProp_ControlModule, oMaze_PropSolid)

  static constexpr double kHubZ = 72, kFanHalf = 32, kFanY = -68;

  int Frame = 0;  // the fan's angle in degrees, +10 after every draw, modulo 360
  NG_FIELDS(Frame)

  // The footprint: the body's square (the ceiling tile four times over), unturned.
  void on_create() override;
  // The body and its outer panels, both halls' walls, the fan, through the transparency shader; then
  // Frame advances.
  void on_draw() override;

  // The fan's corner at offsets p across and q up, turned by Frame, in whole units.
  double spin_x(double p, double q) const;
  double spin_y(double p, double q) const;
};

// Reads the module's pieces at start-up, so that a damaged table is reported once.
void load_control_module();

}  // namespace game
