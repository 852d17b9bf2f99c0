// A marker of the chasers' map: it shows its own picture at its place in the ordinary 2D way and nothing
// else refers to it.
#pragma once

#include "runtime/instance.h"

namespace game {

class oMazeEnemyWall : public rt::Instance {
  NG_OBJECT(oMazeEnemyWall, rt::Instance)

 public:
  // Its own picture unless the room gave one.
  void on_create() override;
};

}  // namespace game
