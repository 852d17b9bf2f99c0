// A spiked ball on a sine path about its creation point: each step it is put at the path's place for
// BaseTimer + Timer x TimerSpeed degrees, then Timer goes on by 1. MovementDirection gives the axis and
// the first way it moves (0 down, 90 right, 180 up, -90 left), MovementRange the half-length. It kills as
// a member of the spike family. Variables is carried for the level files and not read: a level's spike
// keeps the TimerSpeed of a new one.
#pragma once

#include "bosses/platformer/level/mtd_spike.h"
#include "runtime/value.h"

namespace game {

class oMTD_MovingSpike : public oMTD_Spike {
  NG_OBJECT(oMTD_MovingSpike, oMTD_Spike)
 public:
  double MovementDirection = 0, MovementRange = 32, BaseTimer = 0, TimerSpeed = 1;
  rt::Value Variables =
      rt::ValueStruct{{"MovementDirection", 0}, {"MovementRange", 32}, {"BaseTimer", 0}, {"TimerSpeed", 1}};
  double Timer = 0;
  NG_FIELDS(MovementDirection, MovementRange, BaseTimer, TimerSpeed, Variables, Timer)

  void on_create() override;
  void on_step() override;
};

}  // namespace game
