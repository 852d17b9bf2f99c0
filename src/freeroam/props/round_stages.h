// The round pieces of radius 80: a ring of 16 sides whose only colliders are the flat walls they stand
// round themselves when created (kept for the visit). The curtained stage hangs curtains to 128 on all
// sides but its low front, centred on its angle; the low stage is 32 high all round and the same at every
// angle. Both rings of empty flats are closed and unturned; the stages themselves are walked through.
#pragma once

#include "freeroam/props/prop_sets.h"

namespace game {

// A piece laid out on a ring: its sides' polar points, and its ring of flat walls.
class MazeRingProp : public oMaze_PropWalkthrough {
  NG_OBJECT(MazeRingProp, oMaze_PropWalkthrough)

  static constexpr double kSideTurn = 22.5;

  int Sides = 16;
  double Radius = 80;
  NG_FIELDS(Sides, Radius)

  // The ceiling tile over the ring's square, for the zones' tests.
  void on_create() override;

  // The polar point at radius r and angle t (degrees) round the centre.
  double px(double r, double t) const;
  double py(double r, double t) const;
  // The angle at which side k starts: side 0 is centred on angle 0.
  static double side_angle(int k) { return kSideTurn * k - kSideTurn / 2; }
  // Stands a flat wall of the picture tangent to the ring at angle g.
  void stand_flat(double g, int sprite) const;
};

class oMazeProp_PiratesCove : public MazeRingProp {
  NG_OBJECT(oMazeProp_PiratesCove, MazeRingProp)

  static constexpr double kFloor = 32, kCurtain = 128;

  // The closed ring of empty flats.
  void on_create() override;
  // Per side, turned by the angle: its curtain (32 high on side 0, else 128), then its floor triangle at
  // 32; each in its own buffer, without the transparency shader.
  void on_draw() override;
};

class oMazeProp_JollockStage : public MazeRingProp {
  NG_OBJECT(oMazeProp_JollockStage, MazeRingProp)

  // The closed ring of empty flats.
  void on_create() override;
  // Per side, unturned: a curtain 32 high, then a floor triangle at 32.
  void on_draw() override;
};

// The elevator: a 16-sided shaft 96 tall with a top ring from radius 80 in to 48, its wall picture
// wrapping once round it shifted by its angle, and thirteen vent flats round it that leave its entrance
// open on its angle.
class oMazeProp_Elevator : public MazeRingProp {
  NG_OBJECT(oMazeProp_Elevator, MazeRingProp)

  static constexpr double kTall = 96, kInner = 48, kEntrance = 30;

  // The vent flats at 45 to 315 degrees from its angle.
  void on_create() override;
  // Per side, unturned: its wall, then its part of the top ring, each in its own buffer, through the
  // transparency shader.
  void on_draw() override;
};

}  // namespace game
