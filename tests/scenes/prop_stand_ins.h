// Stand-ins of the locations' working props that the stairs, cabinet, lock and note scenes reach, with
// the names and fields those scenes use (the doors, wall signs, the hatchet's floor picture, the
// shopkeeper and his upgrade menu are the game's own): the clown's gag and the two code locks (answering
// as the locks will: a right answer destroys every box and opens the result scene in a new one).
#pragma once

#include <string>

#include "dialogue/box/text_box.h"
#include "freeroam/lock_answers.h"
#include "location_stand_ins.h"
#include "runtime/world.h"
#include "scenes/game_text.h"

namespace scenetest {

// The clown's gag: it waits Delay frames, then shows its picture (here: notes the frame it would).
class oKlonkleJumpscare : public rt::Instance {
  NG_OBJECT(oKlonkleJumpscare, rt::Instance)
  double Delay = 120;
  NG_FIELDS(Delay)
  void on_create() override { events().push_back("gag made"); }
  void on_step() override {
    if (Delay > 0 && --Delay == 0) events().push_back("gag shown");
  }
};

// Opens a lock's result scene the way the locks do.
inline void open_result(const std::string& key) {
  for (game::oTextBox* b : rt::instances_of<game::oTextBox>()) rt::instance_destroy(b);
  game::game_text(*rt::instance_create_depth<game::oTextBox>(0, 0, 0), key);
}

class oKeypad : public rt::Instance {
  NG_OBJECT(oKeypad, rt::Instance)
  std::string String;
  NG_FIELDS(String)
  // Six digits entered: the code opens the result, anything else is cleared.
  void enter(const std::string& digits) {
    if (digits == game::kKeypadAnswer) open_result("Keypad_Cracked");
    String.clear();
  }
};

class oKeyboardInput : public rt::Instance {
  NG_OBJECT(oKeyboardInput, rt::Instance)
  std::string String;
  NG_FIELDS(String)
  // A word typed and Enter pressed.
  void enter(const std::string& word) {
    if (word == game::kBoxAnswer) open_result("Box_Cracked");
    String.clear();
  }
};

inline void register_prop_stand_ins() {
  static const bool once = [] {
    register_stand_ins();
    rt::register_type<oKeypad>();
    rt::register_type<oKeyboardInput>();
    rt::register_type<oKlonkleJumpscare>();
    return true;
  }();
  (void)once;
}

}  // namespace scenetest
