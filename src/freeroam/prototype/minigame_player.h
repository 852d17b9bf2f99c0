// The top-down prototype's figure: walked with the W, A, S and D keys themselves (not the action
// bindings), sliding to a stop under friction, stopped flush against the walls, one axis after the other.
#pragma once

#include "runtime/instance.h"

namespace game {

class oMinigamePlayer : public rt::Instance {
  NG_OBJECT(oMinigamePlayer, rt::Instance)

 public:
  static constexpr double kFriction = 0.7;

  double SpeedX = 0, SpeedY = 0;  // pixels a frame
  double Walkspeed = 0.5;         // the push of a held key
  int SpriteDirection = 0;        // 0 down, 1 left, 2 up, 3 right
  double AnimationFrame = 0;      // the walk cycle
  NG_FIELDS(SpeedX, SpeedY, Walkspeed, SpriteDirection, AnimationFrame)

  void on_create() override;
  // Walks, faces the way of the keys and shows the frame of its walk.
  void on_step() override;

 private:
  // Pushes along one axis by the key input, stopping flush against a wall, then slows.
  void move_axis(double input, double& speed, bool horizontal);
};

}  // namespace game
