// The TV hung near the diorama's ceiling: the office TV's box, turned to face the room and tilted down,
// its screen dark.
#pragma once

#include <array>

#include "frontend/diorama/title_object_parent.h"
#include "office/props/office_tv.h"

namespace game {

class oTitle_TV : public oTitleObjectParent {
  NG_OBJECT(oTitle_TV, oTitleObjectParent)

  int DoorType = 0;  // kept for the room's creation code; it shapes nothing
  NG_FIELDS(DoorType)

  void on_draw() override;
  // The box's frame: turned half round, scaled by 1.25 and lifted by 108, without rounding.
  double fx(double a, double b) const override;
  double fy(double a, double b) const override;
  double fz(double c) const override;
  // A corner of the office TV's box through the frame above.
  std::array<double, 3> corner(TVCorner k) const;
};

// Registers the TV.
void register_title_tv();

}  // namespace game
