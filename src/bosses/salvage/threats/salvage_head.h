// The salvage boss's head in an open doorway: an office wall prop behind the wall that the door bounces
// off. Three slams beat it and send him running; when its time runs out he strikes from its side.
#pragma once

#include "office/view/office_box.h"

namespace game {

class oSalvageHead : public oOfficeSprite {
  NG_OBJECT(oSalvageHead, oOfficeSprite)

  int Side = -1;                                      // -1 the left doorway, 1 the right
  int Doorway = 0;                                    // the door it blocks: 0 left, 1 right
  double Timer = 3;                                   // seconds it allows; each slam adds one
  int HP = 3;                                         // slams still needed
  double BaseY = 0;                                   // its creation y
  double YOffset = 8, YOffsetSpeed = 0, TargetY = 0;  // pushed down 32 by each slam
  double Size = 0.75, SizeSpeed = 0;                  // grows to 1; shrinks away once beaten
  double Width = 1, WidthSpeed = 0;                   // squash
  double WobbleSpeed = 2;                             // of its angle
  int StaticFrames = 0;                               // frames of static left on the face
  int Frame = 0;                                      // frames since it appeared
  double BonkHeight = 0;                              // how far its door comes down before it hits
  NG_FIELDS(Side, Doorway, Timer, HP, BaseY, YOffset, YOffsetSpeed, TargetY, Size, SizeSpeed, Width,
            WidthSpeed, WobbleSpeed, StaticFrames, Frame, BonkHeight)

  void on_create() override;
  void on_step() override;
  void on_clean_up() override;

  // Its door closed on it: knocked down, a second more, 2 HP off the boss; the third sends him off.
  virtual void slam();
};

// The picture of a phase's face (phase 1 to 5) with static: 0 the face, 1 and 2 the two static pictures.
int salvage_head_frame(int phase, int static_frames);

void register_salvage_head();

}  // namespace game
