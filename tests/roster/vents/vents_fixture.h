// The vent crawler tests' rig: a custom night in the office with one crawler put where a test needs it
// (a cell, the office vent, inside), moves forced one at a time, and the heater held without its button.
#pragma once

#include <string>

#include "named_ids.h"
#include "office/monitor/cam_buttons.h"
#include "office/monitor/vents.h"
#include "office/night/night_state.h"
#include "roster/contract_fixture.h"
#include "roster/vents/bb.h"
#include "roster/vents/jj.h"
#include "roster/vents/mr_gorrum.h"
#include "roster/vents/plain_crawlers.h"
#include "roster/vents/sinnet.h"
#include "runtime/audio/audio.h"

namespace venttest {

using game::oBB;
using game::oJJ;
using game::oMrGorrum;
using game::oSinnet;
using game::oToyZibbet;
using game::oWitheredVimsy;

constexpr int kMaskSlot = 7;

class VentNight : public rostertest::RosterNight {
 protected:
  // Office on a custom night with only this crawler's level set.
  void begin(int id, int level, uint64_t seed = 1, std::vector<rostertest::ToolStep> tools = {}) {
    rostertest::NightSetup s;
    s.levels = {{id, level}};
    s.seed = seed;
    s.tools = std::move(tools);
    start(s);
  }
  // The room's crawler of that type on a cell of the vents, its wait reset.
  template <class T>
  T* in_vents(int vx, int vy) {
    T* c = first<T>();
    EXPECT_NE(c, nullptr);
    c->Mode = "Vents";
    c->VentX = vx;
    c->VentY = vy;
    c->Frame = 0;
    return c;
  }
  // The crawler in the office vent of a side, its entry due on its next frame.
  template <class T>
  T* in_office_vent(int side) {
    T* c = in_vents<T>(side, game::kVentOfficeRow);
    c->Mode = "Office";
    c->FaceSide = side;
    c->Frame = 1;
    return c;
  }
  // One frame in which the crawler's wait is over, so it moves.
  void force_move(game::VentCrawler* c) {
    c->Frame = 1e9;
    run(1);
  }
  // The lure on a cell.
  static void lure_at(int vx, int vy) {
    global::AudioLureX = vx;
    global::AudioLureY = vy;
  }
  // The heater on for the rest of the night: its button, which lets go of it when not held, is removed.
  static void hold_heater() {
    rt::instance_destroy_all<game::oCamButtonSpecial>();
    global::Heater = true;
  }
  // Starts of a sound since the trace was last cleared.
  static int started(const std::string& name) {
    int n = 0;
    for (const rt::audio::TraceRecord& r : rt::audio::trace())
      n += r.kind == rt::audio::TraceKind::Start && r.name == name;
    return n;
  }
};

}  // namespace venttest
