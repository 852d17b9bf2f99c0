// The guard chooser: a tile with the chosen guard's face and number, whose minus and plus step
// global::Guard once per press and wrap round the guards there are. In the custom-night menu it hides
// while the challenge list is open; elsewhere (the extras' rematch page) it is always shown.
#pragma once

#include "runtime/instance.h"

namespace game {

class oCustomNightGuardSelect : public rt::Instance {
  NG_OBJECT(oCustomNightGuardSelect, rt::Instance)
 public:
  // Every guard's face: the four built-in ones, then one per addon guard folder; freed at clean-up.
  int FaceSprites = -1;
  NG_READ_FIELDS(FaceSprites)

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_clean_up() override;
};

// How many guards the chooser offers: 3, 4 once a run has been finished on Hard, or every guard (the
// four built-in ones included) when addon guards exist.
int custom_night_guard_count();

}  // namespace game
