// Creation code of the rooms and their placed instances.
#pragma once

namespace game {

// Registers every room's and placed instance's creation code with the runtime.
void register_room_code();

}  // namespace game
