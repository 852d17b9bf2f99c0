// The full-screen scare of a chaser's catch: the endoskeleton's body and head rush up from below the
// screen and shake, its jaws close over the picture and bite, and the screen turns grey. It stays until
// the room changes.
#pragma once

#include "runtime/instance.h"

namespace game {

class oMinigameJumpscare : public rt::Instance {
  NG_OBJECT(oMinigameJumpscare, rt::Instance)

 public:
  static constexpr int kJawsFrom = 60, kBiteFrame = 65, kGreyFrame = 90;
  static constexpr double kJawsShut = 360;

  double Frame = 0;     // frames since the start
  double OriginX = 0;   // the side the attack comes from, -1 to 1
  double JumpX = 0, JumpY = 0;  // the body's place on the screen (UI space)
  double SizeBody = 0, SizeHead = 0;
  double JawOffset = 0;  // how far the jaws have closed, 0 to 360
  NG_FIELDS(Frame, OriginX, JumpX, JumpY, SizeBody, SizeHead, JawOffset)

  // Every sound stops, then the scare starts centred from below the screen.
  void on_create() override;
  // The body and head ease in; the jaws close from frame 60; the bite at 65; grey at 90.
  void on_step() override;
  // The shaking body, the head, and the two jaws, onto the UI surface.
  void on_post_draw() override;

  // Starts the scare from a side (-1 to 1) and a height (-1 below the screen, 1 above) with its sound.
  void jump_origin(double side, double vertical);
  // The sideways shake of this frame, in pixels.
  double shake() const;
};

}  // namespace game
