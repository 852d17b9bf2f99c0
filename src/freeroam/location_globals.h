// The salvage locations' globals that other units read: whether the mystery gift is held.
#pragma once

namespace global {

// True while the player holds the mystery gift in the current location.
extern bool HasGift;

}  // namespace global
