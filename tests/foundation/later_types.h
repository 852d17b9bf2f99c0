// Stand-ins of object types that later parts of the game build, with the names and fields the foundation
// reaches them by: one class per name for the whole test executable, which registers each name once.
#pragma once

#include <vector>

#include "runtime/instance.h"

namespace latertypes {

// The final boss's manager: the seconds left of the running microgame.
class oGrumwaldManager : public rt::Instance {
  NG_OBJECT(oGrumwaldManager, rt::Instance)
  double MicrogameTimer = 999;
  NG_FIELDS(MicrogameTimer)
};

}  // namespace latertypes
