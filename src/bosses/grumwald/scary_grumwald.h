// The golden bear's monologue scene, oScaryGrumwald: made by the document folder's cutscene when the
// folder closes. It opens the dialogue "GrumwaldMonologue" (no box picture) and draws the bear as a large
// floating head with eyes, flanked by four floating masks, all moved by the scene's page actions: the eyes,
// a nod (EyeOffsetSpeed), the slide in and out (FadeIn, FadeSpeed) and the masks (ShowMasks). Its first
// four seconds of sliding in run the entrance: the eyes open with a nod and blink, and the intro music
// starts. Shift slides it in or out at once. It is never removed; it ends with the room.
#pragma once

#include "runtime/instance.h"

namespace game {

class oScaryGrumwald : public rt::Instance {
  NG_OBJECT(oScaryGrumwald, rt::Instance)

 public:
  static constexpr double kDepth = 10;
  static constexpr double kEntranceSeconds = 4;  // the entrance script's length; the music starts at its end

  int Frame = 0;
  bool FadeIn = false;   // sliding in (the entrance clock runs) or out
  double FadeSpeed = 15;  // divisor of the sliding
  double FadeOffset = 640;  // distance from the centre, 0 to 450 after every frame
  bool ShowMasks = false;
  double FadeOffsetHeads = 640;  // the masks' distance, 0 to 640
  int Eyes = 4;  // 0 to 2 eyes ahead, 3 aside, 4 none
  double EntranceFrame = 0;  // seconds of sliding in
  double EyeOffset = 0, EyeOffsetSpeed = 0;  // the nod
  NG_FIELDS(Frame, FadeIn, FadeSpeed, FadeOffset, ShowMasks, FadeOffsetHeads, Eyes, EntranceFrame, EyeOffset,
            EyeOffsetSpeed)

  void on_create() override;
  void on_draw() override {}
  // The bear, then its motion, once a frame.
  void on_gui() override;

 private:
  void run_entrance();
  bool nodded_ = false, music_started_ = false;
};

void register_scary_grumwald();

}  // namespace game
