// The jumpscare replay, oJumpscareTest: one jumpscare's art lunging in from an edge of the screen, body
// and head growing at their own paces, the body shaking and the head tilting with a fading jitter, then
// fading out. It plays no sound. The gallery's entry viewer makes one per replay button and the replay
// paints into the viewer's overlay; PICK ME! makes one after a wrong pick, and while that game runs the
// replay also draws itself. With neither of them left it removes itself.
#pragma once

#include "runtime/instance.h"

namespace game {

class oJumpscareTest : public rt::Instance {
  NG_OBJECT(oJumpscareTest, rt::Instance)

  // The replayed jumpscare: its number in the sprite set (sprite_index) and the edges it comes from.
  int JumpscareID = 0;
  int Side = 0;                     // -1 left, 0 centre, 1 right
  int SideVertical = -1;            // -1 from below the screen, 0 the centre height, 1 from above
  int Frame = 0;                    // frames since the replay started
  double OriginX = 0;               // the side it came from, for the drift back toward it
  double JumpX = 640, JumpY = 720;  // the art's centre
  double JumpAngle = 0;
  double SizeBody = 0, SizeHead = 0.01;
  double Alpha = 1;
  NG_FIELDS(JumpscareID, Side, SideVertical, Frame, OriginX, JumpX, JumpY, JumpAngle, SizeBody, SizeHead,
            Alpha)

  // The fields at their starts (the sprite is the creator's to set).
  void on_create() override;
  // Starts it from the edges on its first frame, eases it in, fades it and ends it.
  void on_step() override;
  // Into the entry viewer's overlay; also on the screen itself while PICK ME! runs.
  void on_draw() override;

  // Puts the art at the edge of the given side and vertical side, small, back at the replay's first frame.
  void jump_origin(int side, int vertical);
  // The body's sideways jitter this frame.
  double shake() const;
  // The last frame it lives to: 120 for the final boss's full-screen scare, 90 otherwise.
  int last_frame() const;

 private:
  void draw_art(double shake) const;
};

void register_jumpscare_test();

}  // namespace game
