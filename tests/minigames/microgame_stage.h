// The final boss's manager cut down to one turn, for trying a microgame alone: a child of the real
// manager (so that the turns find it as the manager) with the chain left out. It times one turn, makes the
// turn's object at (0, 0) at depth 0 in its first frame on the stage, lowers MicrogameTimer by the chain's
// speed / 60 a frame, reads the result when the timer reaches 0 and removes the turn's object; its
// interface draw is the monitor stage's, and in the 3D room the real manager's. It counts the turns
// finished before this one in MicrogameNumber (set by the test). The rig starts turns on it.
#pragma once

#include <string>

#include "bosses/grumwald/grumwald_manager.h"
#include "minigames_support.h"
#include "runtime/instance.h"

namespace minitest {

class oTurnManager : public game::oGrumwaldManager {
  NG_OBJECT(oTurnManager, game::oGrumwaldManager)

  oTurnManager() {
    persistent = false;
    MicrogameTimer = 0;
  }

  std::string Object;    // the turn's object type
  bool Started = false;  // the object is made
  bool Over = false;     // the timer ran out
  bool Result = false;   // global::MicrogameWin when it did
  int Frames = 0;        // frames the timer ran

  void on_create() override {}
  void on_destroy() override {}
  void on_alarm(int) override {}
  void on_step() override;
  void on_draw_begin() override {}
  void on_draw_end() override {}
  void on_gui() override;
};
// The rig's manager under the name the tests use.
using oGrumwaldManager = oTurnManager;

class MicrogameTest : public MinigameTest {
 public:
  // The game booted on the monitor stage's room with the stand-in manager registered.
  void start_stage();
  // A turn of that object at a level and speed, timed from the table; its first frame runs, which makes
  // the object.
  oGrumwaldManager* turn(const std::string& object, int level = 0, double speed = 1);
  // The turn's object, once made.
  template <class T>
  T* game() {
    return rt::instance_first<T>();
  }
  // Frames run until the turn is over, at most limit; the frames it took.
  int run_out(int limit = 2000);
  // A screen point of the handheld window (the stage's, at (160, 36) at scale 2) in GUI space.
  static double gui_x(double screen_x) { return 160 + 2 * screen_x; }
  static double gui_y(double screen_y) { return 36 + 2 * screen_y; }

  oGrumwaldManager* manager = nullptr;
};

}  // namespace minitest
