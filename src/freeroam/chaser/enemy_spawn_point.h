// Where a chaser comes into the location when the mask is taken; the chaser takes the point's patrol
// group. A placed marker with nothing to do of its own.
#pragma once

#include "runtime/instance.h"

namespace game {

class oEnemySpawnPoint : public rt::Instance {
  NG_OBJECT(oEnemySpawnPoint, rt::Instance)

 public:
  int PatrolID = 0;  // the patrol group of the chaser made here
  NG_FIELDS(PatrolID)
};

}  // namespace game
