// A stand-in for the bear's monologue scene, until the scene itself is built: on creation it opens its own
// dialogue box with "GrumwaldMonologue" (no box frame), moves behind it to drawing depth 10 and stops all
// sound. It holds the fields that the monologue's pages set but draws nothing of the bear: the player
// reads the monologue over the empty room.
#pragma once

#include "runtime/instance.h"

namespace game {

class oScaryGrumwald : public rt::Instance {
  NG_OBJECT(oScaryGrumwald, rt::Instance)

 public:
  static constexpr double kDepth = 10;

  int Eyes = 4;  // 0 to 2 eyes ahead, 3 aside, 4 none
  double EyeOffsetSpeed = 0;
  bool FadeIn = false;
  double FadeSpeed = 15;
  bool ShowMasks = false;
  NG_FIELDS(Eyes, EyeOffsetSpeed, FadeIn, FadeSpeed, ShowMasks)

  void on_create() override;
};

// Registers the type.
void register_scary_grumwald_stand_in();

}  // namespace game
