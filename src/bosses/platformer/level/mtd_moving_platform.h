// A platform on a sine path about its creation point (as the moving spike's, at 1 degree a frame). It
// moves in its begin step, before the guard's step, and takes the physics objects with it:
// - those touching its top are carried while it does not rise: sideways by its move (or up to a wall in
//   the way), and down with their feet on its top (or up to a wall below);
// - whatever it moves into is pushed sideways (or up to a wall) and then along its vertical move, so a
//   rising platform lifts its rider; one left inside it or in a wall after that is marked crushed.
// It is a wall (a child of oMTD_Wall), so the guard stands on it and stops at its sides.
#pragma once

#include "bosses/platformer/level/mtd_wall.h"

namespace game {

class oMTD_MovingPlatform : public oMTD_Wall {
  NG_OBJECT(oMTD_MovingPlatform, oMTD_Wall)
 public:
  double MovementDirection = 0, MovementRange = 32, BaseTimer = 0;
  double Timer = 0;
  NG_FIELDS(MovementDirection, MovementRange, BaseTimer, Timer)

  void on_create() override;
  void on_begin_step() override;
  void on_step() override {}
};

}  // namespace game
