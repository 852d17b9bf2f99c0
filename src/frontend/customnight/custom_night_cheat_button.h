// A cheat toggle of the custom night's cheats panel: a 16x16 box (its origin the top-left corner) that a
// left press flips, ticked while its slot of global::Cheats is on, with its label beside it. Hidden and
// inert while the challenge list is open.
#pragma once

#include <string>

#include "runtime/instance.h"

namespace game {

class oCustomNightCheatButton : public rt::Instance {
  NG_OBJECT(oCustomNightCheatButton, rt::Instance)
 public:
  std::string Text;  // the label
  int CheatID = 0;   // the slot of global::Cheats
  NG_FIELDS(Text, CheatID)

  void on_create() override;
  void on_step() override;
  void on_draw() override;

  bool on() const;
};

}  // namespace game
