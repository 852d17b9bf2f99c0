// Shared rig of the platformer boss night's tests: the real game booted on a save folder of its own and
// room Office entered on the good route's night 6 (or its rematch).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bosses/platformer/level/mtd_guard.h"
#include "bosses/platformer/merrytide_drawer.h"
#include "bosses/platformer/nightmare_heat.h"
#include "office/night/night_controller.h"
#include "runtime/audio/audio.h"
#include "runtime/harness.h"
#include "runtime/instance.h"

namespace platformertest {

using game::oMTD_Guard;

// The base colour of the handheld (0 lightest to 3 darkest) nearest to a rendered pixel, or -1 when none
// is near (the office's darkness dims the handheld a little).
int shade(int colour);

struct NightSetup {
  std::string night = "6";  // "Custom" for the rematch
  int difficulty = 1;
  int phase = 0;  // global::BossPhase: 0 a new night, 2 to 5 a night resumed at that level
};

class PlatformerNight : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Boots the game, sets the night, lets prepare change the run, then enters Office and runs its first
  // frame.
  void start(const NightSetup& setup, const std::function<void()>& prepare = {}, bool gl = false);

  // The host, awake or asleep; null when there is none.
  static game::oMerrytideDrawer* host();
  static game::oNightmare* heat() { return rt::instance_first<game::oNightmare>(); }
  static game::oCamera* controller() { return rt::instance_first<game::oCamera>(); }
  // Taps a slot's key and runs a frame.
  void tap(int slot);
  // Puts the host on a level's card at its last frame, so that the level starts in the next frame.
  void start_level(int level);
  // Removes the office cast, so that only the heat can end a night.
  static void remove_cast();
  // Removes the level that the host loaded (without destroy handlers), for a test that builds its own.
  static void empty_level();
  // The handles of every start of a sound since the last clear, in order.
  static std::vector<rt::SoundId> starts_of(const std::string& name);

  std::string dir;
  std::unique_ptr<rt::Harness> h;
};

}  // namespace platformertest
