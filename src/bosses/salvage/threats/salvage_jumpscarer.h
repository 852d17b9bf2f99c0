// The salvage boss's wire tangle: strands shoot in from alternate edges of the screen, the tools lock,
// the strands pull back and he strikes; then the tangle clears away.
#pragma once

#include "runtime/instance.h"

namespace game {

class oSalvage_Jumpscarer : public rt::Instance {
  NG_OBJECT(oSalvage_Jumpscarer, rt::Instance)

  int Frame = 0;      // steps since the last strand; the retreat at 25, the strike at 30, the end after 120
  int Side = -1;      // the edge of the next strand: -1 the right, 1 the left
  double Height = 0;  // the y of the next strand; strands stop once it passes 360
  NG_FIELDS(Frame, Side, Height)

  void on_step() override;
  void on_draw() override {}
};

// True while a tangle runs: no other one starts then.
bool salvage_tangle_running();
// Starts a tangle unless one runs.
void start_salvage_tangle();

void register_salvage_jumpscarer();

}  // namespace game
