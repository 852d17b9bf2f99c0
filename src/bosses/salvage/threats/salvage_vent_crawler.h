// The salvage boss's wire in the vents: it moves down the vent map a cell at a time, turns sideways once,
// and reaching the office starts the wire tangle. A click on its head cell ensnares it.
#pragma once

#include <array>
#include <vector>

#include "runtime/instance.h"

namespace game {

class oSalvage_VentCrawler : public rt::Instance {
  NG_OBJECT(oSalvage_VentCrawler, rt::Instance)

  int VentX = 0;                         // column, -2 to 2
  int VentY = -1;                        // row, -1 to 1; 2 and more is inside the office
  std::vector<std::array<int, 2>> Path;  // every cell it has passed, oldest first (the first above the grid)
  double Speed = 7.5;                    // mean seconds per cell
  double WaitTime = 7.5;                 // seconds to its next cell
  int YShiftPoint = 0;                   // the row where it turns sideways; -2 once it has
  bool Vanishing = false;
  int VanishFrame = 0;  // frames of vanishing; it is gone at 30
  NG_FIELDS(VentX, VentY, Path, Speed, WaitTime, YShiftPoint, Vanishing, VanishFrame)

  void on_create() override;
  void on_step() override;
  void on_draw() override {}

  // Draws the time to the next cell from its Speed.
  void set_wait_time();
  // Ensnared by a click on its head: it vanishes and the boss loses 1 HP. Nothing when already vanishing.
  void destroy_crawler();
};

void register_salvage_vent_crawler();

}  // namespace game
