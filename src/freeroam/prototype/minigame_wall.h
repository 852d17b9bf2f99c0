// The top-down prototype's wall: a solid block that the figure and the enemy never enter and the enemy's
// sight does not pass. It draws itself.
#pragma once

#include "runtime/instance.h"

namespace game {

class oMinigameWall : public rt::Instance {
  NG_OBJECT(oMinigameWall, rt::Instance)

 public:
  // Its own picture unless the room gave one.
  void on_create() override;
};

}  // namespace game
