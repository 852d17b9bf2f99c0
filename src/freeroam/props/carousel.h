// The carousel (solid over its platform): a 16-sided platform of radius 32 under a striped canopy, turning
// one degree counter-clockwise in every drawn frame, with four horses tangent at radius 24 that rise and
// fall 16 units once a turn, a quarter turn apart. It keeps its place whatever its angle and scales.
#pragma once

#include "freeroam/props/prop_sets.h"

namespace game {

class oMazeProp_Carousel : public oMaze_PropSolid {
  NG_OBJECT(oMazeProp_Carousel, oMaze_PropSolid)

  static constexpr double kHorseRadius = 24, kHorseTall = 80;

  int Sides = 16;
  double Radius = 32;
  double MainAngle = 0;  // its turn in degrees, +1 at the start of every draw, never wrapped
  NG_FIELDS(Sides, Radius, MainAngle)

  // The footprint: the platform's square (the ceiling tile twice over), unturned.
  void on_create() override;
  // MainAngle + 1; the rim, platform, canopy and roof in one buffer, the four horses, all through the
  // transparency shader.
  void on_draw() override;

  // The polar point at radius r and angle t + MainAngle round the centre.
  double fx(double r, double t) const;
  double fy(double r, double t) const;
  // A horse's lower edge at the current turn (horse i at angle 90 i).
  double horse_bottom(int i) const;
};

// Reads the carousel's pieces at start-up, so that a damaged table is reported once.
void load_carousel();

}  // namespace game
