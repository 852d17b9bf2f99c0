// The story pictures' fade: an opacity that moves toward its target by speed / frames each frame and
// stops on it, so a shown picture holds still at full opacity instead of flickering about it.
#pragma once

#include <algorithm>
#include <cmath>

#include "runtime/math.h"

namespace game {

inline double fade_step(double fade, double target, double speed, double frames) {
  const double next = fade + speed * rt::sign(target - fade) / frames;
  // Within rounding of the target it is there: a fade of 120 steps of a 120th ends on its 120th frame.
  if (std::abs(target - next) < 1e-9) return target;
  return fade < target ? std::min(next, target) : std::max(next, target);
}

}  // namespace game
