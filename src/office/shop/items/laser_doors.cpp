// Laser Doors.
#include "office/shop/items/laser_doors.h"

#include "foundation/sound_helpers.h"
#include "office/night/night_state.h"
#include "office/props/doors.h"
#include "runtime/assets.h"
#include "runtime/audio/audio.h"
#include "runtime/world.h"

namespace game {

namespace {

const rt::SoundRef sfxDoor{"sfxDoor"};
const rt::SoundRef sfxShortCircuit{"sfxShortCircuit"};

// The two doorways on the flat office plan, and where their sounds are heard.
constexpr double kLeftDoorwayX = 832, kRightDoorwayX = 1856, kDoorwayY = 742;
constexpr double kDoorSoundX[2] = {-400, 400};

// The door sound of each door that is closed in the states: each one moves (up or down) out of sight.
void door_sounds(const std::array<int, 2>& states) {
  for (size_t side = 0; side < 2; ++side)
    if (states[side]) simple_sound(sfxDoor, kDoorSoundX[side], 0, false);
}

}  // namespace

bool oShopItem_LaserDoors::refuses() const {
  return rt::instance_exists<oLaserDoor>();
}

void oShopItem_LaserDoors::switch_on() {
  DoorStates = global::Doors;
  activate();
  rt::instance_create_layer<oLaserDoor>(kLeftDoorwayX, kDoorwayY, "OnWall");
  rt::instance_create_layer<oLaserDoor>(kRightDoorwayX, kDoorwayY, "OnWall");
  door_sounds(DoorStates);
}

void oShopItem_LaserDoors::work() {
  global::Doors = {1, 1};
}

void oShopItem_LaserDoors::finish() {
  door_sounds(DoorStates);
  global::Doors = DoorStates;
  rt::audio_play_sound(sfxShortCircuit, 5, false);
}

void oShopItem_LaserDoors::on_destroy() {
  oShopItem::on_destroy();
  // A waiting item leaves the beams of the one that runs.
  if (Active) rt::instance_destroy_all<oLaserDoor>();
}

void register_laser_doors() {
  rt::register_type<oShopItem_LaserDoors>();
}

}  // namespace game
