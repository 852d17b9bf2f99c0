// Shared rig of the final boss's tests: the real game booted on a save folder of its own, and a turn that
// stands in for every microgame of the chain, so that the cycle can be played through frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bosses/grumwald/grumwald_manager.h"
#include "rooms/game_boot.h"
#include "runtime/harness.h"
#include "runtime/instance.h"

namespace grumtest {

// Every microgame of the chain while a test plays it: at creation it sets global::MicrogameWin to
// Outcome; from its first step on, once the seconds left fall to CallAt or below, it calls
// end_microgame() (once). A CallAt of 0 never calls it.
class oStandInTurn : public rt::Instance {
  NG_OBJECT(oStandInTurn, rt::Instance)

 public:
  static inline bool Outcome = true;
  static inline double CallAt = 0;
  static inline long CalledAtFrame = -1;  // the world's frame of the call

  void on_create() override;
  void on_step() override;
  void on_draw() override {}

 private:
  bool called_ = false;
};

class GrumwaldTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The game booted on the hub room with night 6 of the ultimate route at a difficulty.
  void boot(int difficulty = 0);
  // A manager made in the hub, as the fight's opening scene makes it, with every entry of its list made
  // the stand-in turn in the 2D room (commands and times kept).
  game::oGrumwaldManager* start_fight();
  // Frames run until the room is that one, at most limit; the frames it took (limit + 1 when it never was).
  long run_until_room(const std::string& room, long limit = 3000);
  // Frames run until the manager's cycle is back in the hub with a new interlude.
  long play_turn(bool win, long limit = 3000);
  // Starts of the sound since the trace was last cleared.
  static int starts(const std::string& name);

  std::string dir;
  std::unique_ptr<rt::Harness> h;
  game::oGrumwaldManager* manager = nullptr;
};

}  // namespace grumtest
