// The spring of the salvage boss's scenes: a value moved toward a target with a speed, a snappiness and
// a bounce. A kick writes the speed directly.
#pragma once

namespace game::salvage {

// One step with the speed updated first: s += b (k (T - v) - s), then v += s.
inline void spring_step(double& value, double& speed, double target, double snappiness, double bounce) {
  speed += bounce * (snappiness * (target - value) - speed);
  value += speed;
}

}  // namespace game::salvage
