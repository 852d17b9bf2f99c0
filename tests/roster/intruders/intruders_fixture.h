// The rig of the office intruders' tests: a custom night at chosen levels with the monitor set frame by
// frame, Gnarlfang armed by raises until a roll succeeds, and the pointer and flashlight held where a test
// wants them.
#pragma once

#include <map>
#include <string>

#include "foundation/input_slots.h"
#include "foundation/settings.h"
#include "office/view/office_pointer.h"
#include "roster/intruders/gnarlfang.h"
#include "roster/intruders/mossby.h"
#include "roster/suitspot/suitspot_fixture.h"
#include "runtime/audio/audio.h"

namespace intruderstest {

class IntruderNight : public suitspottest::SuitSpotNight {
 protected:
  // A custom night at these levels and seed with the fan on, its first frame run with the monitor as
  // given (the schedule has handed out its times).
  void night_from(std::map<int, int> levels, uint64_t seed, bool monitor_up) {
    rostertest::NightSetup s;
    s.levels = std::move(levels);
    s.seed = seed;
    start(s);
    global::Fan = 1;
    monitor(monitor_up);
    run(1);
  }
  // The times a sound started since the trace was last cleared.
  static int started(const std::string& name) {
    int n = 0;
    for (const auto& r : rt::audio::trace())
      if (r.start && r.name == name) ++n;
    return n;
  }

  game::oGnarlfang* gnarlfang() { return first<game::oGnarlfang>(); }
  game::oMossby* mossby() { return first<game::oMossby>(); }

  // Raises and lowers the monitor until a raise wins Gnarlfang's roll; the monitor is left up, the roll
  // won (the next lowering brings it in).
  bool arm_gnarlfang() {
    for (int tries = 0; tries < 400; ++tries) {
      monitor(true);
      run(1);
      if (gnarlfang()->WaitToAttack) return true;
      monitor(false);
      run(1);
    }
    return false;
  }
  // Arms Gnarlfang and lowers the monitor: it is in the office after this frame.
  void bring_in_gnarlfang() {
    ASSERT_TRUE(arm_gnarlfang());
    monitor(false);
    run(1);
    ASSERT_TRUE(gnarlfang()->InOffice);
  }
  // The pointer held at a flat point (its ray march stopped).
  void hold_pointer(double fx, double fy = 704) {
    if (auto* calc = first<game::o3DMouseCalculator>()) rt::instance_deactivate(calc);
    game::o3DMouse* p = first<game::o3DMouse>();
    ASSERT_NE(p, nullptr);
    p->x = fx;
    p->y = fy;
  }
  // Holds the flashlight's key down (from the next frame), or lets it go.
  void flashlight(bool on) {
    const int key = game::setting(game::settings_page::kKeys, game::slot::Flashlight);
    if (on)
      h->press(key);
    else
      h->release(key);
  }
};

}  // namespace intruderstest
