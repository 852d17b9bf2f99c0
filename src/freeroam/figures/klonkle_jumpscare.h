// The bear poster's gag: Delay frames after it is made, a bitcrushed scream and a full-screen picture for
// 15 frames, painted on the UI surface; then the scream is cut and the gag is gone.
#pragma once

#include "runtime/audio/audio.h"
#include "runtime/instance.h"

namespace game {

class oKlonkleJumpscare : public rt::Instance {
  NG_OBJECT(oKlonkleJumpscare, rt::Instance)

 public:
  static constexpr int kShownFrames = 15;

  double Delay = 120;         // frames until the scare
  int JumpFrames = 0;         // frames of the scare shown
  rt::SoundId Scream = -1;    // the playing scream, -1 before it starts
  NG_FIELDS(Delay, JumpFrames)

  void on_post_draw() override;
};

}  // namespace game
