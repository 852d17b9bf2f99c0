// The salvage locations' globals that other units read: whether the mystery gift is held, and how many
// salvages the visit asks for.
#pragma once

namespace global {

// True while the player holds the mystery gift in the current location.
extern bool HasGift;
// The salvages the guide asks for before letting the guard leave: difficulty + 1 at the start of a
// visit, one more for every scrap salvaged.
extern int SalvageQuota;

}  // namespace global
