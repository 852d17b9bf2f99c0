// The top-down prototype's enemy: it wanders to random points near itself that are never inside a wall,
// notices the figure in a cone with a clear line past the walls' shapes, and then follows it to the last
// point where it saw it, round corners too, before it wanders again. Touching the figure does nothing.
#pragma once

#include "runtime/instance.h"
#include "runtime/pathfinding.h"

namespace game {

class oMinigameEnemy : public rt::Instance {
  NG_OBJECT(oMinigameEnemy, rt::Instance)

 public:
  static constexpr int kWanderReach = 120;      // a wander point lies within this on each axis
  static constexpr double kWanderStep = 0.6, kChaseStep = 2;

  int state = 0;          // 0 wander, 1 chase
  double sightdist = 200;
  double cone = 45;       // half the sight cone, degrees
  double facing = 0;
  double wanderx = 0, wandery = 0;  // where it wanders to
  double seenx = 0, seeny = 0;      // where it saw the figure last
  NG_FIELDS(state, sightdist, cone, facing, wanderx, wandery, seenx, seeny)

  void on_create() override;
  void on_step() override;
  // Its picture in red, then its cone drawn half as wide as it sees.
  void on_draw() override;

  // Whether the figure stands in its cone, within sight and with no wall on the line.
  bool sees(const rt::Instance& figure) const;

 private:
  void new_wander_point();

  rt::SteerMemory steer_;
};

}  // namespace game
