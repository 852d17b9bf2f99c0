// Vexhop: the budget of monitor raisings, the level-21 power gain and the lock once spent.
#include "roster/monitor_costs/vexhop.h"

#include <algorithm>
#include <cmath>

#include "foundation/animatronic_ids.h"
#include "foundation/run_predicates.h"
#include "office/night/night_state.h"
#include "office/night/office_actions.h"
#include "runtime/math.h"

namespace game {

namespace {

constexpr int kLevel21 = 21;
constexpr double kFrame = 1.0 / 60;

}  // namespace

oVexhop::oVexhop() : RosterObject(anim::Vexhop) {}

int oVexhop::budget(int level, double night_speedup) {
  double flips = 35 - rt::round_even(level / 2.0);
  return static_cast<int>(std::ceil(night_speedup > 0 ? flips / night_speedup : flips));
}

void oVexhop::tick() {
  FlipsLeft = std::min(FlipsLeft, budget(AI, global::NightSpeedup));
  if (AI == kLevel21) {
    FlipsLeft = std::min(FlipsLeft, 1);
    if (global::CamUp) global::Power += 1.0 / 360;
  }
  if (FlipsLeft <= 0 && !global::CamUp) disable_camera(kFrame);
}

}  // namespace game
