// Room creation code, registered by room name.
#include "rooms/rooms.h"

#include "runtime/room.h"
#include "runtime/world.h"

namespace game {

void register_room_code() {
  // "Quit Game" ends its transition here.
  rt::rooms::register_room_code("GameEnd", [] { rt::game_end(); });
}

}  // namespace game
