// The night of the window risers: room Office with chosen levels, the office pointer held at a flat
// point, the flashlight held from a frame, and each riser put straight into a mode.
#pragma once

#include <string>

#include "../contract_fixture.h"
#include "foundation/input_slots.h"
#include "office/night/night_state.h"
#include "office/view/office_pointer.h"
#include "roster/risers/endoskeleton.h"
#include "roster/risers/grislow.h"
#include "roster/risers/grislow_candy.h"
#include "roster/risers/withered_skarvo.h"
#include "roster/suitspot/suit_spot.h"
#include "runtime/world.h"

namespace rostertest {

class RisersNight : public RosterNight {
 protected:
  // Office with these levels (the rest 0) and the flashlight held from frame `light_from` (0: never).
  void night(std::map<int, int> levels, long light_from = 0, uint64_t seed = 1) {
    NightSetup s;
    s.levels = std::move(levels);
    s.seed = seed;
    if (light_from > 0) s.tools = {ToolStep{light_from, game::slot::Flashlight, ToolStep::Press}};
    start(s);
    if (light_from <= 0) light(false);  // not held over from a night before
  }
  game::oEndoskeleton* endo() { return first<game::oEndoskeleton>(); }
  game::oWitheredSkarvo* skarvo() { return first<game::oWitheredSkarvo>(); }
  game::oGrislow* grislow() { return first<game::oGrislow>(); }

  // The flashlight switched on or off from the next frame.
  void light(bool on) {
    const int key = game::setting(game::settings_page::kKeys, game::slot::Flashlight);
    if (on)
      h->press(key);
    else
      h->release(key);
  }

  // The body of the Endoskeleton, or null.
  game::oOfficeSprite* endo_body() { return endo() ? game::office_part(endo()->Body) : nullptr; }

  // Stops the pointer's ray march and puts the office pointer at a flat point, where it stays.
  void hold_pointer(double fx, double fy) {
    if (auto* calc = rt::instance_first<game::o3DMouseCalculator>()) rt::instance_deactivate(calc);
    auto* pointer = rt::instance_first<game::o3DMouse>();
    ASSERT_NE(pointer, nullptr);
    pointer->x = fx;
    pointer->y = fy;
  }

  // Runs until pred holds (true) or max frames have run (false); n counts the frames run.
  template <class P>
  bool run_until(P pred, long max, long* n = nullptr) {
    long k = 0;
    while (!pred() && k < max) {
      run(1);
      ++k;
    }
    if (n) *n = k;
    return pred();
  }

  // Grislow up at the window, hoisted and asking, from its wait; false when it never got there.
  bool hoist_grislow() {
    game::oGrislow* g = grislow();
    if (!g) return false;
    g->Mode = "Wait";
    g->Patience = 0;
    return run_until([&] { return g->Mode == "Hoist"; }, 600);
  }
};

}  // namespace rostertest
