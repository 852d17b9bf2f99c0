// The flashback's slide show: eight slides of three animation frames each (sQVECutscene, slide s at
// frames 3s to 3s + 2, 20 frames apiece), drawn from (0, 0) scaled to fill the screen. A conversation creates it behind
// its dialogue box and steers it through CurrentSlide (0 to 7) and FadeTarget (0 hidden, 1 shown); the
// opacity Fade moves toward FadeTarget by FadeSpeed / 120 a frame, so a fade takes two seconds, and a
// slide changed while the show is hidden changes unseen. It lives until the conversation removes it.
#pragma once

#include "runtime/instance.h"

namespace game {

class oQVECutscene : public rt::Instance {
  NG_OBJECT(oQVECutscene, rt::Instance)

 public:
  static constexpr int kSlides = 8;
  static constexpr int kFramesPerSlide = 3;
  static constexpr double kFrameLength = 20;
  static constexpr double kFadeFrames = 120;

  int CurrentSlide = 0;
  double Frame = 0;
  double FadeTarget = 0;
  double Fade = 0;
  double FadeSpeed = 1;
  NG_FIELDS(CurrentSlide, Frame, FadeTarget, Fade, FadeSpeed)

  void on_draw() override;

  // The frame of sQVECutscene the next draw shows.
  int shown_frame() const;
};

}  // namespace game
