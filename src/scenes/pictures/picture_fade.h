// The story pictures' fade: an opacity that moves toward its target by speed / frames each frame and
// stops on it, so a shown picture holds still at full opacity instead of flickering about it.
#pragma once

#include <algorithm>

#include "runtime/math.h"

namespace game {

inline double fade_step(double fade, double target, double speed, double frames) {
  const double next = fade + speed * rt::sign(target - fade) / frames;
  return fade < target ? std::min(next, target) : std::max(next, target);
}

}  // namespace game
