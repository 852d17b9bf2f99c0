// The flashback's reveal: a figure with the guard behind it, two layers that slide in from the left and
// settle at x 80, the guard's layer starting further out. The layers come from GuardSprites: frame 0 the
// figure, frame g + 1 guard g (sQVECoilwickReveal for the built-in guards, then each addon guard
// folder's SPOILERS/cutscenes/coilwick.png). It lives until the conversation removes it.
#pragma once

#include "runtime/instance.h"

namespace game {

class oCoilwickRevealCutscene : public rt::Instance {
  NG_OBJECT(oCoilwickRevealCutscene, rt::Instance)

 public:
  static constexpr double kRestX = 80;

  double Offset = -700;
  int GuardSprites = -1;
  NG_FIELDS(Offset)
  NG_READ_FIELDS(GuardSprites)

  void on_create() override;
  void on_draw() override;
  void on_clean_up() override;
};

}  // namespace game
