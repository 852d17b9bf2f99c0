// SHOCK!: a do-it turn of the boss's chain on the office stage: the dog hides on one of the cameras in
// play (more at each level) with the monitor already up; its barks grow louder and drier the nearer the
// viewed camera is. Shocking it on its own camera wins; at one second left it attacks.
#pragma once

#include <vector>

#include "minigames/micro/microgame.h"
#include "roster/watchers/rufflin.h"

namespace game {

// A kind of the office dog, so the monitor's shock button zaps it as it zaps the dog.
class oMicrogame_Rufflin : public oRufflin {
  NG_OBJECT(oMicrogame_Rufflin, oRufflin)
 public:
  // The cameras in play this turn.
  const std::vector<int>& cameras() const { return cameras_; }
  bool decided() const { return turn_.decided(); }

 protected:
  void reset() override;
  void tick() override;

 private:
  MicrogameTurn turn_;
  std::vector<int> cameras_;
  bool started_ = false;
};

void register_shock_dog();

}  // namespace game
