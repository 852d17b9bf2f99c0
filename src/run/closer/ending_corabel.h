// The ultimate route's closer, oEndingCorabel: the golden bear's closer turns into it in place as it is
// created, keeping the closer's fields. The masked figure jitters from side to side and leaves the
// screen while a second figure jitters in and settles at the centre (FadingIn, set by the scene with its
// sound); once the scene takes the mask off (MaskOn false) the unmasked figure shows with a glow over
// the darkness. It fades as the bear's closer does and hands over to the endings count at five of five,
// opening its gallery entry.
#pragma once

#include "dialogue/box/scene_calls.h"
#include "runtime/instance.h"

namespace game {

class oEndingCorabel : public rt::Instance, public CloserCalls {
  NG_OBJECT(oEndingCorabel, rt::Instance)

 public:
  static constexpr double kMainGone = 640;  // where the masked figure's offset goes

  int Expression = 0;       // masked: 0 or 1 (pictures 1, 2); unmasked: 0 to 3 (pictures 6 to 9)
  double Squeeze = 1;
  double SqueezeSpeed = 0;
  double Timer = 0;
  bool Fadeout = false;
  bool MaskOn = true;
  bool FadingIn = false;       // the change of figure has started
  double FadeinFrame = 0;      // frames since it started
  double MainOffset = 0;       // the masked figure's distance from the centre, growing to 640
  double SecondaryOffset = kMainGone;  // the second figure's, shrinking to 0
  NG_FIELDS(Expression, Squeeze, SqueezeSpeed, Timer, Fadeout, MaskOn, FadingIn, FadeinFrame, MainOffset,
            SecondaryOffset)

  // Shows expression n with a bounce, as the bear's closer does.
  void change_expression(int n) override;

  // The mask on and the change of figure not started; the closer's clock and face stay as they were.
  void on_create() override;
  void on_draw() override;
};

void register_ending_corabel();

}  // namespace game
