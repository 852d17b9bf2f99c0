// QUIZ!: a do-it turn of the boss's 3D room. The boss's billboard stands in front of the guard and asks
// one question in a microgame box typing at the chain's speed; the answer picked opens its result page
// (the scenes decide the turn), and no answer before the time runs out loses it.
#pragma once

#include "minigames/micro/microgame.h"
#include "runtime/instance.h"

namespace game {

class oMicrogame_Quiz : public rt::Instance {
  NG_OBJECT(oMicrogame_Quiz, rt::Instance)
 public:
  void on_create() override;

 private:
  MicrogameTurn turn_;
};

void register_quiz();

}  // namespace game
