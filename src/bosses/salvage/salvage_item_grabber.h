// The salvage boss's item grab, oBossSalvage_ItemGrabber: made by the fight controller on entering
// phase 5 while a shop item is held. A wire claw reaches in from the left along the item row, takes
// every held item (beartraps too) once it passes x -160, and pulls back out with their icons at frame 60.
#pragma once

#include <vector>

#include "runtime/instance.h"

namespace game {

class oBossSalvage_ItemGrabber : public rt::Instance {
  NG_OBJECT(oBossSalvage_ItemGrabber, rt::Instance)

  double Speed = 0, Target = -100;  // along x, in the UI
  int Frame = 0;                    // frames since it appeared
  bool ItemsGrabbed = false;
  std::vector<int> ItemArray;                // the icon frame of each item taken
  std::vector<double> ItemOffsets;           // and its x from the claw's
  double ItemShift = 1, ItemShiftSpeed = 0;  // the coil's scale under the carried items
  NG_FIELDS(Speed, Target, Frame, ItemsGrabbed, ItemArray, ItemOffsets, ItemShift, ItemShiftSpeed)

  void on_create() override;  // the wire's drop
  void on_draw() override {}
  // The grab, the pull-back, the springs and the claw with what it carries, into the UI surface.
  void on_post_draw() override;
};

void register_salvage_item_grabber();

}  // namespace game
