// A set button of the custom night's right column; ButtonVal is its role: the challenge list's toggle,
// the four bulk level changes (hidden and inert while the list is open) and "START NIGHT", which the
// confirm key also presses from anywhere on the screen.
#pragma once

#include <string>

#include "runtime/instance.h"

namespace game {

class oCustomNightSetButton : public rt::Instance {
  NG_OBJECT(oCustomNightSetButton, rt::Instance)
 public:
  int ButtonVal = 0;  // a custom_night::SetButtonRole
  NG_FIELDS(ButtonVal)

  void on_step() override;
  void on_draw() override;

  // The label of the button's role ("" for a role without one).
  std::string label() const;
  // The button's width: the list toggle and the start span the column, the bulk changes half of it.
  double width() const;
  // Leaves for the night: the menu's music stops, the night becomes a custom night on no route with no
  // summons, and the title card leads into the office. Everything else the night reads is already in
  // its globals.
  void start_night();

 private:
  void apply();
};

// The start's test for the two hidden challenges: with the extra characters off IDs 40 to 46 go to 0;
// IDs 0 to 46 at 20 with no cheat but the extra characters make "Infernal 47", IDs 0 to 39 at 20 (and
// some of the rest below) "The Brumbleby Forty"; otherwise the challenge stays as it is.
void custom_night_max_mode_test();

}  // namespace game
