// Vexhop (ID 37), the budget of monitor raisings for the night: the night controller counts them down,
// and once they are spent the cameras stay locked whenever the monitor is down. At level 21 there is a
// single raising, and the power recovers while the monitor stays up.
#pragma once

#include "roster/contract.h"

namespace game {

class oVexhop : public RosterObject {
  NG_OBJECT(oVexhop, RosterObject)
 public:
  oVexhop();

  int FlipsLeft = 999;  // raisings left, lowered to the budget on the first step
  NG_FIELDS(FlipsLeft)

  // The raisings a night at this level and night speed allows.
  static int budget(int level, double night_speedup);

 protected:
  void tick() override;
};

}  // namespace game
