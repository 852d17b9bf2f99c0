// The demo's end screen, oDemoEndscreen: nothing in the game creates one. An instance plays its funny
// scare once and opens gallery entry 60 as it is created, and the Space key itself (not the confirm
// slot) goes to the title.
#pragma once

#include "runtime/instance.h"

namespace game {

class oDemoEndscreen : public rt::Instance {
  NG_OBJECT(oDemoEndscreen, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
};

void register_demo_endscreen();

}  // namespace game
