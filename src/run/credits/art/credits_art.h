// The credits' placeholder pictures: the building's floors, furniture and wall tops seen from above, and
// the ultimate route's slideshow photos.
#pragma once

namespace game {

// The floor patches of sCreditsFloor, in frame order.
namespace credits_floor {
constexpr int kChecker = 0, kCarpet = 1, kWood = 2, kKitchenTile = 3, kStage = 4, kAsphalt = 5;
}
// The furniture tops of sCreditsFurniture, in frame order.
namespace credits_furniture {
constexpr int kPartyTable = 0, kLongTable = 1, kArcadeCabinet = 2, kBooth = 3, kCounter = 4, kPrizeShelf = 5,
              kBallPit = 6, kShowStage = 7, kDesk = 8, kCar = 9;
}

// Makes the pictures the generated art of sCreditsFloor, sCreditsFurniture, sCreditsWall and
// sUltimateCreditsPhotos.
void register_credits_art();

}  // namespace game
