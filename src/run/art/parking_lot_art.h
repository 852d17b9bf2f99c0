// The after-night backdrop: the parking lot outside the building at night.
#pragma once

namespace game {

// Makes the parking lot the generated art of sParkingLotBG.
void register_parking_lot_art();

}  // namespace game
