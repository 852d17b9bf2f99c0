// The door frame and the window frame (walk-through): a rectangle of 8-unit bars, 20 deep, 64 times the
// horizontal scale wide, the bars 8 units at every scale. The posts and the head (and the window's sill)
// are mitred at the corners and textured on both faces; the frame's ends, edges and reveals are flat.
// They stand on the depth the room places them at, draw without the transparency shader and set no
// picture of their own (the zones show them always).
#pragma once

#include "freeroam/props/prop_sets.h"

namespace game {

// The heights of a frame above its base: outer and inner bottom, inner and outer top.
struct FrameHeights {
  double b0, b1, t1, t0;
};

class MazeFrame : public oMaze_PropWalkthrough {
 public:
  static constexpr double kBar = 8, kHalfDepth = 10;

  // The textured faces on b = -10, the same on b = +10, then the flat faces.
  void on_draw() override;

 protected:
  virtual FrameHeights heights() const = 0;
  // The window has a sill; the doorway stands on the floor.
  virtual bool has_sill() const = 0;
};

class oMazeDoorway : public MazeFrame {
  NG_OBJECT(oMazeDoorway, MazeFrame)

  double Top = 128, Bottom = 0;  // accepted from the room; the frame stands from 0 to 96 all the same
  NG_FIELDS(Top, Bottom)

 protected:
  FrameHeights heights() const override { return {0, 0, 88, 96}; }
  bool has_sill() const override { return false; }
};

class oMaze_Window : public MazeFrame {
  NG_OBJECT(oMaze_Window, MazeFrame)

  double Top = 96;      // the frame's outer upper edge above the base
  double Bottom = -32;  // its outer lower edge
  NG_FIELDS(Top, Bottom)

 protected:
  FrameHeights heights() const override { return {Bottom, Bottom + kBar, Top - kBar, Top}; }
  bool has_sill() const override { return true; }
};

}  // namespace game
