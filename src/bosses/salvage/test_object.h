// oTestObject: a leftover of the salvage boss's closing scenes that nothing creates. It shows two fists
// at the bottom of the view, idling on small circles; holding exactly one mouse button makes one of them
// punch (the right button the right fist, the left button the mirrored left one).
#pragma once

#include "runtime/instance.h"

namespace game {

class oTestObject : public rt::Instance {
  NG_OBJECT(oTestObject, rt::Instance)

  // Per fist (0 the right one, 1 the mirrored left one): its idle angle, advancing 3 degrees a draw, its
  // draws of punching (0 while idle), and its glide from the rest point with its turn.
  double Timer[2] = {0, 0};
  int Punch[2] = {0, 0};
  double GlideX[2] = {0, 0}, GlideY[2] = {0, 0}, Turn[2] = {0, 0};

  void on_draw() override;
};

void register_test_object();

}  // namespace game
