// An unused picker of the extras, oEndlessMode_AnimatronicSelector: nothing creates it. It draws its
// sprite with a character's name under it, once on one line and once wrapped.
#pragma once

#include "runtime/instance.h"

namespace game {

class oEndlessMode_AnimatronicSelector : public rt::Instance {
  NG_OBJECT(oEndlessMode_AnimatronicSelector, rt::Instance)
  void on_draw() override;
};

// Registers the picker (once per process).
void register_endless_selector();

}  // namespace game
