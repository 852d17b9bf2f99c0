// The watchers' test rig: a roster night in room Office with the monitor worked frame by frame through
// its default keys, clicks at GUI positions, and the sounds started since the trace was cleared.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../contract_fixture.h"
#include "foundation/input_slots.h"
#include "foundation/settings.h"
#include "office/monitor/art/monitor_art.h"
#include "office/monitor/cam_buttons.h"
#include "office/monitor/monitor.h"
#include "roster/watchers/watchers.h"
#include "runtime/audio/audio.h"

namespace watcherstest {

class WatchersNight : public rostertest::RosterNight {
 protected:
  // A custom night with these levels; every other level 0.
  void night(std::map<int, int> levels, std::function<void()> prepare = {}) {
    rostertest::NightSetup s;
    s.levels = std::move(levels);
    s.prepare = std::move(prepare);
    start(s);
  }
  // A slot's key tapped: down in the next frame, up in the one after; both run.
  void use(int slot) {
    h->tap(game::setting(game::settings_page::kKeys, slot));
    run(2);
  }
  // The fan on, so that a long night does not end in the heat (two frames).
  void fan_on() {
    use(game::slot::Fan);
    ASSERT_TRUE(global::Fan);
  }
  // The monitor raised until it is fully up (its fade over), or lowered.
  void raise() {
    ASSERT_FALSE(global::CamUp);
    use(game::slot::Monitor);
    ASSERT_TRUE(global::CamUp);
    for (int i = 0; i < 60 && cam()->CamAlpha > 0; ++i) run(1);
    ASSERT_EQ(cam()->CamAlpha, 0);
  }
  // The monitor raised on camera n: the camera it opens on, saved while it is down.
  void raise_on(int n) {
    global::SavedCam = n;
    run(1);
    raise();
    ASSERT_EQ(global::Cam, n);
  }
  void lower() {
    ASSERT_TRUE(global::CamUp);
    use(game::slot::Monitor);
    ASSERT_FALSE(global::CamUp);
  }
  // Camera n shown through its hotkey (the monitor must be up).
  void show(int n) {
    use(game::slot::Cam1 + n - 1);
    ASSERT_EQ(global::Cam, n);
  }
  // A left click at a GUI position: pressed in the next frame, released in the one after.
  void click(double gx, double gy) {
    h->click(gx, gy);
    run(2);
  }
  // A click on the monitor's "Controlled Shock" button.
  void press_shock() {
    for (game::oCamButtonSpecial* b : rt::instances_of<game::oCamButtonSpecial>())
      if (b->Text == game::special_button::kControlledShock) {
        click(b->x - game::kMonitorWidth + game::kSpecialButtonWidth / 2.0,
              b->y + game::kSpecialButtonHeight / 2.0);
        return;
      }
    ADD_FAILURE() << "no shock button";
  }
  // The names of the sounds started since the trace was last cleared, of those given.
  static std::vector<std::string> started(const std::vector<std::string>& of) {
    std::vector<std::string> out;
    for (const auto& r : rt::audio::trace())
      if (r.start && std::find(of.begin(), of.end(), r.name) != of.end()) out.push_back(r.name);
    return out;
  }
  static void clear_sounds() { rt::audio::clear_trace(); }
};

}  // namespace watcherstest
