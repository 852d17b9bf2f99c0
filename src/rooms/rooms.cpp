// Room creation code, registered by room name.
#include "rooms/rooms.h"

#include "runtime/room.h"

namespace game {

void register_room_code() {}

}  // namespace game
