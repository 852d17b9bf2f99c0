// A marker the rooms place where the reticle may not reach through (a counter, a cage, a window): the
// reticle's march stops before its box. It has no code and draws nothing; walls do not stop the march.
#pragma once

#include "runtime/instance.h"

namespace game {

class oInteractionBarrier : public rt::Instance {
  NG_OBJECT(oInteractionBarrier, rt::Instance)

 public:
  // Takes the barrier's box when the room gave it none.
  void on_create() override;
  void on_draw() override {}
};

}  // namespace game
