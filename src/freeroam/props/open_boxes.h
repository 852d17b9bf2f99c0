// The parts box and the puppet box: open crates with two flaps sloping out and down from the upper
// edges of their ends. Their half-extents are 16 times the placed scales, fixed at creation; the flaps
// reach a quarter further out. They have no Height: their base is the depth the room places them at. They
// set no picture of their own, so the zones show them always and they stop nothing unless the room gives
// them one (they are solid props all the same).
#pragma once

#include "freeroam/props/prop_sets.h"

namespace game {

class MazeOpenBox : public oMaze_PropSolid {
 public:
  double left = -16, right = 16, top = -16, bottom = 16;  // fixed at creation
  double leftmost = -20, rightmost = 20;                   // 1.25 times left and right
  NG_READ_FIELDS(left, right, top, bottom, leftmost, rightmost)

  void on_create() override;
  // The box (texel cover, every side the whole picture), then the left flap, then the right one.
  void on_draw() override;

 protected:
  // The box's height, the c of the right flap's outer edge and its picture.
  virtual double upper() const = 0;
  virtual double right_flap_c() const = 0;
  virtual int picture() const = 0;
};

class oMazeProp_PartsBox : public MazeOpenBox {
  NG_OBJECT(oMazeProp_PartsBox, MazeOpenBox)

 protected:
  double upper() const override { return 32; }
  double right_flap_c() const override { return 16; }
  int picture() const override;
};

class oMazeProp_PuppetBox : public MazeOpenBox {
  NG_OBJECT(oMazeProp_PuppetBox, MazeOpenBox)

 protected:
  double upper() const override { return 48; }
  double right_flap_c() const override { return 24; }
  int picture() const override;
};

}  // namespace game
