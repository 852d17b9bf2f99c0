// Shared rig of the monitor tests: the real game booted on a save folder of its own and room Office
// entered, the monitor worked through its default keys and through clicks at monitor positions, and
// stand-ins for the animatronics and bosses the controls read by name.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bosses/salvage/salvage.h"
#include "foundation/input_slots.h"
#include "foundation/save_data.h"
#include "office/monitor/cam_buttons.h"
#include "office/monitor/monitor.h"
#include "office/night/night_controller.h"
#include "office/night/night_state.h"
#include "rooms/game_boot.h"
#include "roster/contract.h"
#include "roster/door_attackers/jollock_tobbin.h"
#include "roster/monitor_costs/dazuvodezo.h"
#include "roster/onetimers/doravel.h"
#include "roster/stage/tobbin.h"
#include "roster/watchers/watchers.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"
#include "runtime/world.h"

namespace monitortest {

// ---- stand-ins, with the fields their own units give them ----

class StandIn : public game::oAnimatronicParent {
  NG_OBJECT(StandIn, game::oAnimatronicParent)
  std::string Stage, Mode;
  int Side = 0, ActualSide = 0, CurrentCam = 0, Camera = 0, TargetCam = 0, PreviousTargetCam = 0;
  int SiphonCam = -1, AmountOfPhantoms = 0;
  double HitsLeft = 0, WumbitsLeft = 0, ShockTimer = 0, ShakeSpeed = 0, KillTimer = 0, Timer = 0;
  double RandomValue = 1, MusicTimer = 0, MusicMax = 0, PoweroutTimer = 0, VentWarningTimer = 0;
  bool Active = false, ShowWarning = false;
  std::vector<int> CurrentCams, BreakerWarnings;
  NG_FIELDS(Stage, Mode, Side, ActualSide, CurrentCam, Camera, TargetCam, PreviousTargetCam, SiphonCam,
            AmountOfPhantoms, HitsLeft, WumbitsLeft, ShockTimer, ShakeSpeed, KillTimer, Timer, RandomValue,
            MusicTimer, MusicMax, PoweroutTimer, VentWarningTimer, Active, ShowWarning, CurrentCams,
            BreakerWarnings)
};

// The game's own roster objects the controls read.
using game::oDoravel;
using game::oJollockTobbin;
using game::oTobbin;

// The game's own salvage boss. Its fight zeroes every AI level as it starts: a test that wants the
// levels it set keeps them over the boss's creation (with_salvage_boss).
using game::oSalvage;
oSalvage* with_salvage_boss();

// The watchers the controls read are the game's own.
using game::oFizzlewick;
using game::oJunkabelle;
using game::oPhantoms;
using game::oRufflin;
using game::oSkrindle;

// Registers the stand-ins (once per process) with their reflected fields.
void register_standins();

// ---- the rig ----

// Monitor positions of the controls.
struct Spot {
  double x, y;
};
Spot tab_spot(const std::string& system);  // the middle of a system tab
Spot camera_spot(int cam);                 // the middle of camera cam's button

class MonitorTest : public ::testing::Test {
 public:
  void SetUp() override { dir = rt::make_temp_dir("ng-monitor-"); }
  void TearDown() override {
    h.reset();
    rt::remove_tree(dir);
  }

  // Boots the game, lets prepare set up the run, then enters Office and runs its first frame.
  void start(const std::function<void()>& prepare = {}, bool gl = false);

  game::oCameraUI* ui() { return game::monitor(); }
  game::oCamButton* button(int cam);
  game::oCamButtonSpecial* special(const std::string& text);

  // An action slot's default key tapped: it goes down in the next frame and up in the one after, which
  // both run.
  void use(int slot);
  // A left click at a monitor position (a GUI position), alike.
  void click(Spot s);
  void tab(const std::string& system) { click(tab_spot(system)); }
  void raise();  // the monitor up (it must be down)
  void lower();  // the monitor down (it must be up)

  // The sounds started since the trace was last cleared, but for the office's own ticking and hum.
  static std::vector<std::string> started_sounds();
  static void clear_sounds() { rt::audio::clear_trace(); }

  std::string dir;
  std::unique_ptr<rt::Harness> h;
};

}  // namespace monitortest
