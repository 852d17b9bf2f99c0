// BB: comes into the office and mostly only laughs, keeping the flashlight off for half a minute; it
// kills by a chance that grows with the night, always on the hardest difficulty or when nothing else
// there could kill. While its level is 0 it sits in the arcade.
#pragma once

#include "roster/vents/office_visitor.h"

namespace game {

class oBB : public OfficeVisitor {
  NG_OBJECT(oBB, OfficeVisitor)
  oBB();

  // The kill chance in percent when its attack time comes: the night squared on a numbered night, else 1.
  static int kill_chance();
  // The draw when its attack time comes: by the chance, or always on difficulty 3 or when nothing that
  // takes part could kill.
  static bool kills_now();

 protected:
  bool office_attack() override;
  bool in_office() override;
  void draw_more() override;
};

}  // namespace game
