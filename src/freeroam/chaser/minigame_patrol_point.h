// A destination of the chasers' patrols: only a chaser of the same patrol group walks to it. A placed
// marker with nothing to do of its own.
#pragma once

#include "runtime/instance.h"

namespace game {

class oMinigamePatrolPoint : public rt::Instance {
  NG_OBJECT(oMinigamePatrolPoint, rt::Instance)

 public:
  int PatrolID = 0;  // the patrol group that comes here
  NG_FIELDS(PatrolID)
};

}  // namespace game
