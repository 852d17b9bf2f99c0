// The ultimate route's reveal, in room MirabeyEnding after the won sixth night. For four seconds the
// story figure jumps 640 pixels right and left of its place every 2 frames while the bear fades in; at
// frame 240 the reveal sounds, the story figure closes in on its place and the bear flickers out to both
// sides; at frame 420 the talk "MirabeyEndscene" opens in a box one depth in front (text without a
// frame). The talk switches the figure's picture (switch_mirabey_sprite, CurMirabey) and at the guard's
// answer turns to the guard's conversation picture (VisualMode 1); it destroys the host near its end.
//
// sMirabeyCutscene holds three pictures of three animation frames (picture n at frames 3n to 3n + 2).
// GuardSprites is sMirabeyCutscene2 (frames 0 to 2 an animated background, then two pictures for each
// built-in guard) with each addon guard's SPOILERS/cutscenes/conversation.png (two frames) appended, so
// guard g's picture c is frame 3 + 2g + c.
#pragma once

#include <vector>

#include "runtime/instance.h"

namespace game {

class oMirabeyEndscene : public rt::Instance {
  NG_OBJECT(oMirabeyEndscene, rt::Instance)

 public:
  static constexpr int kStart = -60;        // Frame at creation
  static constexpr int kRevealFrame = 240;  // the reveal
  static constexpr int kTalkFrame = 420;    // the talk opens
  static constexpr int kFlickerWidth = 640;

  int Frame = kStart;
  double Alpha = 0;
  double MainOffset = 0;
  double SecondaryOffset = kFlickerWidth;
  int CurMirabey = 0;
  double Squish = 1;
  double SquishSpeed = 0;
  int VisualMode = 0;
  int GuardSprites = -1;  // owned; deleted in clean-up
  NG_FIELDS(Frame, Alpha, MainOffset, SecondaryOffset, CurMirabey, Squish, SquishSpeed, VisualMode)
  NG_READ_FIELDS(GuardSprites)

  // Picture n (0 to 2) with a squash impulse: upward for 0, downward otherwise.
  void switch_mirabey_sprite(int n);

  // What the next draw shows, in drawing order.
  struct Layer {
    int sprite = -1;
    int frame = 0;
    double x = 0, y = 0, xscale = 1, yscale = 1, alpha = 1;
  };
  std::vector<Layer> shown() const;

  void on_create() override;
  void on_draw() override;
  void on_clean_up() override;
};

// Registers the type.
void register_mirabey_endscene();

}  // namespace game
