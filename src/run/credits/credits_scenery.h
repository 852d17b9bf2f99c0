// oCreditsScenery: one picture of the building under the credits (a patch of floor, a piece of furniture,
// a wall top), placed by room Credits with its sprite and frame. It has no handlers of its own: the frame
// loop draws its picture, and under the 3D camera that lies flat at the instance's depth, its height.
#pragma once

#include "runtime/instance.h"

namespace game {

class oCreditsScenery : public rt::Instance {
  NG_OBJECT(oCreditsScenery, rt::Instance)
  // Holds the frame the room gave it.
  void on_create() override;
};

// Registers the scenery type (once per process).
void register_credits_scenery();

}  // namespace game
