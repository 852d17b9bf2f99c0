// The dialogue box of the final boss's microgames: the dialogue box with its whole timing (typing,
// pauses, delays, easing) following TextSpeed, which the microgame raises to its game speed.
#pragma once

#include "dialogue/box/text_box.h"

namespace game {

class oTextBox_Grumwald : public oTextBox {
  NG_OBJECT(oTextBox_Grumwald, oTextBox)

 protected:
  // TextSpeed frames of the fixed easing in one.
  double eased(double distance, double f) const override;
  // Only the page's action: microgame pages carry no dialogue-script commands.
  void run_page_start() override;
  // A microgame never darkens its box.
  bool darkens() const override { return false; }
};

// Registers the microgame box and its speed for the harness.
void register_text_box_grumwald();

}  // namespace game
