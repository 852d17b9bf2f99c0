// Grislow's candy: the two bowls on the side walls, which shake under the office pointer and give a candy
// on a left press while Grislow takes part, and the candy itself, carried on the screen with the pointer
// while the button is held and judged by Grislow the moment it is let go of.
#pragma once

#include "office/view/office_box.h"
#include "runtime/assets.h"
#include "runtime/instance.h"

namespace game {

inline const rt::SpriteRef sCandyBowl{"sCandyBowl"};
inline const rt::SpriteRef sGrislowCandy{"sGrislowCandy"};

// A bowl on a wall; its frame is its colour: 0 left of x 1000, else 1.
class oCandyBowl : public oOfficeSprite {
  NG_OBJECT(oCandyBowl, oOfficeSprite)
 public:
  static constexpr double kDrawDepth = -5, kColourSplitX = 1000, kCandyDepth = 10;

  // The bowl's colour.
  int colour() const { return x < kColourSplitX ? 0 : 1; }

  void on_create() override;
  void on_step() override;
};

// A candy taken from a bowl, in screen coordinates on the UI surface.
class oGrislowCandy : public rt::Instance {
  NG_OBJECT(oGrislowCandy, rt::Instance)
 public:
  int Color = 0;         // the bowl's colour
  bool Grabbed = true;   // the left button is still held since it was taken
  double DropSpeed = 0;  // fall speed after release
  double Alpha = 1;      // fades by 1/15 a frame after release
  double Size = 0;       // grows toward 1
  NG_FIELDS(Color, Grabbed, DropSpeed, Alpha, Size)

  void on_create() override;
  void on_post_draw() override;
};

}  // namespace game
