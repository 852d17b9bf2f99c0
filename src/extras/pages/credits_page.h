// The extras' credits page, oExtras_Credits: a trip to the credits room and back. It survives both room
// changes it makes: black bars close over the extras, the credits room opens under them, and once the
// credits end (or the back key asks) the bars close again and open over a fresh hub, where the page
// removes itself. With the sneak key held and the ultimate ending earned it plays the ultimate credits.
#pragma once

#include "runtime/instance.h"

namespace game {

class oExtras_Credits : public rt::Instance {
  NG_OBJECT(oExtras_Credits, rt::Instance)

  bool Transitioning = true;    // the bars are closing
  double TransitionAmount = 0;  // how far the bars are closed
  double TransitionFrame = 0;   // frames since the bars began to close
  NG_FIELDS(Transitioning, TransitionAmount, TransitionFrame)

  // Persistent; the extras music stopped, the credits music faded, the route of the credits chosen.
  void on_create() override;
  // The bars' easing, the room changes at frame 60, the removal back in the extras, the back key in the
  // credits room.
  void on_step() override;
  // The bars, in the room's drawing and again over the composed screen.
  void on_draw() override;
  void on_post_draw() override;

  // The way back: the bars close again and the credits music fades out. The credits room's camera calls
  // it when the credits have rolled to their end.
  void transition_out_of_credits();
};

// Registers the page (once per process).
void register_credits_page();

}  // namespace game
