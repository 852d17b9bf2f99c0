// Shared rig of the office haunts' tests: a night with chosen levels, the guard's view turned toward a
// wall by the mouse, and the monitor raised or lowered by hand.
#pragma once

#include <cmath>

#include "../contract_fixture.h"
#include "named_ids.h"
#include "office/night/night_state.h"
#include "office/view/office_pointer.h"

namespace rostertest {

class HauntNight : public RosterNight {
 protected:
  void night_with(std::map<int, int> levels, uint64_t seed = 1) {
    NightSetup s;
    s.levels = std::move(levels);
    s.seed = seed;
    start(s);
  }
  // The mouse at the screen's edge (-1 left, 1 right) or its middle (0), and the view given time to turn.
  void look(int side, long settle = 90) {
    h->mouse(side < 0 ? 0 : side > 0 ? 639 : 320, 180);
    run(settle);
  }
  double pointer_x() {
    const game::o3DMouse* m = first<game::o3DMouse>();
    return m ? m->x : NAN;
  }
  static void monitor(bool up) { global::CamUp = up ? 1 : 0; }
};

}  // namespace rostertest
