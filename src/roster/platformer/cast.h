// The platformer-boss night's cast (IDs 51 to 54): present in room Office only on that night, one of
// each, made by the night controller's boss-night start before the room's roster placement runs.
#pragma once

namespace game {

// Creates one instance of each cast type at (0, 0) on layer "Room" (a type already present is skipped).
void place_platformer_cast();

}  // namespace game
