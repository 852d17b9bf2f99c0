// The documents in the guard's hand on the ultimate route's fifth night, fading in over 120 frames from
// creation. Setting PuppetReveal turns the picture over (CurDirection eases from 0 toward 180 degrees by
// a tenth a frame): the held documents slide out to the left and a puppet figure with the guard seen from
// behind slides in from the right to x 80; at exactly 90 degrees neither shows. It lives until the room
// changes.
//
// Built-in guards all hold the same documents (sTillwickHeldFile, three frames of 20); an addon guard
// holds its folder's SPOILERS/cutscenes/heldfiles.png (three frames, else a copy of the built-in ones) and
// is seen in its SPOILERS/cutscenes/files.png (else the stand-in picture). Guard g's back is frame g + 1
// of GuardSprites; addon guard g's documents are frames 3 (g - 3) to 3 (g - 3) + 2 of HandSprites.
#pragma once

#include "runtime/instance.h"

namespace game {

class oTillwickReveal : public rt::Instance {
  NG_OBJECT(oTillwickReveal, rt::Instance)

 public:
  static constexpr double kFadeFrames = 120;
  static constexpr double kFrameLength = 20;
  static constexpr int kHeldFrames = 3;
  // Its creators put it this far behind the dialogue box: over the black, under the white letters, which
  // a picture at the box's own depth would cover.
  static constexpr double kBehindTheLetters = 1;

  double Frame = 0;
  double FadeTarget = 1;
  double Fade = 0;
  double FadeSpeed = 1;
  double CurDirection = 0;
  bool PuppetReveal = false;
  int GuardSprites = -1;
  int HandSprites = -1;
  NG_FIELDS(Frame, FadeTarget, Fade, FadeSpeed, CurDirection, PuppetReveal)
  NG_READ_FIELDS(GuardSprites, HandSprites)

  void on_create() override;
  void on_draw() override;
  void on_clean_up() override;

  // What the next draw shows: the held documents (sprite and frame, -1 for none) and the guard's back.
  struct Shown {
    int held_sprite = -1, held_frame = 0;
    bool puppet = false;
    int guard_frame = 0;
  };
  Shown shown() const;
};

}  // namespace game
