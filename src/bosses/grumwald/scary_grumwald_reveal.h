// The reveal at the end of the bear's monologue, oScaryGrumwald_Reveal: made one depth behind the
// dialogue box once the bear has gone. Its own picture plays to frame 10 and holds; when the scene turns it
// to its second picture (sGrumwald_Reveal2) that one plays from frame 0 to 11, and 78 frames after the
// turn the run is fixed on the ultimate route's night 6 and goes to NightOpening, whose title card leads
// to the bear's fight. The unlock flag "GrumwaldMode" is added then, once however often it plays.
#pragma once

#include "runtime/instance.h"

namespace game {

class oScaryGrumwald_Reveal : public rt::Instance {
  NG_OBJECT(oScaryGrumwald_Reveal, rt::Instance)

 public:
  static constexpr const char* kUnlockFlag = "GrumwaldMode";

  double Frame = 0;
  NG_FIELDS(Frame)

  void on_create() override;
  void on_step() override;

 private:
  bool second_ = false;  // the second picture is up (Frame restarted with it)
  bool done_ = false;    // the run has been sent on
};

void register_scary_grumwald_reveal();

}  // namespace game
