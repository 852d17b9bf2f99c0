// Room creation code, registered by room name.
#include "rooms/rooms.h"

#include "foundation/save_data.h"
#include "runtime/room.h"
#include "runtime/world.h"

namespace game {

void register_room_code() {
  // "Quit Game" ends its transition here.
  rt::rooms::register_room_code("GameEnd", [] { rt::game_end(); });
  // Location 1 is the walk between nights 1 and 2.
  rt::rooms::register_room_code("MinigameMaze_1", [] { global::Night = 1; });
  // The salvage location between nights 2 and 3.
  rt::rooms::register_room_code("MinigameMaze_2", [] { global::Night = 2; });
}

}  // namespace game
