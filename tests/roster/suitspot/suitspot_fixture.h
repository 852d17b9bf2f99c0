// The rig of the suit-spot visitors' and the mask threats' tests: a custom night at chosen levels, the
// monitor and the mask set frame by frame through the night's values (as the tools' keys set them), and
// the office images the visitors show, found by their sprites.
#pragma once

#include <functional>
#include <map>

#include "named_ids.h"
#include "office/night/night_state.h"
#include "office/view/office_box.h"
#include "roster/contract_fixture.h"
#include "runtime/world.h"

namespace suitspottest {

class SuitSpotNight : public rostertest::RosterNight {
 protected:
  // A custom night with these levels and the fan on (no heat death in a long test), its first frame run
  // (the schedule has handed out its times).
  void night(std::map<int, int> levels) {
    rostertest::NightSetup s;
    s.levels = std::move(levels);
    start(s);
    global::Fan = 1;
    run(1);
  }
  static void monitor(bool up) { global::CamUp = up ? 1 : 0; }
  static void mask(bool on) { global::MaskDown = on ? 1 : 0; }
  // Raises the monitor for a frame, then lowers it for a frame.
  void flip_monitor() {
    monitor(true);
    run(1);
    monitor(false);
    run(1);
  }
  // Runs a frame at a time until done() holds, at most limit frames; true when it held.
  bool run_until(const std::function<bool()>& done, long limit) {
    for (long i = 0; i < limit; ++i) {
      if (done()) return true;
      run(1);
    }
    return done();
  }
  // The office sprites showing the sprite.
  static std::vector<game::oOfficeSprite*> showing(int sprite) {
    std::vector<game::oOfficeSprite*> out;
    for (game::oOfficeSprite* s : rt::instances_of<game::oOfficeSprite>())
      if (s->sprite_index == sprite) out.push_back(s);
    return out;
  }
};

}  // namespace suitspottest
