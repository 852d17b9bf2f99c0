// The salvage locations' globals that other units read: whether the mystery gift is held, and how many
// salvages the visit asks for, and the camera's start for tests.
#pragma once

#include <vector>

namespace global {

// True while the player holds the mystery gift in the current location.
extern bool HasGift;
// The salvages the guide asks for before letting the guard leave: difficulty + 1 at the start of a
// visit, one more for every scrap salvaged.
extern int SalvageQuota;
// A test aid for screenshots and tests: [x, y, heading] puts the location camera there, facing the
// heading (degrees counter-clockwise on the map), when it is created; empty, the camera stays where its
// room placed it.
extern std::vector<double> FreeRoamStart;

}  // namespace global
