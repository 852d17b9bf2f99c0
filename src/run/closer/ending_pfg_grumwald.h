// The closer of room PFGCloser, oEndingPFGrumwald: the last stop of a run. The first time a route is
// finished its closing scene plays: the golden bear in the dark talks through a dialogue box one depth
// in front of it (no frame art, the route's closer flag as the scene's key), its face changing page by
// page with a squash at each change, and fades away on the last page; then the endings count follows.
// A route whose flag is already set goes straight to the title. On the ultimate route the closer turns
// in place into oEndingCorabel as it is created.
//
// Scenes steer it through change_expression, Expression (a face without the squash), Fadeout and Timer
// (set to true and 30 on the last page), and read EndingsSeen.
#pragma once

#include "dialogue/box/scene_calls.h"
#include "runtime/instance.h"

namespace game {

class oEndingPFGrumwald : public rt::Instance, public CloserCalls {
  NG_OBJECT(oEndingPFGrumwald, rt::Instance)

 public:
  int Expression = 0;       // the face shown, 0 to 3 (picture 2 + Expression)
  double Squeeze = 1;       // horizontal scale of body and face; vertical 1 / Squeeze
  double SqueezeSpeed = 0;  // the squash spring's speed
  double Timer = 0;         // fade clock: 0 to 31 arriving, down from 30 while fading out
  bool Fadeout = false;     // the last page has started the fade-out
  int EndingsSeen = 0;      // closer flags already set when the room started, before this route's
  NG_FIELDS(Expression, Squeeze, SqueezeSpeed, Timer, Fadeout, EndingsSeen)

  // Shows expression n with a bounce: Squeeze 1.1, which the spring brings back to 1.
  void change_expression(int n) override;

  // Counts the closers seen, then goes to the title (the route's flag is set) or plays the power-on
  // sound, sets the flag and opens the scene; either way the wipe that led here ends at once.
  void on_create() override;
  // Background, body, the flickering darkness, the face over it, the spring; the count once faded.
  void on_draw() override;
};

void register_ending_pfg_grumwald();

}  // namespace game
